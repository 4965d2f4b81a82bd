#include "behaviours/pointer_hold_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game_manager.h"
#include "platform/engine.h"

// ---- OnClickDownMove ----------------------------------------------------------------------------

void OnClickDownMove::OnPointerDown() {
    if (moving_) StopRoutine(moving_);
    moving_ = {};
    if (up || right) moving_ = StartRoutine("MoveScreen", MoveScreen());
    else if (down || left) moving_ = StartRoutine("MoveScreen1", MoveScreen1());
}

void OnClickDownMove::OnPointerUp() {
    if (!moving_) return;
    StopRoutine(moving_);
    moving_ = {};
}

Routine OnClickDownMove::MoveScreen() { return Slide(+1); }
Routine OnClickDownMove::MoveScreen1() { return Slide(-1); }

// One step a frame from the press on; the first one runs in the press itself.
Routine OnClickDownMove::Slide(float sign) {
    for (;;) {
        const Vec3 p = moveObject->LocalPosition();
        float x = p.x + sign * moveX * Time::Delta() * 100;
        float y = p.y + sign * moveY * Time::Delta() * 100;
        if (sign > 0) {
            x = std::min(x, maxX);
            y = std::min(y, maxY);
        } else {
            x = std::max(x, maxX);
            y = std::max(y, maxY);
        }
        moveObject->SetLocalPosition({x, y, p.z});
        co_await NextFrame{};
    }
}

// ---- OnClickObjectDownOnUpOff, OnEnterObjectOnExitOnOff -----------------------------------------

void WhilePointerShow::OnObject() { ShowEach(onObjects); }
void WhilePointerShow::OffObject() { HideEach(onObjects); }

// ---- OnDragRotate -------------------------------------------------------------------------------

void OnDragRotate::OnCreated() { mainCamera = Object().GetScene().MainCamera(); }

void OnDragRotate::OnPointerDrag() {
    constexpr float kDegreesPerRadian = 57.29578f;
    Engine& engine = Object().GetScene().GetEngine();
    const Vec3 at = Object().Position();
    const float depth = at.z - mainCamera->Position().z;
    const Vec3 pointer = engine.ScreenToWorld(engine.GetInput().PointerPosition(), depth);
    const float angle = std::atan2(pointer.y - at.y, pointer.x - at.x) * kDegreesPerRadian;
    // The angle is measured from the x axis; the object's up is 90° further round.
    Object().SetEuler({0, 0, angle - 90 + correction});
}

// ---- OnDragRotateSort -----------------------------------------------------------------------------

namespace {
// To the nearest whole number, an exact half to the even neighbour (2.5 to 2, 3.5 to 4), whatever
// the floating-point rounding mode. Out of range saturates and NaN gives 0, so a zero interval
// (an infinite or undefined quotient) multiplies back to a turn home.
int32_t RoundHalfToEven(double q) {
    if (std::isnan(q)) return 0;
    if (q >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (q <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    double whole = std::floor(q);
    const double fraction = q - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return int32_t(whole);
}
}  // namespace

void OnDragRotateSort::OnPointerUp() {
    StartRoutine(GameManager::Rotate_SmoothStep(Object(), 0, 0, CalculateRotationOffset(interval), sortTime,
                                                colliderOff));
}

float OnDragRotateSort::CalculateRotationOffset(float interval) const {
    const float angle = Object().Euler().z;  // [0, 360)
    // The quotient in single precision, as the grid was tuned with; rounded in double.
    const int32_t steps = RoundHalfToEven(double(angle / interval));
    float offset = float(steps) * interval - angle;
    if (offset > 180) offset -= 360;
    else if (offset < -180) offset += 360;
    return offset;
}

// ---- OnEnterActiveImage -------------------------------------------------------------------------

void OnEnterActiveImage::OnPointerEnter() { GameManager::ActiveOn(image); }
void OnEnterActiveImage::OnPointerExit() { GameManager::ActiveOff(image); }
