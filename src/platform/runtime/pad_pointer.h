// A game controller as the pointer and keys: the engine folds the controller's state into each
// frame's input before anything reads it, so the game sees only a pointer and keys.
//
// - The left stick moves the pointer: nothing inside a dead zone, then a speed that grows with the
//   square of the tilt (fine moves near the centre) and with how long the stick has been held,
//   from a slow start to full speed over kRampSeconds, in screen heights a second so that it feels
//   the same at any window size. The pointer stays inside the window.
// - A holds the pointer's button (so A held while the stick moves is a drag), B is Escape, the
//   shoulder buttons are Left and Right. Each is or-ed with the mouse and keyboard.
// - A d-pad direction going down moves the pointer to the nearest hotspot that way (NearestAhead).
// - Whoever moved the pointer last wins: a mouse or touch move (the backend's pointer changed)
//   takes it back from the stick.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

class PadPointer {
public:
    static constexpr float kDeadZone = 0.2f;     // of full tilt; a resting stick reads up to ~0.15
    static constexpr float kSlowSpeed = 0.35f;   // screen heights a second at full tilt, at first
    static constexpr float kFastSpeed = 1.3f;    // ... after the stick has been held kRampSeconds
    static constexpr float kRampSeconds = 0.6f;

    // The pointer's velocity in pixels a second for a stick position held for `heldSeconds`.
    static Vec2 StickVelocity(Vec2 stick, float heldSeconds, float screenHeight);
    // Of `candidates`, the one nearest `from` in `direction` (a unit vector): only points ahead of
    // `from` count (more than a pixel along the direction), and a point off to the side counts as
    // twice as far as it is off the line, so the one straight ahead wins over a nearer one to the side.
    static std::optional<Vec2> NearestAhead(Vec2 from, Vec2 direction, std::span<const Vec2> candidates);

    // Folds the controller in `state.pad` into `state`'s pointer, button and keys. `targets` gives
    // the hotspots' window points; it is asked only when a d-pad direction went down.
    void Apply(InputState& state, float delta, Vec2 screenSize, const std::function<std::vector<Vec2>()>& targets);
    // Forgets the held stick and buttons (the window lost the focus).
    void Reset();

private:
    PadState previous_;
    float heldSeconds_ = 0;   // how long the stick has been out of its dead zone
    Vec2 pointer_{};          // where the pointer is, stick moves included
    Vec2 backendPointer_{};   // the backend's pointer last frame: a change is a mouse or touch move
    bool started_ = false;
};
