// What the delayed members share: the routine that holds their delay belongs to them, so hiding
// their object drops the delayed part, and the flags that pick a move or turn variant.
#include <gtest/gtest.h>

#include "behaviours/delayed_behaviour.h"
#include "stage.h"

TEST(DelayedBehaviour, HiddenDuringTheDelayTheDelayedPartNeverComesUnlessAShowStartsItAgain) {
    struct Row {
        Cue cue;
        const char* behaviour;
        StageState whileHidden;   // a second after the actor was hidden, a quarter into its delay
        StageState afterReshow;   // a second after it was shown again
    };
    const Row rows[] = {
        {Cue::FirstFrame, R"({"type": "StartColliderOff", "colliderOffObjects": ["../A"], "delayTime": 0.5})",
         {.shown = "11100"}, {}},
        {Cue::FirstFrame, R"({"type": "StartObjectChange", "changeObject": "../D", "sfxNumber": 2, "delayTime": 0.5})",
         {.shown = "11100"}, {}},
        // The immediate part stays done: the collider stays off.
        {Cue::FirstFrame, R"({"type": "StartMove", "colliderOff": true, "moveObject": "../A", "moveX": 100,
                              "moveTime": 0.25, "delayTime": 0.5})",
         {.shown = "11100", .colliders = "001"}, {.colliders = "001"}},
        {Cue::Click, R"({"type": "OnClickSFX", "colliderOff": true, "colliderOffObject": "../A", "sfxNumber": 2,
                         "delayTime": 0.5})",
         {.shown = "11100", .colliders = "001"}, {.colliders = "001"}},
        // A show-triggered member starts over on the next show.
        {Cue::Show, R"({"type": "OnEnableObjectOnOff", "onObjects": ["../D"], "offObjects": ["../B"], "delayTime": 0.5})",
         {.shown = "11100"}, {.shown = "10111"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage = StageFor(row.cue, row.behaviour);
        Give(stage, row.cue);
        stage.game.Advance(0.25);
        stage.Actor().Hide();
        EXPECT_EQ(stage.Behaviour().RunningRoutines(), 0);
        stage.game.Advance(1.0);
        EXPECT_EQ(stage.Observe(), row.whileHidden);
        stage.Actor().Show();
        stage.game.Advance(1.0);
        EXPECT_EQ(stage.Observe(), row.afterReshow);
    }
}

TEST(DelayedBehaviour, AStartMemberOnAHiddenObjectActsWhenItIsFirstShownAndNeverAgain) {
    Stage stage(R"({"type": "StartColliderOff_On", "colliderObjects": ["../A"], "delayTime": 0.25})", false);
    stage.game.Step(5);
    EXPECT_EQ(stage.Observe().colliders, "101");  // not at load
    stage.Actor().Show();
    stage.game.Step();  // its first frame
    EXPECT_EQ(stage.Observe().colliders, "001");
    stage.game.Advance(0.25);
    EXPECT_EQ(stage.Observe().colliders, "101");
    stage.Actor().Hide();
    stage.Actor().Show();
    stage.game.Step(2);
    EXPECT_EQ(stage.Observe().colliders, "101");
}

TEST(DelayedBehaviour, AShowTriggeredMemberShownAgainWaitsItsWholeDelayAfresh) {
    Stage stage(R"({"type": "OnEnableColliderOn", "colliderObject": "../B", "delayTime": 0.5})", false);
    stage.game.Step();
    stage.Actor().Show();
    stage.game.Advance(0.3);
    stage.Actor().Hide();
    stage.Actor().Show();
    stage.game.Advance(0.3);  // 0.6 s since the first show
    EXPECT_EQ(stage.Observe().colliders, "101");
    stage.game.Advance(0.2);
    EXPECT_EQ(stage.Observe().colliders, "111");
}

