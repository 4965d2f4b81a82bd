/*
 * Handles two clicks on the tree top: one places the star, a later one lights it and starts a long
 * scripted scene. Which objects are active is the state, so OnPointerClick needs no counter: a
 * hidden starDecoration asks for the item, and a shown shadow ends all response. StartStar starts
 * each effect and then waits out a set time, with Crackling running beside it.
 */
#include "puzzles/tree_top.h"

#include "core/support.h"
#include "platform/scene_object.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

void StarDecoration::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void StarDecoration::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    if (!starDecoration->ActiveSelf()) {
        if (gm.inventory.inventorySelectString == itemString) StartRoutine("OnStarDecoration", OnStarDecoration());
    } else if (!shadow->ActiveSelf()) {
        StartRoutine("StartStar", StartStar());
    }
}

Routine StarDecoration::OnStarDecoration() {
    // With the collider off for half a second, the click that places the star cannot run on into
    // one that lights it.
    GameManager::ColliderOff(Object());
    game::Controller().useItem();
    game::PlaySound(kPlaceSound);
    GameManager::ActiveOn(starDecoration);
    co_await Seconds(0.5);
    GameManager::ColliderOn(Object());
}

Routine StarDecoration::StartStar() {
    GameManager& gm = game::Controller();
    GameManager::ColliderOff(Object());
    game::PlaySound(kLightSound);
    GameManager::ActiveOn(starLights[0]);
    gm.ScreenArrowNone();
    gm.ChangeClock(14);
    co_await Seconds(starLightDelayTime);

    StartRoutine(gm.FadeIn(0.15f));
    co_await Seconds(0.15);

    GameManager::ResetBackGround(gm.backGround_Cabin[1]);
    GameManager::ColliderOn(christmasTreeTopCollider);
    StartRoutine(gm.FadeOut(0.15f));
    co_await Seconds(reductionDelayTime + 0.15);

    AudioManager& audio = AudioManager::Instance();
    const float pauses[3] = {cracklingDelayTime1, cracklingDelayTime2, cracklingDelayTime3};
    for (int i = 0; i < 3; ++i) {
        game::PlaySound(kCrackles[i]);
        StartRoutine("Crackling", Crackling(lightChangeTime, float(audio.sfxClip[kCrackles[i]].Length())));
        co_await Seconds(pauses[i]);
    }

    // A crackle that outlasts its pause would light the star again when it ends: the light dies here.
    StopRoutines("Crackling");
    GameManager::ActiveOff(starLights[0]);
    GameManager::ActiveOff(starLights[1]);
    game::PlaySound(kLightSound);
    GameManager::ActiveOn(shadow);
    // The shadow is shown before the collider returns, so a click from here on finds the scene
    // already played.
    GameManager::ColliderOn(Object());
    audio.BGMPlay(kShadowMusic);
    co_await Seconds(palmPrintDelayTime);

    for (const auto& print : palmPrints) {
        GameManager::ActiveOn(print);
        game::PlaySound(palmPrintSfxNumber);
        co_await Seconds(palmPrintTime);
    }
    co_await Seconds(crossDelayTime);

    for (int swing = 0; swing < 3; ++swing) {
        StartRoutine(GameManager::Rotate(cross[0], 0, 0, crossRotateZ1, crossRotateTime1));
        co_await Seconds(crossRotateTime1);
        // The way back gets half the angle and half the time: with crossRotateTime1 0.4 a swing
        // takes 0.6 s and the three take 1.8 s.
        StartRoutine(GameManager::Rotate(cross[0], 0, 0, -0.5f * crossRotateZ1, 0.5f * crossRotateTime1));
        co_await Seconds(0.5 * crossRotateTime1);
    }
    co_await Seconds(crossRotateDelayTime);

    StartRoutine(GameManager::Rotate(cross[0], 0, 0, crossRotateZ2, crossRotateTime2));
    co_await Seconds(crossRotateTime2);

    GameManager::ActiveOn(cross[1]);
    GameManager::ActiveOff(cross[0]);
    OnOffObjects();
    gm.nowPosition.reset();
    gm.ScreenArrowMiddle();
    DataManager::Instance().SaveData(1);
}

Routine StarDecoration::Crackling(float changeTime, float cracklingTime) {
    // changeTime must be above zero, or elapsed never reaches cracklingTime. With 0.1 and a
    // cracklingTime of 0.35 the lights swap four times, at 0, 0.1, 0.2 and 0.3 s, and the routine
    // ends at 0.4 s.
    for (float elapsed = 0; elapsed < cracklingTime; elapsed += changeTime) {
        const bool first = starLights[0]->ActiveSelf();
        GameManager::ActiveOn(starLights[first ? 1 : 0]);
        GameManager::ActiveOff(starLights[first ? 0 : 1]);
        co_await Seconds(changeTime);
    }
    GameManager::ActiveOn(starLights[0]);
    GameManager::ActiveOff(starLights[1]);
}

void StarDecoration::OnOffObjects() {
    ShowEach(onObjects);
    HideEach(offObjects);
    GameManager::ColliderOn(mouseHole);
}
