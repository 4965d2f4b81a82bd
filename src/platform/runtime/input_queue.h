// Input events in the order the desktop backend reads them, handed out as one InputState a frame.
//
// The engine sees input as state per frame, so a control that changes twice within one frame
// would lose a change: a quick tap on a touch screen, or a click faster than the frame, would
// vanish. The queue hands each frame at most one change of each control (the button, each key,
// each controller button);
// a press and its release within one frame arrive as the press this frame and the release in the
// next. Events keep their order: once one event waits for the next frame, every later one waits
// too, and a pointer move that follows a button change waits as well, so a press is seen where
// it happened.
#pragma once

#include <deque>

#include "platform/input.h"
#include "platform/math.h"

class InputQueue {
public:
    void PointerMoved(Vec2 windowPixels);
    void Button(bool down, Vec2 windowPixels);
    void KeyChanged(Key key, bool down);
    void PadChanged(PadButton button, bool down);
    // Drops every waiting change and lets go of the button, the keys and the controller in `state`
    // (the window lost the input focus, or the player pressed full screen while holding something).
    void ReleaseAll(InputState& state);

    // Applies the events that fit this frame to `state`, which holds the previous frame's state.
    void NextFrame(InputState& state);
    bool Empty() const { return events_.empty(); }

private:
    struct Event {
        enum class Kind { Move, Button, Key, Pad } kind;
        Vec2 at{};
        bool down = false;
        Key key = Key::Escape;
        PadButton pad = PadButton::A;
    };
    std::deque<Event> events_;
};
