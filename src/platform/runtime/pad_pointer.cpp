/*
 * Folds a controller into one frame's InputState: the stick and the d-pad move a pointer kept
 * between calls, and the buttons are or-ed in. Apply expects the backend's own input each frame;
 * given its previous output, an or-ed button would never let go.
 */
#include "platform/runtime/pad_pointer.h"

#include <algorithm>
#include <cmath>
#include <limits>

Vec2 PadPointer::StickVelocity(Vec2 stick, float heldSeconds, float screenHeight) {
    const float tilt = std::hypot(stick.x, stick.y);
    if (!(tilt > kDeadZone)) return {0, 0};  // NaN reads as resting
    const float past = std::min(1.0f, (tilt - kDeadZone) / (1 - kDeadZone));
    const float ramp = std::clamp(heldSeconds / kRampSeconds, 0.0f, 1.0f);
    const float speed = past * past * (kSlowSpeed + (kFastSpeed - kSlowSpeed) * ramp) * screenHeight;
    return {stick.x / tilt * speed, stick.y / tilt * speed};
}

// Going right from the origin, (100, 0) scores 100 and beats (60, 30), which scores 60 + 2 * 30 =
// 120. On a tie the earlier candidate stays; with none ahead the result is empty.
std::optional<Vec2> PadPointer::NearestAhead(Vec2 from, Vec2 direction, std::span<const Vec2> candidates) {
    std::optional<Vec2> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Vec2 c : candidates) {
        const float dx = c.x - from.x, dy = c.y - from.y;
        const float along = dx * direction.x + dy * direction.y;
        if (!(along > 1)) continue;
        const float across = std::abs(dx * direction.y - dy * direction.x);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void PadPointer::Reset() {
    previous_ = {};
    heldSeconds_ = 0;
}

void PadPointer::Apply(InputState& state, float delta, Vec2 screen, const std::function<std::vector<Vec2>()>& targets) {
    // Compares with the backend's last pointer, not with pointer_, which stick moves have already
    // carried away from it.
    if (!started_ || state.pointer != backendPointer_) pointer_ = state.pointer;
    started_ = true;
    backendPointer_ = state.pointer;

    const PadState& pad = state.pad;
    const Vec2 before = pointer_;
    const Vec2 velocity = StickVelocity(pad.stick, heldSeconds_, screen.y);
    if (velocity.x != 0 || velocity.y != 0) {
        heldSeconds_ += delta;
        pointer_.x += velocity.x * delta;
        pointer_.y += velocity.y * delta;
    } else {
        heldSeconds_ = 0;
    }

    static constexpr std::pair<PadButton, Vec2> kDirections[] = {
        {PadButton::DpadUp, {0, -1}}, {PadButton::DpadDown, {0, 1}}, {PadButton::DpadLeft, {-1, 0}}, {PadButton::DpadRight, {1, 0}}};
    for (auto [button, direction] : kDirections) {
        // Only a fresh press jumps, so holding a direction does not repeat. Two pressed together
        // chain: the second starts from the first's target.
        if (!pad.buttons[size_t(button)] || previous_.buttons[size_t(button)] || !targets) continue;
        const std::vector<Vec2> points = targets();
        if (auto to = NearestAhead(pointer_, direction, points)) pointer_ = *to;
    }
    // Only a move of the controller's is kept inside the window (a test may point past its edge).
    if (pointer_ != before && screen.x > 0 && screen.y > 0) {
        pointer_.x = std::clamp(pointer_.x, 0.0f, screen.x - 1);
        pointer_.y = std::clamp(pointer_.y, 0.0f, screen.y - 1);
    }
    state.pointer = pointer_;

    auto held = [&](PadButton b) { return pad.buttons[size_t(b)]; };
    state.button = state.button || held(PadButton::A);
    state.keys[size_t(Key::Escape)] = state.keys[size_t(Key::Escape)] || held(PadButton::B);
    state.keys[size_t(Key::Left)] = state.keys[size_t(Key::Left)] || held(PadButton::LeftShoulder);
    state.keys[size_t(Key::Right)] = state.keys[size_t(Key::Right)] || held(PadButton::RightShoulder);
    // Stored last, because the d-pad loop needs the previous frame's buttons.
    previous_ = pad;
}
