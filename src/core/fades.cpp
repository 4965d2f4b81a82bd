// Fades and effects: the screen fade around every change of view, objects and texts appearing and
// vanishing by their opacity, the music dipping under a story moment, thought bubbles, and the flash
// or darkening that marks a solved puzzle.
//
// Every routine here writes all four channels of a colour. The linear fades write white, which also
// resets a colour tint, and their elapsed time is not clamped: the last alpha written may lie a
// little past the end. The smooth-step fades keep the object's red, green and blue, and end exactly.
// The screen fade's collider is the only guard against clicks while it is shown.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/sound.h"
#include "platform/engine.h"

namespace {

constexpr Color kOpaque{1, 1, 1, 1}, kTransparent{1, 1, 1, 0};
constexpr float kSilent = -20;  // the bottom of the volume scale
// The bubble routines and the fades they start on the controller, so a new bubble stops exactly those.
constexpr const char* kBubble = "ThoughtSpeechBubbleC";
constexpr const char* kBubbleFade = "ThoughtSpeechBubbleFade";

// How far a fade of `time` seconds has come. A length of 0 or less is over at once (a negative one
// would otherwise never get anywhere).
float Progress(float elapsed, float time) {
    return time > 0 ? elapsed / time : std::numeric_limits<float>::infinity();
}

// Exact at the end, so a fade down reaches exactly -20 (silence) and a fade up exactly its level, and
// exact all the way when both ends are the same (a fade from silence stays silent).
float Mix(float from, float to, float e) { return e >= 1 ? to : from + (to - from) * e; }

Routine LinearFade(Ref<GameObject> target, float lerpTime, float startAlpha, float endAlpha, bool colliderOff) {
    target->SetTint({1, 1, 1, startAlpha});
    float elapsed = 0;
    if (colliderOff) GameManager::ColliderOff(target);
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        target->SetTint({1, 1, 1, startAlpha + (endAlpha - startAlpha) * elapsed / lerpTime});
        co_await NextFrame{};
    }
    if (colliderOff) GameManager::ColliderOn(target);
}

Routine LabelFade(Ref<TextLabel> label, float lerpTime, float startAlpha, float endAlpha) {
    label->SetColor({1, 1, 1, startAlpha});
    float elapsed = 0;
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        label->SetColor({1, 1, 1, startAlpha + (endAlpha - startAlpha) * elapsed / lerpTime});
        co_await NextFrame{};
    }
}

// fadeIn: from the object's colour at alpha 0 to alpha 1; otherwise from its whole colour to alpha 0.
Routine SmoothFade(Ref<GameObject> target, bool fadeIn, float time, bool colliderOff) {
    float elapsed = 0, p = 0;
    const Color c = target->Tint();
    const Color start = fadeIn ? Color{c.r, c.g, c.b, 0} : c;
    const Color end{c.r, c.g, c.b, fadeIn ? 1.0f : 0.0f};
    if (colliderOff) GameManager::ColliderOff(target);
    while (p < 1) {
        elapsed += Time::Delta();
        p = Progress(elapsed, time);
        target->SetTint({c.r, c.g, c.b, Mix(start.a, end.a, EaseInOut(p))});
        co_await NextFrame{};
    }
    if (colliderOff) GameManager::ColliderOn(target);
}

// The music's level on the volume scale, read back from the mixer when a music fade starts.
float MusicLevel() { return SoundPlayer::Current().BGMLevel(); }

void SetMusicLevel(float level) { SoundPlayer::Current().BGMSoundVolume(level); }

Routine MusicFadeIn(float time) {
    const float level = MusicLevel();
    float elapsed = 0, p = 0;
    while (p < 1) {
        elapsed += Time::Delta();
        p = Progress(elapsed, time);
        SetMusicLevel(Mix(kSilent, level, Clamp01(p)));
        co_await NextFrame{};
    }
}

Routine MusicFadeOut(float time, float restorationTime) {
    const float level = MusicLevel();
    float elapsed = 0, p = 0;
    while (p < 1) {
        elapsed += Time::Delta();
        p = Progress(elapsed, time);
        SetMusicLevel(Mix(level, kSilent, Clamp01(p)));
        co_await NextFrame{};
    }
    co_await Seconds(restorationTime);
    SetMusicLevel(level);
}

Routine MusicFadeOutAndBack(float time, float waitTime, float restorationTime) {
    const float level = MusicLevel();
    float elapsed = 0, p = 0;
    while (p < 1) {
        elapsed += Time::Delta();
        p = Progress(elapsed, time);
        SetMusicLevel(Mix(level, kSilent, Clamp01(p)));
        co_await NextFrame{};
    }
    co_await Seconds(waitTime);
    elapsed = 0;
    p = 0;
    do {
        elapsed += Time::Delta();
        p = Progress(elapsed, restorationTime);
        SetMusicLevel(Mix(kSilent, level, Clamp01(p)));
        co_await NextFrame{};
    } while (p < 1);
}

}  // namespace

// ---- screen fade ---------------------------------------------------------------------------------

