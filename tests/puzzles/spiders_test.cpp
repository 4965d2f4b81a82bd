/*
 * Plays the spider puzzle on a small scene written as JSON: two spiders under /Corner/Root and a
 * cocoon that first opens the puzzle and later resets it. A click on the cocoon lets the spiders
 * down; clicks on a spider then step the poses of its group, and the poses add up to a weight that
 * picks the cocoon's height. SpidersJson describes the scene, Spiders runs it and reads it back,
 * and the tests compare poses, heights and colliders. Root and the spiders start inactive, so a
 * test has to open the puzzle before it can click a spider.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "puzzle_stage.h"
#include "puzzles/spiders.h"

namespace {

// Two spiders (bottoms at y 200 and 100) beside a cocoon; a click on S0 moves S0, a click on S1 moves
// both. Weights 0..4 hang the cocoon at 500, 400, 300, 200, 100 (the reset takes it to 80 anyway).
std::string SpidersJson() {
    // Builds a JSON list with one pose path for each digit in `which`: "Top" with "01" gives the
    // Top of S0, then the Top of S1. The list starts as a lone bracket, so a size above 1 means an
    // entry is already there and a comma is due.
    auto poses = [](const char* pose, const std::string& which) {
        std::string list = "[";
        for (char c : which) list += std::string(list.size() > 1 ? ", " : "") + "\"/Corner/Root/S" + c + "/" + pose + "\"";
        return list + "]";
    };
    // `group` holds the digits of the spiders that a click on this one moves. The spider list and
    // the three pose lists are built from it in the same order, and `bottoms` must follow that
    // order too, so "01" goes with [200, 100].
    auto spider = [&](int i, const std::string& group, const std::string& bottoms) {
        const std::string n = std::to_string(i);
        return R"({"name": "S)" + n + R"(", "active": false, "position": [)" + std::to_string(300 * i - 600) + ", " +
               (i ? "100" : "200") + R"(], "collider": {"box": [100, 100]}, "components": [{"type": "SpiderPuzzle",
          "pigeon": "/Corner/Cocoon", "allSpiders": ["/Corner/Root/S0", "/Corner/Root/S1"],
          "allSpidersBottom": )" + poses("Bottom", "01") + R"(, "allSpidersMiddle": )" + poses("Middle", "01") + R"(,
          "pigeonY": [500, 400, 300, 200, 100], "spiders": [)" + [&] {
                   std::string l;
                   for (char c : group) l += std::string(l.empty() ? "" : ", ") + "\"/Corner/Root/S" + c + "\"";
                   return l;
               }() + R"(], "topSpiders": )" + poses("Top", group) + R"(, "middleSpiders": )" + poses("Middle", group) +
               R"(, "bottomSpiders": )" + poses("Bottom", group) + R"(, "moveBottomTargets": )" + bottoms + R"(,
          "moveTime": 0.2, "clearPigeons": ["/Corner/Root/Falling", "/Corner/Corpse"], "puzzleParent": "/Corner/Root"}],
          "children": [{"name": "Top", "active": false}, {"name": "Middle", "active": false}, {"name": "Bottom"}]})";
    };
    // Both cocoon components sit on one object, so the same click target serves for opening and
    // for the reset. Corpse lies outside Root, which lets it stay in view once Root is hidden at
    // the end.
    return R"([{"name": "Corner", "children": [
      {"name": "Cocoon", "position": [0, 480], "collider": {"box": [100, 200]}, "components": [
        {"type": "StartSpiderPuzzle", "puzzleParent": "/Corner/Root", "spiders": ["/Corner/Root/S0", "/Corner/Root/S1"],
         "spiderInitPosY": 1400, "spiderTargetPosY": [200, 100], "delayTime1": 0.1, "spiderMoveTime": 0.3, "delayTime2": 0.1,
         "pigeon": "/Corner/Cocoon", "pigeonInitPosY": 480, "pigeonTargetPosY": 80, "pigeonMoveTime": 0.2},
        {"type": "SpiderPuzzlePigeon", "spiders": ["/Corner/Root/S0", "/Corner/Root/S1"],
         "topSpiders": )" + poses("Top", "01") + R"(, "middleSpiders": )" + poses("Middle", "01") +
           R"(, "bottomSpiders": )" + poses("Bottom", "01") + R"(, "spiderY": [200, 100], "moveTime": 0.2}]},
      {"name": "Root", "active": false, "children": [)" + spider(0, "0", "[200]") + ", " + spider(1, "01", "[200, 100]") +
           R"(, {"name": "Falling", "active": false, "position": [0, 520]}]},
      {"name": "Corpse", "active": false}]}])";
}

struct Spiders {
    Spiders() : game(fixtures::PuzzleGame(SpidersJson(), nullptr)) {}
    HeadlessGame game;

    GameObject& Obj(const std::string& path) { return game.Object("/Corner/" + path); }
    // The scene's delays and moves add up to 0.1 + 0.3 + 0.1 + 0.2 = 0.7 s, so after 1.0 s the
    // spiders hang at rest and can be clicked.
    void Open() {
        game.Click("/Corner/Cocoon");
        game.Advance(1.0);
    }
    // Waits 0.3 s, longer than the 0.2 s move, so poses, heights and colliders have settled on
    // return. A test that looks at a move under way calls game.Click itself.
    void Click(const char* path) {
        game.Click(std::string("/Corner/") + path);
        game.Advance(0.3);
    }
    // Each spider's pose by its first letter ("BB": both at the bottom; "-" none shown).
    std::string Poses() {
        // Reads the poses' own active flags, so the answer still holds after Root is hidden. If
        // two poses of one spider were shown, the later in the order Top, Middle, Bottom would
        // win.
        std::string s;
        for (const char* spider : {"Root/S0", "Root/S1"}) {
            char pose = '-';
            for (const char* p : {"Top", "Middle", "Bottom"})
                if (Obj(std::string(spider) + "/" + p).ActiveSelf()) pose = p[0];
            s += pose;
        }
        return s;
    }
    float Y(const char* path) { return Obj(path).LocalPosition().y; }
};

}  // namespace

TEST(SpiderPuzzle, TheCocoonOpensThePuzzleOnceAndTheSpidersComeDownFirst) {
    Spiders s;
    s.game.Click("/Corner/Cocoon");
    EXPECT_TRUE(s.Obj("Root").ActiveSelf());
    EXPECT_FLOAT_EQ(s.Y("Root/S0"), 1400);
    EXPECT_FALSE(s.Obj("Root/S0").ColliderEnabled());
    s.game.Advance(1.0);
    EXPECT_FLOAT_EQ(s.Y("Root/S0"), 200);
    EXPECT_FLOAT_EQ(s.Y("Root/S1"), 100);
    EXPECT_FLOAT_EQ(s.Y("Cocoon"), 80);
    EXPECT_TRUE(s.Obj("Root/S1").ColliderEnabled());
    EXPECT_TRUE(s.Obj("Cocoon").ColliderEnabled());
    // 333 is a height the scene gives to nothing, so it works as a marker: a second descent would
    // bring S0 back to 200.
    s.Obj("Root/S0").SetLocalPosition({-600, 333, 0});
    s.game.Click("/Corner/Cocoon");  // open already: nothing starts again (and every spider is down)
    s.game.Advance(1.0);
    EXPECT_FLOAT_EQ(s.Y("Root/S0"), 333);
}

TEST(SpiderPuzzle, EachClickStepsItsGroupRoundAndTheCocoonHangsByTheWeight) {
    struct Step {
        const char* click;
        std::string poses;
        float s0, s1, cocoon;
    };
    // The rows run on one puzzle, each from where the last one ended. A bottom pose weighs 2, a
    // middle 1 and a top 0, so "TM" weighs 1 and hangs the cocoon at pigeonY[1] = 400. The top is
    // at 1080 and the middle halfway up from the spider's own bottom: (200 + 1080) / 2 = 640 for
    // S0 and (100 + 1080) / 2 = 590 for S1.
    const Step steps[] = {
        {"Root/S0", "MB", 640, 100, 200},  // weight 1 + 2
        {"Root/S1", "TM", 1080, 590, 400},
        {"Root/S0", "BM", 200, 590, 200},  // from the top straight back to the bottom
        {"Root/S1", "MT", 640, 1080, 400},
    };
    Spiders s;
    s.Open();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        s.Click(step.click);
        EXPECT_EQ(s.Poses(), step.poses);
        EXPECT_NEAR(s.Y("Root/S0"), step.s0, 1e-3);
        EXPECT_NEAR(s.Y("Root/S1"), step.s1, 1e-3);
        EXPECT_NEAR(s.Y("Cocoon"), step.cocoon, 1e-3);
        EXPECT_TRUE(s.Obj("Root/S0").ColliderEnabled());
    }
}

TEST(SpiderPuzzle, ASpiderWithNoPoseShownIsLeftWhereItIs) {
    Spiders s;
    s.Open();
    // S0 belongs to the group of S1 but now shows no pose, so the click has nothing to step from
    // and S0 adds nothing to the weight.
    s.Obj("Root/S0/Bottom").Hide();
    s.Click("Root/S1");
    EXPECT_EQ(s.Poses(), "-M");
    EXPECT_NEAR(s.Y("Root/S0"), 200, 1e-3);
    EXPECT_NEAR(s.Y("Cocoon"), 400, 1e-3) << "weight 1";
}

TEST(SpiderPuzzle, AllAtTheTopDropsTheCocoonAndClosesThePuzzle) {
    Spiders s;
    s.Open();
    // The first click takes both spiders to the middle, the second to the top, where the weight is
    // 0.
    s.Click("Root/S1");
    s.Click("Root/S1");
    EXPECT_EQ(s.Poses(), "TT");
    EXPECT_TRUE(s.Obj("Root/Falling").ActiveSelf());
    EXPECT_FALSE(s.Obj("Root/S0").ColliderEnabled());
    s.game.Advance(1.2);
    EXPECT_FALSE(s.Obj("Root").ActiveSelf());
    EXPECT_FALSE(s.Obj("Root/Falling").ActiveSelf());
    EXPECT_TRUE(s.Obj("Corpse").ActiveSelf());
    EXPECT_NEAR(s.Obj("Root/Falling").LocalPosition().y, 520 - 2060, 1e-2);
    // solved: the cocoon's reset does nothing
    s.game.Click("/Corner/Cocoon");
    EXPECT_EQ(s.Poses(), "TT");
}

TEST(SpiderPuzzlePigeon, TheCocoonSendsEverySpiderDownAndItselfTo80) {
    Spiders s;
    s.Open();
    s.Click("Root/S1");  // both in the middle: weight 2
    // Clicks without the helper's wait, because the collider has to be seen off while the reset is
    // still moving things.
    s.game.Click("/Corner/Cocoon");
    EXPECT_FALSE(s.Obj("Cocoon").ColliderEnabled());
    s.game.Advance(0.3);
    EXPECT_EQ(s.Poses(), "BB");
    EXPECT_NEAR(s.Y("Root/S0"), 200, 1e-3);
    EXPECT_NEAR(s.Y("Root/S1"), 100, 1e-3);
    EXPECT_NEAR(s.Y("Cocoon"), 80, 1e-3) << "not pigeonY[4]";
    EXPECT_TRUE(s.Obj("Cocoon").ColliderEnabled());
    EXPECT_TRUE(s.Obj("Root/S1").ColliderEnabled());
}
