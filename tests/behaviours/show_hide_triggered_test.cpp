/*
 * Checks the behaviours that are set off by their object being shown or hidden. The show family
 * runs through ExpectDelayedRows with an actor that is hidden at load, so the behaviour gets its
 * cue after the first frame. The hide family has no delay, so its result is read straight after
 * Hide, with no frame in between, and then once more after a second hide.
 */
#include <gtest/gtest.h>

#include "behaviours/show_hide_triggered.h"
#include "stage.h"

TEST(ShowTriggered, EachMemberDoesItsImmediatePartAtTheShowAndTheRestAfterItsDelay) {
    // The tint A is loaded with. The row without a fade flag expects it unchanged, while the fades
    // end in white or at alpha 0, so the final tint tells which one ran.
    const Color red{1, 0, 0, 1};
    ExpectDelayedRows(Cue::Show, {
        {R"({"type": "OnEnableColliderOff", "colliderObject": "../A", "delayTime": 0.5})", {}, {.colliders = "001"}},
        {R"({"type": "OnEnableColliderOff_On", "colliderObject": "../A", "delayTime": 0.5})",
         {.colliders = "001"}, {}},
        {R"({"type": "OnEnableColliderOn", "colliderObject": "../B", "delayTime": 0.5})", {}, {.colliders = "111"}},
        // Shown first, then hidden: C, in both lists, ends hidden.
        {R"({"type": "OnEnableObjectOnOff", "onObjects": ["../D", "../C"], "offObjects": ["../C", "../B"],
             "delayTime": 0.5})", {}, {.shown = "10011"}},
        // The first flag set picks the fade.
        {R"({"type": "OnEnableObjectFadeInOut", "fadeIn": true, "fadeOut": true, "fadeObject": "../A",
             "fadeTime": 0.25, "delayTime": 0.5})", {}, {.tint = {1, 1, 1, 1}}},
        {R"({"type": "OnEnableObjectFadeInOut", "fadeOut": true, "fadeOut_SmoothStep": true, "fadeObject": "../A",
             "fadeTime": 0.25, "delayTime": 0.5})", {}, {.tint = {1, 1, 1, 0}}},
        {R"({"type": "OnEnableObjectFadeInOut", "fadeOut_SmoothStep": true, "fadeObject": "../A", "fadeTime": 0.25,
             "delayTime": 0.5})", {}, {.tint = {1, 0, 0, 0}}},
        {R"({"type": "OnEnableObjectFadeInOut", "fadeObject": "../A", "fadeTime": 0.25, "delayTime": 0.5})", {},
         {.tint = red}},
    });
}

TEST(HideTriggered, EachMemberActsAtOnceEveryTimeItsObjectIsHidden) {
    struct Row {
        const char* behaviour;
        // For the first row "10010" reads: A shown, B and C hidden, D shown, and the actor itself
        // hidden.
        StageState afterHide;  // the actor hidden
    };
    const Row rows[] = {
        // Shown first, then hidden: C, in both lists, ends hidden.
        {R"({"type": "OnDisableActiveOnOff", "onObjects": ["../D", "../C"], "offObjects": ["../C", "../B"]})",
         {.shown = "10010"}},
        {R"({"type": "OnDisableColliderOn", "colliderObject": "../B"})", {.shown = "11100", .colliders = "111"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage(row.behaviour);
        stage.game.Step();
        // While the actor stays shown the behaviour must leave the stage as loaded.
        EXPECT_EQ(stage.Observe(), StageState{});
        stage.Actor().Hide();
        EXPECT_EQ(stage.Observe(), row.afterHide);
        // Undone by hand, shown and hidden again: it acts again.
        stage.Obj("B").Show();
        stage.Obj("C").Show();
        stage.Obj("D").Hide();
        // Needed for the OnDisableColliderOn row, whose first hide switched B's collider on; left
        // on, it would hide a second hide that did nothing.
        stage.Obj("B").SetColliderEnabled(false);
        stage.Actor().Show();
        stage.game.Step();
        // Being shown again must not set the behaviour off; this also proves that the undoing
        // above was complete before the second hide.
        EXPECT_EQ(stage.Observe(), StageState{});
        stage.Actor().Hide();
        EXPECT_EQ(stage.Observe(), row.afterHide);
    }
}
