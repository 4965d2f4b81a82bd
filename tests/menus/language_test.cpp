#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

// The first start, on the language screen.
struct FirstRun : MenuGame {
    FirstRun() { game.Step(2); }
    bool LeftTheScreen() {
        game.Step(3);
        return Exists("save0");
    }
};

}  // namespace

TEST(LanguageScreen, ASecondClickWithinTheDoubleClickTimeConfirmsTheLanguage) {
    FirstRun g;
    g.game.Click("/Language/Korean");
    EXPECT_EQ(g.gm().languageNumber, 1);
    EXPECT_EQ(g.Obj("/Language/Ring").LocalPosition(), g.Obj("/Language/Korean").LocalPosition());
    EXPECT_TRUE(g.game.Played("sfx/11"));
    g.game.Advance(0.25);
    EXPECT_FALSE(g.LeftTheScreen());

    g.game.Click("/Language/Korean");  // 0.3 s after the first: within 0.4
    ASSERT_TRUE(g.LeftTheScreen());
    auto options = ParseOptionData(*g.game.storage().Read("save0"), nullptr);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->languageNumber, 1);
    EXPECT_EQ(g.Obj("/Main Camera/Options/LanguageMark").LocalPosition(), g.Obj("/Main Camera/Options/Lang1").LocalPosition());
    EXPECT_EQ(g.Camera().x, -3840);
    EXPECT_TRUE(g.game.Played("bgm/0"));
    EXPECT_TRUE(g.Obj("/Title/FadeCover").ActiveSelf());
}

TEST(LanguageScreen, ClicksFartherApartThanTheDoubleClickTimeAreEachAFirstClick) {
    FirstRun g;
    g.game.Click("/Language/Korean");
    g.game.Advance(0.5);
    g.game.Click("/Language/Korean");  // too late: a first click again
    EXPECT_FALSE(g.LeftTheScreen());
    g.game.Click("/Language/English");  // another button has a first click of its own
    EXPECT_FALSE(g.LeftTheScreen());
    EXPECT_EQ(g.gm().languageNumber, 0);
    g.game.Advance(0.5);
    g.game.Click("/Language/English");
    EXPECT_FALSE(g.LeftTheScreen());
    g.game.Click("/Language/English");  // the last one still counts: confirmed
    EXPECT_TRUE(g.LeftTheScreen());
    EXPECT_EQ(ParseOptionData(*g.game.storage().Read("save0"), nullptr)->languageNumber, 0);
}

// Hiding the button stops the routine that would forget the first click; it is forgotten anyway.
TEST(LanguageScreen, AFirstClickDoesNotOutliveTheButtonBeingHidden) {
    FirstRun g;
    g.game.Click("/Language/Korean");
    g.Obj("/Language").Hide();
    g.game.Advance(1);
    g.Obj("/Language").Show();
    g.game.Step();
    g.game.Click("/Language/Korean");
    EXPECT_FALSE(g.LeftTheScreen());
}

TEST(LanguageScreen, TheConfirmButtonLeavesWithTheLanguageChosenLast) {
    FirstRun g;
    g.game.Click("/Language/Korean");
    g.game.Advance(0.5);
    g.game.Click("/Language/OK");
    ASSERT_TRUE(g.LeftTheScreen());
    EXPECT_EQ(ParseOptionData(*g.game.storage().Read("save0"), nullptr)->languageNumber, 1);
    EXPECT_EQ(g.Obj("/Main Camera/Options/LanguageMark").LocalPosition(), g.Obj("/Main Camera/Options/Lang1").LocalPosition());
    EXPECT_EQ(g.Camera().x, -3840);
    EXPECT_TRUE(g.game.Played("bgm/0"));

    // The next start skips the language screen and speaks Korean.
    MenuGame next({.files = {{"save0", *g.game.storage().Read("save0")}}});
    next.game.Step(3);
    EXPECT_EQ(next.Camera().x, -3840);
    EXPECT_EQ(next.gm().languageNumber, 1);
}
