/*
 * A click steps the clicked feature to its next variant, then compares what is shown with the
 * answers, and a match starts the solving routine. That routine is a timeline: it starts fades,
 * moves and sounds side by side and waits out their lengths itself, so the durations have to agree
 * with each other. The snowfall runs beside it as a separate routine over flakes_, which it fills
 * at the start and empties at the end. The variants' own pop-in is started by their being shown,
 * so the click code does not have to know about it.
 */
#include "puzzles/snowman.h"

#include <cmath>

#include "core/support.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

void SnowMan::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void SnowMan::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition) return;
    game::PlaySound(kClickSound);
    if (nose) ChangeParts(noses);
    if (leftArm) ChangeParts(leftArms);
    if (rightArm) ChangeParts(rightArms);
    if (button) ChangeParts(buttons);
    ClearCheck();
}

// Steps from the one shown variant to the next, wrapping round: with variant 3 shown, (3 + 1) % 4
// shows variant 0. The return is essential, because without it the loop would find the variant it
// had just shown and step again, from 0 all the way round to 0. With none shown nothing changes.
void SnowMan::ChangeParts(const ObjectList& parts) {
    for (int i = 0; i < 4; ++i) {
        if (!parts[i]->ActiveSelf()) continue;
        GameManager::ActiveOff(parts[i]);
        GameManager::ActiveOn(parts[(i + 1) % 4]);
        return;
    }
}

// One hidden answer is enough to stop; shown variants that are not in the list play no part.
void SnowMan::ClearCheck() {
    for (const auto& variant : answers)
        if (!variant->ActiveSelf()) return;
    StartRoutine("Clear", Clear());
}

Routine SnowMan::Clear() {
    GameManager& gm = game::Controller();
    // The position, arrows and shown objects change before the first wait, so clicks that test
    // another position are already refused while the scene plays.
    gm.nowPosition = "Snow Globe";
    gm.ScreenArrowNone();
    gm.ClearEffect();
    GameManager::ActiveOff(snowGlobes[0]);
    GameManager::ActiveOn(snowGlobes[1]);
    GameManager::ActiveOn(windowSnow[0]);
    GameManager::ActiveOn(windowSnow[1]);
    GameManager::ActiveOn(rudolf);
    gm.ChangeClock(8);
    co_await Seconds(clearDelayTime);

    StartRoutine(gm.FadeIn(0.15f));
    co_await Seconds(0.15);

    // The fade has had its full 0.15 seconds by now, so the jump to the starting place and size is
    // not seen.
    GameObject& globe = *gm.backGround_Cabin[4];
    globe.SetLocalPosition({-240, 0, 0});
    globe.SetLocalScale({1, 1, 1});
    StartRoutine(gm.FadeOut(0.15f));
    co_await Seconds(snowDelayTime1 + 0.15);

    StartRoutine("Snow", Snow());
    co_await Seconds(snowDelayTime);

    StartRoutine(GameManager::Move_SmoothStep(globe, backGroundZoomMoveX, backGroundZoomMoveY, backGroundZoomTime));
    StartRoutine(GameManager::ScaleChange_SmoothStep(globe, backGroundZoomScale, backGroundZoomScale, backGroundZoomTime));
    // Timed so that zoom, sleigh and fade end together. With a zoom of 10, a sleigh of 4 and a
    // fade of 1 second, the sound comes at 5, the sleigh at 6, the fade at 9 and black at 10. This
    // needs a zoom at least one second longer than the sleigh's run.
    co_await Seconds(backGroundZoomTime - santaMoveTime - 1);

    game::PlaySound(kSleighSound);
    co_await Seconds(1);

    GameManager::ActiveOn(santa);
    StartRoutine(GameManager::Move(santa, santaMoveX, 0, santaMoveTime));
    co_await Seconds(santaMoveTime - fadeInTime);

    StartRoutine(GameManager::BGMFadeInOut(fadeInTime, fadeDelayTime, fadeOutTime));
    StartRoutine(gm.FadeIn(fadeInTime));
    co_await Seconds(fadeInTime);

    AudioManager::Instance().BGMPlay(kRoomMusic);
    // Undoes the zoom while the screen is black.
    globe.SetLocalPosition({-240, 0, 0});
    globe.SetLocalScale({1, 1, 1});
    GameObject& wall0 = *gm.backGround_Cabin[0];
    wall0.SetLocalPosition({-299.5f, -263, 0});
    wall0.SetLocalScale({6, 6, 1});
    gm.CameraMove(-6, 0);
    gm.ScreenArrowBottom();
    gm.nowPosition = "Snow Globe";
    co_await Seconds(fadeDelayTime);

    StartRoutine(gm.FadeOut(fadeOutTime));
    // Saved only after the position, camera and objects have their final state; the fade out is
    // still running.
    DataManager::Instance().SaveData(1);
}

// ---- the snowfall -------------------------------------------------------------------------------------

