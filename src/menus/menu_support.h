// What the title, language and options components share: the three singletons they act through,
// the button click and the engine's screen and storage.
#pragma once

#include <string>

#include "core/game_manager.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

namespace menus {

// Sound effect 11, the click every menu button makes.
constexpr int kButtonSound = 11;
// The title's music and the room's.
constexpr int kTitleMusic = 0, kRoomMusic = 1;

// The singletons in use; a scene without one is a content error, like a missing reference.
inline GameManager& Controller() {
    if (!GameManager::instance) throw ContentError("no GameManager in the scene");
    return *GameManager::instance;
}
inline DataManager& Data() {
    if (!DataManager::instance) throw ContentError("no DataManager in the scene");
    return *DataManager::instance;
}

inline void ButtonSound() { AudioManager::Instance().SFXPlay(kButtonSound); }

inline Engine& EngineOf(const Component& c) { return c.Object().GetScene().GetEngine(); }

// Whether the save file of `slot` is in the player's data directory (1 the progress, 0 the options).
inline bool SaveFileExists(const Component& c, int slot) {
    return EngineOf(c).GetStorage().Exists(Data().FileName(slot));
}

}  // namespace menus
