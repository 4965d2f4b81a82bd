#include <gtest/gtest.h>

#include <cmath>

#include "menu_fixture.h"

using fixtures::Files;
using fixtures::IntroductionTimes;
using fixtures::MenuSetup;

namespace {

constexpr float kLanguageX = -7680, kTitleX = -3840, kRoomX = 0;

// Frames until `seconds` after `start` (a time in seconds since the game began).
void AdvanceTo(MenuGame& g, double start, double seconds) {
    const double left = start + seconds - Time::Now();
    if (left > 0) g.game.Advance(left);
}

}  // namespace

TEST(TitleFlow, StartsOnTheTitleMenuOnceTheOptionsExistElseOnTheLanguageScreen) {
    struct Case {
        bool save0, desktop;
        float cameraX;
        bool titleMusic;
        std::vector<std::pair<int, int>> resolutions;  // width, height of each screen-mode request
    };
    const Case cases[] = {
        // The first start: the language screen stays up, silent; the desktop build goes full screen.
        {false, true, kLanguageX, false, {{1920, 1080}}},
        {false, false, kLanguageX, false, {}},
        // Later starts: the title menu with its music; the screen mode is the saved one (1280 x 720),
        // and only on the desktop.
        {true, true, kTitleX, true, {{1280, 720}}},
        {true, false, kTitleX, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save0 ? "save0, " : "no save0, ") + (c.desktop ? "desktop" : "phone"));
        MenuSetup setup;
        setup.desktop = c.desktop;
        if (c.save0) setup.files = {{"save0", fixtures::KoreanOptions()}};
        MenuGame g(setup);
        g.game.Step(3);
        EXPECT_EQ(g.Camera().x, c.cameraX);
        EXPECT_EQ(g.game.Played("bgm/0"), c.titleMusic);
        EXPECT_EQ(g.Obj("/Title/FadeCover").ActiveSelf(), c.save0);
        std::vector<std::pair<int, int>> requested;
        for (auto& r : g.game.screen().resolutions) requested.emplace_back(r.width, r.height);
        EXPECT_EQ(requested, c.resolutions);
        if (!c.save0 && c.desktop) {
            EXPECT_TRUE(g.game.screen().resolutions[0].fullScreen);
        }
        EXPECT_FALSE(g.Obj("/Main Camera/Fade").ActiveSelf());  // the move behind a fade of 0 s is over
        EXPECT_EQ(g.ProbeClicks(), 0);
        g.ClickEmpty();
        EXPECT_EQ(g.ProbeClicks(), 1);  // nothing is left blocking the screen
    }
}

