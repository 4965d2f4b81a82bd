// The desktop game's start-up, shared by the game and its bench so that the bench measures exactly
// what a player waits for: the clips start synthesising at once, the window shows black, the scene
// loads behind it with every message held back, and only then do the held-back lines go to the log
// file in the data directory, which stays open, and to standard error: the diagnostics only, unless
// `verbose` asks for the debug log and the engine's notes there as well.
#pragma once

#include <filesystem>

#include "platform/engine.h"
#include "platform/io/content_loader.h"
#include "platform/sdl/sdl_backend.h"

class ComponentRegistry;

class GameStart {
public:
    // Starts the synthesis and opens the (hidden) window; `registry` must outlive this.
    GameStart(const std::filesystem::path& contentDir, ComponentRegistry& registry, bool verbose = false);

    // Shows the black window and loads the scene. A scene that does not load writes its one message
    // to standard error and returns false.
    bool Load();
    // Call after every frame: once the synthesis has finished, its report goes to the logs.
    void AfterFrame();

    Engine& GetEngine() { return engine_; }
    SdlBackend& Backend() { return backend_; }

private:
    ContentStart content_;  // first, so the synthesis starts before anything else
    SdlBackend backend_;
    Engine engine_;
    bool verbose_;
    bool reported_ = false;
};
