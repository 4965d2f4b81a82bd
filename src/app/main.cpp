// The desktop game: finds the content, loads the scene "Game", opens the window and runs frames
// until the player quits.
//
//     hollowmere                  the installed content (../share/hollowmere/content beside the
//                                 binary), else the source tree's
//     hollowmere --content DIR    another content folder, for development
//     hollowmere --verbose        the game's debug log on standard error too (it always goes to the
//                                 log file in the data directory); without it, only problems
//
// A scene file that cannot be loaded stops the start-up with its one message on standard error and
// exit code 1, before the data directory or the log file is touched.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "game_registry.h"
#include "platform/engine.h"
#include "platform/engine_components.h"
#include "platform/sdl/game_start.h"
#include "platform/sdl/memory_tuning.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage = "usage: hollowmere [--content DIR] [--verbose]\n";

// The installed content beside the binary, else the source tree's.
fs::path DefaultContent() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path() / ".." / "share" / "hollowmere" / "content";
        if (fs::is_directory(installed / "scenes", ec)) return installed.lexically_normal();
    }
    return HM_CONTENT_DIR;
}

struct Arguments {
    fs::path content;
    bool help = false;
    bool verbose = false;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            args.content = argv[++i];
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            args.verbose = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            args.help = true;
        } else {
            std::fprintf(stderr, "hollowmere: unexpected argument \"%s\"\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    if (args.content.empty()) args.content = DefaultContent();
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    TuneAllocatorForDesktop();
    auto args = ParseArguments(argc, argv);
    if (!args) return 2;
    if (args->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);

    try {
        // The sounds are synthesised beside the window's opening and the scene's loading; what
        // plays one before it is done waits for it.
        GameStart game(args->content, registry, args->verbose);
        if (!game.Load()) return 1;
        Engine& engine = game.GetEngine();
        while (!engine.QuitRequested()) {
            engine.Frame();
            game.AfterFrame();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hollowmere: %s\n", e.what());
        return 1;
    }
    return 0;
}