TEST(TitleFlow, ANewGamePlaysTheIntroductionBehindTheFadeAndSavesAtItsEnd) {
    MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}});
    g.game.Step(3);
    const float titleMusic = g.MusicDecibels();  // -4 on the volume scale
    g.game.audio().ClearHistory();
    g.game.Click("/Title/Play");
    const double start = Time::Now();
    EXPECT_TRUE(g.game.Played("sfx/11"));
    EXPECT_TRUE(g.Obj("/Main Camera/Fade").ActiveSelf());

    // The screen fade stands in front of the scene from the first step to the fifth: one look inside each.
    TextLabel& middle = g.Obj("/Main Camera/Texts/Middle").Label();
    for (double at : {0.1, IntroductionTimes::text + 0.1, IntroductionTimes::textOut + 0.1, IntroductionTimes::room + 0.1,
                      IntroductionTimes::fadeOut + 0.1, IntroductionTimes::saved - 0.1}) {
        AdvanceTo(g, start, at);
        EXPECT_EQ(g.game.engine().HitTestScreen({20, 20}), &g.Obj("/Main Camera/Fade")) << "at " << at << " s";
        if (at > IntroductionTimes::text && at < IntroductionTimes::room) {
            // Text 7 of the chosen language (Korean), with its line break, at the introduction's size;
            // the music is silent behind it.
            EXPECT_EQ(middle.text, "크리스마스 이브.\n난로는 차갑게 식었다.");
            EXPECT_EQ(middle.fontSize, 96);
            EXPECT_FLOAT_EQ(g.MusicDecibels(), -80);
            EXPECT_EQ(g.Camera().x, kTitleX);
        }
        if (at > IntroductionTimes::room) {
            EXPECT_EQ(g.Camera().x, kRoomX);
            EXPECT_EQ(middle.fontSize, 80);
            EXPECT_TRUE(g.game.Played("bgm/1"));
            EXPECT_TRUE(g.Obj("/GameHUD").ActiveSelf());
            EXPECT_FALSE(g.Obj("/Title/Snow").ActiveSelf());
            EXPECT_EQ(g.gm().screenArrow[2]->Tint().a, 1);  // mode Middle
            EXPECT_EQ(g.gm().screenArrow[1]->Tint().a, 0);
        }
        EXPECT_FALSE(g.Exists("save1")) << "at " << at << " s";
    }
    EXPECT_LT(middle.color.a, 0.05f);  // faded out, text kept
    AdvanceTo(g, start, IntroductionTimes::saved + 0.05);
    ASSERT_TRUE(g.Exists("save1"));
    auto saved = ParseGameData(*g.game.storage().Read("save1"), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->haveItem, std::vector<std::string>(10, ""));
    EXPECT_EQ(saved->cameraPositionY, 0);
    EXPECT_FLOAT_EQ(g.MusicDecibels(), titleMusic);  // the room's music at the player's volume
    EXPECT_FALSE(g.Obj("/Main Camera/Fade").ActiveSelf());
    g.ClickEmpty();
    EXPECT_EQ(g.ProbeClicks(), 1);
    EXPECT_TRUE(g.game.log().Diagnostics().empty()) << g.game.log().Diagnostics()[0];
}

namespace {

// To a thousandth, and never "-0".
std::string Num(float v) { return std::to_string(std::round(v * 1000) / 1000 + 0.0f); }

// What the introduction leaves behind, one "what: value" line each, so that a mismatch prints itself.
std::vector<std::string> AfterTheIntroduction(MenuGame& g) {
    const TextLabel& middle = g.Obj("/Main Camera/Texts/Middle").Label();
    const Vec3 at = g.Obj("/Main Camera/Texts/Middle").LocalPosition();
    std::vector<std::string> state = {
        "save1: " + g.game.storage().Read("save1").value_or("(none)"),
        "camera: " + Num(g.Camera().x) + " " + Num(g.Camera().y),
        "fade shown: " + std::to_string(g.Obj("/Main Camera/Fade").ActiveSelf()),
        "fade alpha: " + Num(g.Obj("/Main Camera/Fade").Tint().a),
        "middle text: " + middle.text,
        "middle alpha: " + Num(middle.color.a),
        "middle size: " + Num(middle.fontSize),
        "middle at: " + Num(at.x) + " " + Num(at.y),
        "music: " + Num(g.MusicDecibels()),
        "room music: " + std::to_string(g.game.Played("bgm/1")),
        "HUD: " + std::to_string(g.Obj("/GameHUD").ActiveSelf()),
        "snow: " + std::to_string(g.Obj("/Title/Snow").ActiveSelf()),
    };
    for (int i = 0; i < 6; ++i) state.push_back("arrow " + std::to_string(i) + ": " + Num(g.gm().screenArrow[i]->Tint().a));
    return state;
}

}  // namespace

