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

#include "game_registry.h"
#include "platform/headless/headless_game.h"
#include "platform/io/content_loader.h"
#include "platform/io/input_script.h"
#include "services/script_expectations.h"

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

// Every diagnostic but the synthesiser's timing note, which loading always writes.
std::vector<std::string> Faults(HeadlessGame& game) {
    std::vector<std::string> faults;
    for (const std::string& line : game.log().Diagnostics())
        if (line.rfind("audio: synthesised ", 0) != 0) faults.push_back(line);
    return faults;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Plays `script` on the shipped content with `files` in the data directory; returns what it saved.
Files Play(const std::string& script, const Files& files) {
    HeadlessGame game;
    RegisterGameComponents(game.registry());
    for (const auto& [name, text] : files) game.storage().Write(name, text);
    LoadContent(game.engine(), HM_CONTENT_DIR);
    const int failed = Script(script).Run(game, nullptr, CheckExpectation);
    EXPECT_EQ(failed, 0) << script;
    EXPECT_EQ(Faults(game), std::vector<std::string>{}) << script;
    Files saved;
    for (const char* name : {"save0", "save1"})
        if (auto text = game.storage().Read(name)) saved.emplace_back(name, *text);
    return saved;
}

TEST(Walkthrough, TheFirstNightEveryViewInAndOutThenContinued) {
    const Files saved = Play("first_night.txt", {});
    ASSERT_EQ(saved.size(), 2u) << "the options file and the progress";
    Play("continue.txt", saved);
}

}  // namespace
