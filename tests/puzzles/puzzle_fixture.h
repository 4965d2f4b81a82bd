// The inventory scene of tests/core/controller_fixture.h with every sound effect the cabin has
// (0-88, each its own clip "sfx/N", so the history says which played) and all fifteen clock states
// (/Cabin/Clock/Hands0..14), plus the roots of one puzzle's small scene (a JSON list). The fixture is
// one frame in when it is made.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "../core/controller_fixture.h"

namespace fixtures {

inline constexpr int kPuzzleSounds = 89;
inline constexpr int kClockStates = 15;

inline std::string PuzzleSceneJson(const std::string& roots) {
    using nlohmann::json;
    json scene = json::parse(InventorySceneJson(roots));
    for (auto& root : scene)
        if (root["name"] == "AudioManager") {
            json list = json::array();
            for (int i = 0; i < kPuzzleSounds; ++i) list.push_back("sfx/" + std::to_string(i));
            root["components"][0]["sfxClip"] = list;
        }
    // All fifteen states of the cabin clock.
    for (auto& root : scene) {
        if (root["name"] == "Cabin")
            for (auto& child : root["children"])
                if (child["name"] == "Clock")
                    for (int i = 3; i < kClockStates; ++i)
                        child["children"].push_back({{"name", "Hands" + std::to_string(i)}, {"active", false}});
        if (root["name"] == "GameManager")
            for (int i = 3; i < kClockStates; ++i)
                root["components"][0]["clockHands"].push_back("/Cabin/Clock/Hands" + std::to_string(i));
    }
    return scene.dump();
}

inline HeadlessGame PuzzleGame(const std::string& roots) {
    HeadlessGame game = FixtureEngine();
    for (int i = 0; i < kPuzzleSounds; ++i) game.AddClip("sfx/" + std::to_string(i), 0.3);
    game.LoadText(PuzzleSceneJson(roots), "puzzle.json");
    return game;
}

}  // namespace fixtures

struct PuzzleFixture : InventoryFixture {
    explicit PuzzleFixture(const std::string& roots) : InventoryFixture(fixtures::PuzzleGame(roots)) {}

    bool Shown(std::string_view path) { return Obj(path).ActiveSelf(); }
    float AngleZ(std::string_view path) { return Obj(path).LocalEuler().z; }
    Vec3 At(std::string_view path) { return Obj(path).LocalPosition(); }
    // The sound effect numbers started since the last call, in order.
    std::vector<int> NewSfx() {
        std::vector<int> out;
        for (const std::string& clip : NewSounds())
            if (clip.rfind("sfx/", 0) == 0) out.push_back(std::stoi(clip.substr(4)));
        return out;
    }
    // The shown clock state, or -1.
    int ClockState() {
        for (int i = 0; i < fixtures::kClockStates; ++i)
            if (Shown("/Cabin/Clock/Hands" + std::to_string(i))) return i;
        return -1;
    }
    // Gives an item and selects it (the inventory fixture's images: Axe, Ear, Blood, Pigeon heart, ...).
    void Hold(std::string_view key) {
        ASSERT_TRUE(Give(key));
        game.Advance(0.4);
        for (int slot = 0; slot < Inventory::kSlots; ++slot)
            if (inv().haveItem[slot] == std::string(key)) Select(slot);
    }
};
