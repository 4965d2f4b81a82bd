// What the headless tools share: reading an input script file and loading the shipped content.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game_registry.h"
#include "platform/content_loader.h"
#include "platform/headless/headless_game.h"
#include "platform/input_script.h"

// The script, or nothing after one message on standard error (a file that cannot be read or parsed).
inline std::optional<InputScript> ReadScriptFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = InputScript::Parse(text.str(), &error);
    if (!script) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return script;
}

// Registers every component and loads `content` into the game; false after the load error's one
// message on standard error.
inline bool LoadGameContent(HeadlessGame& game, const std::filesystem::path& content) {
    RegisterGameComponents(game.registry());
    try {
        LoadContent(game.engine(), content);
    } catch (const SceneLoadError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}
