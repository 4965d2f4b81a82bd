// The save files the altar, bell and nutcracker walks start from (tests/content/walk/saves/), each
// the night just before its puzzle: a new game with the story flags of the puzzles before it shown
// and the items it needs in the pockets. Disabled: run it on purpose to write them again,
//     build/hollowmere_tests --gtest_also_run_disabled_tests --gtest_filter='WalkSaves.*'
// and commit what changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "check/shipped_game.h"
#include "core/game_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kWall2 = "/Cabin/Wall2Anchor/Wall2/";

void Write(const std::string& name, const std::function<void(ShippedGame&)>& arrange) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    arrange(shipped);
    shipped.SaveNow();
    const fs::path dir = fs::path(HM_TESTS_DIR) / "content" / "walk" / "saves" / name;
    fs::create_directories(dir);
    for (const auto& [file, text] : shipped.SavedFiles()) std::ofstream(dir / file, std::ios::binary) << text;
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{}) << name;
}

void Show(ShippedGame& s, const std::string& wall2Object) { s.game.Object(kWall2 + wall2Object).Show(); }
void Hide(ShippedGame& s, const std::string& wall2Object) { s.game.Object(kWall2 + wall2Object).Hide(); }

// The ruby set in the goat's eye: the lamps' rail is up, the spider and the mouse are out.
void RubySet(ShippedGame& s) {
    s.gm().ChangeClock(4);
    for (const char* o : {"GoatStatueRoot/GoatRuby", "GoatSpider", "LooseMouse", "BellLampsRail"}) Show(s, o);
}

TEST(WalkSaves, DISABLED_Write) {
    // The walnut found; the nutcrackers untouched.
    Write("nutcrackers", [](ShippedGame& s) {
        s.game.Object("/Cabin/Wall3Anchor/Wall3/PotMoonflower/Walnut").Hide();  // taken
        ASSERT_TRUE(s.GiveItem("Walnut"));
    });
    // The ruby out of the walnut and in the pockets.
    Write("ruby", [](ShippedGame& s) {
        s.gm().ChangeClock(3);
        Show(s, "NutRail/WalnutOnRail");
        Hide(s, "NutRail/WalnutOnRail/NutState0");
        Show(s, "NutRail/WalnutOnRail/NutState6");
        Hide(s, "NutRail/WalnutOnRail/NutState6/RubyInShell");  // taken
        ASSERT_TRUE(s.GiveItem("Ruby"));
    });
    // The ruby set: the bells are live.
    Write("bells", RubySet);
    // The last night: the three offerings in the pockets.
    Write("altar", [](ShippedGame& s) {
        RubySet(s);
        s.gm().ChangeClock(12);
        for (const char* key : {"Pigeon heart", "Blood", "Ear"}) ASSERT_TRUE(s.GiveItem(key));
    });
    // The snowman made: the reindeer head hangs in the wreath, the axe still in its antler.
    Write("reindeer", [](ShippedGame& s) {
        s.gm().ChangeClock(8);
        for (const char* o : {"ReindeerGroup", "LeftSillSnow", "GlobeIntact/G1"}) s.game.Object(std::string("/Cabin/Wall0Anchor/Wall0/") + o).Show();
        s.game.Object("/Cabin/Wall0Anchor/Wall0/GlobeIntact/G0").Hide();
        s.game.Object("/Cabin/Wall1Anchor/Wall1/DoorPaneSnow").Show();
    });
}

}  // namespace
