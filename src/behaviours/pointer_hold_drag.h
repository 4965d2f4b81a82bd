// Behaviours that follow the pointer rather than a click: they act while it is held down on their
// object, while it drags it, when it is let go, or while it hovers over it. The release goes to the
// object that got the press wherever the pointer is by then; a drag comes every frame the button is
// held after the press. Like the click members they need their object's collider enabled.
#pragma once

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"

// Moves moveObject while the pointer is held on its own object, at moveX × 100 and moveY × 100
// units a second: growing its local x and y with up or right set, capped at maxX and maxY;
// otherwise shrinking them with down or left set, floored at maxX and maxY; with none set, not at
// all. The flags choose only the sign; both axes always move, so a one-axis button has 0 for the
// other speed. A press stops the move of an earlier press still running; the release stops it.
class OnClickDownMove final : public Component {
public:
    bool up = false, down = false, right = false, left = false;
    Ref<GameObject> moveObject;
    float moveX = 0, moveY = 0;  // hundredths of the speed in units a second
    float maxX = 0, maxY = 0;    // caps when growing, floors when shrinking

    template <class F> void Declare(F& f) {
        f("up", up); f("down", down); f("right", right); f("left", left); f("moveObject", moveObject);
        f("moveX", moveX); f("moveY", moveY); f("maxX", maxX); f("maxY", maxY);
    }

    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    Routine MoveScreen();   // growing
    Routine MoveScreen1();  // shrinking
    Routine Slide(float sign);

    RoutineHandle moving_;  // the move of the latest press, while it runs
};

// Shows each of onObjects for as long as its pointer condition holds, then hides each of them.
class WhilePointerShow : public Component {
public:
    ObjectList onObjects;

    template <class F> void Declare(F& f) { f("onObjects", onObjects); }

protected:
    void OnObject();
    void OffObject();
};

// Shows each of onObjects while the pointer is held down on its object.
class OnClickObjectDownOnUpOff final : public WhilePointerShow {
public:
    void OnPointerDown() override { OnObject(); }
    void OnPointerUp() override { OffObject(); }
};

// Turns its own object to face the pointer while it is dragged: its local up points at the pointer,
// then turned by `correction` degrees (anticlockwise).
class OnDragRotate final : public Component {
public:
    float correction = 0;  // degrees

    template <class F> void Declare(F& f) { f("correction", correction); }

    void OnCreated() override;
    void OnPointerDrag() override;

private:
    Ref<GameObject> mainCamera;  // taken when the component is created
};

// When the pointer lets go of its object, turns the object over sortTime seconds (always easing) to
// the nearest multiple of `interval` degrees. With colliderOff its collider is off during the turn.
class OnDragRotateSort final : public Component {
public:
    bool smoothStep = false;  // not read: the snap always eases
    float interval = 0;       // degrees; 0 turns the object back to 0°
    float sortTime = 0;       // seconds
    bool colliderOff = false;

    template <class F> void Declare(F& f) {
        f("smoothStep", smoothStep); f("interval", interval); f("sortTime", sortTime); f("colliderOff", colliderOff);
    }

    void OnPointerUp() override;

    // The signed turn in degrees, within ±180, that brings the object's world z angle onto the
    // nearest multiple of `interval`; an exact half step goes to the even multiple (45° at 30 goes
    // to 60, 75° goes to 60).
    float CalculateRotationOffset(float interval) const;
};

// Shows `image` while the pointer is over its object.
class OnEnterActiveImage final : public Component {
public:
    Ref<GameObject> image;

    template <class F> void Declare(F& f) { f("image", image); }

    void OnPointerEnter() override;
    void OnPointerExit() override;
};

// Shows each of onObjects while the pointer is over its object.
class OnEnterObjectOnExitOnOff final : public WhilePointerShow {
public:
    void OnPointerEnter() override { OnObject(); }
    void OnPointerExit() override { OffObject(); }
};
