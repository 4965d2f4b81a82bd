// The two arrows at the screen's edges that turn the room overview to the neighbouring wall. The
// walls' camera x are 0, 3840, 7680 and 11520, and turning wraps around between the first and the
// fourth. While the pointer is pressed on an arrow the camera leans 100 units towards its side; on a
// click the screen fades to black for 0.15 s, the camera jumps to the next wall but stops smoothMove
// short of it, the screen fades back and the camera glides the rest of the way in 1 s. A press
// released off the arrow glides the camera back onto the wall it leaned from. The arrow's key does
// what a click does.
//
// ScreenArrow_Left and ScreenArrow_Right are mirror images; WallArrow holds the logic with the
// direction as a sign.
#pragma once

#include "platform/component.h"
#include "platform/input.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class WallArrow : public Component {
public:
    // Both the camera's window around a wall view, in units either side, and how far short of the
    // new wall a turn lands.
    float smoothMove = 0;
    // The arrow on the other edge (the scene names it RightArrow or leftArrow): a press here ends
    // the glide still running there.
    Ref<GameObject> oppositeArrow;

    void OnFirstFrame() override { upAsTrue = false; }
    void OnFrame() override;
    void OnPointerDown() override;
    void OnPointerClick() override;
    void OnPointerUp() override;

protected:
    // direction: -1 turns to the wall on the left, +1 to the one on the right.
    WallArrow(int direction, Key key, const char* turnName)
        : direction_(float(direction)), key_(key), turnName_(turnName) {}

private:
    enum class GlideTo { Lean, Wall };
    Routine Glide(GlideTo to);
    Routine SmoothMouseUpAs();
    Routine CameraMoveTurn();    // CameraMoveLeft, CameraMoveRight
    Routine CameraMoveButton();  // CameraMoveLeftButton, CameraMoveRightButton
    // The jump onto the neighbouring wall, smoothMove short of it.
    void CameraSort();
    void RestartOppositeArrow();

    // Set by a click, consumed by the release that follows it in the same frame.
    bool upAsTrue = false;
    float direction_;
    Key key_;
    const char* turnName_;
};

class ScreenArrow_Left final : public WallArrow {
public:
    template <class F> void Declare(F& f) {
        f("smoothMove", smoothMove);
        f("RightArrow", oppositeArrow);
    }
    ScreenArrow_Left() : WallArrow(-1, Key::Left, "CameraMoveLeft") {}
};

class ScreenArrow_Right final : public WallArrow {
public:
    template <class F> void Declare(F& f) {
        f("smoothMove", smoothMove);
        f("leftArrow", oppositeArrow);
    }
    ScreenArrow_Right() : WallArrow(1, Key::Right, "CameraMoveRight") {}
};
