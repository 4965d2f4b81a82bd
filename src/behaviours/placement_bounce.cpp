/*
 * Drops an object into place with three relative moves started one after another by a single
 * coroutine. Each wait lasts as long as the move just started, so the moves follow without
 * overlapping and their offsets cancel out the initial raise.
 */
#include "behaviours/placement_bounce.h"

#include "core/game_manager.h"

Routine Bouncer::Bounce(Ref<GameObject> target, bool colliderOff, float drop, float dropTime, float rebound,
                        float reboundTime) {
    if (colliderOff) GameManager::ColliderOff(target);
    const Vec3 p = target->LocalPosition();
    target->SetLocalPosition({p.x, p.y + drop, p.z});
    StartRoutine(GameManager::Move_SpeedUp(target, 0, -drop, dropTime));
    co_await Seconds(dropTime);
    StartRoutine(GameManager::Move(target, 0, rebound, reboundTime));
    co_await Seconds(reboundTime);
    StartRoutine(GameManager::Move_SpeedUp(target, 0, -rebound, reboundTime));
    co_await Seconds(reboundTime);
    if (colliderOff) GameManager::ColliderOn(target);
}

void PlacementBounce::OnFirstFrame() {
    // With bounceY 2 and bounceTime 0.3, the fall from 2 takes 0.3 s, then the rebound goes 0.5 up
    // in 0.15 s and down in 0.15 s.
    StartRoutine("Bounce", Bounce(bounceObject, colliderOff, bounceY, bounceTime, 0.25f * bounceY, 0.5f * bounceTime));
}

void PlacementBounceCustom::OnFirstFrame() {
    StartRoutine("Bounce", Bounce(Object(), colliderOff, bounceY1, bounceTime1, bounceY2, bounceTime2));
}
