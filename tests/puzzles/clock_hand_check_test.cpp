// The clock hand check on the behaviours' stage: A is the one hand, D what a success shows, B the
// lock that may have to be open first; the actor is the hand's grip, released to test.
#include <gtest/gtest.h>

#include "../behaviours/stage.h"
#include "sounds.h"

namespace {

std::string Check(const char* lockClear) {
    return std::string(R"({"type": "ClockClearCheck", "hands": ["../A"], "answerZ": [0], "delayTime": 0.3, "gap": 5,
        "clearOnObjects": ["../D"], "clearOffObjects": ["../C"], "lockClear": )") + lockClear + "}";
}

void Release(Stage& stage) {
    stage.game.Press("/Stage/Actor");
    stage.game.Release();
}

TEST(ClockClearCheck, TheAnswerHoldsWithinTheGapWithoutWrappingAt360) {
    struct Row {
        float angle;
        bool solved;
    } rows[] = {{0, true}, {3, true}, {5, true}, {5.5f, false}, {358, false}, {180, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        Stage stage(Check("null"));
        stage.game.Step();
        EverySoundPlays();
        stage.Obj("A").SetLocalEuler({0, 0, row.angle});
        Release(stage);
        stage.game.Advance(0.25);
        EXPECT_FALSE(stage.Obj("D").ActiveSelf()) << "not before the delay";
        stage.game.Advance(0.1);
        EXPECT_EQ(stage.Obj("D").ActiveSelf(), row.solved);
        EXPECT_EQ(stage.Obj("C").ActiveSelf(), !row.solved);
        EXPECT_EQ(stage.Observe().sounds.size(), row.solved ? 1u : 0u);
    }
}

TEST(ClockClearCheck, AHiddenLockKeepsReleasesUntestedUntilItShows) {
    Stage stage(Check(R"("../D")"));  // D is hidden at load
    stage.game.Step();
    EverySoundPlays();
    Release(stage);
    stage.game.Advance(0.5);
    EXPECT_TRUE(stage.Obj("C").ActiveSelf());
    stage.Obj("D").Show();
    Release(stage);
    Release(stage);  // a second release on the answer tests, and succeeds, again
    stage.game.Advance(0.5);
    EXPECT_FALSE(stage.Obj("C").ActiveSelf());
    EXPECT_EQ(stage.Observe().sounds.size(), 2u);
}

}  // namespace
