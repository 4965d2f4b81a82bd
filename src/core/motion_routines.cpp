// The library of timed moves, turns, scalings and shakes that nearly every animation of the game is.
//
// Contract shared by the interpolating family (Move, Rotate, ScaleChange and their variants):
//   - the first step runs inside the starting call with that frame's delta time;
//   - every step writes all three components of the property, so two routines on one property of
//     one object overwrite each other (the one resumed later in the frame wins);
//   - the last step lands exactly on the end value, and the routine ends one frame later, only then
//     enabling a collider that colliderOff disabled;
//   - a length of 0 or less ends in the first step without touching the object.
// A routine stopped early leaves everything where its last step put it, colliders included.
#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/engine.h"

namespace {

constexpr float kPi = 3.1415927f;  // single precision, as the eases are tuned with

using Ease = float (*)(float u);

float Linear(float u) { return u; }
float SineOut(float u) { return std::sin(u * kPi / 2); }  // fast start, comes to rest
float Cubic(float u) { return u * u * u; }                // starts from rest, speeds up
// Blends u² at the start into √u at the end: from rest, reaching 1 at half the average speed.
float BlendedSquareRoot(float u) { return (1 - u) * std::min(u * u, 1.0f) + u * std::min(std::sqrt(u), 1.0f); }

enum class Property { LocalPosition, LocalEuler, LocalScale };

Vec3 Read(const GameObject& o, Property p) {
    switch (p) {
    case Property::LocalPosition: return o.LocalPosition();
    case Property::LocalEuler: return o.LocalEuler();
    case Property::LocalScale: return o.LocalScale();
    }
    return {};
}

void Write(GameObject& o, Property p, Vec3 v) {
    switch (p) {
    case Property::LocalPosition: o.SetLocalPosition(v); break;
    case Property::LocalEuler: o.SetLocalEuler(v); break;
    case Property::LocalScale: o.SetLocalScale(v); break;
    }
}

// e = 1 lands on `end` bit for bit, and a component that does not change (z of a move) stays exact.
Vec3 Blend(Vec3 start, Vec3 end, float e) {
    if (e >= 1) return end;
    return {start.x + (end.x - start.x) * e, start.y + (end.y - start.y) * e, start.z + (end.z - start.z) * e};
}

Routine Interpolate(Ref<GameObject> target, Property property, Vec3 amount, float lerpTime, Ease ease,
                    bool colliderOff) {
    if (colliderOff) GameManager::ColliderOff(target);
    float elapsed = 0;
    const Vec3 start = Read(*target, property);
    const Vec3 end = start + amount;
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        if (elapsed >= lerpTime) elapsed = lerpTime;
        const float e = Clamp01(ease(elapsed / lerpTime));
        Write(*target, property, Blend(start, end, e));
        co_await NextFrame{};
    }
    if (colliderOff) GameManager::ColliderOn(target);
}

// The axis turned by the object's z angle alone, for the first target of a directional move.
Vec3 AxisTurnedByZ(const GameObject& o, Vec3 axis) {
    return Quat::AxisAngle({0, 0, 1}, o.LocalEuler().z).Rotate(axis);
}

