// The window and clock props and the red snow on the shipped content: the clock's fifteen readings,
// the snow past the left window once the sill has its snow, the globe's snow turned red.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/shipped_game.h"
#include "core/game_manager.h"

namespace {

constexpr const char* kWall0 = "/Cabin/Wall0Anchor/Wall0/";
constexpr const char* kFace = "/Cabin/Wall2Anchor/Wall2/ClockFace";

TEST(ShippedClock, TheFaceReadsTheTimeOfEveryStateOfTheHands) {
    const char* readings[] = {"22:00", "22:10", "22:20", "22:30", "22:40", "22:50", "23:45", "23:00",
                              "23:10", "23:20", "23:50", "23:55", "23:59", "23:30", "23:40"};
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    ASSERT_TRUE(shipped.GoTo("Clock"));
    for (int state = 0; state < 15; ++state) {
        shipped.gm().ChangeClock(state);
        shipped.game.Click(kFace);
        EXPECT_EQ(shipped.gm().text->text, readings[state]) << "state " << state;
    }
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}

TEST(ShippedWindow, SnowFallsPastTheWindowOnceTheSillHasSnow) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    GameObject& fall = shipped.game.Object(std::string(kWall0) + "LeftSillSnow/WindowSnowFall");
    EXPECT_EQ(fall.ChildCount(), 1) << "only the flake template before the snowman";
    shipped.game.Object(std::string(kWall0) + "LeftSillSnow").Show();  // as the snowman's end does
    shipped.game.Advance(2);
    EXPECT_GE(fall.ChildCount(), 5);
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}

TEST(ShippedRedSnow, TheShadowTurnsTheGlobesSnowDarkRed) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    shipped.game.Object("/Cabin/Wall1Anchor/Wall1/RedSnowTinter").Show();
    shipped.game.Step();
    for (const char* snow : {"GlobeIntact/G1/GlobeSnowFlakeTemplate", "GlobeIntact/G1/GlobeSnowGround"}) {
        const Color tint = shipped.game.Object(std::string(kWall0) + snow).Tint();
        EXPECT_NEAR(tint.r * 255, 151, 0.01) << snow;
        EXPECT_NEAR(tint.g * 255, 12, 0.01) << snow;
        EXPECT_EQ(tint.b, 0) << snow;
    }
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}

}  // namespace
