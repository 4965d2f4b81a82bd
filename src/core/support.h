// What every component of the game reaches for: the controller, a message or a sound by number,
// the engine's camera and input. One way to each, so a scene without a controller or an audio
// manager is a content error (one diagnostic, the operation ends), never a crash.
#pragma once

#include <optional>
#include <string>

#include "core/game_manager.h"
#include "core/sound.h"
#include "platform/component.h"
#include "platform/content_error.h"
#include "platform/engine.h"

namespace game {

// The controller in use.
inline GameManager& Controller() {
    if (!GameManager::instance) throw ContentError("no GameManager in the scene");
    return *GameManager::instance;
}

// Message `number` of the current language on the message line for `seconds`; 0 prints nothing.
inline void PrintMessage(int number, float seconds) {
    if (number == 0) return;
    GameManager& gm = Controller();
    gm.TextPrint(gm.textArr[gm.languageNumber].text[number], seconds);
}

// Sound effect `number`; PlaySoundUnlessNone skips 0, which most settings use for "no sound".
inline void PlaySound(int number) { SoundPlayer::Current().SFXPlay(number); }
inline void PlaySoundUnlessNone(int number) {
    if (number != 0) PlaySound(number);
}

// A position or item key left empty in the scene names nothing, which is null: null and "" differ
// when they are compared, so components turn "" into null before their first frame.
inline void NullIfEmpty(std::optional<std::string>& setting) {
    if (setting && setting->empty()) setting.reset();
}

inline Engine& EngineOf(const Component& c) { return c.Object().GetScene().GetEngine(); }
inline const Input& InputOf(const Component& c) { return EngineOf(c).GetInput(); }
inline GameObject& MainCameraOf(const Component& c) {
    GameObject* camera = c.Object().GetScene().MainCamera();
    if (!camera) throw ContentError("no main camera in the scene");
    return *camera;
}

}  // namespace game