// A click or Escape at any step of the introduction ends it at once, in the state and with the save
// that playing it out gives; the skipping click reaches nothing, and nothing of the introduction
// comes back later (the screen fade's delayed hide, a shake, the music's return).
TEST(TitleFlow, AClickOrEscapeSkipsTheIntroductionToTheStateItEndsIn) {
    std::vector<std::string> expected;
    {
        // One game at a time: the first audio manager of the process is the one that stays.
        MenuGame played({.files = {{"save0", fixtures::KoreanOptions()}}});
        played.game.Step(3);
        played.game.Click("/Title/Play");
        played.game.Advance(IntroductionTimes::saved + 0.1);
        expected = AfterTheIntroduction(played);
        ASSERT_TRUE(played.Exists("save1"));
    }

    for (bool escape : {false, true}) {
        for (double at : {0.1, IntroductionTimes::text + 0.1, IntroductionTimes::text + 0.93, IntroductionTimes::textOut + 0.1,
                          IntroductionTimes::room + 0.1, IntroductionTimes::fadeOut + 0.1}) {
            SCOPED_TRACE(std::string(escape ? "Escape" : "a click") + " at " + std::to_string(at) + " s");
            MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}});
            g.game.Step(3);
            g.game.Click("/Title/Play");
            const double start = Time::Now();
            AdvanceTo(g, start, at);
            ASSERT_FALSE(g.Exists("save1"));
            if (escape) g.game.Key(Key::Escape);
            else g.ClickEmpty();
            EXPECT_EQ(AfterTheIntroduction(g), expected);
            EXPECT_EQ(g.ProbeClicks(), 0) << "the skipping click is the introduction's";
            g.game.Advance(IntroductionTimes::saved);
            EXPECT_EQ(AfterTheIntroduction(g), expected) << "the introduction came back";
            g.ClickEmpty();
            EXPECT_EQ(g.ProbeClicks(), 1) << "nothing is left blocking the screen";
            EXPECT_TRUE(g.game.log().Diagnostics().empty()) << g.game.log().Diagnostics()[0];
        }
    }
}

TEST(TitleFlow, ContinueLoadsTheSaveAndAQuickStartNeverLoadsNorSaves) {
    struct Case {
        const char* what;
        bool fast, save1;
        double done;          // seconds from the click until the fade is gone
        bool loaded;          // the axe is back in slot 0 and "로드" was written
    };
    const Case cases[] = {
        {"continue", false, true, 2 + 3, true},
        {"quick start with a save", true, true, 0.3, false},
        {"quick start without one", true, false, 0.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files files{{"save0", fixtures::KoreanOptions()}};
        if (c.save1) files.emplace_back("save1", fixtures::ProgressWithAxe());
        MenuGame g({.files = files, .fast = c.fast});
        g.game.Step(3);
        g.game.log().Clear();
        g.game.Click("/Title/Play");
        const double start = Time::Now();
        AdvanceTo(g, start, c.done - 0.1);
        g.ClickEmpty();
        EXPECT_EQ(g.ProbeClicks(), 0);  // still behind the fade
        AdvanceTo(g, start, c.done + 0.05);

        EXPECT_EQ(g.Camera().x, kRoomX);
        EXPECT_TRUE(g.game.Played("bgm/1"));
        EXPECT_TRUE(g.Obj("/GameHUD").ActiveSelf());
        EXPECT_EQ(g.gm().screenArrow[3]->Tint().a, 1);  // mode Middle
        EXPECT_EQ(g.gm().inventory.haveItem[0] == std::optional<std::string>("Axe"), c.loaded);
        EXPECT_EQ(g.Obj("/GameHUD/Panel/Axe").ActiveSelf(), c.loaded);
        EXPECT_EQ(g.Obj("/Cabin/Candle").ActiveSelf(), !c.loaded);
        EXPECT_EQ(g.game.log().DebugLines(), c.loaded ? std::vector<std::string>{"로드"} : std::vector<std::string>{});
        EXPECT_TRUE(g.Obj("/Main Camera/Texts/Middle").Label().text.empty());  // never the introduction
        EXPECT_EQ(g.Exists("save1"), c.save1);  // nothing written
        if (c.save1) {
            EXPECT_EQ(*g.game.storage().Read("save1"), fixtures::ProgressWithAxe());
        }
        g.ClickEmpty();
        EXPECT_EQ(g.ProbeClicks(), 1);
    }
}

// The continue button finds "save1" at the click but cannot read it after the fade: the player is not
// left in front of the black screen; the introduction plays from there and writes a fresh save.
TEST(TitleFlow, AnUnreadableSaveTurnsTheContinueIntoANewGame) {
    MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}, {"save1", "{\"haveItem\": ["}}});
    g.game.Step(3);
    g.game.log().Clear();
    g.game.Click("/Title/Play");
    const double start = Time::Now();
    AdvanceTo(g, start, 2.1);
    ASSERT_EQ(g.game.log().DebugLines().size(), 1u);
    EXPECT_NE(g.game.log().DebugLines()[0].find("save1 is unreadable"), std::string::npos);
    EXPECT_EQ(g.game.storage().Read("save1.unreadable"), "{\"haveItem\": [");
    EXPECT_GE(g.Obj("/Main Camera/Fade").Tint().a, 1);  // stays black: no second fade from the title

    // The introduction's timeline from the moment the load failed (2 s after the click).
    const double failed = start + 2;
    AdvanceTo(g, failed, IntroductionTimes::text + 0.1);
    EXPECT_EQ(g.Obj("/Main Camera/Texts/Middle").Label().text, "크리스마스 이브.\n난로는 차갑게 식었다.");
    EXPECT_GE(g.Obj("/Main Camera/Fade").Tint().a, 1);
    for (double at : {IntroductionTimes::textOut + 0.1, IntroductionTimes::fadeOut + 0.1}) {
        AdvanceTo(g, failed, at);
        EXPECT_EQ(g.game.engine().HitTestScreen({20, 20}), &g.Obj("/Main Camera/Fade")) << "at " << at << " s";
    }
    AdvanceTo(g, failed, IntroductionTimes::saved + 0.05);
    EXPECT_EQ(g.Camera().x, kRoomX);
    EXPECT_FALSE(g.Obj("/Main Camera/Fade").ActiveSelf());
    ASSERT_TRUE(g.Exists("save1"));
    EXPECT_TRUE(ParseGameData(*g.game.storage().Read("save1"), nullptr));
    EXPECT_FALSE(g.game.log().Contains("로드"));
}

