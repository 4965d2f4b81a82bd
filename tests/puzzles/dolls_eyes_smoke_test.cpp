/*
 * Builds one small scene as JSON and drives it through PuzzleStage with clicks and simulated time.
 * Every test makes its own stage from the same scene text, so nothing a test moves or hides
 * carries over to the next. The stage's second argument equals the nowPosition of the clicked
 * component; the smoke has none and gets nullopt. Checks read positions, colliders, sounds and
 * puff counts between time advances, so the durations in the scene and in the tests must change
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "puzzle_stage.h"
#include "puzzles/dolls_eyes_smoke.h"

namespace {

using nlohmann::json;

std::string PropScene() {
    json shelf = {{"name", "Shelf"}, {"position", {-900, 300}}, {"sprite", json::object()}, {"collider", {{"box", {400, 200}}}},
                  {"components", {{{"type", "DollsMove"}, {"nowPosition", "Dolls"},
                                   {"dolls", {"/Doll0", "/Doll1", "/Doll2"}}, {"dollMoveY", 45}, {"dollMoveTime", 0.45}}}}};
    json eye = {{"name", "Eye"}, {"position", {-300, 300}}, {"children", {{
                   {"name", "Pupil"}, {"sprite", json::object()}, {"collider", {{"box", {60, 60}}}},
                   {"components", {{{"type", "EyePupil"}, {"nowPosition", "Left Eye"}, {"targetX", {6, 9, 9, 0}},
                                    {"targetY", {4, 9, 9, 0}}, {"moveTime", 0.4}}}}}}}};
    // Starts inactive so that the smoke test picks the moment of the first batch with Show().
    json smoke = {{"name", "Smoke"}, {"active", false}, {"position", {300, -300}},
                  {"components", {{{"type", "Smoke"}, {"smokeParent", "/Smoke"}, {"smokeOriginal", "/Puff"},
                                   {"smokeMoveMinTime", 2.5}, {"smokeMoveMaxTime", 4}, {"posXMin", -40},
                                   {"posXMax", 40}, {"posYMin", 0}, {"posYMax", 30}, {"minSize", 0.3},
                                   {"maxSize", 0.5}, {"smokeInterval", 0.6}}}}};
    json roots = json::array({shelf, eye, smoke, {{"name", "Puff"}, {"active", false}, {"sprite", json::object()}}});
    // The dolls stand at x -1000, -900 and -800, all at y 0, the rest height the hop tests compare
    // with.
    for (int i = 0; i < 3; ++i) roots.push_back({{"name", "Doll" + std::to_string(i)}, {"position", {-1000 + 100 * i, 0}}});
    return roots.dump();
}

}  // namespace

TEST(DollsMove, TheDollsHopInTheirFixedOrderEachWithItsNoteAndIgnoreClicksMeanwhile) {
    PuzzleStage s(PropScene(), "Dolls");
    s.game.Click("/Shelf");
    EXPECT_FALSE(s.Obj("/Shelf").ColliderEnabled());
    // 1.45 s is past three hops of 0.45 s but inside the fourth, so the shelf must still refuse
    // clicks.
    s.game.Advance(0.45 * 3 + 0.1);
    EXPECT_FALSE(s.Obj("/Shelf").ColliderEnabled());
    // The total is now 3.35 s, past the 3.15 s that seven hops take.
    s.game.Advance(0.45 * 4 + 0.1);
    EXPECT_EQ(s.Sounds(), (std::vector<int>{44, 46, 45, 46, 44, 45, 46}));
    EXPECT_TRUE(s.Obj("/Shelf").ColliderEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.At("/Doll" + std::to_string(i)).y, 0, 1e-2) << "doll " << i;
}

TEST(DollsMove, EachHopRisesAndComesBackDown) {
    PuzzleStage s(PropScene(), "Dolls");
    s.game.Click("/Shelf");
    // Just short of half of 0.45 s, so the first doll is near its peak of 45 while Doll2 still
    // waits its turn.
    s.game.Advance(0.22);
    EXPECT_NEAR(s.At("/Doll0").y, 45, 2);
    EXPECT_NEAR(s.At("/Doll2").y, 0, 1e-3);
    s.game.Advance(0.23);
    EXPECT_NEAR(s.At("/Doll0").y, 0, 2);
}

TEST(EyePupil, LooksAtEachPointInTurnAndRestsOnTheLast) {
    PuzzleStage s(PropScene(), "Left Eye");
    s.game.Click("/Eye/Pupil");
    std::vector<Vec2> path;  // the pupil, frame by frame, for two seconds
    std::vector<bool> clickable;
    // 120 frames outlast the four looks, 1.6 s together. Each sample is taken before its step, so
    // entry 0 is the state right after the click.
    for (int frame = 0; frame < 120; ++frame) {
        path.push_back({s.At("/Eye/Pupil").x, s.At("/Eye/Pupil").y});
        clickable.push_back(s.Obj("/Eye/Pupil").ColliderEnabled());
        s.game.Step();
    }
    // Never reset between points, so each must be found at or after the one before; the pupil's
    // start at (0, 0) therefore cannot pass for the final look.
    size_t from = 0;
    for (Vec2 p : {Vec2{6, 4}, Vec2{9, 9}, Vec2{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        while (from < path.size() && std::hypot(path[from].x - p.x, path[from].y - p.y) > 0.05f) ++from;
        ASSERT_LT(from, path.size()) << "never looked there";
        EXPECT_FALSE(clickable[from]) << "it cannot be clicked while it looks around";
    }
    EXPECT_TRUE(s.Obj("/Eye/Pupil").ColliderEnabled());
    EXPECT_NEAR(path.back().x, 0, 1e-3);
    EXPECT_NEAR(path.back().y, 0, 1e-3);
    // four looks of 0.4 s: the pupil holds (9, 9) through the third
    int held = 0;
    // The third look lasts about 24 frames at 60 a second; 20 leaves room for the moves. Dropping
    // the repeated point would leave far fewer frames here.
    for (Vec2 p : path) held += std::hypot(p.x - 9, p.y - 9) < 0.05f;
    EXPECT_GE(held, 20);
}

TEST(Smoke, BatchesOfThreeToFivePuffsDriftLeftGrowAndStopWithTheirObject) {
    PuzzleStage s(PropScene(), std::nullopt);
    GameObject& smoke = s.Obj("/Smoke");
    smoke.Show();
    s.game.Step();
    const Smoke& source = smoke.GetComponent<Smoke>();
    const int first = source.Drifting().InTheAir();
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 5);
    for (int i = 0; i < smoke.ChildCount(); ++i) {
        const GameObject& puff = smoke.Child(i);
        EXPECT_GE(puff.LocalScale().x, 0.3f);
        // The scale limits are minSize and maxSize; the slack covers the frame already run.
        EXPECT_LE(puff.LocalScale().x, 0.5f + 0.01f);
        EXPECT_LE(std::abs(puff.LocalPosition().x), 40.1f);
    }
    // Together with the first step this stays below smokeMoveMinTime, 2.5 s, so every puff made
    // must still be in the air.
    s.game.Advance(2.4);
    EXPECT_EQ(source.Drifting().Made(), source.Drifting().InTheAir()) << "none has lived its shortest life yet";
    int most = 0;  // the most puffs in the air at once
    // Thirty seconds hold many batches at one per 0.6 s, with lives of 2.5 to 4 s, so the count
    // has long passed its first rise and reuse must have begun.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        s.game.Step();
        most = std::max(most, source.Drifting().InTheAir());
    }
    EXPECT_EQ(source.Drifting().Made(), most) << "a finished puff is shown again: copies are made only for a new peak";
    for (int i = 0; i < smoke.ChildCount(); ++i) {
        const GameObject& puff = smoke.Child(i);
        // Finished puffs stay as inactive children until they are needed again, so their positions
        // say nothing about the drift.
        if (!puff.ActiveSelf()) continue;
        EXPECT_LE(puff.LocalPosition().x, 40.1f);
        // The leftmost start is -40 and the drift at most 350, giving -390. The right limit stays
        // at the start range because puffs only move left.
        EXPECT_GE(puff.LocalPosition().x, -40 - 350 - 0.1f);
    }
    smoke.Hide();
    EXPECT_EQ(source.Drifting().InTheAir(), 0);
}
