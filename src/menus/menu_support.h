// What the title, language and options components share besides the game's support: the data
// manager, the button click and the save files.
#pragma once

#include <string>

#include "core/support.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

namespace menus {

// Sound effect 11, the click every menu button makes.
constexpr int kButtonSound = 11;
// The title's music and the room's.
constexpr int kTitleMusic = 0, kRoomMusic = 1;
constexpr int kIntroductionText = 7;  // message number of the new game's introduction

inline void ButtonSound() { game::PlaySound(kButtonSound); }

// Whether the save file of `slot` is in the player's data directory (1 the progress, 0 the options).
inline bool SaveFileExists(const Component& c, int slot) {
    return game::EngineOf(c).GetStorage().Exists(DataManager::Instance().FileName(slot));
}

}  // namespace menus
