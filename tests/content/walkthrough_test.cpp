// The first night's walk through the shipped content, written as input scripts (tests/content/walk/):
// a new game from an empty data directory, every wall and every view that opens before any puzzle is
// solved, in and out again, a save at the guest book; then a second start that continues it. Each
// script states what it expects after every step; a failed expectation is a diagnostic naming its
// line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "check/shipped_game.h"
#include "platform/headless/headless_game.h"
#include "platform/input_script.h"
#include "check/script_expectations.h"

namespace {

InputScript Script(const std::string& name) {
    std::ifstream in(std::string(HM_TESTS_DIR) + "/content/walk/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = InputScript::Parse(text.str(), &error);
    EXPECT_TRUE(script) << name << ": " << error;
    return script ? *script : InputScript{};
}

using Files = ShippedGame::Files;

// Plays `script` on the shipped content with `files` in the data directory; returns what it saved.
Files Play(const std::string& script, const Files& files) {
    ShippedGame shipped({.files = files});
    const int failed = Script(script).Run(shipped.game, nullptr, CheckExpectation);
    EXPECT_EQ(failed, 0) << script;
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{}) << script;
    return shipped.SavedFiles();
}

TEST(Walkthrough, TheFirstNightEveryViewInAndOutThenContinued) {
    const Files saved = Play("first_night.txt", {});
    ASSERT_EQ(saved.size(), 2u) << "the options file and the progress";
    Play("continue.txt", saved);
}

}  // namespace
