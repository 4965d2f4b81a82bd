// The locked door's handle on the behaviours' stage: the actor is the handle and A its knob.
#include <gtest/gtest.h>

#include "../behaviours/stage.h"

namespace {

// Splices the two numbers into the component's JSON so each test picks its sound and message; 0
// stands for none. The knob's path is relative to the actor.
std::string Handle(int sfx, int text) {
    return R"({"type": "LockDoorHandle", "nowPosition": "", "itemString": "Key", "doorknob": "../A", "sfxNumber": )" +
           std::to_string(sfx) + R"(, "textNumber": )" + std::to_string(text) + "}";
}

TEST(LockDoorHandle, ARattleTakesSixTenthsAndLeavesTheKnobWhereItWas) {
    Stage stage(Handle(11, 2));
    stage.game.Step();
    stage.gm().inventory.inventorySelectString = "Axe";  // another item rattles it like none
    stage.ClickActor();
    stage.game.Advance(0.25);
    EXPECT_FALSE(stage.Actor().ColliderEnabled());
    // Euler angles read from 0 to 360, so a turn the negative way shows as just under 360; the
    // full 40° would read 320.
    const float turned = stage.Obj("A").LocalEuler().z;
    EXPECT_TRUE(turned > 320 && turned < 359) << turned << ": a quarter second into the 40° turn";
    stage.ClickActor();  // not taken during the rattle
    // 0.65 s in all, just past the 0.6 s rattle. Had the second click counted, another sound would
    // be listed below.
    stage.game.Advance(0.4);
    EXPECT_TRUE(stage.Actor().ColliderEnabled());
    StageState s = stage.Observe();
    // Folds the angle into the range around zero, so a rest at 359.9995 counts as -0.0005 and not
    // as a full turn away.
    EXPECT_NEAR(std::fmod(s.angle + 180, 360) - 180, 0, 1e-3) << s;
    EXPECT_EQ(s.sounds, std::vector<std::string>{"sfx/11"});
    EXPECT_EQ(stage.game.Object("/Main Camera/Texts/Message").Label().text, "Engraved on the base:\nAsk the spirits.");
}

TEST(LockDoorHandle, TheDoorsOwnKeyOrAnotherPositionLeavesItStill) {
    for (bool withKey : {true, false}) {
        Stage stage(Handle(11, 2));
        stage.game.Step();
        if (withKey) stage.gm().inventory.inventorySelectString = "Key";
        else stage.gm().nowPosition = "Clock";
        stage.ClickActor();
        stage.game.Advance(0.3);
        // A default StageState means no turn and no sound, so the whole observation is compared at
        // once.
        EXPECT_EQ(stage.Observe(), StageState{}) << (withKey ? "the key selected" : "another view");
        EXPECT_TRUE(stage.Actor().ColliderEnabled());
    }
}

TEST(LockDoorHandle, WithoutSoundAndTextTheRattleIsSilent) {
    Stage stage(Handle(0, 0));
    stage.game.Step();
    stage.ClickActor();
    stage.game.Advance(0.7);
    EXPECT_EQ(stage.Observe().sounds, std::vector<std::string>{});
    EXPECT_EQ(stage.game.Object("/Main Camera/Texts/Message").Label().text, "");
}

}  // namespace
