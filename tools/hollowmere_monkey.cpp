// A monkey at the keyboard: random clicks, drags, keys and waits on the shipped game, from a seed,
// in rounds that each end with the game quit and started again on the same data directory. Every
// action is written down as an input script as it is taken, one file a round, so a failure replays
// exactly: `hollowmere-replay --data DIR OUT/round-1.txt`, then round-2 on the same DIR, and so on.
//
//     hollowmere-monkey [--content DIR] [--data DIR] [--seed N] [--rounds N] [--actions N] [--out DIR]
//
// A content error or a script fault during the run is a finding: it is printed with the seed and
// the round's script, and the exit code is 1. A crash or a sanitizer report ends the process, and
// the scripts written so far name what led to it. Figures go to standard output.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#include "check/shipped_game.h"
#include "platform/io/input_script.h"
#include "platform/scene.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: hollowmere-monkey [--content DIR] [--data DIR] [--seed N] [--rounds N] [--actions N] [--out DIR]\n";

// One random action as a script line, aimed at what the camera shows now.
std::string Action(std::mt19937& random, Vec3 camera) {
    std::uniform_real_distribution<float> x(-1920, 1920), y(-1080, 1080), wait(0, 1.5f);
    auto at = [&](float px, float py) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f %.0f", camera.x + px, camera.y + py);
        return std::string(text);
    };
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    static const char* keys[] = {"Escape", "Left", "Right", "Up", "Down"};
    if (kind < 55) {  // a click where the player might aim
        const float px = x(random), py = y(random);
        return "press " + at(px, py) + "\nrelease " + at(px, py);
    }
    if (kind < 65) {  // a drag
        const float px = x(random), py = y(random);
        std::string s = "press " + at(px, py);
        for (int i = 1; i <= 4; ++i) s += "\ndrag " + at(px + 40.0f * i, py - 25.0f * i);
        return s + "\nrelease " + at(px + 160, py - 100);
    }
    if (kind < 80) return std::string("key ") + keys[std::uniform_int_distribution<int>(0, 4)(random)];
    char text[32];
    std::snprintf(text, sizeof text, "wait %.2f", wait(random));
    return text;
}

// This process's resident memory, for the trend over many rounds.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = ShippedGame::DefaultContent(), data, out = "monkey";
    unsigned seed = 1;
    int rounds = 4, actions = 500;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--content") == 0 && hasValue) content = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && hasValue) data = argv[++i];
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) seed = unsigned(std::stoul(argv[++i]));
        else if (std::strcmp(argv[i], "--rounds") == 0 && hasValue) rounds = std::stoi(argv[++i]);
        else if (std::strcmp(argv[i], "--actions") == 0 && hasValue) actions = std::stoi(argv[++i]);
        else if (std::strcmp(argv[i], "--out") == 0 && hasValue) out = argv[++i];
        else {
            std::fputs(kUsage, std::strcmp(argv[i], "--help") == 0 ? stdout : stderr);
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    const bool ownData = data.empty();
    if (ownData) data = fs::temp_directory_path() / ("hollowmere-monkey-" + std::to_string(seed));
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);

    std::mt19937 random(seed);
    long long frames = 0, taken = 0;
    int faults = 0;
    for (int round = 1; round <= rounds; ++round) {
        const fs::path scriptFile = out / ("round-" + std::to_string(round) + ".txt");
        std::ofstream script(scriptFile);
        script << "# hollowmere-monkey --seed " << seed << ", round " << round << " of " << rounds << "\n";
        ShippedGame shipped({.content = content, .headless = {.dataDir = data, .seed = seed + unsigned(round)}});
        // Into the room first, as a player starts: the language on the first start, then Play.
        const std::string prelude = round == 1 ? "click /Screens/Language/English\nwait 0.1\nclick /Screens/Language/English\n"
                                                 "wait 2\nclick /Screens/Title/Play\nwait 16"
                                               : "wait 2\nclick /Screens/Title/Play\nwait 6";
        for (int a = -1; a < actions; ++a) {
            const std::string line = a < 0 ? prelude : Action(random, shipped.game.scene().MainCamera()->LocalPosition());
            script << line << "\n" << std::flush;  // written before it runs: a crash leaves it behind
            std::string error;
            auto step = InputScript::Parse(line, &error);
            if (!step) {
                std::fprintf(stderr, "monkey: made a bad line (%s): %s\n", error.c_str(), line.c_str());
                return 2;
            }
            faults += step->Run(shipped.game, nullptr);
            for (const auto& c : step->Commands()) frames += c.frames + long(c.seconds * 60) + 2;
            ++taken;
        }
        std::printf("monkey: round %d done, resident memory %.0f MiB\n", round, ResidentMiB());
        const auto found = shipped.Faults();
        for (const std::string& f : found) std::fprintf(stderr, "monkey: seed %u, %s: %s\n", seed, scriptFile.c_str(), f.c_str());
        faults += int(found.size());
    }
    std::printf("monkey: seed %u, %d rounds, %lld actions, about %lld frames (%.0f s of game time), %d faults\n", seed,
                rounds, taken, frames, frames / 60.0, faults);
    if (ownData) fs::remove_all(data, ec);
    return faults == 0 ? 0 : 1;
}
