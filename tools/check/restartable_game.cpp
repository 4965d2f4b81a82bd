/*
 * Runs one shipped game after another on a single data directory. Start builds a game and calls
 * afterStart; Restart hands the old one to beforeQuit through Finish, gathers its faults, destroys
 * it and calls Start again. finished_ keeps beforeQuit to one call per game, and the directory is
 * removed at the end only when it was made here.
 */
#include "check/restartable_game.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "check/script_expectations.h"

namespace fs = std::filesystem;

// dataDir_ reads options_, not the moved-from parameter, so options_ must stay declared first.
RestartableGame::RestartableGame(Options options) : options_(std::move(options)), dataDir_(options_.dataDir) {
    std::error_code ec;
    if (dataDir_.empty()) {
        std::string pattern = (fs::temp_directory_path() / "hollowmere-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data directory");
        dataDir_ = pattern;
        ownDir_ = true;
    } else {
        fs::create_directories(dataDir_, ec);
    }
    try {
        Start(options_.files);
    } catch (...) {
        if (ownDir_) fs::remove_all(dataDir_, ec);  // the destructor does not run for a throwing constructor
        throw;
    }
}

RestartableGame::~RestartableGame() {
    Finish();
    // The game goes before the directory it runs on.
    shipped_.reset();
    if (ownDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

void RestartableGame::Finish() {
    if (finished_ || !shipped_) return;
    finished_ = true;
    if (options_.beforeQuit) options_.beforeQuit(shipped_->game);
}

HeadlessGame& RestartableGame::Restart() {
    Finish();
    // Taken after Finish, so that faults raised during beforeQuit count too, and before the reset
    // destroys them.
    for (std::string& fault : shipped_->Faults()) earlierFaults_.push_back(std::move(fault));
    shipped_.reset();  // the old game is gone before the new one reads the data directory
    // No files this time: passing options_.files again would put the starting saves back over what
    // the old game wrote.
    Start({});
    ++restarts_;
    return shipped_->game;
}

void RestartableGame::Start(const ShippedGame::Files& files) {
    shipped_ = std::make_unique<ShippedGame>(
        ShippedGame::Options{.content = options_.content, .headless = {.dataDir = dataDir_}, .files = files});
    finished_ = false;
    if (options_.afterStart) options_.afterStart(shipped_->game);
}

int RestartableGame::Run(const InputScript& script, const std::function<void(const std::string&)>& screenshot) {
    return script.Run(game(), screenshot, CheckExpectation, [this]() -> HeadlessGame& { return Restart(); });
}

std::vector<std::string> RestartableGame::Faults() {
    std::vector<std::string> all = earlierFaults_;
    for (std::string& fault : shipped_->Faults()) all.push_back(std::move(fault));
    return all;
}
