// The spirit board: the planchette is laid on it where the player clicks with it, and then dragged
// about over the board. Let go over a red letter, it glides by itself to that letter's number; over
// a number, back to its letter; over the good-bye field, to the no field. The board so translates
// between the letters and the numbers that the locks want.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"

// On the board: lays the planchette where the board is clicked with the planchette item.
class ActivePlanchette final : public ViewComponent {
public:
    std::string itemString;  // the planchette item
    Ref<GameObject> planchette;
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // its local position when laid

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("planchette", planchette);
        f("clampMinX", clampMinX); f("clampMaxX", clampMaxX); f("clampMinY", clampMinY); f("clampMaxY", clampMaxY);
    }

    static constexpr int kLaidSound = 5;
    static constexpr int kLaidClock = 7;

    void OnPointerClick() override;
};

// On the planchette: dragging within the board and the glides. Letters, numbers, the no field and the
// planchette have local positions in one frame of reference (one parent, or parents at one place).
class WhizzerBoard final : public Component {
public:
    Ref<GameObject> cam;   // the main camera, taken when the planchette is created
    Vec3 dragOffset{};     // the planchette's offset from the pointer while dragged
    Ref<GameObject> standardPosition;  // the drag area's reference point
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // the drag area, before scaling
    float zoomScale = 1;   // the view's scale, which multiplies the drag area
    SceneList<Ref<GameObject>> characters;  // the letters that answer
    SceneList<Ref<GameObject>> numbers;     // the number of each letter, index for index
    float gap = 0;         // half the width and height of a catch area
    float moveTime = 0;    // seconds of a glide
    float goodByeMinX = 0, goodByeMaxX = 0, goodByeY = 0;  // the good-bye field, in local units
    Ref<GameObject> no;    // where a glide from good-bye goes
    Ref<GameObject> steamManager;  // shown only in the desktop build
    float mobilePosControlX = 0, mobilePosControlY = 0;  // on phones, kept beside the finger

    template <class F> void Declare(F& f) {
        f("cam", cam).State(); f("dragOffset", dragOffset).State();
        f("standardPosition", standardPosition);
        f("clampMinX", clampMinX); f("clampMaxX", clampMaxX); f("clampMinY", clampMinY); f("clampMaxY", clampMaxY);
        f("zoomScale", zoomScale);
        f("characters", characters).AtLeast(1, "the letters that answer");
        f("numbers", numbers).AtLeast(1, "one number per letter");
        f("gap", gap); f("moveTime", moveTime);
        f("goodByeMinX", goodByeMinX); f("goodByeMaxX", goodByeMaxX); f("goodByeY", goodByeY);
        f("no", no); f("steamManager", steamManager).MayBeEmpty();
        f("mobilePosControlX", mobilePosControlX); f("mobilePosControlY", mobilePosControlY);
    }

    void OnCreated() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // The pointer in the world, at z 0.
    Vec3 GetMousePos() const;

private:
    // Where a release here sends the planchette: from letter charNumber to its number or back, from
    // the good-bye field to no; nothing when it lies at neither.
    Ref<GameObject> MovePlanchetteTarget(int charNumber) const;
    Ref<GameObject> GoodByeTarget() const;
    // The glide, with the collider off until it ends.
    Routine Glide(Ref<GameObject> target);
    bool At(const GameObject& target) const;
};
