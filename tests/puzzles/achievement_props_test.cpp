// The achievement props on the behaviours' stage (tests/behaviours/stage.h).
#include <gtest/gtest.h>

#include <string>

#include "../behaviours/stage.h"
#include "puzzles/achievement_props.h"
#include "sounds.h"

namespace {

// Matches whole lines, so a note with extra text counts as zero, and one recorded twice gives 2;
// comparing with 1 therefore catches both a missing note and a repeated one.
int Notes(Stage& stage, const std::string& note) {
    int n = 0;
    for (const std::string& line : stage.Observe().notes) n += line == note;
    return n;
}

TEST(BloodMoon, TheEleventhClickTintsAndTheTwentiethCompletesOnce) {
    // The expected values lie on a straight line from white to (202, 16, 0)/255, with (click - 10)
    // / 10 of the way covered: click 11 is at 0.1, so red is 1 - 0.1 * (1 - 202/255) = 0.9792, and
    // click 20 is at the end.
    EXPECT_NEAR(BloodMoon::Tint(11).r, 0.97921569f, 1e-6f);
    EXPECT_NEAR(BloodMoon::Tint(11).g, 0.90627451f, 1e-6f);
    EXPECT_NEAR(BloodMoon::Tint(11).b, 0.9f, 1e-6f);
    EXPECT_NEAR(BloodMoon::Tint(20).r, 202 / 255.0f, 1e-6f);
    EXPECT_NEAR(BloodMoon::Tint(20).g, 16 / 255.0f, 1e-6f);
    EXPECT_NEAR(BloodMoon::Tint(20).b, 0, 1e-6f);

    // The actor is the moon; A the globe's moon, D the blood moon.
    Stage stage(R"({"type": "BloodMoon", "schale": 0.06, "schaleTime": 0.1, "snowGlobeMoon": "../A", "bloodMoon": "../D"})");
    stage.game.Step();
    stage.Actor().AddSprite();
    EverySoundPlays();
    // Each round sends two clicks but may count one. If the second counted too, these ten rounds
    // would already make twenty clicks and finish the moon before the tint is checked. The 0.25 s
    // lets the pulse end before the next round.
    for (int click = 1; click <= 10; ++click) {
        stage.ClickActor();
        stage.ClickActor();  // during the pulse: not taken
        stage.game.Advance(0.25);
    }
    EXPECT_EQ(stage.Obj("A").Tint(), (Color{1, 0, 0, 1})) << "ten clicks only pulse it";
    for (int click = 11; click <= 19; ++click) {
        stage.ClickActor();
        stage.game.Advance(0.25);
    }
    // Nineteen counted clicks are 0.9 of the way, which leaves blue at 0.1.
    EXPECT_NEAR(stage.Obj("A").Tint().b, 1 - 0.9f, 1e-5f);
    EXPECT_FALSE(stage.Obj("D").ActiveSelf());
    EXPECT_NEAR(stage.Actor().LocalScale().x, 1, 1e-4f) << "back to full size after each pulse";
    stage.ClickActor();
    stage.game.Advance(0.25);
    EXPECT_TRUE(stage.Obj("D").ActiveSelf());
    EXPECT_FALSE(stage.Actor().ActiveSelf());
    EXPECT_EQ(Notes(stage, "Blood Moon"), 1);
    // 10 + 9 + 1 counted clicks: the ten made during a pulse are silent as well.
    EXPECT_EQ(stage.Observe().sounds.size(), 20u);
}

TEST(SnowGlobeMoon, LetsTheRabbitOutOnceAndOnlyUnderTheBloodMoon) {
    // The actor is the globe's moon; D the blood moon, C the rabbit.
    Stage stage(R"({"type": "SnowGlobeMoon", "bloodMoon": "../D", "rabbit": "../C", "moveTime": 0.7})");
    stage.game.Step();
    // Hidden first, so that its being active later can only come from the click under the blood
    // moon.
    stage.Obj("C").Hide();
    stage.ClickActor();
    // Longer than moveTime, so a rabbit let out late would show here too.
    stage.game.Advance(0.8);
    EXPECT_FALSE(stage.Obj("C").ActiveSelf());
    stage.Obj("D").Show();
    stage.ClickActor();
    stage.game.Advance(0.1);
    EXPECT_TRUE(stage.Obj("C").ActiveSelf());
    EXPECT_FALSE(stage.Obj("C").ColliderEnabled()) << "not while it runs";
    // 0.8 s since the click in all, past the 0.7 s run.
    stage.game.Advance(0.7);
    EXPECT_NEAR(stage.Obj("C").LocalPosition().x, 0 - 94, 1e-3f);
    EXPECT_TRUE(stage.Obj("C").ColliderEnabled());
    // With its collider off the globe's moon takes no further click, which keeps the release to
    // one time.
    EXPECT_FALSE(stage.Actor().ColliderEnabled()) << "for good";
}

TEST(Rabbit, RunsBack94AndGivesWayToTheWindowRabbit) {
    Stage stage(R"({"type": "Rabbit", "moveTime": 0.7, "windowRabbit": "../D"})");
    stage.game.Step();
    const float x = stage.Actor().LocalPosition().x;
    stage.ClickActor();
    // Read just before the run ends, since the rabbit is hidden afterwards. At an even speed the
    // last 0.01 s is worth 94 / 0.7 * 0.01, about 1.3 units, hence the tolerance of 2.
    stage.game.Advance(0.69);
    EXPECT_NEAR(stage.Actor().LocalPosition().x, x + 94, 2.0f);
    stage.game.Advance(0.1);
    EXPECT_FALSE(stage.Actor().ActiveSelf());
    EXPECT_TRUE(stage.Obj("D").ActiveSelf());
    EXPECT_EQ(Notes(stage, "Found Rabbit"), 1);
}

// B and D each fill two roles, B as a hand and the window's zoom, D as a covering hand and the
// next hand, so their final state reflects both.
const char* kBlindfold = R"({"type": "BlindfoldHand", "nowPosition": "Left Window", "hands": ["../A", "../B"],
    "handMoveY": 20, "handMoveTime": 0.6, "delayTime1": 0.8, "handsBlind": ["../C", "../D"],
    "targetX": [200, 90], "targetY": [-40, -60], "targetScale": [4, 14], "moveTime": [1.2, 0.35],
    "fadeInTime": 0.3, "windowZoom": "../B", "nextHand": "../D", "delayTime2": 2.5, "fadeOutTime": 1.5})";

