// Takes a screenshot of the game without a window: loads the scene on the headless game, optionally
// replays an input script (docs/input-script.md; its shot commands are taken too), lets some time
// pass, and writes the frame as a PNG.
//
//     hollowmere-shot [--content DIR] [--data DIR] [--script FILE] [--frames N | --seconds S]
//                     [--size WxH] [--languages CODES] --out FILE.png
//
// --content  the content folder: scenes/ and art/ (default: the source tree's)
// --data     the per-user data directory the run reads and writes (default: a fresh temporary one,
//            removed afterwards), so a run never touches a player's saves
// --frames   frames to run after the script (default 1, so every component had its first frame)
// --seconds  or that many seconds' worth of frames (1/60 s each)
// --size     the virtual screen and the picture, in pixels (default 1920x1080)
// --languages the system's preferred languages the run reports, comma-separated ("de,en"; default:
//            none), as a desktop's locale would on the first start
// Exit codes: 0 written, 1 the scene did not load or a picture could not be written, 2 bad arguments
// or a bad script.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_registry.h"
#include "check/script_expectations.h"
#include "tool_support.h"
#include "platform/engine_components.h"
#include "platform/headless/headless_game.h"
#include "platform/io/input_script.h"
#include "platform/sdl/screenshot.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: hollowmere-shot [--content DIR] [--data DIR] [--script FILE] [--frames N | --seconds S]\n"
    "                       [--size WxH] [--languages CODES] --out FILE.png\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "hollowmere-shot: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// The whole of `text` as a number, or nothing.
std::optional<double> Number(const char* text) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = Number(text.substr(0, x).c_str()), h = Number(text.substr(x + 1).c_str());
    if (!w || !h || *w != std::floor(*w) || *h != std::floor(*h) || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
        return false;
    width = int(*w);
    height = int(*h);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = HM_CONTENT_DIR, data, scriptPath, out;
    std::optional<int> frames;
    std::optional<double> seconds;
    int width = 1920, height = 1080;
    std::vector<std::string> languages;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= argc) return Usage("\"" + arg + "\" needs a value");
        const char* value = argv[++i];
        if (arg == "--content") content = value;
        else if (arg == "--data") data = value;
        else if (arg == "--script") scriptPath = value;
        else if (arg == "--out") out = value;
        else if (arg == "--languages") {
            std::string list = value;
            for (size_t at = 0; at <= list.size();) {
                const size_t comma = std::min(list.find(',', at), list.size());
                if (comma > at) languages.push_back(list.substr(at, comma - at));
                at = comma + 1;
            }
        }
        else if (arg == "--size") {
            if (!ParseSize(value, width, height))
                return Usage(std::string("bad size \"") + value + "\" (WxH, 1 to 16384)");
        } else if (arg == "--frames") {
            auto n = Number(value);
            if (!n || *n != std::floor(*n) || *n < 0 || *n > InputScript::kMaxFrames)
                return Usage(std::string("bad frame count \"") + value + "\"");
            frames = int(*n);
        } else if (arg == "--seconds") {
            auto s = Number(value);
            if (!s || *s < 0 || *s > InputScript::kMaxWaitSeconds)
                return Usage(std::string("bad seconds \"") + value + "\"");
            seconds = *s;
        } else {
            return Usage("unexpected argument \"" + arg + "\"");
        }
    }
    if (out.empty()) return Usage("no --out file given");
    if (frames && seconds) return Usage("--frames and --seconds exclude each other");

    std::optional<InputScript> script;
    if (!scriptPath.empty()) {
        script = ReadScriptFile(scriptPath);
        if (!script) return 2;
    }

    HeadlessGame::Options options;
    options.dataDir = data;
    options.width = width;
    options.height = height;
    HeadlessGame game(options);
    game.screen().preferredLanguages = languages;
    if (!LoadGameContent(game, content)) return 1;

    const fs::path art = content / "art";
    bool failed = false;
    if (script) {
        script->Run(game, [&](const std::string& file) {
            std::string error;
            if (!SaveScreenshot(game.engine(), art, width, height, file, &error)) {
                std::fprintf(stderr, "hollowmere-shot: %s\n", error.c_str());
                failed = true;
            }
        }, CheckExpectation);
    }
    if (seconds) game.Advance(*seconds);
    else game.Step(frames.value_or(1));

    std::string error;
    if (!SaveScreenshot(game.engine(), art, width, height, out, &error)) {
        std::fprintf(stderr, "hollowmere-shot: %s\n", error.c_str());
        failed = true;
    }
    for (const std::string& line : game.log().Diagnostics()) std::fprintf(stderr, "%s\n", line.c_str());
    return failed ? 1 : 0;
}
