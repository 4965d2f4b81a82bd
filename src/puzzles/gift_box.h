// The presents under the tree. The big box's bow, lid and tissue come off one click at a time; then
// the box raises a small gift, which the player slides over the four slots in the box's top and lets
// drop into one. Each right slot in the hand's order wraps the gift a little more, a wrong one
// unwraps it; the eighth right drop leaves the white pigeon sitting where the gift was (the pigeon
// in the turkey is gone). Beside it, a small box's fingers twitch and a hand rises with the tag that
// gives the order.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"

// One of the big box's lids: lifted away by a click.
class GiftBoxLid final : public ViewComponent {
public:
    float lidMoveY = 0, lidMoveTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("lidMoveY", lidMoveY); f("lidMoveTime", lidMoveTime);
    }

    static constexpr int kLidSound = 33;

    void OnPointerClick() override;

private:
    Routine UpLid();
};

// The big box: with every lid gone, a click raises the gift out of it, once.
class GiftBox final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> lids;
    Ref<GameObject> gift;
    float moveY = 0, moveTime = 0;  // the gift's rise

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("lids", lids); f("gift", gift).NeedsCollider();
        f("moveY", moveY); f("moveTime", moveTime);
    }

    void OnPointerClick() override;
    int ReturnOnLids() const;

private:
    Routine OnGift();
};

// The gift: slides sideways over the slots while dragged, drops into the slot it is let go over and
// comes back up wrapped one step further, or unwrapped.
class Gift final : public Component {
public:
    Ref<GameObject> cam;   // the main camera, taken when the gift is created
    Vec3 dragOffset{};     // the gift's offset from the pointer while dragged
    Ref<GameObject> standardPosition;   // the drag area's reference point
    float clampMinX = 0, clampMaxX = 0;  // the drag area, before scaling
    float zoomScale = 1;   // the view's scale, which multiplies the drag area
    float moveY = 0;       // how far the gift drops
    float moveDownTime = 0, moveUpTime = 0, upDelayTime = 0;
    SceneList<Ref<GameObject>> gifts;  // the wrapping, one picture per right drop so far
    Ref<GameObject> pigeon;            // shown when the game is solved
    Ref<GameObject> turkeyPigeon;      // hidden then

    template <class F> void Declare(F& f) {
        f("cam", cam).State(); f("dragOffset", dragOffset).State(); f("standardPosition", standardPosition);
        f("clampMinX", clampMinX); f("clampMaxX", clampMaxX); f("zoomScale", zoomScale); f("moveY", moveY);
        f("moveDownTime", moveDownTime); f("moveUpTime", moveUpTime); f("upDelayTime", upDelayTime);
        f("gifts", gifts).Exactly(8, "one wrapping per right drop of the eight"); f("pigeon", pigeon);
        f("turkeyPigeon", turkeyPigeon);
    }

    static constexpr int kDropSound = 5, kSolvedClock = 12;
    static constexpr float kSlotY = 125;  // the slots' line, in the gift's local units

    void OnCreated() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    Vec3 GetMousePos() const;
    // The slot under local x: -450, -150, 150 or 450.
    static float SlotX(float localX);
    // Wraps the gift one step further when posX is the next slot of the answer, else unwraps it.
    void ChangeObject(float posX);
    // The highest wrapping shown; 0 when none is.
    int ReturnObjectNumber() const;

private:
    Routine MoveObject(float posX);
};

// The small box with the hand: its fingers twitch, then the hand rises holding the tag. Once.
class GiftBoxHand final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> fingers;  // the finger pictures; [1] shown until the hand has risen
    SceneList<Ref<GameObject>> hands;    // [0] shown as the hand rises, [1] the rising hand
    float fingerTime = 0;                // seconds per finger picture
    float delayTime1 = 0;
    float moveY = 327;                   // how far the hand rises
    float moveTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("fingers", fingers).Exactly(4, "the box and the three finger pictures");
        f("hands", hands).Exactly(2, "the open box and the rising hand");
        f("fingerTime", fingerTime); f("delayTime1", delayTime1); f("moveY", moveY); f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine UpHand();
};
