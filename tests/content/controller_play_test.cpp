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

}  // namespace

TEST(ControllerPlay, FromTheLanguageScreenIntoTheRoomAndAZoomWithoutAMouse) {
    ShippedGame shipped;
    HeadlessGame& game = shipped.game;
    game.Step();
    // Each step: the d-pad to a hotspot first (when one is named), a button, a wait, what then holds.
    struct Step { const char* to; PadButton button; double wait; const char* holds; };
    const Step steps[] = {
        {"/Screens/Language/English", PadButton::A, 0.1, ""},  // one press chooses,
        {nullptr, PadButton::A, 2, "camera -3840 0"},           // a second within 0.4 s confirms
        {"/Screens/Title/Play", PadButton::A, 16, "position none"},
        {nullptr, PadButton::RightShoulder, 1.5, "camera 3840 0"},
        {"/Cabin/Wall1Anchor/Wall1/CrossHotspot", PadButton::A, 1.2, "position Cross"},
        {nullptr, PadButton::B, 1.2, "position none"},
        {nullptr, PadButton::LeftShoulder, 1.5, "camera 0 0"},
    };
    for (const Step& step : steps) {
        if (step.to) {
            ASSERT_TRUE(DpadTo(game, step.to)) << step.to;
            EXPECT_EQ(CheckExpectation(game, std::string("hand ") + step.to), "") << step.to;
        }
        game.Pad(step.button);
        game.Advance(step.wait);
        if (*step.holds) {
            EXPECT_EQ(CheckExpectation(game, step.holds), "") << step.holds;
        }
    }
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}
