/*
 * Runs the start-up in a fixed order: window, scene, then the messages gathered meanwhile. After
 * that, AfterFrame asks for the content's report on each call until it has been given once.
 */
#include "platform/sdl/game_start.h"

#include <cstdio>
#include <string>

#include "platform/fields.h"

GameStart::GameStart(const std::filesystem::path& contentDir, ComponentRegistry& registry, bool verbose)
    : content_(contentDir), backend_({.artDir = contentDir / "art"}), engine_(backend_, registry), verbose_(verbose) {}

bool GameStart::Load() {
    backend_.Show();
    backend_.PresentBlank();
    Logs& logs = engine_.GetLogs();
    // Held back until the scene has loaded, so that a load error is the only message.
    logs.SetEcho(false);
    try {
        content_.Load(engine_);
    } catch (const SceneLoadError& e) {
        // On this path the echo stays off and the gathered lines are not written out.
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    const std::filesystem::path logFile = backend_.GetStorage().Directory() / "hollowmere.log";
    std::FILE* file = std::fopen(logFile.c_str(), "a");
    // Grouped by kind, not by time: diagnostics, then notes, then debug lines. If the file did not
    // open, standard error still gets its share.
    for (const auto* lines : {&logs.Diagnostics(), &logs.Notes(), &logs.DebugLines()}) {
        const bool problems = lines == &logs.Diagnostics();
        for (const std::string& line : *lines) {
            if (problems || verbose_) std::fprintf(stderr, "%s\n", line.c_str());
            if (file) std::fprintf(file, "%s\n", line.c_str());
        }
    }
    // Closing flushes these lines before OpenFile is given the same path.
    if (file) std::fclose(file);
    logs.SetEcho(true);
    logs.SetVerbose(verbose_);
    logs.OpenFile(logFile);
    return true;
}

void GameStart::AfterFrame() {
    if (!reported_) reported_ = content_.ReportWhenDone(engine_.GetLogs());
}
