// The desktop game: finds the content, loads the scene "Game", opens the window and runs frames
// until the player quits. The command line is in app/command_line.h.
//
// A scene file that cannot be loaded stops the start-up with its one message on standard error and
// exit code 1, before the data directory or the log file is touched.
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "game_registry.h"
#include "platform/engine.h"
#include "platform/engine_components.h"
#include "platform/sdl/game_start.h"
#include "platform/sdl/memory_tuning.h"

int main(int argc, char** argv) {
    TuneAllocatorForDesktop();
    CommandLine args = ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    switch (args.action) {
        case CommandLine::Action::Refuse: std::fputs(RefusalText(args).c_str(), stderr); return 2;
        case CommandLine::Action::Help: std::fputs(UsageText().c_str(), stdout); return 0;
        case CommandLine::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
        case CommandLine::Action::Play: break;
    }
    if (args.content.empty()) args.content = DefaultContent();
    if (args.content.empty()) {
        std::fputs("hollowmere: cannot tell where the game's content is installed; give it with --content DIR\n", stderr);
        return 1;
    }

    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);

    try {
        // The sounds are synthesised beside the window's opening and the scene's loading; what
        // plays one before it is done waits for it.
        GameStart game(args.content, registry, args.verbose);
        if (!game.Load()) return 1;
        Engine& engine = game.GetEngine();
        // A new game shuffles differently each start; the headless tools keep the fixed seed.
        const uint64_t seed = args.seed ? *args.seed : (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
        engine.GetRandom().Seed(seed);
        engine.GetLogs().Note("random", "seed " + std::to_string(seed));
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