TEST(DelayedBehaviour, TheFlagsPickTheVariantAndSmoothStepWinsOverSpeedUp) {
    struct Row {
        Cue cue;
        const char* behaviour;
        int frames;        // after the cue, to half the motion's time
        bool turn;         // A's angle over 100°, else its x over 100 units
        float covered;     // the share of the way at half time
    };
    const Row rows[] = {
        // Delays of 0 resume in the next frame, so a one-second motion is half-way 30 frames after the cue.
        {Cue::FirstFrame, R"({"type": "StartMove", "moveObject": "../A", "moveX": 100, "moveTime": 1})", 30, false, 0.5f},
        {Cue::FirstFrame, R"({"type": "StartMove", "move_SmoothStep": true, "moveObject": "../A", "moveX": 100,
                              "moveTime": 1})", 30, false, 0.70710678f},
        {Cue::FirstFrame, R"({"type": "StartMove", "move_SpeedUp": true, "moveObject": "../A", "moveX": 100,
                              "moveTime": 1})", 30, false, 0.125f},
        {Cue::FirstFrame, R"({"type": "StartMove", "move_SmoothStep": true, "move_SpeedUp": true,
                              "moveObject": "../A", "moveX": 100, "moveTime": 1})", 30, false, 0.70710678f},
        {Cue::Click, R"({"type": "OnClickMove", "move_SpeedUp": true, "moveObject": "../A", "moveX": 100,
                         "moveTime": 1})", 30, false, 0.125f},
        {Cue::Click, R"({"type": "OnClickMove_ReturnTrip", "move_SmoothStep": true, "moveObject": "../A",
                         "moveX": 100, "moveTime": 1})", 30, false, 0.70710678f},
        {Cue::FirstFrame, R"({"type": "StartRotate", "rotate_SmoothStep": true, "rotateObject": "../A",
                              "rotateZ": 100, "rotateTime": 1})", 30, true, 0.47855339f},
        {Cue::Click, R"({"type": "OnClickRotate", "rotateObject": "../A", "rotateZ": 100, "rotateTime": 1})", 30,
         true, 0.5f},
        // No delay at all: the first turn starts in the first frame itself.
        {Cue::FirstFrame, R"({"type": "KeepRotate", "startRotate": true, "smoothStep": true, "rotateObject": "../A",
                              "rotateZ": 100, "rotateCycle": 1})", 29, true, 0.47855339f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage = StageFor(row.cue, row.behaviour);
        Give(stage, row.cue);
        stage.game.Step(row.frames);
        const StageState s = stage.Observe();
        EXPECT_NEAR(row.turn ? s.angle / 100 : (s.position.x + 600) / 100, row.covered, 1e-3);
    }
}

TEST(DelayedBehaviour, EachMemberGivesItsColliderBackWhenItsOwnRulesSay) {
    struct Row {
        const char* behaviour;
        int onAt;  // the first frame after the cue with A's collider enabled again
    };
    const Row rows[] = {
        // As the scale change begins, at the end of the delay.
        {R"({"type": "StartScaleChange", "colliderOff": true, "schaleChangeObject": "../A", "changeX": 1,
             "changeTime": 0.25, "delayTime": 0.5})", 30},
        // The frame after the 15-frame move or turn has landed.
        {R"({"type": "StartMove", "colliderOff": true, "moveObject": "../A", "moveX": 100, "moveTime": 0.25,
             "delayTime": 0.5})", 45},
        {R"({"type": "StartRotate", "colliderOff": true, "rotateObject": "../A", "rotateZ": 90, "rotateTime": 0.25,
             "delayTime": 0.5})", 45},
        // colliderOffTimeControl before the end of the 0.3 s sound: 0.2 s after it starts.
        {R"({"type": "StartSFX", "colliderOff": true, "colliderOffObject": "../A", "sfxNumber": 2, "delayTime": 0.5,
             "colliderOffTimeControl": 0.1})", 42},
        {R"({"type": "StartSFX", "colliderOff": true, "colliderOffObject": "../A", "sfxNumber": 2, "delayTime": 0.5,
             "colliderOffTimeControl": -0.1})", 54},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage(row.behaviour);
        stage.game.Step();
        int onAt = -1;
        for (int frame = 0; frame <= 90 && onAt < 0; ++frame, stage.game.Step())
            if (stage.Obj("A").ColliderEnabled()) onAt = frame;
        EXPECT_EQ(onAt, row.onAt);
    }
}
