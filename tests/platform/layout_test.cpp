// Game code sees the engine only through the headers at the top of src/platform (docs/engine.md,
// "Layout"): no game file and no public engine header includes one from the engine's subfolders,
// but for the deliberate exceptions listed there. Together the two rules keep every internal out
// of what a game file sees, however deep the includes go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(HM_TESTS_DIR).parent_path() / "src";

// A game file and the internal header it may include.
const std::set<std::pair<std::string, std::string>> kExceptions = {
    {"services/audio_manager.cpp", "platform/audio/audio_mixer.h"},  // the volumes
};

// "platform/<folder>/..." includes in a file.
std::vector<std::string> InternalIncludes(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"(platform/[^/"]+/[^"]+)\")");
    std::ifstream in(file);
    std::vector<std::string> found;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) found.push_back(m[1]);
    return found;
}

}  // namespace

TEST(Layout, GameCodeAndPublicEngineHeadersIncludeNoInternals) {
    ASSERT_TRUE(fs::is_directory(kSource / "platform")) << kSource;
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        const std::string name = fs::relative(path, kSource).generic_string();
        const bool engine = name.starts_with("platform/");
        const bool publicHeader = engine && path.extension() == ".h" && path.parent_path() == kSource / "platform";
        // The engine's own code and main() (which picks the backend) may include anything.
        if ((engine && !publicHeader) || name.starts_with("app/")) continue;
        ++checked;
        for (const std::string& header : InternalIncludes(path))
            if (!kExceptions.count({name, header})) faults.push_back(name + " includes " + header);
    }
    EXPECT_GT(checked, 50);  // the walk found the game's files at all
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "internal engine headers outside the engine:" << list;
}
