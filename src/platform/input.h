// Input as the game reads it: the pointer (one button) and the keys, each as previous and current
// state, so "went down this frame" is !previous && current. FullScreen is the desktop's F11 or
// Alt+Enter: the engine's, not the game's, it toggles full screen when it goes down. Space, held,
// rings what can be clicked (the hotspot reveal).
#pragma once

#include <array>

#include "platform/math.h"

enum class Key { Escape, Left, Right, Up, Down, FullScreen, Space, Count };

struct InputState {
    Vec2 pointer{0, 0};   // window pixels, origin top left
    bool button = false;  // primary pointer button (or a touch) held
    std::array<bool, size_t(Key::Count)> keys{};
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
