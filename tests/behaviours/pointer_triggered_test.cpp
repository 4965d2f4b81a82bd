/*
 * Clicks an actor on a loaded stage and compares the scene with the state each click behaviour
 * should leave behind. Most of the delayed behaviours go through ExpectDelayedRows, which checks
 * one state from the click until just before the delay ends and another once the motion has
 * settled. The other tests build a Stage by hand, and there Step has to come before ClickActor,
 * because no frame has run when a Stage is made. Expected sounds count from the loading of the
 * stage, so a later click's list repeats the earlier clips.
 */
#include <gtest/gtest.h>

#include "behaviours/pointer_triggered.h"
#include "stage.h"

TEST(PointerTriggered, EachClickMemberDoesItsImmediatePartAtTheClickAndTheRestAfterItsDelay) {
    // A state names only the fields that differ from the stage as loaded. The first row's second
    // state leaves out colliders, so A's collider must be back on by then, and its position is the
    // load place plus the move: (-600 + 100, 500 - 50) = (-500, 450). Sound number 0 is silent for
    // OnClickRotate and OnClickObjectOnOff but plays sfx/0 for OnClickSFX.
    ExpectDelayedRows(Cue::Click, {
        {R"({"type": "OnClickMove", "colliderOff": true, "moveObject": "../A", "moveX": 100, "moveY": -50,
             "moveTime": 0.25, "delayTime": 0.5})", {.colliders = "001"}, {.position = {-500, 450}}},
        {R"({"type": "OnClickRotate", "colliderOff": true, "rotateObject": "../A", "rotateZ": 90, "rotateTime": 0.25,
             "delayTime": 0.5, "sfxNumber": 2})", {.colliders = "001"}, {.angle = 90, .sounds = {"sfx/2"}}},
        {R"({"type": "OnClickRotate", "rotateObject": "../A", "rotateZ": 90, "rotateTime": 0.25, "delayTime": 0.5,
             "sfxNumber": 0})", {}, {.angle = 90}},
        // Each pair of lists applies in order, so an object in both ends as the second list says:
        // C shown then hidden, A's collider on then off, A opaque then transparent (collider untouched).
        {R"({"type": "OnClickObjectOnOff", "activeOnObjects": ["../D", "../C"], "activeOffObjects": ["../C"],
             "colliderOnObjects": ["../B", "../A"], "colliderOffObjects": ["../A"],
             "transparencyOnObjects": ["../A"], "transparencyOffObjects": ["../A"], "sfxNumber": 0,
             "delayTime": 0.5})", {}, {.shown = "11011", .colliders = "011", .tint = {1, 1, 1, 0}}},
        {R"({"type": "OnClickObjectOnOff", "transparencyOnObjects": ["../A"], "sfxNumber": 2, "delayTime": 0.5})",
         {}, {.tint = {1, 1, 1, 1}, .sounds = {"sfx/2"}}},
        {R"({"type": "OnClickSFX", "colliderOff": true, "colliderOffObject": "../A", "sfxNumber": 0,
             "delayTime": 0.5})", {.colliders = "001"}, {.sounds = {"sfx/0"}}},
    });
}

TEST(PointerTriggered, ReturnTripStartsTheWayTheSceneSaysAndAlternatesWithItsTwoSounds) {
    // With returnMove true at load the first click goes backwards, to (-600 - 100, 500 - 40) =
    // (-700, 460), with SoundNumber2. The next goes forward to the start with SoundNumber1.
    Stage stage(R"({"type": "OnClickMove_ReturnTrip", "returnMove": true, "moveObject": "../A", "moveX": 100,
                    "moveY": 40, "moveTime": 0.25, "SoundNumber1": 11, "SoundNumber2": 2, "delayTime": 0.5})");
    auto& trip = stage.Behaviour<OnClickMove_ReturnTrip>();
    stage.game.Step();
    struct Leg {
        Vec2 end;
        std::vector<std::string> sounds;  // heard at the click, before the move starts
        // The flag flips in the click itself, so it already tells the direction of the next trip
        // while this one still waits.
        bool returnMoveAfter;
    };
    const Leg legs[] = {
        {{-700, 460}, {"sfx/2"}, false},
        {{-600, 500}, {"sfx/2", "sfx/11"}, true},
        {{-700, 460}, {"sfx/2", "sfx/11", "sfx/2"}, false},
    };
    for (const Leg& leg : legs) {
        // Taken before the click, so that a move starting too early shows as a changed x.
        const StageState start = stage.Observe();
        stage.ClickActor();
        EXPECT_EQ(stage.Observe().sounds, leg.sounds);
        EXPECT_EQ(stage.Observe().position.x, start.position.x);  // the move waits for the delay
        EXPECT_EQ(trip.returnMove, leg.returnMoveAfter);
        // One second covers the 0.5 s delay and the 0.25 s move, so the next click finds A at
        // rest.
        stage.game.Advance(1.0);
        EXPECT_NEAR(stage.Observe().position.x, leg.end.x, 1e-3);
        EXPECT_NEAR(stage.Observe().position.y, leg.end.y, 1e-3);
    }
}

