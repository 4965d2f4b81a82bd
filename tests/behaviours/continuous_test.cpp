/*
 * Plays looping turn and swing behaviours on a Stage and reads object A's angle frame by frame, at
 * 60 frames a second. Each test builds its stage from JSON, and nothing moves until the game is
 * stepped, so starting angles can still be set first. The checks cover what starts and ends a
 * loop, its speed, and where its swings land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "behaviours/continuous.h"
#include "stage.h"

namespace {
// An angle read back in [0, 360) as a signed one in (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

TEST(Continuous, TheStartFlagStartsOneLoopAtTheFirstFrameOtherwiseEachClickStartsOneMore) {
    struct Row {
        const char* behaviour;
        const char* routine;
        // Must match the JSON by hand; the second row leaves the flag out and the fourth sets it
        // false, and both expect no loop at the start.
        bool startFlag;
    };
    const Row rows[] = {
        {R"({"type": "KeepRotate", "startRotate": true, "rotateObject": "../A", "rotateZ": 90, "rotateCycle": 0.5})",
         "Rotate", true},
        {R"({"type": "KeepRotate", "rotateObject": "../A", "rotateZ": 90, "rotateCycle": 0.5})", "Rotate", false},
        {R"({"type": "KeepShakeRotate", "startShake": true, "rotateObject": "../A", "time": 0.5, "moveZ": 20})",
         "Shake", true},
        {R"({"type": "KeepShakeRotate", "startShake": false, "smoothStep": true, "rotateObject": "../A", "time": 0.5,
             "moveZ": 20})", "ShakeSmoothStep", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage(row.behaviour);
        // These 12 frames end inside the shake's first 0.25 s upswing, so a running loop cannot be
        // passing through zero here; the first row has turned 36°.
        stage.game.Advance(0.2);
        EXPECT_EQ(stage.Observe().angle != 0, row.startFlag);
        EXPECT_EQ(stage.Behaviour().RunningRoutines(row.routine), row.startFlag ? 1 : 0);
        stage.ClickActor();
        stage.ClickActor();
        stage.game.Advance(0.2);
        EXPECT_NE(stage.Observe().angle, 0);
        // Clicks stack without a start flag, two clicks giving two loops side by side, while with
        // the flag they add nothing.
        EXPECT_EQ(stage.Behaviour().RunningRoutines(row.routine), row.startFlag ? 1 : 2);
        // Hidden, the loops end; shown again, the start flag does not bring them back.
        stage.Actor().Hide();
        stage.Actor().Show();
        const float angle = stage.Observe().angle;
        stage.game.Advance(0.5);
        EXPECT_EQ(stage.Observe().angle, angle);
        EXPECT_EQ(stage.Behaviour().RunningRoutines(), 0);
    }
}

TEST(KeepRotate, LinearCyclesMakeASteadyTurn) {
    Stage stage(R"({"type": "KeepRotate", "startRotate": true, "rotateObject": "../A", "rotateZ": 50,
                    "rotateCycle": 0.5})");
    float previous = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        stage.game.Step();
        const float angle = stage.Observe().angle;
        // Adding 360 before the fmod keeps the step positive across a wrap: 359 to 1 gives -358,
        // then 2.
        EXPECT_NEAR(std::fmod(angle - previous + 360, 360.0f), 50.0f / 30, 1e-2) << "frame " << frame;
        previous = angle;
    }
    EXPECT_NEAR(previous, 200, 1e-2);  // four cycles of 50°
}

TEST(KeepShakeRotate, FirstTurnsByMoveZInHalfItsTimeThenSwingsTwiceMoveZEachTime) {
    Stage stage(R"({"type": "KeepShakeRotate", "startShake": true, "rotateObject": "../A", "time": 0.5, "moveZ": 20,
                    "delayTime": 0.25})");
    stage.Obj("A").SetLocalEuler({0, 0, 10});  // swings about its own starting angle
    // The delay ends in frame 16; a quarter-second up to +20 lands in frame 30, then each half-second
    // swing lands 30 frames later, alternately at -20 and +20 about the start.
    struct Landing {
        int frame;
        float angle;
    };
    // Frames must ascend, because the counter carries on from one landing to the next.
    const Landing landings[] = {{15, 10}, {30, 30}, {60, -10}, {90, 30}, {120, -10}, {150, 30}};
    float lowest = 10, highest = 10;
    int frame = 0;
    for (const Landing& landing : landings) {
        while (frame < landing.frame) {
            stage.game.Step();
            ++frame;
            // Unsigned, -10 would read as 350 and spoil the highest value.
            const float angle = Signed(stage.Observe().angle);
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
        }
        EXPECT_NEAR(Signed(stage.Observe().angle), landing.angle, 1e-2) << "frame " << frame;
    }
    // The extremes over all frames catch an overshoot between landings, which the landing checks
    // alone would miss.
    EXPECT_NEAR(lowest, -10, 1e-2);
    EXPECT_NEAR(highest, 30, 1e-2);
}
