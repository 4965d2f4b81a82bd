// The desktop game: finds the content, loads the scene "Game", opens the window and runs frames
// until the player quits.
//
//     hollowmere                  the installed content (../share/hollowmere/content beside the
//                                 binary), else the source tree's
//     hollowmere --content DIR    another content folder, for development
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
#include "platform/sdl/memory_tuning.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/content_loader.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage = "usage: hollowmere [--content DIR]\n";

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
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            args.content = argv[++i];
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

// What the start-up wrote while its echo was held back: to standard error and the log file.
void WriteStartupLines(const Logs& logs, const fs::path& logFile) {
    std::FILE* file = std::fopen(logFile.c_str(), "a");
    for (const auto* lines : {&logs.Diagnostics(), &logs.DebugLines()}) {
        for (const std::string& line : *lines) {
            std::fprintf(stderr, "%s\n", line.c_str());
            if (file) std::fprintf(file, "%s\n", line.c_str());
        }
    }
    if (file) std::fclose(file);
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
        ContentStart content(args->content);
        SdlBackend backend({.artDir = args->content / "art"});
        Engine engine(backend, registry);
        Logs& logs = engine.GetLogs();
        // A black window at once, the scene then loads behind it; a load error closes it again.
        backend.Show();
        backend.PresentBlank();
        // Held back until the scene has loaded, so that a load error is the only message.
        logs.SetEcho(false);
        try {
            content.Load(engine);
        } catch (const SceneLoadError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        fs::path logFile = backend.GetStorage().Directory() / "hollowmere.log";
        WriteStartupLines(logs, logFile);
        logs.SetEcho(true);
        logs.OpenFile(logFile);
        bool reported = false;
        while (!engine.QuitRequested()) {
            engine.Frame();
            if (!reported) reported = content.ReportWhenDone(logs);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hollowmere: %s\n", e.what());
        return 1;
    }
    return 0;
}
