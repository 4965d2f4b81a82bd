// The settings file: the comfort settings kept beside save0 and save1, read at the start, written
// with the options, kept aside when unreadable.
#include <gtest/gtest.h>

#include <string>

#include "check/shipped_game.h"
#include "core/game_manager.h"
#include "platform/scene_object.h"
#include "services/save_records.h"

namespace {

using Files = ShippedGame::Files;

// Starts a shipped game whose storage already holds the given name and text pairs. The list is
// taken by value, so a caller passing a named one keeps its own.
ShippedGame Start(Files files) { return ShippedGame({.files = std::move(files)}); }

}  // namespace

TEST(SettingsFile, RecordRoundTripsAndReadsWhatAnOlderOrDamagedFileHolds) {
    // The two effect levels differ from each other, so a swap of flashes and shakes on the way
    // through the text would show.
    const ComfortSettings most{EffectLevel::Off, EffectLevel::Reduced, true};
    EXPECT_EQ(ToJson(most), R"({"flashes":"off","shakes":"reduced","captions":true})");
    EXPECT_EQ(ParseSettings(ToJson(most), nullptr), most);

    struct Case {
        const char* text;
        std::optional<ComfortSettings> read;
    };
    // One bad value in a known setting refuses the whole text, while an unknown name such as
    // "later" is skipped and a missing one keeps its default.
    const Case cases[] = {
        {"{}", ComfortSettings{}},  // a file from before any of them: the defaults
        {R"({"shakes":"off","later":[1,2]})", ComfortSettings{EffectLevel::Full, EffectLevel::Off, false}},
        {R"({"flashes":"blinding"})", std::nullopt},
        {R"({"flashes":2})", std::nullopt},
        {R"({"captions":"yes"})", std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
        {R"({"flashes":"off")", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ParseSettings(c.text, &why), c.read) << c.text;
        // The reason is filled in exactly when nothing is read; a text that reads leaves it empty.
        EXPECT_EQ(why.empty(), c.read.has_value()) << c.text << ": " << why;
    }
}

// The player's choices in the options panel, closed, survive a restart: the next start reads them
// back, and the panel's rows ring them.
TEST(SettingsFile, TheRowsChoicesSurviveARestartAndSave0KeepsItsShape) {
    // Declared outside the block so that it outlives the first game, which is gone before the
    // second one starts.
    Files saved;
    {
        ShippedGame first;
        first.PlayIntoTheRoom();
        first.game.Click("/Main Camera/OptionIcon");
        first.game.Advance(0.5);
        first.game.Click("/Main Camera/Options/Flashes/Off");
        first.game.Click("/Main Camera/Options/Shakes/Reduced");
        first.game.Click("/Main Camera/Options/Captions/On");
        EXPECT_EQ(first.gm().comfort, (ComfortSettings{EffectLevel::Off, EffectLevel::Reduced, true}))
            << "a choice takes effect at once";
        first.game.Click("/Main Camera/Options/Close");
        first.game.Advance(0.2);
        EXPECT_EQ(first.Faults(), std::vector<std::string>{});
        saved = first.SavedFiles();
        const std::optional<std::string> settings = first.game.storage().Read("settings");
        ASSERT_TRUE(settings);
        saved.emplace_back("settings", *settings);
        const std::optional<std::string> options = first.game.storage().Read("save0");
        ASSERT_TRUE(options);
        // None of the three names may turn up in save0, since the comfort settings have a file of
        // their own.
        for (const char* key : {"flashes", "shakes", "captions"})
            EXPECT_EQ(options->find(key), std::string::npos) << "save0 is as it was: " << *options;
    }
    ShippedGame next = Start(saved);
    next.game.Advance(0.1);
    EXPECT_EQ(next.gm().comfort, (ComfortSettings{EffectLevel::Off, EffectLevel::Reduced, true}));
    next.game.Click("/Screens/Title/OptionIcon");
    next.game.Advance(0.5);
    for (const char* row : {"Flashes/Off", "Shakes/Reduced", "Captions/On"}) {
        const std::string base = std::string("/Main Camera/Options/") + row;
        // Cuts the choice off the path and names the row's ring instead: "/Main
        // Camera/Options/Flashes/Off" gives "/Main Camera/Options/Flashes/Mark". The ring shows a
        // choice by sharing its local position.
        const std::string mark = base.substr(0, base.rfind('/')) + "/Mark";
        EXPECT_EQ(next.game.Object(mark).LocalPosition(), next.game.Object(base).LocalPosition()) << row;
    }
    EXPECT_EQ(next.Faults(), std::vector<std::string>{});
}

TEST(SettingsFile, AnUnreadableFileIsKeptAsideAndTheDefaultsUsed) {
    // "shakes" is readable by itself, but the word in "flashes" spoils the file, so neither value
    // is taken.
    ShippedGame g = Start({{"settings", R"({"flashes":"blinding","shakes":"off"})"}});
    g.game.Advance(0.1);
    EXPECT_EQ(g.gm().comfort, ComfortSettings{});
    // Moved, not copied: the old name is free again and the text under the new one is unchanged.
    EXPECT_FALSE(g.game.storage().Exists("settings"));
    EXPECT_EQ(g.game.storage().Read("settings.unreadable"), R"({"flashes":"blinding","shakes":"off"})");
    EXPECT_EQ(g.Faults(), std::vector<std::string>{});
}