TEST(BlindfoldHand, CoversTheEyesAndLeavesTheRoomOverview) {
    Stage stage(kBlindfold);
    stage.game.Step();
    EverySoundPlays();
    stage.gm().nowPosition = "Left Window";
    stage.ClickActor();
    // Past handMoveTime (0.6) but still inside delayTime1, so the hand has come to rest and is not
    // yet hidden.
    stage.game.Advance(0.7);
    EXPECT_NEAR(stage.Obj("A").LocalPosition().x, -600 - 44.5f, 1e-3f);
    EXPECT_FALSE(stage.game.Object("/Main Camera/Arrows/Bottom").ColliderEnabled()) << "arrows off throughout";
    // 2.55 s after the click; the first approach stage ends at 0.6 + 0.8 + 1.2 = 2.6.
    stage.game.Advance(1.85);  // near the end of the first stage of the approach
    EXPECT_FALSE(stage.Obj("A").ActiveSelf());
    const float x = stage.Obj("D").LocalPosition().x, mirrored = stage.Obj("C").LocalPosition().x;
    EXPECT_TRUE(x > 199 && x < 250) << x << ": the second hand nearly at the first target";
    EXPECT_NEAR(mirrored - 0, -(x - 300), 1e-2f) << "the first one mirrors it in x";
    // The second approach stage (0.35, rounded up), delayTime2 and fadeOutTime, with 0.2 s to
    // spare.
    stage.game.Advance(0.4 + 2.5 + 1.5 + 0.2);
    EXPECT_EQ(stage.gm().nowPosition, std::nullopt);
    EXPECT_TRUE(stage.game.Object("/Main Camera/Arrows/WallLeft").ColliderEnabled()) << "arrow mode Middle";
    EXPECT_FALSE(stage.Actor().ActiveSelf());
    EXPECT_TRUE(stage.Obj("B").ColliderEnabled()) << "the window's zoom clickable again";
    EXPECT_TRUE(stage.Obj("D").ActiveSelf()) << "the next hand (here also a covering hand) shown at the end";
    EXPECT_EQ(Notes(stage, "Who am I"), 1);
}

TEST(BlindfoldHand, ElsewhereAndAtTheClockBeforeMidnightNothingHappens) {
    Stage stage(kBlindfold);
    stage.game.Step();
    stage.ClickActor();  // the room overview is not "Left Window"
    stage.game.Advance(1);
    // Compares the whole observed state with an empty one, so a stray sound or note fails as well.
    EXPECT_EQ(stage.Observe(), StageState{});

    Stage clock(R"({"type": "WhatTimeIsItNow", "nowPosition": "Clock", "hand12": "../D"})");
    clock.game.Step();
    // The position already matches, so the hidden hand is the one thing holding the first click
    // back.
    clock.gm().nowPosition = "Clock";
    clock.ClickActor();
    EXPECT_EQ(Notes(clock, "What time is it now"), 0);
    clock.Obj("D").Show();
    clock.ClickActor();
    clock.ClickActor();
    // Unlike the props above, this one notes each successful click again.
    EXPECT_EQ(Notes(clock, "What time is it now"), 2);
}

}  // namespace
