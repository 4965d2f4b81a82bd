// The shipped game as a player meets it over several starts: an input script's "restart" quits it
// and starts it again on the same data directory, so what the next start finds is only what the game
// wrote there (docs/input-script.md).
//
//     RestartableGame run({.files = saves});       // a data directory of its own, with those files
//     int failed = run.Run(script);                // expectations checked, restarts honoured
//     EXPECT_EQ(run.Faults(), std::vector<std::string>{});
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check/shipped_game.h"
#include "platform/io/input_script.h"

class RestartableGame {
public:
    struct Options {
        std::filesystem::path content = ShippedGame::DefaultContent();
        std::filesystem::path dataDir{};  // empty: a fresh temporary one, removed with this object
        ShippedGame::Files files{};       // written there before the first start
        // Called on each game just before it is quit (the last one too, from Finish), and on each
        // new one just after it starts.
        std::function<void(HeadlessGame&)> beforeQuit{}, afterStart{};
    };

    // Throws SceneLoadError when the content does not load.
    explicit RestartableGame(Options options);
    ~RestartableGame();
    RestartableGame(const RestartableGame&) = delete;
    RestartableGame& operator=(const RestartableGame&) = delete;

    ShippedGame& shipped() { return *shipped_; }
    HeadlessGame& game() { return shipped_->game; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // Quits the game playing now and starts a new one on the same data directory.
    HeadlessGame& Restart();
    // Plays the script with the input-script expectations, each "shot" handed to `screenshot`.
    int Run(const InputScript& script, const std::function<void(const std::string&)>& screenshot = {});
    // Hands the game playing now to beforeQuit, once; the destructor does it otherwise.
    void Finish();

    // Every diagnostic of every start so far, in order.
    std::vector<std::string> Faults();
    int Restarts() const { return restarts_; }

private:
    void Start(const ShippedGame::Files& files);

    Options options_;
    std::filesystem::path dataDir_;
    bool ownDir_ = false;
    bool finished_ = false;
    int restarts_ = 0;
    std::vector<std::string> earlierFaults_;
    std::unique_ptr<ShippedGame> shipped_;
};
