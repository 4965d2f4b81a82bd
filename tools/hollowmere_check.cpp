// Checks the game's content for authoring slips before a player finds them: loads the scenes the way
// the game does and prints one line per fault or warning (check/content_check.h has the checks).
//
//     hollowmere-check [--content DIR] [--strict]
//
// --content  the content folder: scenes/, text/, audio/ and art/ (default: the source tree's)
// --strict   warnings count as faults too, for content that is meant to be finished
// Exit codes: 0 clean, 1 a fault was found or the scene did not load, 2 bad arguments.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "check/content_check.h"

namespace {

const char* kUsage = "usage: hollowmere-check [--content DIR] [--strict]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "hollowmere-check: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = HM_CONTENT_DIR;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0) {
            if (++i == argc) return Usage("--content needs a folder");
            content = argv[i];
        } else if (std::strcmp(argv[i], "--strict") == 0) {
            strict = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return Usage(std::string("unknown argument ") + argv[i]);
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(content / "scenes", ec))
        return Usage("no scenes/ folder in " + content.string());

    const auto findings = CheckContent(content);
    int faults = 0, warnings = 0;
    for (const Finding& f : findings) {
        std::printf("%s\n", f.Line().c_str());
        (f.level == Finding::Level::Fault ? faults : warnings)++;
    }
    std::fprintf(stderr, "hollowmere-check: %d fault%s, %d warning%s\n", faults, faults == 1 ? "" : "s", warnings,
                 warnings == 1 ? "" : "s");
    return faults > 0 || (strict && warnings > 0) ? 1 : 0;
}
