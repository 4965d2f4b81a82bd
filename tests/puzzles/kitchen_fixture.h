// What the kitchen, tree-top and wardrobe puzzles need beyond the controller fixture
// (tests/core/controller_fixture.h): sound numbers up to 88, all fifteen states of the cabin clock,
// and a data manager for their saves.
#pragma once

#include <string>
#include <utility>

#include "../core/controller_fixture.h"
#include "core/game_manager.h"
#include "platform/headless/headless_game.h"
#include "services/audio_manager.h"

namespace fixtures {

// Once the scene has loaded: every sound number up to 88 plays the fixture's sfx/0 (music 2 bgm/0), the clock has
// fifteen states /ClockStates/S0 .. S14 (S0 shown), and a data manager saves /ClockStates' flags.
inline void ForPuzzles(HeadlessGame& game) {
    auto& clips = AudioManager::instance->sfxClip;
    while (clips.size() < 89) clips.push_back(clips[0]);
    auto& music = AudioManager::instance->bgmClip;  // the shadow's music 2 plays the fixture's bgm/0
    while (music.size() < 3) music.push_back(music[0]);
    std::string states = R"([{"name": "ClockStates", "children": [)";
    for (int i = 0; i < 15; ++i)
        states += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) + R"(", "active": )" + (i ? "false" : "true") + "}";
    std::string sliders;  // the data manager's three volume sliders
    for (const auto& [name, operation] : {std::pair{"Master", "MasterSoundVolume"}, std::pair{"Music", "BGMSoundVolume"},
                                          std::pair{"Effects", "SFXSoundVolume"}})
        sliders += R"(, {"name": ")" + std::string(name) + R"(", "components": [{"type": "Slider", "length": 400,
          "minValue": -20, "maxValue": 0, "value": 0, "target": "/AudioManager", "component": "AudioManager",
          "operation": ")" + operation + R"("}]})";
    game.LoadText(states + sliders + R"(]}, {"name": "DataManager", "components": [{"type": "DataManager",
      "materSlider": "/ClockStates/Master", "bgmSlider": "/ClockStates/Music", "sfxSlider": "/ClockStates/Effects",
      "onOffObjects0": ["/ClockStates/S0", "/ClockStates/S1"], "onOffObjects2": ["/ClockStates/S2"]}]}])",
                  "puzzle_fixture.json");
    auto& hands = GameManager::instance->clockHands;
    hands.clear();
    for (int i = 0; i < 15; ++i) hands.push_back(&game.Object("/ClockStates/S" + std::to_string(i)));
}

// The controller scene with the puzzle scene `json` loaded, its first frame run, the position set to
// `position` (null leaves the overview) and ForPuzzles applied.
inline HeadlessGame PuzzleGame(const std::string& json, const char* position) {
    HeadlessGame game = ControllerGame();
    game.LoadText(json, "puzzle.json");
    game.Step();
    if (position) GameManager::instance->nowPosition = position;
    ForPuzzles(game);
    return game;
}

}  // namespace fixtures
