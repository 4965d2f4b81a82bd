#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

constexpr const char* kPanel = "/Main Camera/Options";

// On the title menu with the options panel open, "save0" in place.
struct PanelGame : MenuGame {
    explicit PanelGame(fixtures::Files files = {{"save0", fixtures::KoreanOptions()}}) : MenuGame({.files = std::move(files)}) {
        game.Step(3);
        OpenOptions();
        game.audio().ClearHistory();
        game.log().Clear();
    }
    std::string Sure(const char* which, const char* button = "") {
        return std::string(kPanel) + "/" + which + (*button ? "/" : "") + button;
    }
};

template <class T> int CountComponents(Scene& scene) {
    int n = 0;
    scene.ForEach([&](GameObject& o) {
        if (!o.Destroyed() && o.FindComponent<T>()) ++n;
    });
    return n;
}

}  // namespace

TEST(OptionsPanel, TheIconOpensThePanelOnlyWhileTheControllerAllowsIt) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}});
        g.game.Step(3);
        g.gm().activateOption = allowed;
        g.game.audio().ClearHistory();
        g.game.Click("/Title/Icon");
        EXPECT_EQ(g.Obj(kPanel).ActiveSelf(), allowed);
        EXPECT_EQ(g.game.Played("sfx/11"), allowed);
    }
}

TEST(OptionsPanel, AConfirmationsButtonsAreInertWhileItFadesInAndOut) {
    PanelGame g;
    g.game.Click(g.Sure("Quit"));
    GameObject& sure = g.Obj(g.Sure("ExitSure"));
    EXPECT_TRUE(sure.ActiveSelf());
    EXPECT_TRUE(g.game.Played("sfx/11"));
    g.game.Advance(0.2);
    g.game.Click(g.Sure("ExitSure", "Yes"));  // still fading in: nothing happens
    EXPECT_FALSE(g.game.screen().quit);
    EXPECT_FALSE(g.Obj(g.Sure("ExitSure", "No")).ColliderEnabled());

    // A second click on the quit button while its confirmation shows starts nothing again.
    g.game.Advance(0.4);
    const float alpha = sure.Tint().a;
    g.game.audio().ClearHistory();
    g.game.Click(g.Sure("Quit"));
    EXPECT_FALSE(g.game.Played("sfx/11"));
    EXPECT_EQ(sure.Tint().a, alpha);
    EXPECT_TRUE(g.Obj(g.Sure("ExitSure", "Yes")).ColliderEnabled());

    g.game.Click(g.Sure("ExitSure", "No"));
    EXPECT_TRUE(g.game.Played("sfx/11"));
    g.game.Advance(0.2);
    g.game.Click(g.Sure("ExitSure", "Yes"));  // fading out: nothing happens
    EXPECT_FALSE(g.game.screen().quit);
    EXPECT_TRUE(sure.ActiveSelf());
    g.game.Advance(0.4);
    EXPECT_FALSE(sure.ActiveSelf());
    EXPECT_TRUE(g.Obj(g.Sure("ExitSure", "Yes")).ColliderEnabled());  // ready for the next time
    g.game.Click(g.Sure("Quit"));
    EXPECT_TRUE(sure.ActiveSelf());
}

TEST(OptionsPanel, QuittingFromThePanelSavesTheOptionsButNotTheProgress) {
    PanelGame g({{"save0", fixtures::KoreanOptions()}, {"save1", fixtures::ProgressWithAxe()}});
    g.Obj(g.Sure("Music")).GetComponent<Slider>().SetValue(-12);
    g.gm().inventory.haveItem[4] = "Ear";  // taken since the last save
    g.game.Click(g.Sure("Quit"));
    g.game.Advance(0.6);
    g.game.audio().ClearHistory();
    g.game.Click(g.Sure("ExitSure", "Yes"));
    EXPECT_TRUE(g.game.screen().quit);
    EXPECT_EQ(g.game.log().DebugLines(), std::vector<std::string>{"게임 종료"});
    EXPECT_FALSE(g.game.Played("sfx/11"));  // the Yes makes no sound
    EXPECT_EQ(ParseOptionData(*g.game.storage().Read("save0"), nullptr)->bgmVolume, -12);
    EXPECT_EQ(*g.game.storage().Read("save1"), fixtures::ProgressWithAxe());
}

TEST(OptionsPanel, ClosingHidesThePanelAndBothConfirmationsAndSavesTheOptions) {
    PanelGame g;
    g.game.Click(g.Sure("Lang0"));
    g.game.Click(g.Sure("Erase"));
    g.Obj(g.Sure("ExitSure")).Show();
    g.game.Click(g.Sure("Close"));
    EXPECT_FALSE(g.Obj(kPanel).ActiveSelf());
    EXPECT_FALSE(g.Obj(g.Sure("ExitSure")).ActiveSelf());
    EXPECT_FALSE(g.Obj(g.Sure("ResetSure")).ActiveSelf());
    EXPECT_EQ(ParseOptionData(*g.game.storage().Read("save0"), nullptr)->languageNumber, 0);
    // Reopened, the erase button opens its confirmation again, its buttons live after the fade.
    g.OpenOptions();
    g.game.Click(g.Sure("Erase"));
    g.game.Advance(0.6);
    EXPECT_TRUE(g.Obj(g.Sure("ResetSure")).ActiveSelf());
    EXPECT_TRUE(g.Obj(g.Sure("ResetSure", "Yes")).ColliderEnabled());
}

