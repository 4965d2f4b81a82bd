#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/shipped_game.h"
#include "core/game_manager.h"
#include "menu_fixture.h"
#include "menus/language.h"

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

// ---- the system's language on the first start ------------------------------------------------------

TEST(SystemLanguage, MatchesTheFirstPreferredLanguageTheGameHas) {
    const SceneList<std::string> codes{"en", "ko", "de", "fr", "es"};
    struct Case {
        std::vector<std::string> preferred;
        int language;
    };
    const Case cases[] = {
        {{}, -1},
        {{"ko"}, 1},
        {{"de-AT"}, 2},  // a region does not matter
        {{"FR_ca"}, 3},
        {{"pt", "ja", "es"}, 4},  // the first the game has
        {{"pt"}, -1},
        {{"", "e", "english"}, -1},
    };
    for (const Case& c : cases) {
        std::string list;
        for (const auto& p : c.preferred) list += p + " ";
        EXPECT_EQ(SystemLanguage::Match(c.preferred, codes), c.language) << list;
    }
}

// The shipped first start on a German system: the screen rings German, the player confirms it as
// before, and the options keep it; a later start keeps the player's choice whatever the system says.
TEST(SystemLanguage, TheFirstStartRingsTheSystemsLanguageAndThePlayerStillConfirms) {
    ShippedGame::Files saved;
    {
        ShippedGame first;
        first.game.screen().preferredLanguages = {"de"};
        first.game.Step();
        EXPECT_EQ(first.gm().languageNumber, 2);
        EXPECT_EQ(first.game.Object("/Screens/Language/Marker").LocalPosition(),
                  first.game.Object("/Screens/Language/German").LocalPosition());
        first.game.Advance(1);
        EXPECT_EQ(first.game.Object("/Main Camera").LocalPosition().x, -7680) << "still on the language screen";
        first.game.Click("/Screens/Language/OK");
        first.game.Advance(1);
        EXPECT_EQ(first.game.Object("/Main Camera").LocalPosition().x, -3840) << "on the title";
        EXPECT_EQ(first.Faults(), std::vector<std::string>{});
        saved = first.SavedFiles();
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].second.find("\"languageNumber\":2"), std::string::npos) << saved[0].second;

    ShippedGame next({.files = {{"save0", R"({"languageNumber":1,"resolutionPosX":0,"masterVolume":0,"bgmVolume":0,"effectVolume":0})"}}});
    next.game.screen().preferredLanguages = {"de"};
    next.game.Step();
    EXPECT_EQ(next.gm().languageNumber, 1) << "the player's Korean, not the system's German";
}
