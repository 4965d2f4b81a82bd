// The stage every puzzle test stands on: the controller scene of tests/core/controller_fixture.h with
// the inventory, every sound effect 0 to 89 playable (each its own clip "sfx/N", 0.5 s long, so the
// history says which played), music 0 to 2, the cabin clock's fifteen states /Cabin/Clock/Hands0..14,
// a data manager (so that a save writes "save1"), and the puzzle's own objects from `roots` (a JSON
// list of root objects).
//
// Two ways to stand on it: derive from PuzzleStage (the inventory fixture's helpers, sounds by number,
// the clock's state), or hold the bare game from fixtures::PuzzleGame(roots, position) in a puzzle's
// own small struct. Either way the first frame has run and the position is then `position`.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "services/data_manager.h"

constexpr int kPuzzleSounds = 90;

// Every sound effect number its own clip: the controller fixture's list stops at 31.
inline HeadlessGame PuzzleGameFor(const std::string& roots) {
    HeadlessGame game = fixtures::FixtureEngine();
    for (int i = 0; i < kPuzzleSounds; ++i) game.AddClip("sfx/" + std::to_string(i), 0.5);
    game.AddClip("bgm/2", 4.0);  // the shadow's music
    nlohmann::json scene = nlohmann::json::parse(fixtures::InventorySceneJson(roots));
    for (auto& root : scene) {
        if (root["name"] == "Cabin")  // fifteen states of the cabin clock, as in the game
            for (auto& child : root["children"])
                if (child["name"] == "Clock") {
                    child["children"] = nlohmann::json::array();
                    for (int i = 0; i < 15; ++i)
                        child["children"].push_back({{"name", "Hands" + std::to_string(i)}, {"active", i == 0}});
                }
        if (root["name"] == "GameManager") {
            nlohmann::json hands = nlohmann::json::array();
            for (int i = 0; i < 15; ++i) hands.push_back("/Cabin/Clock/Hands" + std::to_string(i));
            root["components"][0]["clockHands"] = hands;
        }
        if (root["name"] == "AudioManager") {
            nlohmann::json list = nlohmann::json::array();
            for (int i = 0; i < kPuzzleSounds; ++i) list.push_back("sfx/" + std::to_string(i));
            root["components"][0]["sfxClip"] = list;
            root["components"][0]["bgmClip"] = {"bgm/0", "bgm/1", "bgm/2"};
        }
    }
    // A data manager, for the puzzles that save: its options panel's sliders out of sight, and the
    // saved lists holding only the stage's box.
    nlohmann::json sliders = nlohmann::json::array();
    for (auto [name, operation] : {std::pair{"Master", "MasterSoundVolume"}, {"Music", "BGMSoundVolume"},
                                   {"Effects", "SFXSoundVolume"}})
        sliders.push_back({{"name", name}, {"position", {0, -5000}}, {"collider", {{"box", {400, 40}}}},
                           {"components", {{{"type", "Slider"}, {"length", 400}, {"minValue", -20}, {"maxValue", 0},
                                            {"value", 0}, {"target", "/AudioManager"}, {"component", "AudioManager"},
                                            {"operation", operation}}}}});
    sliders.push_back({{"name", "LanguageMark"}});
    sliders.push_back({{"name", "ResolutionMark"}});
    scene.push_back({{"name", "Options"}, {"children", sliders}});
    scene.push_back({{"name", "DataManager"},
                     {"components", {{{"type", "DataManager"}, {"languageCheck", "/Options/LanguageMark"},
                                      {"resolutionCheck", "/Options/ResolutionMark"},
                                      {"materSlider", "/Options/Master"}, {"bgmSlider", "/Options/Music"},
                                      {"sfxSlider", "/Options/Effects"}, {"onOffObjects0", {"/Cabin/Box"}},
                                      {"onOffObjects1", {"/Cabin/Box"}}, {"onOffObjects2", {"/Cabin/Box"}},
                                      {"itemImage", {std::string(fixtures::kPanel) + "/Axe"}},
                                      {"inventoryArrow", std::string(fixtures::kInventory) + "/Next"}}}}});
    game.LoadText(scene.dump(), "puzzle.json");
    return game;
}

namespace fixtures {

// The progress written and read straight back, as a game continued after a restart reads it. The
// stage saves only its box, so the flags stand as the test set them, and what changes is what the
// load redraws from them.
inline void SaveAndLoad() {
    ASSERT_TRUE(DataManager::Instance().SaveData(1));
    ASSERT_TRUE(DataManager::Instance().LoadData(1));
}

// The stage's game for a test that holds it bare: loaded, its first frame run, the position set
// (null leaves the overview).
inline HeadlessGame PuzzleGame(const std::string& roots, const char* position) {
    HeadlessGame game = PuzzleGameFor(roots);
    game.Step();
    if (position) GameManager::instance->nowPosition = position;
    return game;
}

}  // namespace fixtures

class PuzzleStage : public InventoryFixture {
public:
    explicit PuzzleStage(const std::string& roots, std::optional<std::string> position = std::nullopt)
        : InventoryFixture(PuzzleGameFor(roots)) {
        gm().nowPosition = std::move(position);
        ClearSounds();
    }

    // The sound effects played since the stage was made (or the last ClearSounds), by number.
    std::vector<int> Sounds() const {
        std::vector<int> out;
        const auto& history = const_cast<HeadlessGame&>(game).audio().History();
        for (size_t i = soundsFrom_; i < history.size(); ++i) {
            const std::string& clip = history[i].clip;
            if (clip.rfind("sfx/", 0) == 0) out.push_back(std::stoi(clip.substr(4)));
        }
        return out;
    }
    bool MusicPlayed(int n) const {
        for (const auto& h : const_cast<HeadlessGame&>(game).audio().History())
            if (h.clip == "bgm/" + std::to_string(n)) return true;
        return false;
    }
    bool Saved() { return game.storage().Exists("save1"); }
    void ClearSounds() { soundsFrom_ = game.audio().History().size(); }
    // The sound effects played since the last call (or the stage was made), by number.
    std::vector<int> NewSfx() {
        std::vector<int> out = Sounds();
        ClearSounds();
        return out;
    }

    // The cabin clock's state: the one entry of its hands shown.
    int Clock() {
        for (int i = 0; i < gm().clockHands.size(); ++i)
            if (gm().clockHands[i]->ActiveSelf()) return i;
        return -1;
    }
    bool Shown(std::string_view path) { return Obj(path).ActiveInHierarchy(); }
    float AngleZ(std::string_view path) { return Obj(path).LocalEuler().z; }
    Vec3 At(std::string_view path) { return Obj(path).LocalPosition(); }
    // Selects a fixture item, taking it first when it is not held yet and letting the panel's hint
    // play out for `settle` seconds (shorter where a test races a running sequence).
    void Hold(std::string_view key, double settle = 1.0) {
        int slot = SlotOf(key);
        if (slot < 0) {
            EXPECT_TRUE(Give(key)) << key;
            game.Advance(settle);
            slot = SlotOf(key);
        }
        Select(slot);
    }
    int SlotOf(std::string_view key) {
        for (int slot = 0; slot < 10; ++slot)
            if (inv().haveItem[slot] == std::string(key)) return slot;
        return -1;
    }

private:
    size_t soundsFrom_ = 0;
};