TEST(PointerTriggered, RotateKeyTurnsAtOnceAndTakesTheCollidersClickAwayForGood) {
    Stage stage(R"({"type": "OnClickRotate_Key", "rotateObject": "../A", "rotateZ": 90, "rotateTime": 0.25,
                    "sfxNumber": 2})");
    stage.game.Step();
    stage.ClickActor();
    StageState s = stage.Observe();
    EXPECT_EQ(s.colliders, "001");
    EXPECT_GT(s.angle, 0);  // the first step ran in the click
    EXPECT_EQ(s.sounds, std::vector<std::string>{"sfx/2"});
    stage.game.Advance(1.0);
    // The turn is long over, yet A's collider stays off, where OnClickRotate with colliderOff
    // gives it back.
    EXPECT_EQ(stage.Observe(), (StageState{.colliders = "001", .angle = 90, .sounds = {"sfx/2"}}));
}

TEST(PointerTriggered, TextPrintShowsTheNumberedMessageOfTheCurrentLanguageForItsTime) {
    Stage stage(R"({"type": "OnClickTextPrint", "textNumber": 2, "textTime": 0.5})");
    TextLabel& line = stage.game.Object("/Main Camera/Texts/Message").Label();
    stage.game.Step();
    stage.ClickActor();
    EXPECT_EQ(line.text, "Engraved on the base:\nAsk the spirits.");
    // Exactly textTime, by the end of which the label must be empty again.
    stage.game.Advance(0.5);
    EXPECT_EQ(line.text, "");
    // Changed between two clicks on the same stage, so the language must be looked up at the click
    // and not kept from the first frame.
    stage.gm().languageNumber = 1;
    stage.ClickActor();
    EXPECT_EQ(line.text, "받침에 새겨진 글:\n영혼에게 물어라.");
}

TEST(PointerTriggered, ThoughtBubbleShowsUnlessTheClickCarriesItsItem) {
    struct Row {
        bool self;
        std::optional<std::string> selected;
        const char* expectShown;  // of WallBubble, WallBubbleImage, SelfBubble, Flame, /Stage/D
    };
    const Row rows[] = {
        {false, std::nullopt, "11000"},  // no selection differs from every key
        {false, "Rope", "11000"},
        {false, "Axe", "00000"},         // the item this object wants: another component handles it
        {true, std::nullopt, "00110"},   // the player's own bubble with picture 1
        {true, "Axe", "00000"},
    };
    // Each row loads its own stage, since a bubble left showing by one row would spoil the digits
    // of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.self ? "self, " : "") + row.selected.value_or("nothing"));
        // The third bubble entry is never used.
        Stage stage(std::string(R"({"type": "ThoughtSpeechBubble", "self": )") + (row.self ? "true" : "false") +
                    R"(, "itemString": "Axe", "selfBubbleImageNumber": 1, "Bubbles": [
                        "/Main Camera/Bubbles/WallBubble", "/Main Camera/Bubbles/WallBubbleImage", "../D"]})");
        stage.game.Step();
        stage.gm().inventory.inventorySelectString = row.selected;
        stage.ClickActor();
        // One digit per path, in the order given at expectShown. D is hidden at load, so a 1 in
        // the last place would mean the third entry had been shown.
        std::string shown;
        for (const char* path : {"/Main Camera/Bubbles/WallBubble", "/Main Camera/Bubbles/WallBubbleImage",
                                 "/Main Camera/Bubbles/SelfBubble", "/Main Camera/Bubbles/Flame", "/Stage/D"})
            shown += stage.game.Object(path).ActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, row.expectShown);
    }
}
