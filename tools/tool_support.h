// What the headless tools share: reading an input script file and loading the shipped content.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/headless/headless_game.h"
#include "platform/io/content_loader.h"
#include "platform/io/input_script.h"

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

// Writes interleaved stereo samples (−1..1) as a 16-bit PCM WAV file; false when it cannot be written.
inline bool WriteWav(const std::filesystem::path& path, const std::vector<float>& stereo, int rate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(char(v & 0xff)); out.put(char(v >> 8)); };
    const uint32_t bytes = uint32_t(stereo.size() * 2);
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(2); u32(uint32_t(rate)); u32(uint32_t(rate) * 4); u16(4); u16(16);
    out.write("data", 4); u32(bytes);
    for (float s : stereo) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return bool(out);
}
