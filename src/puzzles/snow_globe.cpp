#include "puzzles/snow_globe.h"

#include "behaviours/actions.h"
#include "core/support.h"
#include "services/audio_manager.h"

// ---- the wheels ---------------------------------------------------------------------------------

void SnowGlobeWheel::OnPointerClick() {
    if (!InItsView()) return;
    game::PlaySound(kRollSound);
    const int i = ReturnActiveOnNumber();
    Move(numbers[i], numbers[(i + 1) % 10]);
    ClearCheck();
}

int SnowGlobeWheel::ReturnActiveOnNumber() const {
    int shown = 0;
    for (int i = 0; i < numbers.size(); ++i)
        if (numbers[i]->ActiveSelf()) shown = i;
    return shown;
}

void SnowGlobeWheel::Move(Ref<GameObject> afterNumber, Ref<GameObject> beforeNumber) {
    afterNumber->Hide();
    beforeNumber->SetLocalPosition({0, 0, 0});
    beforeNumber->Show();
    StartRoutine(GameManager::Move(beforeNumber, 0, moveY, moveTime));
}

bool SnowGlobeWheel::AllShown(const SceneList<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& o : objects)
        if (!o->ActiveSelf()) return false;
    return true;
}

// ---- the first lock -----------------------------------------------------------------------------

void SnowGlobeNumber1::ClearCheck() {
    if (AllShown(answers) && planchette->ActiveSelf()) StartRoutine("Clear", Clear());
}

Routine SnowGlobeNumber1::Clear() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    ColliderOffEach(buttons);
    co_await Seconds(moveTime);  // the last roll finishes

    game::PlaySound(kUnlockSound);
    co_await Seconds(clearDelayTime);

    // Into the glass: the wall's background swells about the globe until the screen goes black.
    Ref<GameObject> wall = gm.backGround_Cabin[0];
    const RoutineHandle zoomMove = StartRoutine(GameManager::Move_SmoothStep(wall, -41, -467, zoomTime));
    const RoutineHandle zoomScale = StartRoutine(GameManager::ScaleChange_SmoothStep(wall, 4, 4, zoomTime));
    co_await Seconds(zoomTime - fadeInTime);

    StartRoutine(gm.FadeIn(fadeInTime));
    StartRoutine(GameManager::BGMFadeInOut(fadeInTime, zoomDelayTime, fadeOutTime));
    co_await Seconds(fadeInTime);

    // The zoom ends in this very frame; stopped, its last step cannot undo the reset after it.
    StopRoutine(zoomMove);
    StopRoutine(zoomScale);
    AudioManager::Instance().BGMPlay(kGlobeMusic);
    wall->SetLocalPosition({0, 0, 0});
    wall->SetLocalScale({1, 1, 1});
    gm.CameraMove(6, 0);
    gm.nowPosition = changeNowPosition;
    co_await Seconds(zoomDelayTime);

    StartRoutine(gm.FadeOut(fadeOutTime));  // inside, the arrows stay off
}

// ---- the second lock ----------------------------------------------------------------------------

void SnowGlobeNumber3::ClearCheck() {
    if (AllShown(answers) && shadow->ActiveSelf()) StartRoutine("Clear", Clear());
}

Routine SnowGlobeNumber3::Clear() {
    // The arrows go off at once: leaving the view before the swap would let the burst that follows
    // hand the room overview a bottom arrow of its own.
    game::Controller().ScreenArrowNone();
    ColliderOffEach(buttons);
    co_await Seconds(moveTime);

    game::PlaySound(SnowGlobeNumber1::kUnlockSound);
    co_await Seconds(clearDelayTime);

    snowGlobes[1]->Show();
    snowGlobes[0]->Hide();
}

// ---- the burst ----------------------------------------------------------------------------------

Routine SnowGlobeBreak::Break() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    Object().SetTint({1, 1, 1, 0});
    StartRoutine(GameManager::FlashIn(Object(), fadeTime));
    co_await Seconds(fadeTime);

    snowGlobes[0]->Hide();
    snowGlobes[1]->Show();
    game::PlaySoundUnlessNone(breakSfxNumber);
    StartRoutine(GameManager::FlashOut_SmoothStep(Object(), fadeTime));
    co_await Seconds(fadeTime);

    gm.ScreenArrowBottom();
    Object().Hide();
}

// ---- the snow -----------------------------------------------------------------------------------

Routine SnowGlobeSnow::Snow() {
    for (;;) {
        MakeSnow();
        co_await Seconds(snowInterval);
    }
}

void SnowGlobeSnow::MakeSnow() {
    const float s = Random::Range(0.05f, 0.08f);
    const float x = Random::Range(-97.5f, 97.5f);
    const float t = Random::Range(snowMoveMinTime, snowMoveMaxTime);
    drifts_.Launch(*snowOriginal, *snowParent, {x, 128, 0}, s, 0, t, {0, -153}, 0);
}
