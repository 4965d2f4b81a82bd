// The papers on the behaviours' stage (tests/behaviours/stage.h): A is side 0 (shown), D side 1
// (hidden); the actor carries the component under test.
#include <gtest/gtest.h>

#include "../behaviours/stage.h"
#include "check/shipped_game.h"
#include "puzzles/papers.h"

namespace {

// Has to match the flipTime written in kPaper below. It is the time for one side to narrow or
// widen fully, so a whole flip takes twice as long.
constexpr float kFlip = 0.5f;  // flipTime, seconds
const char* kPaper = R"({"type": "PaperFlip", "photos": ["../A", "../D"], "delayTime": 0, "flipTime": 0.5, "sfxNumber": 11})";

TEST(PaperFlip, AFullFlipNarrowsOneSideAndWidensTheOther) {
    Stage stage(kPaper);
    stage.game.Step();
    stage.ClickActor();
    // Stops at 0.45 s, just before A is fully narrowed. The next 0.1 s crosses the change of sides
    // at 0.5 s and leaves D about 0.05 / 0.5 = 0.1 wide, hence the bound of 0.2.
    stage.game.Advance(kFlip - 0.05);
    EXPECT_TRUE(stage.Obj("A").ActiveSelf()) << "side 0 is still narrowing";
    stage.game.Advance(0.1);
    EXPECT_FALSE(stage.Obj("A").ActiveSelf());
    EXPECT_TRUE(stage.Obj("D").ActiveSelf());
    EXPECT_LT(stage.Obj("D").LocalScale().x, 0.2f);
    stage.game.Advance(kFlip);
    EXPECT_FLOAT_EQ(stage.Obj("D").LocalScale().x, 1);
    EXPECT_FLOAT_EQ(stage.Obj("D").LocalScale().y, 1);
    EXPECT_FLOAT_EQ(stage.Obj("A").LocalScale().x, 0);
    EXPECT_EQ(stage.Observe().sounds, std::vector<std::string>{"sfx/11"});
}

TEST(PaperFlip, AClickDuringAFlipTurnsBackFromTheSideShownThen) {
    Stage stage(kPaper);
    stage.game.Step();
    stage.ClickActor();
    stage.game.Advance(kFlip + kFlip / 2);  // side 1 half-way wide
    // Read before the second click, because the time the turn back needs depends on the width at
    // that moment. At about 0.5 the narrowing takes about 0.25 s.
    const float s = stage.Obj("D").LocalScale().x;
    ASSERT_GT(s, 0.1f);
    ASSERT_LT(s, 0.9f);
    stage.ClickActor();
    stage.game.Advance(s * kFlip - 0.05);
    EXPECT_TRUE(stage.Obj("D").ActiveSelf()) << "narrowing in proportion to its width";
    // Passes the moment when D is gone by about 0.1 s, so A is shown but still widening. The wait
    // of kFlip + 0.1 further down lets it reach full width.
    stage.game.Advance(0.15);
    EXPECT_FALSE(stage.Obj("D").ActiveSelf());
    EXPECT_TRUE(stage.Obj("A").ActiveSelf());
    stage.game.Advance(kFlip + 0.1);
    EXPECT_FLOAT_EQ(stage.Obj("A").LocalScale().x, 1);
    EXPECT_EQ(stage.Observe().sounds, (std::vector<std::string>{"sfx/11", "sfx/11"})) << "every click sounds";
}

// Each row closes the paper with another offArrow value: 1 brings back only Bottom, 2 both wall
// arrows, and 4 and 0 none.
TEST(PaperZoomToggle, OpensWithTheArrowsOffAndClosesToTheModeItNames) {
    struct Row {
        int offArrow;
        const char* arrowsOnAfterClosing;  // Top Bottom WallLeft WallRight
    } rows[] = {{1, "0100"}, {2, "0011"}, {4, "0000"}, {0, "0000"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offArrow);
        Stage open(R"({"type": "PaperZoomToggle", "on": true, "zoomPapaer": "../D", "sfxNumber": 11})");
        open.game.Step();
        open.ClickActor();
        EXPECT_TRUE(open.Obj("D").ActiveSelf());
        EXPECT_FALSE(open.game.Object("/Main Camera/Arrows/Bottom").ColliderEnabled());
        // The closing half is the same component with `on` clear.
        auto& toggle = open.Behaviour<PaperZoomToggle>();
        // The field is changed on the live component, so the same actor serves for both clicks and
        // the sound history holds one entry for each.
        toggle.on = false;
        toggle.offArrowNumber_1Bottom_2Middle_3Top_4None = row.offArrow;
        open.ClickActor();
        EXPECT_FALSE(open.Obj("D").ActiveSelf());
        std::string arrows;
        // The order of the names gives each character of the row its meaning, so "0011" is the two
        // wall arrows.
        for (const char* a : {"Top", "Bottom", "WallLeft", "WallRight"})
            arrows += open.game.Object(std::string("/Main Camera/Arrows/") + a).ColliderEnabled() ? '1' : '0';
        EXPECT_EQ(arrows, row.arrowsOnAfterClosing);
        EXPECT_EQ(open.Observe().sounds, (std::vector<std::string>{"sfx/11", "sfx/11"}));
    }
}

// The drawing on the tiny cabin's door inside the snow globe, on the shipped content: there is no way
// back out of the globe, so closing the drawing leaves the arrows off.
TEST(PaperZoomToggle, TheDrawingInsideTheGlobeClosesWithTheArrowsStillOff) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    GameManager& gm = shipped.gm();
    // Puts the game inside the globe by hand instead of playing there. The position, the camera
    // and the arrows are set separately, and the camera has to stand over that screen before the
    // drawing can be clicked.
    gm.nowPosition = "Inside the Snow Globe";
    shipped.game.scene().MainCamera()->SetLocalPosition({23040, 0, -1000});
    gm.ScreenArrowNone();
    shipped.game.Click("/Screens/InsideGlobe/Globe4/DrawingPaper");
    shipped.game.Step();
    EXPECT_TRUE(shipped.game.Object("/Main Camera/DrawingZoom").ActiveSelf());
    shipped.game.Click("/Main Camera/DrawingZoom/DrawingClose");
    shipped.game.Step();
    EXPECT_FALSE(shipped.game.Object("/Main Camera/DrawingZoom").ActiveSelf());
    // Looks at the colliders, since that is what lets an arrow take a click, and names the arrow
    // that fails.
    for (GameObject* arrow : {&*gm.screenArrow[0], &*gm.screenArrow[1], &*gm.screenArrow[2], &*gm.screenArrow[3]})
        EXPECT_FALSE(arrow->ColliderEnabled()) << arrow->Name();
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}

}  // namespace
