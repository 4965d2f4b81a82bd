/*
 * Runs the timing of the props as routines that overlap. A click on the dolls or on a pupil plays
 * a fixed sequence, and the clicked object's collider stays off until the sequence is over. The
 * smoke takes no clicks: it loops and hands each puff to the pool in drifts_, which moves it from
 * then on.
 */
#include "puzzles/dolls_eyes_smoke.h"

#include "core/support.h"

// ---- the dolls ----------------------------------------------------------------------------------

void DollsMove::OnPointerClick() {
    if (InItsView()) StartRoutine("MoveDolls", MoveDolls());
}

// One hop fills dollMoveTime before the next doll starts, so at 0.5 s the seven hops take 3.5 s.
Routine DollsMove::MoveDolls() {
    GameManager::ColliderOff(Object());  // no second song over the first
    for (int doll : kOrder) {
        StartRoutine(Move(doll));
        co_await Seconds(dollMoveTime);
    }
    GameManager::ColliderOn(Object());
}

Routine DollsMove::Move(int dollNumber) {
    game::PlaySound(kFirstNote + dollNumber);
    StartRoutine(GameManager::Move(dolls[dollNumber], 0, dollMoveY, dollMoveTime / 2));
    co_await Seconds(dollMoveTime / 2);
    StartRoutine(GameManager::Move(dolls[dollNumber], 0, -dollMoveY, dollMoveTime / 2));
}

// ---- the eyes -----------------------------------------------------------------------------------

void EyePupil::OnPointerClick() {
    if (InItsView()) StartRoutine("MoveEye", MoveEye());
}

Routine EyePupil::MoveEye() {
    Ref<GameObject> self = Object();
    GameManager::ColliderOff(self);
    for (int i = 0; i < targetX.size(); ++i) {
        // The mover takes a distance while the targets are places, so each step is measured from
        // where the pupil is now: from x 2 to target 5 it moves 3.
        const Vec3 at = self->LocalPosition();
        StartRoutine(GameManager::Move_SmoothStep(self, targetX[i] - at.x, targetY[i] - at.y, moveTime));
        co_await Seconds(moveTime);
    }
    GameManager::ColliderOn(self);
}

// ---- the smoke ----------------------------------------------------------------------------------

Routine Smoke::Snow() {
    // After three puffs a draw of 3 ends the batch, after four a draw of 3 or 4.
    for (;;) {
        // 3, 4 or 5 puffs: the bound is drawn anew before each comparison.
        for (int made = 0; made < Random::Range(3, 6); ++made) MakeSnow();
        co_await Seconds(smokeInterval);
    }
}

void Smoke::MakeSnow() {
    const float s = Random::Range(minSize, maxSize);
    const float x = Random::Range(posXMin, posXMax);
    const float y = Random::Range(posYMin, posYMax);
    const int r = Random::Range(0, 360);
    const float t = Random::Range(smokeMoveMinTime, smokeMoveMaxTime);
    drifts_.Launch(*smokeOriginal, *smokeParent, {x, y, 0}, s, float(r), t, {-350, 0}, 0.15f);
}
