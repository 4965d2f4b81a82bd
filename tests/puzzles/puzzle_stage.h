// A stage for the puzzles of the tree, the fireplace, the globe and the board: the controller scene
// of tests/core/controller_fixture.h with the inventory, every sound effect 0 to 89 playable (each
// its own clip "sfx/N", 0.5 s long), the cabin clock's fifteen states /Cabin/Clock/Hands0..14,
// a data manager (so that a save writes "save1"), and the puzzle's own objects from `roots` (a JSON list of root
// objects). The first frame has run when a PuzzleStage is made; the position is then `position`.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"

constexpr int kPuzzleSounds = 90;

// Every sound effect number its own clip: the controller fixture's list stops at 31.
inline HeadlessGame PuzzleGameFor(const std::string& roots) {
    HeadlessGame game = fixtures::FixtureEngine();
    for (int i = 0; i < kPuzzleSounds; ++i) game.AddClip("sfx/" + std::to_string(i), 0.5);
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

    // The cabin clock's state: the one entry of its hands shown.
    int Clock() {
        for (int i = 0; i < gm().clockHands.size(); ++i)
            if (gm().clockHands[i]->ActiveSelf()) return i;
        return -1;
    }
    bool Shown(std::string_view path) { return Obj(path).ActiveInHierarchy(); }
    Vec3 At(std::string_view path) { return Obj(path).LocalPosition(); }
    // Selects a fixture item, taking it first when it is not held yet.
    void Hold(std::string_view key) {
        int slot = SlotOf(key);
        if (slot < 0) {
            Give(key);
            game.Advance(1.0);  // the panel's hint plays out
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

