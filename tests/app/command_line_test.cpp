#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../temp_dir.h"

namespace {

using Action = CommandLine::Action;

struct LineCase {
    std::vector<std::string_view> args;
    Action action;
    std::string content;  // with Play
    bool verbose;         // with Play
    std::string problem;  // with Refuse
};

TEST(CommandLine, ParsesWhatThePlayerTypes) {
    const std::vector<LineCase> cases = {
        {{}, Action::Play, "", false, ""},
        {{"--verbose"}, Action::Play, "", true, ""},
        {{"--content", "/tmp/c", "--verbose"}, Action::Play, "/tmp/c", true, ""},
        {{"--content=/tmp/c"}, Action::Play, "/tmp/c", false, ""},
        {{"--content", "a", "--content", "b"}, Action::Play, "b", false, ""},
        // A folder whose name looks like an option is still the folder.
        {{"--content", "--verbose"}, Action::Play, "--verbose", false, ""},
        {{"--help"}, Action::Help, "", false, ""},
        {{"-h", "--content", "x"}, Action::Help, "", false, ""},
        {{"--version"}, Action::Version, "", false, ""},
        {{"--version", "--help"}, Action::Help, "", false, ""},
        {{"--content"}, Action::Refuse, "", false, "option '--content' needs a folder"},
        {{"--content="}, Action::Refuse, "", false, "option '--content' needs a folder"},
        {{"--fullscreen"}, Action::Refuse, "", false, "unrecognised option '--fullscreen'"},
        {{"-v"}, Action::Refuse, "", false, "unrecognised option '-v'"},
        {{"--Version"}, Action::Refuse, "", false, "unrecognised option '--Version'"},
        {{"save1"}, Action::Refuse, "", false, "unexpected argument 'save1'"},
        {{"--seed"}, Action::Refuse, "", false, "option '--seed' needs a whole number"},
        {{"--seed", "-1"}, Action::Refuse, "", false, "option '--seed' needs a whole number, not '-1'"},
        {{"--seed=12x"}, Action::Refuse, "", false, "option '--seed' needs a whole number, not '12x'"},
        {{"--seed="}, Action::Refuse, "", false, "option '--seed' needs a whole number, not ''"},
        {{"--seed", "18446744073709551616"}, Action::Refuse, "", false,
         "option '--seed' needs a whole number, not '18446744073709551616'"},
        // A bad argument is refused even beside --help, so a typo is never silently ignored.
        {{"--help", "--bogus"}, Action::Refuse, "", false, "unrecognised option '--bogus'"},
    };
    for (const LineCase& c : cases) {
        std::string shown;
        for (auto a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE("hollowmere " + shown);
        CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Play) {
            EXPECT_EQ(line.content.string(), c.content);
            EXPECT_EQ(line.verbose, c.verbose);
        }
        EXPECT_EQ(line.problem, c.problem);
    }
}

TEST(CommandLine, ASeedIsKeptOnlyWhenGiven) {
    EXPECT_FALSE(ParseCommandLine({}).seed.has_value()) << "a new seed each start";
    EXPECT_EQ(ParseCommandLine({"--seed", "42"}).seed, 42u);
    EXPECT_EQ(ParseCommandLine({"--seed=18446744073709551615", "--verbose"}).seed, UINT64_MAX);
    EXPECT_EQ(ParseCommandLine({"--seed", "1", "--seed", "2"}).seed, 2u) << "the last one counts";
}

TEST(CommandLine, TextsSayWhatUsersExpect) {
    EXPECT_EQ(VersionText().rfind("hollowmere ", 0), 0u);
    EXPECT_NE(VersionText().find(HM_TEST_VERSION), std::string::npos) << VersionText();
    EXPECT_EQ(VersionText().back(), '\n');
    for (const char* option : {"--content DIR", "--verbose", "--seed N", "--help", "--version", "XDG_DATA_HOME"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
    CommandLine refused = ParseCommandLine({"--bogus"});
    EXPECT_EQ(RefusalText(refused),
              "hollowmere: unrecognised option '--bogus'\nTry 'hollowmere --help' for more information.\n");
}

// The installed layout (bin/../share/...) wins over the source tree, the source tree is the
// fallback for a build that is not installed, and a relative path never reaches the current directory.
TEST(CommandLine, FindsTheInstalledContentBeforeTheSourceTree) {
    TempDir dir;
    const auto root = dir.path();
    dir.Write("usr/share/games/hollowmere/scenes/00.json", "{}");
    dir.Write("usr/games/hollowmere", "");
    dir.Write("src/content/scenes/00.json", "{}");
    dir.Write("empty/games/hollowmere", "");
    const auto installed = root / "usr/share/games/hollowmere";
    const auto source = root / "src/content";
    const std::filesystem::path relative = "../share/games/hollowmere";

    EXPECT_EQ(FindContent(root / "usr/games", relative, source), installed);
    EXPECT_EQ(FindContent(root / "empty/games", relative, source), source);
    EXPECT_EQ(FindContent(root / "elsewhere", installed, source), installed);
    // Nothing there: the installed path, so that the load's message names it.
    EXPECT_EQ(FindContent(root / "empty/games", relative, ""), root / "empty/share/games/hollowmere");
    // No binary folder (no /proc): the relative install path means nothing, and the source tree
    // is tried only when it is absolute.
    EXPECT_EQ(FindContent("", relative, source), source);
    EXPECT_EQ(FindContent("", relative, ""), "");
    dir.Write("here/content/scenes/00.json", "{}");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(root / "here");
    EXPECT_EQ(FindContent("", "content", "content"), "");
    EXPECT_EQ(FindContent("games", "../content", ""), "");
    std::filesystem::current_path(before);
}

}  // namespace