// The plain directional move: it moves before advancing its clock, so its first step stays at p0.
Routine TowardsUp(Ref<GameObject> target, float movingDistance, float lerpTime) {
    const Vec3 up{0, 1, 0};
    const Vec3 p0 = target->LocalPosition();
    const Quat q0 = target->LocalRotation();
    Vec3 goal = p0 + AxisTurnedByZ(*target, up) * movingDistance;
    float elapsed = 0;
    while (elapsed < lerpTime) {
        const float f = Clamp01(elapsed / lerpTime);
        const Quat q = QuatLerp(q0, target->LocalRotation(), f);
        goal = p0 + q.Rotate(up) * movingDistance;
        target->SetLocalPosition(Blend(p0, goal, f));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    target->SetLocalPosition(goal);
}

// The two variants along the right axis advance their clock first, like the interpolating family.
Routine TowardsRight(Ref<GameObject> target, float movingDistance, float lerpTime, Ease ease) {
    const Vec3 right{1, 0, 0};
    const Vec3 p0 = target->LocalPosition();
    const Quat q0 = target->LocalRotation();
    Vec3 goal = p0 + AxisTurnedByZ(*target, right) * movingDistance;
    float elapsed = 0;
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        if (elapsed >= lerpTime) elapsed = lerpTime;
        const float u = elapsed / lerpTime;
        const Quat q = QuatLerp(q0, target->LocalRotation(), u);
        goal = p0 + q.Rotate(right) * movingDistance;
        target->SetLocalPosition(Blend(p0, goal, Clamp01(ease(u))));
        co_await NextFrame{};
    }
    target->SetLocalPosition(goal);
}

Routine SpinWithRamp(Ref<GameObject> target, float startSpeed, float targetSpeed, float changeTime,
                     float beforeTime, float afterTime, bool rotateRight) {
    startSpeed *= 360;  // turns per second into degrees per second
    targetSpeed *= 360;
    const float s = rotateRight ? -1.0f : 1.0f;  // clockwise on screen is a negative z turn
    float elapsed = 0;
    while (elapsed < beforeTime) {
        const float dt = Time::Delta();
        target->RotateZ(s * startSpeed * dt);
        elapsed += dt;
        co_await NextFrame{};
    }
    while (elapsed < beforeTime + changeTime) {
        const float dt = Time::Delta();
        const float f = Clamp01((elapsed - beforeTime) / changeTime);
        target->RotateZ(dt * s * (startSpeed + f * (targetSpeed - startSpeed)));
        elapsed += dt;
        co_await NextFrame{};
    }
    elapsed = 0;
    while (elapsed < afterTime) {
        const float dt = Time::Delta();
        target->RotateZ(s * targetSpeed * dt);
        elapsed += dt;
        co_await NextFrame{};
    }
}

// One displacement within ±shakeX, ±shakeY of p, drawn afresh.
Vec3 Displaced(Vec3 p, float shakeX, float shakeY) {
    const float r1 = Random::Range(0.0f, 1.0f);
    const float r2 = Random::Range(0.0f, 1.0f);
    return {p.x + 2 * r1 * shakeX - shakeX, p.y + 2 * r2 * shakeY - shakeY, p.z};
}

// The shakes draw their random numbers whatever the setting, so the rest of the game sees the same
// sequence of them with shakes off.
Routine ShakeForever(Ref<GameObject> target, float shakeX, float shakeY, float shakeCycle) {
    const float reach = comfort::ShakeScale(GameManager::CurrentComfort().shakes);
    shakeX *= reach;
    shakeY *= reach;
    for (;;) {
        const Vec3 p = target->LocalPosition();
        target->SetLocalPosition(Displaced(p, shakeX, shakeY));
        co_await Seconds(shakeCycle);
        target->SetLocalPosition(p);
        co_await Seconds(shakeCycle);
    }
}

Routine ShakeFor(Ref<GameObject> target, float shakeX, float shakeY, float shakeCycle, float lerpTime) {
    // Counts whole cycles, so a length that is not a multiple of one cycle rounds up to the next.
    const float reach = comfort::ShakeScale(GameManager::CurrentComfort().shakes);
    shakeX *= reach;
    shakeY *= reach;
    float counter = 0;
    while (counter < lerpTime) {
        const Vec3 p = target->LocalPosition();
        target->SetLocalPosition(Displaced(p, shakeX, shakeY));
        co_await Seconds(shakeCycle);
        target->SetLocalPosition(p);
        counter += 2 * shakeCycle;
        co_await Seconds(shakeCycle);
    }
}

}  // namespace

// ---- the interpolating family --------------------------------------------------------------------