TEST(TitleFlow, QuittingFromTheTitleWritesNothing) {
    MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}, {"save1", fixtures::ProgressWithAxe()}}});
    g.game.Step(3);
    g.Obj("/Main Camera/Options/Music").GetComponent<Slider>().SetValue(-12);  // changed, not yet saved
    g.game.log().Clear();
    g.game.Click("/Title/Quit");
    EXPECT_TRUE(g.game.screen().quit);
    EXPECT_EQ(g.game.log().DebugLines(), std::vector<std::string>{"게임 종료"});
    EXPECT_EQ(*g.game.storage().Read("save0"), fixtures::KoreanOptions());
    EXPECT_EQ(*g.game.storage().Read("save1"), fixtures::ProgressWithAxe());
}

TEST(TitleFlow, LinksOpenTheirAddressesAndTheStoreLinkFollowsTheBuild) {
    struct Case {
        bool desktop;
        const char* button;
        const char* url;
    };
    for (const Case& c : {Case{true, "/Title/More", "https://store.example/hollowmere"},
                          Case{false, "/Title/More", "https://apps.example/hollowmere"},
                          Case{false, "/Title/Link", "https://hollowmere.example/news"}}) {
        SCOPED_TRACE(c.button);
        MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}, .desktop = c.desktop});
        g.game.Step(3);
        g.game.Click(c.button);
        EXPECT_EQ(g.game.screen().urls, std::vector<std::string>{c.url});
    }
}

// A more-games button with no address for its build does nothing, and looks it: dimmed, with no hand
// over it. With one, it is a button like the others.
TEST(TitleFlow, AMoreGamesButtonWithNoAddressIsDimmedAndShowsNoHand) {
    for (bool address : {true, false}) {
        SCOPED_TRACE(address ? "an address" : "no address");
        MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}, .storeUrl = address ? "https://store.example/hollowmere" : ""});
        g.game.Step(3);
        GameObject& more = g.Obj("/Title/More");
        EXPECT_EQ(g.game.engine().TargetAt(g.game.ScreenPointOf("/Title/More")), address);
        EXPECT_EQ(more.Tint().a < 1, !address);
        g.game.Click("/Title/More");
        EXPECT_EQ(g.game.screen().urls.size(), address ? 1u : 0u);
        EXPECT_TRUE(g.game.log().Diagnostics().empty()) << g.game.log().Diagnostics()[0];
        EXPECT_TRUE(g.game.engine().TargetAt(g.game.ScreenPointOf("/Title/Play"))) << "the other buttons are targets";
    }
}
