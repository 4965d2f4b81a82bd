// The scroll arrows of views wider than the screen (arrow mode Scroll), in two designs, each as a
// left and a right component. Every one of them acts only while its own tint alpha is exactly 1
// and no screen fade runs.
//
// Hold to scroll: while the arrow is pressed, or its arrow key held, the camera slides at a constant
// speed between two x limits and a companion object slides with it. Pointer and key share one
// scrolling routine: a press while the key scrolls only marks the pointer, the key is not noticed
// while the pointer is down, and the routine stops only when neither holds it any more.
//
// Step scroll: each click or key press moves the camera by a fixed distance with a smooth step;
// while a step runs its scrollFade object is shown and no other step can start. An arrow goes
// when its step reaches the end, and a step shows the opposite arrow again.
#pragma once

#include "core/game_manager.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/parts.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class HoldScrollArrow : public Component {
public:
    Ref<GameObject> moveObject;  // slides with the camera: its x is set to the camera's
    float moveSpeed = 0;         // units per second; the sign is the direction
    float maxX = 0, minX = 0;    // the camera's x stays within these

    template <class F> void Declare(F& f) {
        f("moveObject", moveObject);
        f("moveSpeed", moveSpeed);
        f("maxX", maxX);
        f("minX", minX);
    }

    void OnFirstFrame() override;
    void OnShown() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;

protected:
    explicit HoldScrollArrow(Key key) : key_(key) {}

private:
    bool Active() const;
    Routine MoveObjectCoroutine();

    bool isMouseDown = false;
    bool isKeydown = false;
    RoutineHandle moveCoroutine;
    Ref<Sprite> renderer;  // this arrow's own sprite
    Ref<GameManager> gameManager;
    Key key_;
};

class ScreenArrowScroll_Left final : public HoldScrollArrow {
public:
    ScreenArrowScroll_Left() : HoldScrollArrow(Key::Left) {}
};

class ScreenArrowScroll_Right final : public HoldScrollArrow {
public:
    ScreenArrowScroll_Right() : HoldScrollArrow(Key::Right) {}
};

class StepScrollArrow : public Component {
public:
    // The camera x at which scrolling this way ends: the scene calls it minX on the left arrow and
    // maxX on the right one.
    float limitX = 0;
    float moveX = 0;     // the camera's offset per step; negative for left
    float moveTime = 0;  // seconds per step
    Ref<GameObject> scrollShadow;  // moved by the same offset as the camera in each step
    Ref<GameObject> scrollFade;    // shown while a step runs
    Ref<GameObject> anotherArrow;  // the opposite arrow

    void OnFrame() override;
    void OnPointerClick() override;

protected:
    // direction: -1 for the left arrow, +1 for the right one.
    StepScrollArrow(int direction, Key key) : direction_(direction), key_(key) {}

    template <class F> void DeclareSteps(F& f) {
        f("moveX", moveX);
        f("moveTime", moveTime);
        f("scrollShadow", scrollShadow);
        f("scrollFade", scrollFade);
        f("anotherArrow", anotherArrow);
    }

private:
    bool Ready() const;
    // The camera has not yet reached the limit on this arrow's side.
    bool BeforeLimit(float cameraX) const;
    Routine Move();
    static Routine Move_SmoothStep(Ref<GameObject> object, float x, float y, float lerpTime);

    int direction_;
    Key key_;
};

class ScreenArrowScroll_Left_ver2 final : public StepScrollArrow {
public:
    template <class F> void Declare(F& f) {
        f("minX", limitX);
        DeclareSteps(f);
    }
    ScreenArrowScroll_Left_ver2() : StepScrollArrow(-1, Key::Left) {}
};

class ScreenArrowScroll_Right_ver2 final : public StepScrollArrow {
public:
    template <class F> void Declare(F& f) {
        f("maxX", limitX);
        DeclareSteps(f);
    }
    ScreenArrowScroll_Right_ver2() : StepScrollArrow(1, Key::Right) {}
};