void SnowMan::MakeFlakes() {
    // Clears away copies left by an earlier snowfall, which would otherwise lose their only record
    // here.
    DestroyFlakes();
    // 2.5 gives three flakes; zero or less gives none.
    const int count = snowRepeat > 0 ? int(std::ceil(snowRepeat)) : 0;
    flakes_.resize(size_t(count));
    Scene& scene = Object().GetScene();
    // Shown once and kept clear while they wait: showing an object walks its subtree, which would
    // cost every frame that a flake starts.
    for (Flake& flake : flakes_) {
        GameObject& copy = scene.Copy(*snowOriginal, &*snowParent);
        flake.object = &copy;
        // The colour is read before the copy is made clear, since later tints are all built from
        // it.
        flake.tint = copy.Tint();
        copy.SetTint({flake.tint.r, flake.tint.g, flake.tint.b, 0});
        copy.Show();
    }
}

void SnowMan::DestroyFlakes() {
    Scene& scene = Object().GetScene();
    for (Flake& flake : flakes_)
        if (flake.object && !flake.object->Destroyed()) scene.Destroy(*flake.object);
    flakes_.clear();
}

int SnowMan::FlakesFalling() const {
    int n = 0;
    for (const Flake& flake : flakes_) n += flake.falling ? 1 : 0;
    return n;
}

void SnowMan::MakeSnow(Flake& flake) {
    GameObject& o = *flake.object;
    o.SetTint(flake.tint);
    const float s = Random::Range(0.3f, 0.8f);
    o.SetLocalScale({s, s, 1});
    flake.startY = 1026;
    o.SetLocalPosition({Random::Range(-1626.0f, 1626.0f), flake.startY, 0});
    flake.time = Random::Range(snowMoveMinTime, snowMoveMaxTime);
    // From 1026 the fall ends between about -1026 and -618.
    flake.distance = float(Random::Range(-2052, -1644));
    flake.elapsed = 0;
    flake.falling = true;
}

// One frame of a flake: a straight fall of `distance` over `time`, fading out (smooth step) over its
// last third, then clear. False once it has landed.
bool SnowMan::Fall(Flake& flake, float dt) {
    flake.elapsed += dt;
    GameObject& o = *flake.object;
    // Progress is worked out from the start height, not added up frame by frame, so rounding does
    // not build up. A time of 0 lands at once instead of dividing by zero.
    const float p = flake.time > 0 ? std::fmin(flake.elapsed / flake.time, 1.0f) : 1.0f;
    Vec3 at = o.LocalPosition();
    at.y = flake.startY + flake.distance * p;
    o.SetLocalPosition(at);
    const float fadeFrom = flake.time * 2 / 3;
    // For a fall of 6 seconds the fade starts at 4; at 5 seconds f is 0.5 and half the flake's
    // alpha is left.
    if (flake.elapsed > fadeFrom) {
        const float f = std::fmin((flake.elapsed - fadeFrom) / (flake.time / 3), 1.0f);
        o.SetTint({flake.tint.r, flake.tint.g, flake.tint.b, flake.tint.a * (1 - EaseInOut(f))});
    }
    if (flake.elapsed < flake.time) return true;
    o.SetTint({flake.tint.r, flake.tint.g, flake.tint.b, 0});
    flake.falling = false;
    return false;
}

Routine SnowMan::Snow() {
    MakeFlakes();
    float untilNext = 0;  // a flake at once, then one every snowInterval seconds (at most one a frame)
    size_t spawned = 0;
    for (;;) {
        // The small tolerance keeps a rounding remainder from delaying a flake by a whole frame.
        if (spawned < flakes_.size() && untilNext <= 1e-6f) {
            MakeSnow(flakes_[spawned++]);
            // Time overshot is not carried over: at 0.1 seconds and frames of 0.04, a flake starts
            // every 0.12.
            untilNext = snowInterval;
        }
        const float dt = Time::Delta();
        bool any = false;
        // Fall stands left of the || so that it runs for every falling flake; the other way round,
        // the first one still in the air would freeze the rest.
        for (Flake& flake : flakes_)
            if (flake.falling) any = Fall(flake, dt) || any;
        // Both tests are needed, as the air can be empty between two flakes when the interval
        // outlasts a fall.
        if (!any && spawned == flakes_.size()) break;
        co_await NextFrame{};
        untilNext -= Time::Delta();
    }
    DestroyFlakes();
}

// ---- a variant popping in -------------------------------------------------------------------------------

void SnowmanParts::OnShown() {
    // With both flags set, only the place is animated.
    if (pos) StartRoutine(MoveTargetPos());
    else if (schale) StartRoutine(ChangeTargetShcale());
}

Routine SnowmanParts::MoveTargetPos() {
    GameObject& self = Object();
    self.SetLocalPosition(beforeObject->LocalPosition());
    co_await NextFrame{};
    // Move takes a distance, not a destination: from x 10 to a targetX of 25 it is given 15.
    const Vec3 at = self.LocalPosition();
    StartRoutine(GameManager::Move(self, targetX - at.x, targetY - at.y, moveTime));
}

// Here targetX and targetY are scales, and the difference is passed on: from 0.5 to 1 the change
// is 0.5.
Routine SnowmanParts::ChangeTargetShcale() {
    GameObject& self = Object();
    self.SetLocalScale(beforeObject->LocalScale());
    co_await NextFrame{};
    const Vec3 s = self.LocalScale();
    StartRoutine(GameManager::ScaleChange(self, targetX - s.x, targetY - s.y, moveTime));
}
