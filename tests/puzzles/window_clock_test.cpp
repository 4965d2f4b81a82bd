/*
 * Tests the window's clapping hands, its falling snow and the clock face in one scene. The Window
 * fixture loads WindowScene without choosing a view, so tests that need one set nowPosition
 * themselves before clicking. Time moves only through Advance, which lets a test look at a
 * performance or a snowfall halfway and again at its end. The clock test instead steps through the
 * states and reads the message label after each click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_stage.h"

namespace {

// The clapping pair (in view "Left Window") with its hands, the hands pressed to the glass, the snow
// over the window, and the clock face showing the fixture clock's fifteen states.
std::string WindowScene() {
    // Both lists share one index, so hands and text must stay in step. Each state adds ten minutes
    // from 22:00: state 7 gives 22 + 1 and 1, "23:10", and the last, 14, gives "24:20".
    std::string hands, texts;
    for (int i = 0; i < 15; ++i) {
        hands += std::string(i ? ", " : "") + "\"/Cabin/Clock/Hands" + std::to_string(i) + "\"";
        texts += std::string(i ? ", " : "") + "\"" + std::to_string(22 + i / 6) + ":" + std::to_string(i % 6) + "0\"";
    }
    // Each entry of answers picks a height from handHeight, so the first, 2, means 30. The path
    // "." is the component's own object, which is why Pair itself is hidden when Blind takes over.
    return R"([{"name": "Window", "children": [
      {"name": "Pair", "position": [0, 0, -7], "sprite": {}, "collider": {"box": [200, 200]},
       "components": [{"type": "WindowClap", "nowPosition": "Left Window", "hands": ["L", "R"], "clapMoveX": 24,
         "clapMoveY": 6, "clapTime": 0.16, "answers": [2, 1, 0, 2, 1, 0], "handHeight": [-30, 0, 30],
         "beforeHand": ".", "blindfoldHand": "../Blind"}],
       "children": [{"name": "L", "position": [-60, 0]}, {"name": "R", "position": [60, 0]}]},
      {"name": "Blind", "active": false},
      {"name": "Snow", "position": [900, 0], "components": [{"type": "WindowSnow", "snowParent": ".",
         "snowOriginal": "Flake", "snowMoveMinTime": 3, "snowMoveMaxTime": 5, "snowInterval": 0.3}],
       "children": [{"name": "Flake", "active": false, "sprite": {}}]},
      {"name": "Face", "position": [-900, 0, -7], "sprite": {}, "collider": {"box": [200, 200]},
       "components": [{"type": "ClockTextPrint", "nowPosition": "Clock", "hands": [)" + hands + R"(],
         "texts": [)" + texts + R"(]}]}]}])";
}

struct Window : PuzzleStage {
    // The discarded call drops sounds from loading, so the first check sees only what the test
    // caused.
    Window() : PuzzleStage(WindowScene()) { NewSfx(); }
    // Six claps of three 0.16 waits make 2.88; the extra 0.3 absorbs the frame rounding.
    static constexpr double kPerformance = 6 * 3 * 0.16 + 0.3;  // each wait ends on a frame
    // Waits out the whole performance, since a click during one is ignored and would not count
    // towards the five.
    void Perform() {
        game.Click("/Window/Pair");
        game.Advance(kPerformance);
    }
};

TEST(WindowClap, ThreeBlindMiceAndTheHandsCountFivePerformances) {
    Window w;
    w.gm().nowPosition = "Left Window";
    w.game.Click("/Window/Pair");
    // Shorter than one 0.16 wait, so the pair is still on its way from 0 up to 30.
    w.game.Advance(0.1);
    EXPECT_GT(w.At("/Window/Pair").y, 0) << "rising to the first tone's height";
    EXPECT_FALSE(w.Obj("/Window/Pair").ColliderEnabled());
    w.game.Click("/Window/Pair");  // mid-performance: not heard
    w.game.Advance(Window::kPerformance);
    EXPECT_EQ(w.NewSfx(), (std::vector<int>{87, 86, 85, 87, 86, 85}));
    EXPECT_NEAR(w.At("/Window/Pair").y, 30, 1e-3) << "ready for the tune's first clap";
    EXPECT_NEAR(w.At("/Window/Pair/L").x, -60, 1e-3);
    EXPECT_NEAR(w.At("/Window/Pair/R").y, 0, 1e-3);
    // With the performance above, this makes four, one short of the swap.
    for (int n = 2; n <= 4; ++n) w.Perform();
    EXPECT_TRUE(w.Shown("/Window/Pair")) << "four performances";
    EXPECT_FALSE(w.Shown("/Window/Blind"));
    w.Perform();
    EXPECT_FALSE(w.Shown("/Window/Pair"));
    EXPECT_TRUE(w.Shown("/Window/Blind"));
}

TEST(WindowClap, OutsideItsViewTheWindowIsStill) {
    Window w;
    w.Perform();
    EXPECT_EQ(w.NewSfx(), std::vector<int>{});
}

TEST(WindowSnow, FlakesFallAcrossTheWindowAndAreUsedAgain) {
    Window w;
    GameObject& snow = w.Obj("/Window/Snow");
    w.game.Advance(0.1);
    // Child 0 stays the hidden template, so flakes are counted from index 1.
    ASSERT_EQ(snow.ChildCount(), 2) << "the template and the first flake";
    GameObject& first = snow.Child(1);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.LocalPosition().y < 291, true);
    EXPECT_GE(first.LocalPosition().x, -291);
    EXPECT_LT(first.LocalPosition().x, 291);
    EXPECT_GE(first.LocalScale().x, 0.15f);
    EXPECT_LE(first.LocalScale().x, 0.25f);
    // Longer than the slowest fall of 5, so by now flakes have landed and can be reused.
    w.game.Advance(6.0);
    const int settled = snow.ChildCount();
    // 5 / 0.3 is about 16.7 flakes in the air at once; 18 leaves a margin, and the 1 is the
    // template.
    EXPECT_LE(settled, 1 + 18) << "at most one flake per interval over the longest fall";
    w.game.Advance(12.0);
    EXPECT_EQ(snow.ChildCount(), settled) << "fallen flakes fall again; no new ones";
    for (int i = 1; i < snow.ChildCount(); ++i)
        if (snow.Child(i).ActiveSelf()) {
            // A fall covers 597 from a start at 291, so no visible flake may be below -306.
            EXPECT_GE(snow.Child(i).LocalPosition().y, 291 - 597 - 1e-3);
        }
}

TEST(ClockTextPrint, TheFacePrintsTheReadingOfTheHandsItShows) {
    Window w;
    w.gm().nowPosition = "Clock";
    for (int state = 0; state < 15; ++state) {
        w.gm().ChangeClock(state);
        w.game.Click("/Window/Face");
        const std::string want = std::to_string(22 + state / 6) + ":" + std::to_string(state % 6) + "0";
        EXPECT_EQ(w.Obj("/Main Camera/Texts/Message").Label().text, want) << "state " << state;
    }
    w.gm().nowPosition = std::nullopt;
    // Gives the last reading time to clear, so that any text found afterwards would come from the
    // click outside the view.
    w.game.Advance(3.5);
    w.game.Click("/Window/Face");
    EXPECT_EQ(w.Obj("/Main Camera/Texts/Message").Label().text, "");
}

}  // namespace
