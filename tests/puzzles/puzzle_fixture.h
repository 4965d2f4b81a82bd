// What the puzzles need beyond the controller fixture (tests/core/controller_fixture.h): sound
// numbers up to 88, and all fifteen states of the cabin clock.
#pragma once

#include <string>

#include "core/game_manager.h"
#include "platform/headless/headless_game.h"
#include "services/audio_manager.h"

namespace fixtures {

// Once the scene has loaded: every sound number up to 88 plays the fixture's sfx/0, and the clock has
// fifteen states /ClockStates/S0 .. S14 (S0 shown).
inline void ForPuzzles(HeadlessGame& game) {
    auto& clips = AudioManager::instance->sfxClip;
    while (clips.size() < 89) clips.push_back(clips[0]);
    std::string states = R"([{"name": "ClockStates", "children": [)";
    for (int i = 0; i < 15; ++i)
        states += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) + R"(", "active": )" + (i ? "false" : "true") + "}";
    game.LoadText(states + "]}]", "clock_states.json");
    auto& hands = GameManager::instance->clockHands;
    hands.clear();
    for (int i = 0; i < 15; ++i) hands.push_back(&game.Object("/ClockStates/S" + std::to_string(i)));
}

}  // namespace fixtures
