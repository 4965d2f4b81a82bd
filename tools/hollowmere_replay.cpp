// Replays an input script (docs/input-script.md) on the headless game and prints the game's debug
// log, one line each, to standard output; diagnostics go to standard error. Shots are drawn by the
// scene renderer off-screen, at the headless screen's size.
//
//     hollowmere-replay [--content DIR] [--data DIR] [--wav FILE] SCRIPT
//
// --content  the content folder (default: the source tree's)
// --data     the per-user data directory the run reads and writes (default: a fresh temporary one,
//            removed afterwards), so a run can start from a given save
// --wav      writes the run's mixed sound, as the player would have heard it, to a 16-bit WAV file
// A script's "restart" quits the game and starts it again on the same data directory; each start's
// log is printed as it quits.
// Exit codes: 0 done, 1 the scene did not load, 2 bad arguments or a bad script, 3 an expect line
// failed.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "game_registry.h"
#include "platform/engine_components.h"
#include "platform/headless/headless_game.h"
#include "platform/io/input_script.h"
#include "platform/sdl/screenshot.h"
#include "check/restartable_game.h"
#include "tool_support.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage = "usage: hollowmere-replay [--content DIR] [--data DIR] [--wav FILE] SCRIPT\n";

int Usage(const char* problem) {
    std::fprintf(stderr, "hollowmere-replay: %s\n%s", problem, kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = HM_CONTENT_DIR, data, scriptPath, wav;
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--content") == 0 && hasValue) content = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && hasValue) data = argv[++i];
        else if (std::strcmp(argv[i], "--wav") == 0 && hasValue) wav = argv[++i];
        else if (std::strcmp(argv[i], "--help") == 0) { std::fputs(kUsage, stdout); return 0; }
        else if (argv[i][0] == '-' || !scriptPath.empty()) return Usage((std::string("unexpected argument \"") + argv[i] + "\"").c_str());
        else scriptPath = argv[i];
    }
    if (scriptPath.empty()) return Usage("no script given");

    auto script = ReadScriptFile(scriptPath);
    if (!script) return 2;

    // Each start's log is printed as the game quits, so a script with restarts reads in order.
    std::vector<float> sound;
    int rate = 0;
    RestartableGame::Options options{.content = content, .dataDir = data};
    options.afterStart = [&](HeadlessGame& game) { game.backend().captureAudio = !wav.empty(); };
    options.beforeQuit = [&](HeadlessGame& game) {
        sound.insert(sound.end(), game.backend().audio.begin(), game.backend().audio.end());
        rate = game.audio().OutputRate();
        for (const std::string& line : game.log().DebugLines()) std::printf("%s\n", line.c_str());
        for (const std::string& line : game.log().Diagnostics()) std::fprintf(stderr, "%s\n", line.c_str());
    };
    std::optional<RestartableGame> run;
    try {
        run.emplace(options);
    } catch (const SceneLoadError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    fs::path art = content / "art";
    const int failed = run->Run(*script, [&](const std::string& file) {
        HeadlessGame& game = run->game();
        std::string problem;
        if (!SaveScreenshot(game.engine(), art, game.screen().Width(), game.screen().Height(), file, &problem))
            game.log().Diagnostic("script", "shot " + file + " not taken: " + problem);
    });
    run->Finish();

    if (!wav.empty() && !WriteWav(wav, sound, rate)) std::fprintf(stderr, "replay: cannot write %s\n", wav.c_str());
    return failed ? 3 : 0;
}