namespace {

// With a save, continues it and erases the progress in the room; without one, erases it from the
// title menu. English is chosen in the panel just before. The scene has reloaded when it returns.
void Erase(MenuGame& g, bool hadProgress) {
    g.game.Step(3);
    if (hadProgress) {
        g.game.Click("/Title/Play");
        g.game.Advance(5.1);  // the continue is over
        ASSERT_EQ(g.Camera().x, 0);
        ASSERT_EQ(g.gm().inventory.haveItem[0], "Axe");
    }
    g.Obj(kPanel).Show();
    g.game.Step();
    g.game.Click(std::string(kPanel) + "/Lang0");
    g.game.log().Clear();
    g.game.audio().ClearHistory();
    g.game.Click(std::string(kPanel) + "/Erase");
    g.game.Advance(0.6);
    g.game.Click(std::string(kPanel) + "/ResetSure/Yes");  // the scene reloads at the end of this frame
    g.game.Step(3);
}

}  // namespace

// Erasing in the middle of a game: the progress goes, the options stay, and the reloaded scene opens
// on the title menu with the newest controller and data manager, the first audio manager, nothing of
// the old inventory and nothing pointing at the destroyed scene.
TEST(OptionsPanel, ErasingDeletesTheProgressAndRestartsOnTheTitleMenu) {
    for (bool hadProgress : {true, false}) {
        SCOPED_TRACE(hadProgress ? "with save1" : "without save1");
        fixtures::Files files{{"save0", fixtures::KoreanOptions()}};
        if (hadProgress) files.emplace_back("save1", fixtures::ProgressWithAxe());
        MenuGame g({.files = files});
        AudioManager* audio = AudioManager::instance;
        Erase(g, hadProgress);
        EXPECT_FALSE(g.Exists("save1"));
        std::vector<std::string> notes{"save0파일 존재", "1280"};  // the new scene reads the options
        if (hadProgress) notes.insert(notes.begin(), "데이터 삭제");
        EXPECT_EQ(g.game.log().DebugLines(), notes);

        // Back on the title menu of a fresh scene, with the options saved at the erase.
        EXPECT_EQ(g.Camera().x, -3840);
        EXPECT_TRUE(g.game.Played("bgm/0"));
        EXPECT_TRUE(g.Obj("/Title/FadeCover").ActiveSelf());
        EXPECT_FALSE(g.Obj("/GameHUD").ActiveSelf());
        EXPECT_FALSE(g.Obj("/GameHUD/Panel/Axe").ActiveSelf());
        EXPECT_TRUE(g.Obj("/Cabin/Candle").ActiveSelf());
        EXPECT_FALSE(g.Obj(kPanel).ActiveSelf());
        EXPECT_EQ(g.gm().languageNumber, 0);

        // The singletons: the newest controller and data manager, on the new scene's objects; the
        // first audio manager, alone.
        EXPECT_EQ(AudioManager::instance, audio);
        EXPECT_EQ(CountComponents<AudioManager>(g.game.scene()), 1);
        EXPECT_EQ(CountComponents<GameManager>(g.game.scene()), 1);
        EXPECT_EQ(&g.gm().Object(), g.game.scene().Find("/GameManager"));
        EXPECT_EQ(g.gm().fade.Get(), &g.Obj("/Main Camera/Fade"));
        EXPECT_EQ(g.dm().languageCheck.Get(), &g.Obj(std::string(kPanel) + "/LanguageMark"));
        for (int i = 0; i < Inventory::kSlots; ++i) EXPECT_FALSE(g.gm().inventory.haveItem[i]) << i;

        // A new game from here runs on the new objects only and saves an empty inventory.
        g.game.Click("/Title/Play");
        g.game.Advance(3.8);
        EXPECT_EQ(g.Camera().x, 0);
        auto saved = ParseGameData(*g.game.storage().Read("save1"), nullptr);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->haveItem, std::vector<std::string>(10, ""));
        EXPECT_EQ(saved->objectActive0, std::vector<bool>{true});
        for (auto& d : g.game.log().Diagnostics()) ADD_FAILURE() << d;
    }
}

// The reloaded scene's volume sliders are bound to its own AudioManager object, which destroys itself
// at once to leave the first manager in charge; the sliders must still reach the mixer.
TEST(OptionsPanel, TheVolumeSlidersStillReachTheMixerAfterAnErase) {
    MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}});
    Erase(g, false);
    g.Obj(kPanel).Show();
    g.game.Step();
    g.Obj(std::string(kPanel) + "/Music").GetComponent<Slider>().SetValue(-10);
    EXPECT_FLOAT_EQ(g.MusicDecibels(), -20);
    for (auto& d : g.game.log().Diagnostics()) ADD_FAILURE() << d;
}