Routine GameManager::FadeIn(float time) { return FadeInSteps(fade, time); }

Routine GameManager::FadeInSteps(Ref<GameObject> fade, float time) {
    fade->SetTint(kTransparent);
    float elapsed = 0;
    fade->Show();
    fade->SetColliderEnabled(true);
    while (elapsed < time) {
        elapsed += Time::Delta();
        fade->SetTint({1, 1, 1, elapsed / time});
        co_await NextFrame{};
    }
}

Routine GameManager::FadeOut(float time) { return FadeOutSteps(Ref<GameManager>(this), fade, time); }

Routine GameManager::FadeOutSteps(Ref<GameManager> controller, Ref<GameObject> fade, float time) {
    fade->SetTint(kOpaque);
    float elapsed = 0;
    fade->SetColliderEnabled(true);
    // The overlay is hidden by this call, not by the routine, so the screen comes back even if the
    // routine's host is hidden part way. A FadeIn started before it falls due does not cancel it.
    GameManager* host = &*controller;
    host->CallLater("FadeOutActiveOffFade", time, [host] { host->FadeOutActiveOffFade(); });
    while (elapsed < time) {
        elapsed += Time::Delta();
        fade->SetTint({1, 1, 1, 1 - elapsed / time});
        co_await NextFrame{};
    }
}

void GameManager::FadeOutActiveOffFade() { fade->Hide(); }

void GameManager::FadeCut() {
    CancelCalls("FadeOutActiveOffFade");
    fade->SetTint(kTransparent);
    fade->Hide();
}

void GameManager::CameraMove(float x, float y, float time) { StartRoutine("CameraMoveFade", CameraMoveFade(x, y, time)); }

// Runs on the controller only, so it may use the controller itself.
Routine GameManager::CameraMoveFade(float x, float y, float time) {
    StartRoutine(FadeIn(time));
    co_await Seconds(time);
    CameraMove(x, y);
    StartRoutine(FadeOut(time));
}

// ---- object and text fades -----------------------------------------------------------------------

Routine GameManager::ObjectFadeIn(Ref<GameObject> gameObject, float lerpTime) {
    return LinearFade(gameObject, lerpTime, 0, 1, false);
}
Routine GameManager::ObjectFadeIn(Ref<GameObject> gameObject, float lerpTime, bool colliderOff) {
    return LinearFade(gameObject, lerpTime, 0, 1, colliderOff);
}

Routine GameManager::ObjectFadeIn_SmoothStep(Ref<GameObject> gameobject, float time, bool colliderOff) {
    return SmoothFade(gameobject, true, time, colliderOff);
}

Routine GameManager::ObjectFadeOut(Ref<GameObject> gameObject, float lerpTime) {
    return LinearFade(gameObject, lerpTime, 1, 0, false);
}
Routine GameManager::ObjectFadeOut(Ref<GameObject> gameObject, float lerpTime, bool colliderOff) {
    return LinearFade(gameObject, lerpTime, 1, 0, colliderOff);
}

Routine GameManager::ObjectFadeOut_SmoothStep(Ref<GameObject> gameobject, float time) {
    return SmoothFade(gameobject, false, time, false);
}
Routine GameManager::ObjectFadeOut_SmoothStep(Ref<GameObject> gameobject, float time, bool colliderOff) {
    return SmoothFade(gameobject, false, time, colliderOff);
}

Routine GameManager::ObjectFadeIn_ControlAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime) {
    return LinearFade(gameObject, lerpTime, 0, alpa, false);
}
Routine GameManager::ObjectFadeIn_ControlAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime,
                                              bool colliderOff) {
    return LinearFade(gameObject, lerpTime, 0, alpa, colliderOff);
}

Routine GameManager::ObjectFadeOut_FromAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime) {
    return LinearFade(gameObject, lerpTime, alpa, 0, false);
}

Routine GameManager::TextFadeIn(Ref<TextLabel> text, float lerpTime) { return LabelFade(text, lerpTime, 0, 1); }
Routine GameManager::TextFadeOut(Ref<TextLabel> text, float lerpTime) { return LabelFade(text, lerpTime, 1, 0); }

// ---- music ---------------------------------------------------------------------------------------

Routine GameManager::BGMFadeIn(float time) { return MusicFadeIn(time); }
Routine GameManager::BGMFadeOut(float time, float restorationTime) { return MusicFadeOut(time, restorationTime); }
Routine GameManager::BGMFadeInOut(float time, float waitTime, float restorationTime) {
    return MusicFadeOutAndBack(time, waitTime, restorationTime);
}

// ---- thought bubbles -----------------------------------------------------------------------------

Routine GameManager::ThoughtSpeechBubbleC(Ref<GameObject> speechBubble, Ref<GameObject> image) {
    return BubbleSteps(Ref<GameManager>(this), speechBubble, image);
}

