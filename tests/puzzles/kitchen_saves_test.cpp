// The save files the kitchen, wardrobe, spider and tree-top walks start from (tests/content/walk/saves/),
// each the state just before its puzzle. Rewrite them after a change to the saved lists with
//     build/hollowmere_tests --gtest_also_run_disabled_tests --gtest_filter='KitchenSaves.*'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check/shipped_game.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    const char* folder;
    std::vector<const char*> items;  // given in this order
    std::vector<const char*> show;   // story objects shown, by path
    std::vector<const char*> hide;   // and hidden
};

void Write(const Fixture& f) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    for (const char* key : f.items) ASSERT_TRUE(shipped.GiveItem(key)) << key;
    for (const char* path : f.show) shipped.game.Object(path).Show();
    for (const char* path : f.hide) shipped.game.Object(path).Hide();
    shipped.SaveNow();
    ASSERT_EQ(shipped.Faults(), std::vector<std::string>{});
    const fs::path dir = fs::path(HM_TESTS_DIR) / "content" / "walk" / "saves" / f.folder;
    fs::create_directories(dir);
    for (const auto& [name, text] : shipped.SavedFiles()) std::ofstream(dir / name, std::ios::binary) << text;
}

TEST(KitchenSaves, DISABLED_Write) {
    // The firebox is lit (its logs' component belongs to the fireplace's puzzles) and the raw turkey
    // is in the pocket.
    Write({"oven", {"Matches", "Raw turkey"}, {"/Cabin/Wall3Anchor/Wall3/FireboxFire"}, {}});
    // After the snowman: the icicle taken from the sill.
    Write({"sliding_box", {"Icicle"}, {}, {}});
    // The spider has caught the freed pigeon: the cocoon hangs in wall 1's corner.
    Write({"spiders", {}, {"/Cabin/Wall1Anchor/Wall1/SpiderCorner/Cocoon"}, {}});
    // The star taken from the wardrobe's box.
    Write({"tree_top", {"Icicle", "Star"}, {}, {}});
}

}  // namespace
