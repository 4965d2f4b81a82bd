// The three nutcrackers on the shelf and the walnut on the rail under them.
//
// Each nutcracker has two heads that replace each other: HeadDown (the jaw hanging open) and HeadUp
// (the head cocked back). A click on HeadDown cocks the head; a click on HeadUp bites and drops the
// jaw open again. The walnut slides along the rail and snaps into the slot under a nutcracker, but
// only one whose jaw hangs open. A bite with the walnut under the biting nutcracker moves the walnut
// one state along the chain (nutcracker 1, 2, 0, 2, 0, 1), a bite by the wrong one sends it back to
// the whole walnut; at the end of the chain (state 6) the shell lies open with the ruby, the cabin
// clock moves on, and no head reacts any more.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// What both heads share: the view, and the walnut's seven pictured states.
namespace nutcracker {
inline constexpr int kStates = 7;
inline constexpr const char* kStatesWhy = "the walnut's states 0 to 6 along the chain";
// The heads answer while the walnut is in some state short of the last.
bool HeadsAnswer(const SceneList<Ref<GameObject>>& items);
}  // namespace nutcracker

class NutcrackerHeadUp final : public Component {
public:
    static constexpr int kBiteSound = 15, kRefuseSound = 67;
    static constexpr float kDownHeadY = 40;  // where the open jaw hangs

    std::optional<std::string> nowPosition;
    int NutcarakerNumber = 0;       // 0, 1 or 2, left to right
    Ref<GameObject> itemParent;     // the walnut on the rail
    float headFailMoveY = 0, headFailTime = 0;  // the refusal's jiggle, up and back
    float headUpMoveY = 0, headUpTime = 0;      // the bite
    Ref<GameObject> downHead;
    SceneList<Ref<GameObject>> items;
    float answerPosX = 0;           // the walnut's local x under this nutcracker

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("NutcarakerNumber", NutcarakerNumber);
        f("itemParent", itemParent); f("headFailMoveY", headFailMoveY); f("headFailTime", headFailTime);
        f("headUpMoveY", headUpMoveY); f("headUpTime", headUpTime); f("downHead", downHead);
        f("items", items).Exactly(nutcracker::kStates, nutcracker::kStatesWhy); f("answerPosX", answerPosX);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine HeadUp();
    Routine HeadFail();
    void ItemChange();
    bool Advance(int from);
    void ItemChangeFail();
};

class NutcrackerHeadDown final : public Component {
public:
    static constexpr int kSound = 15;

    std::optional<std::string> nowPosition;
    float moveY = 0, moveTime = 0;
    Ref<GameObject> upHead;
    SceneList<Ref<GameObject>> items;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("moveY", moveY); f("moveTime", moveTime);
        f("upHead", upHead); f("items", items).Exactly(nutcracker::kStates, nutcracker::kStatesWhy);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine HeadDown();
};

// The walnut, dragged along the rail. It follows the pointer sideways within the rail's ends and
// snaps on release into the slot it was dropped over (local x -180, 0 or 180), or back into the slot
// it was picked up from when the nutcracker over the drop has its jaw shut.
class NutcrackerItem final : public Component {
public:
    static constexpr float kSlots[3] = {-180, 0, 180};

    Ref<GameObject> standardPosition;  // the rail's reference point
    float clampMinX = 0, clampMaxX = 0;  // the rail's ends from the reference, before zoomScale
    float zoomScale = 1;
    SceneList<Ref<GameObject>> nutcrackerDownHeads;  // HeadDown of nutcracker 0, 1, 2
    float sortMoveTime = 0;

    template <class F> void Declare(F& f) {
        f("standardPosition", standardPosition); f("clampMinX", clampMinX); f("clampMaxX", clampMaxX);
        f("zoomScale", zoomScale);
        f("nutcrackerDownHeads", nutcrackerDownHeads).Exactly(3, "one open jaw per slot, left to right");
        f("sortMoveTime", sortMoveTime);
    }

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

private:
    static int SlotOf(float localX);
    Vec3 PointerWorld() const;
    Routine SortPos(float destinationPos);

    Vec3 dragOffset{};
    float initialPosX = 0;
};
