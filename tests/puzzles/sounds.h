// The puzzles play sound effects past the controller fixture's 31: give every number up to 88 a
// clip (the fixture's effect 0, "sfx/0"), so a test can count what played.
#pragma once

#include "services/audio_manager.h"

inline void EverySoundPlays() {
    auto& clips = AudioManager::instance->sfxClip;
    while (clips.size() <= 88) clips.push_back(clips[0]);
    for (int i = 31; i <= 88; ++i) clips[i] = clips[0];
}
