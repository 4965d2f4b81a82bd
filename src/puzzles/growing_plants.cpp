/*
 * Runs two growth sequences, each a single routine in which a started move or fade is followed by
 * a wait at least as long, so steps don't overlap. Once under way, both take the screen arrows
 * away, give arrows back near the end and finish by hiding their own object.
 */
#include "puzzles/growing_plants.h"

#include "core/support.h"
#include "services/audio_manager.h"

namespace {
// Shrinks `water` to nothing while it moves by (x, y), over `time`.
void SoakAway(Component& host, Ref<GameObject> water, float x, float y, float time) {
    // ScaleChange adds to the scale, so the negated current scale ends at 0.
    const Vec3 s = water->LocalScale();
    host.StartRoutine(GameManager::ScaleChange(water, -s.x, -s.y, time));
    host.StartRoutine(GameManager::Move(water, x, y, time));
}
}  // namespace

Routine GrowPlant1::Grow() {
    if (!seedParent->ActiveSelf() || !water->ActiveSelf()) co_return;  // the other comes later
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    gm.ChangeClock(kGrownClock);
    co_await Seconds(seedDelayTime);

    StartRoutine(GameManager::Move(seed, 0, seedMoveY, seedMoveTime));
    co_await Seconds(seedMoveTime + waterDelayTime);

    SoakAway(*this, water, waterMoveX, waterMoveY, waterChangeScaleTime);
    StartRoutine(GameManager::ScaleChange(soil, -soil->LocalScale().x, 0, waterChangeScaleTime));
    co_await Seconds(waterChangeScaleTime + growDelayTime);

    // plants holds at least one image, so this can't divide by zero; growTime 2 and 4 images give
    // 0.5 seconds each.
    const float each = growTime / float(plants.size());
    seed->Hide();
    plants[0]->Show();
    co_await Seconds(each);
    for (int i = 1; i < plants.size(); ++i) {
        plants[i - 1]->Hide();
        plants[i]->Show();
        co_await Seconds(each);
    }

    potPlant->Show();
    gm.ScreenArrowBottom();
    // Hides the holder that isn't running this routine; its own object goes last.
    if (&Object() == seedParent.Get()) water->Hide();
    else seedParent->Hide();
    Object().Hide();
}

Routine GrowPlant2::Grow() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    co_await Seconds(delayTime1);

    SoakAway(*this, water, waterMoveX, waterMoveY, waterChangeScaleTime);
    co_await Seconds(waterChangeScaleTime + delayTime2);

    StartRoutine(gm.FadeIn(fadeInTime));
    co_await Seconds(fadeInTime + delayTime3);

    // The fade is over, so the move and the swap happen behind black, which lasts for the clip
    // plus sfxDelayTime: 2 and 0.5 seconds give 2.5.
    gm.CameraMove(-4, 0);
    game::PlaySound(sfxNumber);
    pot[0]->Hide();
    pot[1]->Show();
    co_await Seconds(AudioManager::Instance().sfxClip[sfxNumber].Length() + sfxDelayTime);

    StartRoutine(gm.FadeOut(fadeOutTime));
    co_await Seconds(fadeOutTime);

    gm.nowPosition.reset();
    gm.ScreenArrowMiddle();
    Object().Hide();
}
