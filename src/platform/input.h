// Input as the game reads it: the pointer (one button) and the keys, each as previous and current
// state, so "went down this frame" is !previous && current. FullScreen is the desktop's F11 or
// Alt+Enter: the engine's, not the game's, it toggles full screen when it goes down. Space, held,
// rings what can be clicked (the hotspot reveal).
//
// A backend also reports whether the window has the input focus and what a game controller holds;
// the engine turns the controller into the pointer and keys (runtime/pad_pointer.h) and stops the
// game's time while the focus is away, so the game itself reads only the pointer and the keys.
#pragma once

#include <array>

#include "platform/math.h"

enum class Key { Escape, Left, Right, Up, Down, FullScreen, Space, Count };

// A game controller's buttons as the engine uses them (SDL's game controller layout: A is the
// bottom face button, B the right one).
enum class PadButton { A, B, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

struct PadState {
    Vec2 stick{0, 0};  // the left stick, each axis in [-1, 1], x right and y down
    std::array<bool, size_t(PadButton::Count)> buttons{};
};

struct InputState {
    Vec2 pointer{0, 0};   // window pixels, origin top left
    bool button = false;  // primary pointer button (or a touch) held
    std::array<bool, size_t(Key::Count)> keys{};
    // The window has the input focus and is not minimised; game time stands still while it is false.
    bool focused = true;
    PadState pad;
};

class Input {
public:
    // The backend's state for this frame; the previous frame's becomes "previous".
    void NextFrame(const InputState& current) {
        previous_ = current_;
        current_ = current;
    }
    const InputState& Current() const { return current_; }
    Vec2 PointerPosition() const { return current_.pointer; }
    bool PointerHeld() const { return current_.button; }
    bool PointerWentDown() const { return current_.button && !previous_.button; }
    bool PointerWentUp() const { return !current_.button && previous_.button; }
    bool KeyHeld(Key k) const { return current_.keys[size_t(k)]; }
    bool KeyWentDown(Key k) const { return current_.keys[size_t(k)] && !previous_.keys[size_t(k)]; }
    bool KeyWentUp(Key k) const { return !current_.keys[size_t(k)] && previous_.keys[size_t(k)]; }

private:
    InputState previous_, current_;
};
