/*
 * Carries out the one-shot actions of the start-triggered behaviours and of two templates shared
 * with the click-triggered ones. AtOnce switches colliders at the trigger, and AfterDelay does the
 * main work once delayTime has passed; StartShake has no delay and acts straight from
 * OnFirstFrame. Timed effects are started as routines that run on after AfterDelay returns. A
 * collider switched off for such an effect is therefore given back by its routine, except in
 * StartScaleChange.
 */
#include "behaviours/start_triggered.h"

#include "core/support.h"
#include "platform/engine.h"
#include "services/audio_manager.h"

// ---- shared with the click-triggered members -----------------------------------------------------

template <Trigger trigger> void DelayedMove<trigger>::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(moveObject);
}

template <Trigger trigger> void DelayedMove<trigger>::AfterDelay() {
    this->StartRoutine(ChosenMove(moveObject, moveX, moveY, moveTime, colliderOff, move_SmoothStep, move_SpeedUp));
}

template <Trigger trigger> void DelayedSFX<trigger>::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(colliderOffObject);
}

template <Trigger trigger> void DelayedSFX<trigger>::AfterDelay() { this->StartRoutine("PlaySFX", PlaySFX()); }

template <Trigger trigger> Routine DelayedSFX<trigger>::PlaySFX() {
    AudioManager& audio = AudioManager::Instance();
    audio.SFXPlay(sfxNumber);
    // Waits the clip's length less colliderOffTimeControl: a 3 s clip with 0.5 gives the collider
    // back at 2.5 s, and a negative value holds it off past the end.
    co_await Seconds(audio.sfxClip[sfxNumber].Length() - colliderOffTimeControl);
    if (colliderOff) GameManager::ColliderOn(colliderOffObject);
}

// The template bodies live in this file, so each trigger in use needs its instantiation here, or
// other files using it would not link.
template class DelayedMove<Trigger::FirstFrame>;
template class DelayedMove<Trigger::Click>;
template class DelayedSFX<Trigger::FirstFrame>;
template class DelayedSFX<Trigger::Click>;

// ---- the start-triggered members ------------------------------------------------------------------

void StartBGM::AfterDelay() { AudioManager::Instance().BGMPlay(bgmNumber); }

void StartColliderOff::AfterDelay() { ColliderOffEach(colliderOffObjects); }

void StartColliderOff_On::AtOnce() { ColliderOffEach(colliderObjects); }
void StartColliderOff_On::AfterDelay() { ColliderOnEach(colliderObjects); }

void StartColliderOn::AfterDelay() { ColliderOffEach(colliderOnObjects); }

void StartColliderOn_Off::AtOnce() { ColliderOnEach(colliderObjects); }
void StartColliderOn_Off::AfterDelay() { ColliderOffEach(colliderObjects); }

void StartObjectChange::AfterDelay() {
    game::PlaySoundUnlessNone(sfxNumber);
    GameManager::ActiveOn(changeObject);
    GameManager::ActiveOff(Object());
}

void StartObjectFadeInOut::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(fadeObject);
}

void StartObjectFadeInOut::AfterDelay() {
    game::PlaySoundUnlessNone(sfxNumber);
    // With neither flag set this is a linear fade in. The linear fades write white over the
    // object's tint; the smooth-step ones keep its red, green and blue.
    if (fadeOut && smoothStep) {
        Debug::Log("fadeOut , smoothStep");
        StartRoutine(GameManager::ObjectFadeOut_SmoothStep(fadeObject, fadeTime, colliderOff));
    } else if (fadeOut) {
        Debug::Log("fadeOut");
        StartRoutine(GameManager::ObjectFadeOut(fadeObject, fadeTime, colliderOff));
    } else if (smoothStep) {
        Debug::Log("fadeIn , smoothStep");
        StartRoutine(GameManager::ObjectFadeIn_SmoothStep(fadeObject, fadeTime, colliderOff));
    } else {
        Debug::Log("fadeIn");
        StartRoutine(GameManager::ObjectFadeIn(fadeObject, fadeTime, colliderOff));
    }
}

void StartObjectOnOff::AfterDelay() {
    HideEach(offObjects);
    ShowEach(onObjects);
}

void StartRotate::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(rotateObject);
}

void StartRotate::AfterDelay() {
    StartRoutine(ChosenRotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime, colliderOff, rotate_SmoothStep));
}

void StartScaleChange::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(schaleChangeObject);
}

void StartScaleChange::AfterDelay() {
    StartRoutine(GameManager::ScaleChange(schaleChangeObject, changeX, changeY, changeTime));
    // ScaleChange is given no collider flag and StartRoutine does not wait for its end, so the
    // collider returns while the scale is still changing.
    if (colliderOff) GameManager::ColliderOn(schaleChangeObject);
}

void StartShake::OnFirstFrame() {
    if (loop) StartRoutine("Loop", Loop());
    else StartRoutine(Shake());
}

Routine StartShake::Shake() { return GameManager::StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime); }

// Each pass starts a separate shake and waits out its length: with shakeTime 2, shakes begin at 0,
// 2 and 4 seconds.
Routine StartShake::Loop() {
    for (;;) {
        StartRoutine(Shake());
        co_await Seconds(shakeTime);
    }
}
