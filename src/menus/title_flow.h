// The start of the scene and the title menu's play and quit buttons.
//
// The scene holds, side by side, the first-run language screen, the title menu one screen to its
// right and the room's first wall one screen further right. The camera starts on the language
// screen; once the options file exists (a language was chosen before) every start goes straight on
// to the title menu. From there the play button continues the saved game, or plays a new game's
// introduction and writes the first save at its end; either way the camera ends up in the room with
// the arrows in mode Middle.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// Placed once in the scene: decides, before its first frame, whether the title menu comes up at once.
class DoesSaveExist final : public Component {
public:
    Ref<GameObject> menuFade;      // shown when the title menu is entered; it fades the menu in itself
    Ref<GameObject> steamManager;  // shown only in the desktop store build

    template <class F> void Declare(F& f) {
        f("menuFade", menuFade);
        f("steamManager", steamManager);
    }

    void OnFirstFrame() override;
};

// The play button. Every step of its sequences runs on this component, so the button must stay shown
// while they run (the title is left behind off-screen, not hidden). A click or Escape during the new
// game's introduction skips it: the game is left exactly as the introduction leaves it, saved.
class GamePlay final : public Component {
public:
    bool fast = false;            // a quick start: no introduction, and nothing is loaded or saved
    float startFadeInTime = 0;    // seconds of the fade to black that begins a new game
    float startDelayTime1 = 0;    // seconds of black before the introduction text
    int textSize = 0;             // font size of the introduction text, world units
    float textFadeInTime = 0;     // seconds
    float textDelayTime = 0;      // seconds the introduction text stays
    float textFadeOutTime = 0;    // seconds
    float startDelayTime2 = 0;    // seconds of black after the text
    float bgmFadeOutTime = 0;     // seconds over which the music comes back after the introduction
    float startDelayTime3 = 0;    // seconds of black after the room is set up
    float startFadeOutTime = 0;   // seconds of the fade from black into the room
    SceneList<Ref<GameObject>> onObjects;   // shown when the game begins
    SceneList<Ref<GameObject>> offObjects;  // hidden when the game begins

    template <class F> void Declare(F& f);

    void OnPointerClick() override;
    void OnFrame() override;

    void ActiveOnOffObjects();

    // screenIsBlack: the screen fade is already opaque (a continue that found no readable save), so the
    // introduction goes on from the black screen instead of fading the title out a second time.
    Routine NewGame(bool screenIsBlack = false);
    Routine LoadGame();
    Routine Fast();

private:
    // Step 4 of the introduction: the room's music, the camera in the room, the game's objects, arrow
    // mode Middle.
    void EnterRoom();
    void SkipIntroduction();

    // What the introduction found when it began, for a skip to leave behind.
    float musicLevel_ = 0;  // volume scale
    Vec3 middleTextAt_{};   // the shaken text's place
    bool inRoom_ = false;   // step 4 has run
};

template <class F> void GamePlay::Declare(F& f) {
    f("fast", fast);
    f("startFadeInTime", startFadeInTime);
    f("startDelayTime1", startDelayTime1);
    f("textSize", textSize);
    f("textFadeInTime", textFadeInTime);
    f("textDelayTime", textDelayTime);
    f("textFadeOutTime", textFadeOutTime);
    f("startDelayTime2", startDelayTime2);
    f("bgmFadeOutTime", bgmFadeOutTime);
    f("startDelayTime3", startDelayTime3);
    f("startFadeOutTime", startFadeOutTime);
    f("onObjects", onObjects);
    f("offObjects", offObjects);
}

// The title's quit button: quits at once. The progress is not saved, nor are the options.
class GameQuit final : public Component {
public:
    void OnPointerClick() override;
};
