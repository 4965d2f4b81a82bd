/*
 * Clicks start routines that launch movements side by side and then wait out the same number of
 * seconds, so the configured times alone keep the steps in order. Each routine first turns off its
 * own host's collider, which keeps a second click from starting it again midway. The moon and the
 * snow globe are linked only through the active state of a bloodMoon object: one shows it, the
 * other tests it.
 */
#include "puzzles/achievement_props.h"

#include "core/support.h"
#include "platform/log.h"

namespace {
constexpr int kCoverSound = 74;  // the hands close over the eyes
constexpr int kPulseSound = 88;  // a click on the moon
}  // namespace

// ---- BlindfoldHand -------------------------------------------------------------------------------

void BlindfoldHand::OnPointerClick() {
    if (game::Controller().nowPosition == nowPosition) StartRoutine("HandMove", HandMove());
}

// Turns absolute targets into the offsets the movers take, measured from hand [1] alone. With hand
// [1] at x 100 and a target of 30, dx is -70, so [0] moves by +70. The pair stays mirrored only if
// it started mirrored and at equal scale. It returns at once, so a stage must have finished before
// the next call reads the position.
void BlindfoldHand::Approach(int i, bool smooth) {
    GameObject& h = *handsBlind[1];
    const float dx = targetX[i] - h.LocalPosition().x;
    const float dy = targetY[i] - h.LocalPosition().y;
    const float ds = targetScale[i] - h.LocalScale().x;
    const float t = moveTime[i];
    if (smooth) {
        StartRoutine(GameManager::Move_SmoothStep(handsBlind[0], -dx, dy, t));
        StartRoutine(GameManager::Move_SmoothStep(handsBlind[1], dx, dy, t));
        StartRoutine(GameManager::ScaleChange_SmoothStep(handsBlind[0], ds, ds, t));
        StartRoutine(GameManager::ScaleChange_SmoothStep(handsBlind[1], ds, ds, t));
    } else {
        StartRoutine(GameManager::Move(handsBlind[0], -dx, dy, t));
        StartRoutine(GameManager::Move(handsBlind[1], dx, dy, t));
        StartRoutine(GameManager::ScaleChange(handsBlind[0], ds, ds, t));
        StartRoutine(GameManager::ScaleChange(handsBlind[1], ds, ds, t));
    }
}

Routine BlindfoldHand::HandMove() {
    GameManager::ColliderOff(puzzles::Self(*this));
    game::Controller().ScreenArrowNone();
    StartRoutine(GameManager::Move_SmoothStep(hands[0], -kPart, handMoveY, handMoveTime));
    StartRoutine(GameManager::Move_SmoothStep(hands[1], kPart, handMoveY, handMoveTime));
    co_await Seconds(handMoveTime + delayTime1);

    puzzles::ShowThenHide(handsBlind, hands);
    Approach(0, true);
    co_await Seconds(moveTime[0]);

    game::PlaySound(kCoverSound);
    Approach(1, false);
    // Waits short of the full stage so that darkness and the hands arrive together: with a 2 s
    // stage and a 0.5 s fade, the fade starts at 1.5 s. moveTime[1] must therefore be no less than
    // fadeInTime.
    co_await Seconds(moveTime[1] - fadeInTime);

    StartRoutine(game::Controller().FadeIn(fadeInTime));
    co_await Seconds(fadeInTime);

    GameManager& gm = game::Controller();
    // The scene is swapped while the screen is dark, before the fade back begins.
    for (const Ref<GameObject>& h : handsBlind) GameManager::ActiveOff(h);
    GameManager::ResetBackGround(gm.backGround_Cabin[0]);
    GameManager::ColliderOn(windowZoom);
    GameManager::ActiveOn(nextHand);
    co_await Seconds(delayTime2);

    StartRoutine(game::Controller().FadeOut(fadeOutTime));
    co_await Seconds(fadeOutTime);

    Debug::Log("Who am I");
    GameManager& now = game::Controller();
    now.nowPosition.reset();
    now.ScreenArrowMiddle();
    GameManager::ActiveOff(puzzles::Self(*this));
}

// ---- BloodMoon -----------------------------------------------------------------------------------

Color BloodMoon::Tint(int count) {
    // Not clamped, so it suits counts from 10 to 20 only. At 15, a is 0.5 and the colour is about
    // (0.90, 0.53, 0.5).
    const float a = float(count - kRedFrom) / 10.0f;
    return {1 - 0.20784314f * a, 1 - 0.9372549f * a, 1 - a, 1};
}

void BloodMoon::OnPointerClick() {
    ++count_;
    game::PlaySound(kPulseSound);
    if (count_ > kRedFrom) {
        Object().SetTint(Tint(count_));
        snowGlobeMoon->SetTint(Tint(count_));
    }
    StartRoutine("SchaleChange", SchaleChange());
}

Routine BloodMoon::SchaleChange() {
    GameManager::ColliderOff(puzzles::Self(*this));
    StartRoutine(GameManager::ScaleChange(puzzles::Self(*this), -schale, -schale, schaleTime));
    co_await Seconds(schaleTime);
    StartRoutine(GameManager::ScaleChange(puzzles::Self(*this), schale, schale, schaleTime));
    co_await Seconds(schaleTime);
    GameManager::ColliderOn(puzzles::Self(*this));
    // An exact match is enough because the collider stays off through the pulse, so count_ cannot
    // step past kFull during the waits.
    if (count_ != kFull) co_return;
    Debug::Log("Blood Moon");
    GameManager::ActiveOn(bloodMoon);
    GameManager::ActiveOff(puzzles::Self(*this));
}

// ---- SnowGlobeMoon and Rabbit --------------------------------------------------------------------

void SnowGlobeMoon::OnPointerClick() {
    if (bloodMoon->ActiveSelf()) StartRoutine("OnRabbit", OnRabbit());
}

Routine SnowGlobeMoon::OnRabbit() {
    GameManager::ColliderOff(puzzles::Self(*this));  // for good: the rabbit comes out once
    // Keeps the rabbit unclickable while it slides out, or its own move back would overlap this
    // one.
    GameManager::ColliderOff(rabbit);
    GameManager::ActiveOn(rabbit);
    StartRoutine(GameManager::Move_SmoothStep(rabbit, -kRabbitMove, 0, moveTime));
    co_await Seconds(moveTime);
    GameManager::ColliderOn(rabbit);
}

void Rabbit::OnPointerClick() { StartRoutine("RabbitMove", RabbitMove()); }

Routine Rabbit::RabbitMove() {
    GameManager::ColliderOff(puzzles::Self(*this));
    // Same distance as the way out with the sign reversed, so the rabbit ends at its starting x.
    StartRoutine(GameManager::Move_SmoothStep(puzzles::Self(*this), SnowGlobeMoon::kRabbitMove, 0, moveTime));
    co_await Seconds(moveTime);
    Debug::Log("Found Rabbit");
    GameManager::ActiveOn(windowRabbit);
    GameManager::ActiveOff(puzzles::Self(*this));
}

// ---- WhatTimeIsItNow -----------------------------------------------------------------------------

void WhatTimeIsItNow::OnPointerClick() {
    if (game::Controller().nowPosition == nowPosition && hand12->ActiveSelf()) Debug::Log("What time is it now");
}
