// Walks through the shipped content, written as input scripts (tests/content/walk/). The first
// night: a new game from an empty data directory, every wall and every view that opens before any
// puzzle is solved, in and out again, a save at the guest book; then a second start that continues
// it. Every other script there is a puzzle's walk, from its first click to its reward, run on its own:
// from an empty data directory, or from the save files of the folder a line "# data: saves/NAME"
// names (relative to walk/), with the comfort settings a line "# settings: ..." gives. The whole
// nights (whole_night*.txt) play from the language screen to the ending, one of them quitting and
// restarting the game on its data directory after every save. Each script states what it expects
// after every step; a failed expectation is a diagnostic naming its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "check/restartable_game.h"
#include "check/shipped_game.h"
#include "core/game_manager.h"
#include "platform/headless/headless_game.h"
#include "platform/io/input_script.h"
#include "check/script_expectations.h"
#include "services/save_records.h"

namespace {

namespace fs = std::filesystem;

const fs::path kWalks = fs::path(HM_TESTS_DIR) / "content" / "walk";

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

InputScript Script(const std::string& name) {
    std::string error;
    auto script = InputScript::Parse(Text(kWalks / name), &error);
    EXPECT_TRUE(script) << name << ": " << error;
    return script ? *script : InputScript{};
}

using Files = ShippedGame::Files;

// Plays `script` on the shipped content with `files` in the data directory, restarting the game
// where the script says; returns what it saved.
Files Play(const std::string& script, const Files& files) {
    RestartableGame run({.files = files});
    const int failed = run.Run(Script(script));
    EXPECT_EQ(failed, 0) << script;
    EXPECT_EQ(run.Faults(), std::vector<std::string>{}) << script;
    return run.shipped().SavedFiles();
}

TEST(Walkthrough, TheFirstNightEveryViewInAndOutThenContinued) {
    const Files saved = Play("first_night.txt", {});
    ASSERT_EQ(saved.size(), 2u) << "the options file and the progress";
    Play("continue.txt", saved);
}

// The options panel over the title and over the room: nothing behind it answers a click.
TEST(Walkthrough, TheOpenOptionsPanelTakesEveryClickBehindIt) {
    ShippedGame shipped;
    EXPECT_EQ(Script("options_backdrop.txt").Run(shipped.game, nullptr, CheckExpectation), 0);
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
    EXPECT_FALSE(shipped.game.screen().quit) << "the title's Quit was clicked behind the panel";
}

// The save files a walk starts from: those of the folder its "# data: DIR" line names.
Files StartingFiles(const std::string& name) {
    Files files;
    std::stringstream lines(Text(kWalks / name));
    for (std::string line; std::getline(lines, line);) {
        const std::string tag = "# data: ";
        if (line.rfind(tag, 0) != 0) continue;
        std::string dir = line.substr(tag.size());
        while (!dir.empty() && (dir.back() == '\r' || dir.back() == ' ')) dir.pop_back();
        for (const auto& entry : fs::directory_iterator(kWalks / dir))
            if (entry.is_regular_file()) files.emplace_back(entry.path().filename().string(), Text(entry.path()));
        EXPECT_FALSE(files.empty()) << name << ": no save files in " << dir;
    }
    return files;
}

// The settings file a walk starts with, from its line "# settings: flashes=off shakes=off
// captions=on" (any of the three, in any order; levels full, reduced, off; captions on or off):
// nothing when it has none. A word it does not know fails the test.
std::optional<std::string> SettingsFile(const std::string& name, const std::string& text) {
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string tag = "# settings:";
        if (line.rfind(tag, 0) != 0) continue;
        ComfortSettings settings;
        std::stringstream words(line.substr(tag.size()));
        for (std::string word; words >> word;) {
            const size_t eq = word.find('=');
            const std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
            std::optional<EffectLevel> level = comfort::ParseLevel(value);
            if (key == "flashes" && level) settings.flashes = *level;
            else if (key == "shakes" && level) settings.shakes = *level;
            else if (key == "captions" && (value == "on" || value == "off")) settings.captions = value == "on";
            else ADD_FAILURE() << name << ": \"" << word << "\" in its settings line is no setting";
        }
        return ToJson(settings);
    }
    return std::nullopt;
}

// What a walk starts from: its save files and its settings.
Files WalkStart(const std::string& name) {
    Files files = StartingFiles(name);
    if (std::optional<std::string> settings = SettingsFile(name, Text(kWalks / name))) files.emplace_back("settings", *settings);
    return files;
}

// The whole night again with every comfort setting at its most reduced: no flash, no shake, every
// caption; it must end exactly where it ends with them at full.
TEST(Walkthrough, TheWholeNightWithEveryComfortSettingAtItsMostReduced) {
    Files files = StartingFiles("whole_night.txt");
    files.emplace_back("settings", *SettingsFile("whole_night.txt", "# settings: flashes=off shakes=off captions=on"));
    ShippedGame shipped({.files = files});
    EXPECT_EQ(Script("whole_night.txt").Run(shipped.game, nullptr, CheckExpectation), 0);
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
    EXPECT_EQ(shipped.gm().comfort, (ComfortSettings{EffectLevel::Off, EffectLevel::Off, true}));
}

TEST(Walkthrough, AWalksSettingsLineBecomesItsSettingsFile) {
    EXPECT_EQ(SettingsFile("a", "click /A\n"), std::nullopt);
    EXPECT_EQ(SettingsFile("a", "# a walk\n# settings: shakes=reduced captions=on\nclick /A\n"),
              ToJson(ComfortSettings{EffectLevel::Full, EffectLevel::Reduced, true}));
}

// The snowman's save, loaded again: what the sequence changed is what the next start shows.
TEST(Walkthrough, TheSnowmansSaveKeepsTheGlobeTheSillsAndTheReindeer) {
    const Files saved = Play("snowman.txt", StartingFiles("snowman.txt"));
    Play("snowman_continued.txt", saved);
}

std::vector<std::string> PuzzleWalks() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kWalks, ec)) {
        const std::string name = entry.path().filename().string();
        const bool shell = name == "first_night.txt" || name == "continue.txt" || name == "options_backdrop.txt" ||
                           name == "snowman_continued.txt";
        if (entry.path().extension() == ".txt" && !shell)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PuzzleWalk : public testing::TestWithParam<std::string> {};

TEST_P(PuzzleWalk, ReachesItsReward) { Play(GetParam(), WalkStart(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Walkthrough, PuzzleWalk, testing::ValuesIn(PuzzleWalks()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PuzzleWalk);

}  // namespace