Routine GameManager::BubbleSteps(Ref<GameManager> controller, Ref<GameObject> speechBubble, Ref<GameObject> image) {
    speechBubble->Show();
    image->Show();
    speechBubble->SetTint(kTransparent);
    image->SetTint(kTransparent);
    controller->StartRoutine(kBubbleFade, ObjectFadeIn(speechBubble, 1));
    controller->StartRoutine(kBubbleFade, ObjectFadeIn(image, 1));
    co_await Seconds(2);
    controller->StartRoutine(kBubbleFade, ObjectFadeOut(speechBubble, 1));
    controller->StartRoutine(kBubbleFade, ObjectFadeOut(image, 1));
    co_await Seconds(1);
    speechBubble->Hide();
    image->Hide();
}

// A new bubble cuts short only the bubble before it (which stays as it was, at whatever opacity it
// had). The controller's other routines run on: a clear flash stopped here would leave its white
// overlay over the whole screen, a paging routine the inventory panel half-way, a camera move the
// screen black.
void GameManager::StopBubbles() {
    StopRoutines(kBubble);
    StopRoutines(kBubbleFade);
}

void GameManager::ThoughtSpeechBubble(Ref<GameObject> speechBubble, Ref<GameObject> image) {
    StopBubbles();
    StartRoutine(kBubble, ThoughtSpeechBubbleC(speechBubble, image));
}

void GameManager::SelfThoughtSpeechBubble(int imageNumber) {
    StopBubbles();
    for (auto& picture : selfBubbleImages) picture->Hide();
    StartRoutine(kBubble, ThoughtSpeechBubbleC(selfBubble, selfBubbleImages[imageNumber]));
}

// ---- clear effects -------------------------------------------------------------------------------

void GameManager::ClearEffect() { StartRoutine("ClearEffectC", ClearEffectC()); }
void GameManager::ClearEffectDark() { StartRoutine("ClearEffectDarkC", ClearEffectDarkC()); }
Routine GameManager::ClearEffectC() { return ClearEffectSteps(gameClearFade); }
Routine GameManager::ClearEffectDarkC() { return ClearEffectDarkSteps(gameClearFade_Dark); }

// Opaque white for 0.3 s, then gone along 1 - t³ over 1.7 s (at the flash setting).
Routine GameManager::ClearEffectSteps(Ref<GameObject> overlay) {
    SoundPlayer::Current().SFXPlay(GameManager::kClearFlashSound);
    const EffectLevel level = CurrentComfort().flashes;
    float elapsed = 0;
    overlay->Show();
    overlay->SetTint(comfort::FlashTint(level, kOpaque, 1));
    co_await Seconds(0.3);
    while (elapsed < 1.7f) {
        elapsed += Time::Delta();
        const float t = elapsed / 1.7f;
        overlay->SetTint(comfort::FlashTint(level, kOpaque, 1 - t * t * t));
        co_await NextFrame{};
    }
    overlay->Hide();
}

// A quarter of black over one second and back over the next; black whatever the overlay's art
// (at the flash setting).
Routine GameManager::ClearEffectDarkSteps(Ref<GameObject> overlay) {
    SoundPlayer::Current().SFXPlay(GameManager::kClearDarkSound);
    const EffectLevel level = CurrentComfort().flashes;
    constexpr Color kBlack{0, 0, 0, 1};
    float elapsed = 0;
    overlay->Show();
    overlay->SetTint(comfort::FlashTint(level, kBlack, 0));
    while (elapsed < 1) {
        elapsed += Time::Delta();
        overlay->SetTint(comfort::FlashTint(level, kBlack, 0.25f * elapsed));
        co_await NextFrame{};
    }
    co_await NextFrame{};
    elapsed = 0;
    do {
        elapsed += Time::Delta();
        overlay->SetTint(comfort::FlashTint(level, kBlack, 0.25f - 0.25f * elapsed));
        co_await NextFrame{};
    } while (elapsed < 1);
    overlay->Hide();
}

// ---- story flashes -------------------------------------------------------------------------------

namespace {

// From alpha `from` to `to` over `time`, linear or eased, drawn as the flash setting says.
Routine FlashFade(Ref<GameObject> flash, float time, float from, float to, bool eased) {
    const EffectLevel level = GameManager::CurrentComfort().flashes;
    float elapsed = 0, p = 0;
    flash->SetTint(comfort::FlashTint(level, kOpaque, from));
    while (p < 1) {
        elapsed += Time::Delta();
        p = Progress(elapsed, time);
        const float e = eased ? EaseInOut(p) : Clamp01(p);
        flash->SetTint(comfort::FlashTint(level, kOpaque, Mix(from, to, e)));
        co_await NextFrame{};
    }
}

}  // namespace

Routine GameManager::FlashIn(Ref<GameObject> flash, float time) { return FlashFade(flash, time, 0, 1, false); }
Routine GameManager::FlashOut(Ref<GameObject> flash, float time) { return FlashFade(flash, time, 1, 0, false); }
Routine GameManager::FlashOut_SmoothStep(Ref<GameObject> flash, float time) {
    return FlashFade(flash, time, 1, 0, true);
}
