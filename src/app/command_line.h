// The game binary's command line, and where it finds its content when none is given.
//
//     hollowmere                  the installed content, else the source tree's (a developer build)
//     hollowmere --content DIR    another content folder, for development (also --content=DIR)
//     hollowmere --verbose        the game's debug log on standard error too
//     hollowmere --seed N         the random numbers of a run again (a bug report's), N a whole number
//     hollowmere --help | -h      the usage, on standard output, exit 0
//     hollowmere --version        "hollowmere VERSION", on standard output, exit 0
//
// Anything else is refused with a short message on standard error and exit code 2. No SDL here,
// so the tests link it without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::filesystem::path content;  // empty: look for it (FindContent)
    bool verbose = false;
    std::optional<uint64_t> seed;   // none: a new seed each start
    std::string problem;            // with Refuse: the one line saying what was wrong
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// What --help and --version print, and the two lines a refused command line gets.
std::string UsageText();
std::string VersionText();
std::string RefusalText(const CommandLine& refused);

// The content folder: `installed` (relative to the binary's folder, or absolute) when it holds a
// scenes folder, else `sourceTree` when that does, else `installed` anyway so that the load's error
// names where the content was expected. Only absolute folders are tried, never the current
// directory: without a binary folder a relative `installed` is nothing, and the result may be empty.
std::filesystem::path FindContent(const std::filesystem::path& binaryDir, const std::filesystem::path& installed,
                                  const std::filesystem::path& sourceTree);

// FindContent with what this build was configured with, from the running binary's own folder.
std::filesystem::path DefaultContent();