Routine GameManager::Move(Ref<GameObject> gameObject, float x, float y, float lerpTime) {
    return Move(gameObject, x, y, lerpTime, false);
}
Routine GameManager::Move(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return Interpolate(gameObject, Property::LocalPosition, {x, y, 0}, lerpTime, Linear, colliderOff);
}

Routine GameManager::Move_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime) {
    return Move_SmoothStep(gameObject, x, y, lerpTime, false);
}
Routine GameManager::Move_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return Interpolate(gameObject, Property::LocalPosition, {x, y, 0}, lerpTime, SineOut, colliderOff);
}

Routine GameManager::Move_SpeedUp(Ref<GameObject> gameObject, float x, float y, float lerpTime) {
    return Move_SpeedUp(gameObject, x, y, lerpTime, false);
}
Routine GameManager::Move_SpeedUp(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return Interpolate(gameObject, Property::LocalPosition, {x, y, 0}, lerpTime, Cubic, colliderOff);
}

Routine GameManager::Rotate(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime) {
    return Rotate(gameObject, x, y, z, lerpTime, false);
}
Routine GameManager::Rotate(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime, bool colliderOff) {
    return Interpolate(gameObject, Property::LocalEuler, {x, y, z}, lerpTime, Linear, colliderOff);
}

Routine GameManager::Rotate_SmoothStep(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime) {
    return Rotate_SmoothStep(gameObject, x, y, z, lerpTime, false);
}
Routine GameManager::Rotate_SmoothStep(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime,
                                       bool colliderOff) {
    return Interpolate(gameObject, Property::LocalEuler, {x, y, z}, lerpTime, BlendedSquareRoot, colliderOff);
}

Routine GameManager::ScaleChange(Ref<GameObject> gameObject, float x, float y, float lerpTime) {
    return ScaleChange(gameObject, x, y, lerpTime, false);
}
Routine GameManager::ScaleChange(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return Interpolate(gameObject, Property::LocalScale, {x, y, 0}, lerpTime, Linear, colliderOff);
}

Routine GameManager::ScaleChange_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime) {
    return ScaleChange_SmoothStep(gameObject, x, y, lerpTime, false);
}
Routine GameManager::ScaleChange_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime,
                                            bool colliderOff) {
    return Interpolate(gameObject, Property::LocalScale, {x, y, 0}, lerpTime, SineOut, colliderOff);
}

// ---- along the object's own axes -----------------------------------------------------------------

Routine GameManager::MoveTowardsDirection(Ref<GameObject> moveObject, float movingDistance, float lerpTime) {
    return TowardsUp(moveObject, movingDistance, lerpTime);
}

Routine GameManager::MoveTowardsDirection_SmoothStep(Ref<GameObject> moveObject, float movingDistance,
                                                     float lerpTime) {
    return TowardsRight(moveObject, movingDistance, lerpTime, SineOut);
}

Routine GameManager::MoveTowardsDirection_SpeedUp(Ref<GameObject> moveObject, float movingDistance, float lerpTime) {
    return TowardsRight(moveObject, movingDistance, lerpTime, Cubic);
}

// ---- spinning and shaking ------------------------------------------------------------------------

Routine GameManager::RotateChangeSpeed(Ref<GameObject> rotateObject, float startSpeed, float targetSpeed,
                                       float changeTime, float beforeTime, float afterTime, bool rotateRight) {
    return SpinWithRamp(rotateObject, startSpeed, targetSpeed, changeTime, beforeTime, afterTime, rotateRight);
}

Routine GameManager::StartShake(Ref<GameObject> shakeObject, float shakeX, float shakeY, float shakeCycle) {
    return ShakeForever(shakeObject, shakeX, shakeY, shakeCycle);
}

Routine GameManager::StartShake(Ref<GameObject> shakeObject, float shakeX, float shakeY, float shakeCycle,
                                float lerpTime) {
    return ShakeFor(shakeObject, shakeX, shakeY, shakeCycle, lerpTime);
}
