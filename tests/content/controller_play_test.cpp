// The shipped game played with nothing but a game controller: the d-pad reaches every button and
// hotspot on the way, A presses them, the shoulders turn and B backs out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "check/script_expectations.h"
#include "check/shipped_game.h"

namespace {

// D-pad taps towards the object's hotspot, the larger way first, until the pointer is on it.
bool DpadTo(HeadlessGame& game, const std::string& path) {
    for (int tap = 0; tap < 12; ++tap) {
        const Vec2 at = game.engine().GetInput().PointerPosition(), to = game.ScreenPointOf(path);
        const float dx = to.x - at.x, dy = to.y - at.y;
        if (std::abs(dx) < 1 && std::abs(dy) < 1) return true;
        game.Pad(std::abs(dx) > std::abs(dy) ? (dx > 0 ? PadButton::DpadRight : PadButton::DpadLeft)
                                             : (dy > 0 ? PadButton::DpadDown : PadButton::DpadUp));
    }
    return false;
}

void Holds(HeadlessGame& game, const std::string& expectation) {
    EXPECT_EQ(CheckExpectation(game, expectation), "") << expectation;
}

}  // namespace

TEST(ControllerPlay, FromTheLanguageScreenIntoTheRoomAndAZoomWithoutAMouse) {
    ShippedGame shipped;
    HeadlessGame& game = shipped.game;
    game.Step();
    ASSERT_TRUE(DpadTo(game, "/Screens/Language/English"));
    game.Pad(PadButton::A);  // one press chooses, a second within 0.4 s confirms
    game.Advance(0.1);
    game.Pad(PadButton::A);
    game.Advance(2);
    Holds(game, "camera -3840 0");
    ASSERT_TRUE(DpadTo(game, "/Screens/Title/Play"));
    game.Pad(PadButton::A);
    game.Advance(16);
    Holds(game, "position none");

    game.Pad(PadButton::RightShoulder);
    game.Advance(1.5);
    Holds(game, "camera 3840 0");
    ASSERT_TRUE(DpadTo(game, "/Cabin/Wall1Anchor/Wall1/CrossHotspot"));
    Holds(game, "hand /Cabin/Wall1Anchor/Wall1/CrossHotspot");
    game.Pad(PadButton::A);
    game.Advance(1.2);
    Holds(game, "position Cross");
    game.Pad(PadButton::B);
    game.Advance(1.2);
    Holds(game, "position none");
    game.Pad(PadButton::LeftShoulder);
    game.Advance(1.5);
    Holds(game, "camera 0 0");
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}
