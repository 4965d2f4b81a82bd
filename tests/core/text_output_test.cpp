/*
 * Drives the controller's message line, item name and middle text through prints and simulated
 * time. Each test builds its own fixture, prints through the GameManager, advances the game and
 * reads the label back. The checks sit just before and just after the moment a text is due to
 * change.
 */
#include <gtest/gtest.h>

#include "controller_fixture.h"

namespace {
const std::string& Line(ControllerFixture& f) { return f.gm().text->text; }
}  // namespace

TEST(TextOutput, ALaterPrintReplacesTheTextAndThePendingClear) {
    ControllerFixture f;
    GameManager& gm = f.gm();
    gm.TextPrint("The oven is empty.", 3);
    f.game.Advance(1);
    gm.TextPrint("Nothing happens.", 5);
    EXPECT_EQ(Line(f), "Nothing happens.");
    f.game.Advance(2.5);  // past the moment the first print's clear was due
    EXPECT_EQ(Line(f), "Nothing happens.");
    // 4.9 s after the second print, just short of its five.
    f.game.Advance(2.4);
    EXPECT_EQ(Line(f), "Nothing happens.");
    f.game.Advance(0.2);  // five seconds after the latest print
    EXPECT_EQ(Line(f), "");

    // A shorter later print clears earlier than the first asked for.
    gm.TextPrint("first", 3);
    f.game.Advance(2);
    gm.TextPrint("second", 1);
    f.game.Advance(1);
    EXPECT_EQ(Line(f), "");

    gm.TextPrint("at once", 0);
    EXPECT_EQ(Line(f), "at once");
    // A delay of zero still leaves the text up until the next frame runs.
    f.game.Step();
    EXPECT_EQ(Line(f), "");
}

TEST(TextOutput, StoredLineBreaksBreakTheMessageLineButNotTheItemName) {
    ControllerFixture f;
    GameManager& gm = f.gm();
    const std::string& stored = gm.textArr[gm.languageNumber].text[2];
    ASSERT_EQ(stored, "Engraved on the base:\\nAsk the spirits.");
    gm.TextPrint(stored, 3);
    EXPECT_EQ(Line(f), "Engraved on the base:\nAsk the spirits.");
    gm.ItemTextPrint(stored);
    EXPECT_EQ(gm.itemText->text, stored);
    gm.ItemTextPrint(std::nullopt);
    EXPECT_EQ(gm.itemText->text, "");

    EXPECT_EQ(GameManager::LineBreaks("a\\n\\nb\\"), "a\n\nb\\");
    // A backslash does not escape another: the first stays, and the second joins the n to make the
    // break.
    EXPECT_EQ(GameManager::LineBreaks("\\\\n"), "\\\n");
    gm.languageNumber = 1;
    // Looked up anew, because stored still refers to the earlier language's text.
    gm.TextPrint(gm.textArr[gm.languageNumber].text[2], 3);
    EXPECT_EQ(Line(f), "받침에 새겨진 글:\n영혼에게 물어라.");
}

TEST(TextOutput, TheMiddleTextFadesInHoldsAndFadesOutOnTheControllerAndKeepsItsText) {
    ControllerFixture f;
    GameManager& gm = f.gm();
    TextLabel& middle = *gm.middleText;
    f.host->StartRoutine(gm.MiddleTextPrint("Christmas Eve.\\nThe stove is cold.", 0.5f, 1, 0.5f));
    EXPECT_EQ(middle.text, "Christmas Eve.\nThe stove is cold.");
    // Starting the routine already takes one fade step: 1/60 s of a 0.5 s fade is 1/30.
    EXPECT_NEAR(middle.color.a, 1.0f / 30, 1e-4);
    f.game.Advance(0.75);
    EXPECT_EQ(middle.color, (Color{1, 1, 1, middle.color.a}));
    EXPECT_GE(middle.color.a, 1.0f);
    f.game.Advance(0.8);  // 1.55 s: fading out
    // About 0.05 s into the 0.5 s fade-out, so alpha is near 0.9.
    EXPECT_LT(middle.color.a, 1.0f);
    EXPECT_GT(middle.color.a, 0.8f);
    f.game.Advance(0.6);
    EXPECT_LE(middle.color.a, 0.0f);
    EXPECT_EQ(middle.text, "Christmas Eve.\nThe stove is cold.");
    EXPECT_EQ(gm.RunningRoutines(), 0);
}
