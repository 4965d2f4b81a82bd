/*
 * Checks the behaviours that start by themselves on the scene's first frame. Those with a delay go
 * through ExpectDelayedRows, where the first Step is itself the cue. The shake and the two bounces
 * are followed frame by frame instead, because what matters there is the path and its timing and
 * not just the end state. Both of those tests read the resting place before the first Step, since
 * the behaviour may move its target during that frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "behaviours/start_triggered.h"
#include "stage.h"

TEST(StartTriggered, EachMemberDoesItsImmediatePartAtTheFirstFrameAndTheRestAfterItsDelay) {
    const Color white{1, 1, 1, 1}, clear{1, 1, 1, 0}, redClear{1, 0, 0, 0};
    // At 60 frames a second the 0.5 s delay is 30 frames, so the first state is checked at the cue
    // and again 29 frames later. StartScaleChange adds to the scale: (1 + 1, 1 + 0.5) = (2, 1.5).
    // StartColliderOff_On ends with "111" although B's collider was off at load, so it enables its
    // objects and does not restore what they had.
    ExpectDelayedRows(Cue::FirstFrame, {
        {R"({"type": "StartBGM", "bgmNumber": 1, "delayTime": 0.5})", {}, {.sounds = {"bgm/1"}}},
        {R"({"type": "StartColliderOff", "colliderOffObjects": ["../A", "../B"], "delayTime": 0.5})",
         {}, {.colliders = "001"}},
        // Disables, as StartColliderOff does.
        {R"({"type": "StartColliderOn", "colliderOnObjects": ["../A", "../B"], "delayTime": 0.5})",
         {}, {.colliders = "001"}},
        {R"({"type": "StartColliderOff_On", "colliderObjects": ["../A", "../B"], "delayTime": 0.5})",
         {.colliders = "001"}, {.colliders = "111"}},
        {R"({"type": "StartColliderOn_Off", "colliderObjects": ["../A", "../B"], "delayTime": 0.5})",
         {.colliders = "111"}, {.colliders = "001"}},
        // Hidden first, then shown: C, in both lists, ends shown.
        {R"({"type": "StartObjectOnOff", "onObjects": ["../D", "../C"], "offObjects": ["../C", "../B"],
             "delayTime": 0.5})", {}, {.shown = "10111"}},
        {R"({"type": "StartObjectChange", "changeObject": "../D", "sfxNumber": 2, "delayTime": 0.5})",
         {}, {.shown = "11110", .sounds = {"sfx/2"}}},
        {R"({"type": "StartObjectChange", "changeObject": "../D", "sfxNumber": 0, "delayTime": 0.5})",
         {}, {.shown = "11110"}},
        {R"({"type": "StartMove", "colliderOff": true, "moveObject": "../A", "moveX": 100, "moveY": -50,
             "moveTime": 0.25, "delayTime": 0.5})", {.colliders = "001"}, {.position = {-500, 450}}},
        {R"({"type": "StartRotate", "colliderOff": true, "rotateObject": "../A", "rotateZ": 90, "rotateTime": 0.25,
             "delayTime": 0.5})", {.colliders = "001"}, {.angle = 90}},
        {R"({"type": "StartScaleChange", "colliderOff": true, "schaleChangeObject": "../A", "changeX": 1,
             "changeY": 0.5, "changeTime": 0.25, "delayTime": 0.5})", {.colliders = "001"}, {.scale = {2, 1.5f}}},
        // Sound 0 is a sound here like any other.
        {R"({"type": "StartSFX", "colliderOff": true, "colliderOffObject": "../A", "sfxNumber": 0, "delayTime": 0.5})",
         {.colliders = "001"}, {.sounds = {"sfx/0"}}},
        // The fades: linear ones write white, smooth-step ones keep the colour; the note names the choice.
        {R"({"type": "StartObjectFadeInOut", "colliderOff": true, "fadeObject": "../A", "fadeTime": 0.25,
             "sfxNumber": 2, "delayTime": 0.5})",
         {.colliders = "001"}, {.tint = white, .sounds = {"sfx/2"}, .notes = {"fadeIn"}}},
        {R"({"type": "StartObjectFadeInOut", "fadeOut": true, "fadeObject": "../A", "fadeTime": 0.25,
             "delayTime": 0.5})", {}, {.tint = clear, .notes = {"fadeOut"}}},
        {R"({"type": "StartObjectFadeInOut", "fadeOut": true, "smoothStep": true, "colliderOff": true,
             "fadeObject": "../A", "fadeTime": 0.25, "delayTime": 0.5})",
         {.colliders = "001"}, {.tint = redClear, .notes = {"fadeOut , smoothStep"}}},
        {R"({"type": "StartObjectFadeInOut", "smoothStep": true, "fadeObject": "../A", "fadeTime": 0.25,
             "delayTime": 0.5})", {}, {.tint = {1, 0, 0, 1}, .notes = {"fadeIn , smoothStep"}}},
    });
}

TEST(StartTriggered, StartShakeShakesOnceForItsTimeOrWithLoopBackToBackUntilHidden) {
    struct Row {
        bool loop;
        bool shakingAfterTwoSeconds;
    };
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        SCOPED_TRACE(row.loop ? "loop" : "once");
        Stage stage(std::string(R"({"type": "StartShake", "loop": )") + (row.loop ? "true" : "false") +
                    R"(, "shakeObject": "../A", "shakeX": 10, "shakeY": 10, "shakeCycle": 0.1, "shakeTime": 0.5})");
        GameObject& a = stage.Obj("A");
        const Vec3 home = a.LocalPosition();
        bool moved = false;
        // Thirty frames are the 0.5 s of one shake. The position is read before each Step, so the
        // first reading is still the resting place, and one frame away from it is enough.
        for (int i = 0; i < 30; ++i, stage.game.Step()) moved = moved || !(a.LocalPosition() == home);
        EXPECT_TRUE(moved);
        // By now a single shake is long over, while a looping one has been through several rounds.
        stage.game.Advance(2.0);
        bool movedLater = false;
        // Looks at 12 frames, two cycles of 0.1 s, because a shaking object may happen to pass
        // through its resting place on any one of them. Without loop, A has to be back at home on
        // all of them.
        for (int i = 0; i < 12; ++i, stage.game.Step()) movedLater = movedLater || !(a.LocalPosition() == home);
        EXPECT_EQ(movedLater, row.shakingAfterTwoSeconds);
        EXPECT_EQ(stage.Behaviour().RunningRoutines("Loop"), row.loop ? 1 : 0);
        stage.Actor().Hide();
        // Hiding the actor has to end the loop, which would otherwise go on without limit.
        EXPECT_EQ(stage.Behaviour().RunningRoutines(), 0);
    }
}

TEST(StartTriggered, PlacementBouncesRaiseAtOnceReboundOnceAndLandWhereTheyStartedWithTheColliderBackLast) {
    struct Row {
        const char* behaviour;
        const char* target;
        // Heights above the resting place: where the fall begins, and the top of the one rebound.
        float drop, rebound;
        int landingFrame;  // the frame the collider comes back; the first frame is 1
    };
    // The landing frame is the total time in frames plus one, as the first frame counts as 1.
    // PlacementBounce takes 0.6 s, or 36 frames, so 37. The custom one falls for 0.25 s, then
    // rises and comes down for 0.15 s each: 0.55 s, or 33 frames, so 34. It has no object setting
    // and moves the actor that carries it.
    const Row rows[] = {
        // The default fall of 0.3 s and a rebound a quarter as high: 0.6 s in all.
        {R"({"type": "PlacementBounce", "colliderOff": true, "bounceObject": "../A", "bounceY": 100})", "A", 100, 25,
         37},
        {R"({"type": "PlacementBounceCustom", "colliderOff": true, "bounceY1": 80, "bounceY2": 20,
             "bounceTime1": 0.25, "bounceTime2": 0.15})", "Actor", 80, 20, 34},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage(row.behaviour);
        GameObject& target = stage.Obj(row.target);
        const Vec3 place = target.LocalPosition();
        stage.game.Step();
        EXPECT_NEAR(target.LocalPosition().y, place.y + row.drop, 0.1f);  // the fall has barely begun
        // The lowest point starts at the top of the fall and the rebound's peak at the resting
        // place, so each can only move towards the value checked at the end.
        float lowest = target.LocalPosition().y, highestAfterFall = place.y;
        // Frame 1 ran above, and the loop stops one short of the landing frame, so the collider
        // must stay off through every frame checked here.
        for (int frame = 2; frame < row.landingFrame; ++frame) {
            stage.game.Step();
            EXPECT_FALSE(target.ColliderEnabled()) << "frame " << frame;
            lowest = std::min(lowest, target.LocalPosition().y);
            // Heights count towards the rebound only once the target has touched its resting
            // place; otherwise the fall from 100 would be taken for the peak instead of 25.
            if (lowest <= place.y + 1e-3f) highestAfterFall = std::max(highestAfterFall, target.LocalPosition().y);
        }
        // This is the landing frame, and the collider has to return in it, neither earlier nor
        // later.
        stage.game.Step();
        EXPECT_TRUE(target.ColliderEnabled());
        // Also shows that the target never sank below its resting place in the frames before
        // landing.
        EXPECT_NEAR(lowest, place.y, 1e-3);
        EXPECT_NEAR(highestAfterFall, place.y + row.rebound, 1e-3);
        EXPECT_NEAR(target.LocalPosition().y, place.y, 1e-3);
        EXPECT_EQ(target.LocalPosition().x, place.x);
    }
}
