/*
 * Runs the snowman puzzle twice over: on a small JSON scene with short times, and on the shipped
 * game from the drawing's clicks to the saved end. SnowmanJson gives its three click areas the
 * same variants, answers and ending, and they differ only in which features they change. The
 * Snowman struct loads that scene and reads a feature back as a row of ones and zeros. Solving
 * changes the position and the room's objects at once, while the snowfall, the sleigh and the way
 * back take their time afterwards, so the tests check the first without waiting and the second in
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "check/shipped_game.h"
#include "core/game_manager.h"
#include "puzzle_stage.h"
#include "puzzles/snowman.h"

namespace {

// A snowman of four features with four variants each (/Man/<Feature><n>), variant 0 shown; the
// answer is 1 1 1 1. Area "Both" changes the nose and the buttons; "Nose" and "Arms" one or two more.
std::string SnowmanJson(const std::string& snowRepeat = "3") {
    auto variants = [](const char* feature) {
        std::string list = "[";
        for (int i = 0; i < 4; ++i) list += std::string(i ? ", " : "") + "\"/Man/" + feature + std::to_string(i) + "\"";
        return list + "]";
    };
    // `flags` holds the features the area changes. The lists and answers are complete in each
    // area, so whichever one is clicked last can find the figure solved.
    auto area = [&](const char* name, int x, const char* flags) {
        return R"({"name": ")" + std::string(name) + R"(", "position": [)" + std::to_string(x) +
               R"(, 0], "collider": {"box": [100, 100]}, "components": [{"type": "SnowMan", "nowPosition": "Snow Man", )" +
               flags + R"(, "noses": )" + variants("Nose") + R"(, "leftArms": )" + variants("Left") +
               R"(, "rightArms": )" + variants("Right") + R"(, "buttons": )" + variants("Buttons") + R"(,
          "answers": ["/Man/Nose1", "/Man/Left1", "/Man/Right1", "/Man/Buttons1"], "clearDelayTime": 0.1,
          "snowDelayTime1": 0.1, "snowParent": "/Man/Snow", "snowOriginal": "/Man/Flake", "snowMoveMinTime": 0.5,
          "snowMoveMaxTime": 0.6, "snowRepeat": )" + snowRepeat + R"(, "snowInterval": 0.1, "snowDelayTime": 0.1,
          "backGroundZoomScale": 0.5, "backGroundZoomMoveX": -100, "backGroundZoomMoveY": -100, "backGroundZoomTime": 2.2,
          "santa": "/Man/Sleigh", "santaMoveX": -1000, "santaMoveTime": 1, "fadeInTime": 0.2, "fadeDelayTime": 0.2,
          "fadeOutTime": 0.2, "snowGlobes": ["/Man/G0", "/Man/G1"], "windowSnow": ["/Man/Sill", "/Man/Pane"],
          "rudolf": "/Man/Rudolf"}]})";
    };
    std::string parts;
    for (const char* feature : {"Nose", "Left", "Right", "Buttons"})
        for (int i = 0; i < 4; ++i)
            parts += R"({"name": ")" + std::string(feature) + std::to_string(i) + R"(", "active": )" + (i ? "false" : "true") +
                     R"(, "components": [{"type": "SnowmanParts", "schale": true, "beforeObject": "/Man/Seed", "targetX": 1,
                     "targetY": 1, "moveTime": 0.25}]}, )";
    // Each part already ends in a comma, so the first area can follow directly; the areas need
    // their own commas.
    return R"([{"name": "Man", "children": [)" + parts + area("Both", -600, R"("nose": true, "button": true)") + ", " +
           area("Nose", -300, R"("nose": true)") + ", " + area("Arms", 0, R"("leftArm": true, "rightArm": true)") + R"(,
      {"name": "Seed", "active": false, "scale": [0.2, 0.2, 1]},
      {"name": "Snow"}, {"name": "Flake", "active": false, "sprite": {"color": [1, 1, 1, 0.8]}},
      {"name": "Sleigh", "active": false}, {"name": "G0"}, {"name": "G1", "active": false},
      {"name": "Sill", "active": false}, {"name": "Pane", "active": false}, {"name": "Rudolf", "active": false}]}])";
}

struct Snowman {
    explicit Snowman(const std::string& snowRepeat = "3") : game(fixtures::PuzzleGame(SnowmanJson(snowRepeat), "Snow Man")) {}
    HeadlessGame game;

    GameObject& Obj(const std::string& path) { return game.Object("/Man/" + path); }
    void Click(const char* area) { game.Click(std::string("/Man/") + area); }
    // One digit per variant, in order: "0100" means that variant 1 alone is shown, and "0000" that
    // none is.
    std::string Shown(const char* feature) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += Obj(feature + std::to_string(i)).ActiveSelf() ? '1' : '0';
        return s;
    }
};

}  // namespace

TEST(SnowMan, AClickCyclesEveryFeatureItsAreaNamesOnceAndAVariantPopsIn) {
    Snowman man;
    // Taken before the click, so the two features it changes can be seen to share one sound.
    const size_t sounds = man.game.audio().History().size();
    man.Click("Both");
    EXPECT_EQ(man.Shown("Nose"), "0100");
    EXPECT_EQ(man.Shown("Buttons"), "0100");
    EXPECT_EQ(man.Shown("Left"), "1000");
    EXPECT_EQ(man.game.audio().History().size() - sounds, 1u) << "one sound for the click";
    EXPECT_NEAR(man.Obj("Nose1").LocalScale().x, 0.2, 0.05) << "from the seed's size";
    // The pop-in takes 0.25 s, so the variant has reached its full size by now.
    man.game.Advance(0.4);
    EXPECT_NEAR(man.Obj("Nose1").LocalScale().x, 1, 1e-3);
    // The nose stands at 1, so three clicks take it through 2 and 3 and back to 0.
    for (int i = 0; i < 3; ++i) man.Click("Nose");  // round past the last variant
    EXPECT_EQ(man.Shown("Nose"), "1000");
    man.Obj("Left0").Hide();  // a feature with nothing shown stays so
    man.Click("Arms");
    EXPECT_EQ(man.Shown("Left"), "0000");
    EXPECT_EQ(man.Shown("Right"), "0100");
}

TEST(SnowMan, TheDrawingsLookSnowsMakesTheFlakesUpFrontAndEndsAtTheGlobeSaved) {
    Snowman man;
    man.Click("Nose");
    man.Click("Arms");
    // The buttons are set by hand, because the only area that changes them turns the nose as well.
    // The figure now matches the answer, yet nothing happens, since it is a click that tests it.
    man.Obj("Buttons0").Hide();
    man.Obj("Buttons1").Show();
    EXPECT_FALSE(man.Obj("G1").ActiveSelf());
    man.Click("Nose");  // nose 2: not yet
    EXPECT_FALSE(man.Obj("G1").ActiveSelf());
    // From 2 the nose goes to 3, 0 and 1, so only the last of the three clicks completes the
    // figure.
    for (int i = 0; i < 3; ++i) man.Click("Nose");  // ... round to nose 1: solved while it pops in
    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.nowPosition, "Snow Globe");
    EXPECT_TRUE(man.Obj("G1").ActiveSelf());
    EXPECT_FALSE(man.Obj("G0").ActiveSelf());
    EXPECT_TRUE(man.Obj("Sill").ActiveSelf() && man.Obj("Pane").ActiveSelf() && man.Obj("Rudolf").ActiveSelf());
    EXPECT_TRUE(man.game.Object("/Cabin/Clock/Hands8").ActiveSelf());
    // Without this guard a click during the ending could change the finished figure or start the
    // ending again.
    man.Click("Nose");  // ignored: the position has moved on
    EXPECT_EQ(man.Shown("Nose"), "0100");
    // The waits of 0.1 + 0.1 s and the 0.1 s between flakes have passed, but the first flake needs
    // at least 0.5 s to fall, so none is gone yet.
    man.game.Advance(0.5);
    // the snowfall: three copies at once, one falling after another
    EXPECT_EQ(man.Obj("Snow").ChildCount(), 3);
    EXPECT_EQ(man.Obj("Snow").Child(0).ActiveSelf(), true);
    man.game.Advance(1.0);
    EXPECT_EQ(man.Obj("Snow").ChildCount(), 0) << "gone once they have fallen";
    man.game.Advance(3.0);
    EXPECT_TRUE(man.Obj("Sleigh").ActiveSelf());
    EXPECT_EQ(gm.nowPosition, "Snow Globe");
    // The return leaves the first wall at scale 6, the close view that goes with "Snow Globe".
    EXPECT_NEAR(man.game.Object("/Cabin/Wall0").LocalScale().x, 6, 1e-3);
    EXPECT_EQ(man.game.log().Diagnostics(), std::vector<std::string>{});
}

TEST(SnowMan, HowManyFlakesFall) {
    struct Case {
        const char* repeat;
        int flakes;
    };
    // A fraction counts as one more flake: 2.5 lets three fall, and 0 lets none fall.
    for (const Case c : {Case{"0", 0}, Case{"2.5", 3}, Case{"1", 1}}) {
        SCOPED_TRACE(c.repeat);
        Snowman man(c.repeat);
        SnowMan& snow = man.Obj("Nose").GetComponent<SnowMan>();
        // Starts the snowfall on its own, so no figure has to be solved and no sleigh follows.
        snow.StartRoutine(snow.Snow());
        int most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // The flakes start 0.1 s apart and fall for at least 0.5 s, so these few are in the
            // air together and the peak equals their number. A count of much more than five would
            // need another measure.
            most = std::max(most, snow.FlakesFalling());
            man.game.Step();
        }
        EXPECT_EQ(most, c.flakes);
        EXPECT_EQ(man.Obj("Snow").ChildCount(), 0);
    }
}

// The real snowman inside the shipped globe: the clicks of the drawing, the sleigh, and back at the
// mantel with the globe changed and the game saved.
TEST(SnowManShipped, TheDrawingsClicksEndAtTheMantelWithTheSnowmanInTheGlobe) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    GameManager& gm = shipped.gm();
    // Inside the globe, as its first lock leaves the player.
    gm.CameraMove(6, 0);
    gm.nowPosition = "Inside the Snow Globe";
    gm.ScreenArrowNone();
    shipped.game.Step();
    const std::string figure = "/Screens/InsideGlobe/Globe4/SnowManFigure/";
    shipped.game.Click("/Screens/InsideGlobe/Globe4/SnowManHotspot");
    shipped.game.Advance(1.0);
    // Stops here if the close view did not open, as clicks on the figure count only at "Snow Man".
    ASSERT_EQ(gm.nowPosition, "Snow Man");
    // Read before the first click, so the comparison at the end shows that the ending wrote the
    // save.
    const auto saveBefore = shipped.game.storage().Read("save1");
    for (auto [area, clicks] : {std::pair{"NoseArea", 2}, std::pair{"LeftArmArea", 1}, std::pair{"RightArmArea", 3},
                                std::pair{"ButtonsArea", 2}})
        for (int i = 0; i < clicks; ++i) {
            shipped.game.Click(figure + area);
            // Ten frames let a variant start popping in before the next click, without waiting for
            // it to finish.
            shipped.game.Step(10);
        }
    EXPECT_EQ(gm.nowPosition, "Snow Globe");
    // Long enough for the whole shipped ending: the camera has to be back from six screens away at
    // x = 0.
    shipped.game.Advance(16);
    EXPECT_EQ(gm.nowPosition, "Snow Globe");
    const Vec3 camera = shipped.game.Object("/Main Camera").LocalPosition();
    EXPECT_NEAR(camera.x, 0, 1);
    EXPECT_TRUE(shipped.game.Object("/Cabin/Wall0Anchor/Wall0/GlobeIntact/G1").ActiveSelf());
    EXPECT_FALSE(shipped.game.Object("/Cabin/Wall0Anchor/Wall0/GlobeIntact/G0").ActiveSelf());
    EXPECT_TRUE(shipped.game.Object("/Cabin/Wall0Anchor/Wall0/ReindeerGroup").ActiveSelf());
    EXPECT_TRUE(shipped.game.Object("/Cabin/Wall0Anchor/Wall0/LeftSillSnow").ActiveSelf());
    EXPECT_TRUE(shipped.game.Object("/Cabin/Wall2Anchor/Wall2/ClockFace/ClockState08").ActiveSelf());
    // The flake copies must be gone at the end and not stay behind inside the globe.
    EXPECT_EQ(shipped.game.Object("/Screens/InsideGlobe/InsideSnowParent").ChildCount(), 0);
    EXPECT_NE(shipped.game.storage().Read("save1"), saveBefore) << "saved at the end";
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}
