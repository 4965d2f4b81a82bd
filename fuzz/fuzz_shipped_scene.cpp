// One shipped scene file replaced by the input, among all the others: references into the rest of
// the cabin, text references and the real components all meet the damaged file.
#include <vector>

#include "check/shipped_game.h"
#include "fuzz_support.h"
#include "game_registry.h"
#include "platform/audio_source.h"
#include "platform/headless/headless_game.h"
#include "platform/io/content_loader.h"
#include "platform/io/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path content = ShippedGame::DefaultContent();
    static const fs::path tree = [] {
        // A copy of the content with its scene folder of our own; the art, text and sound linked.
        const fs::path t = fuzz::Scratch() / "content";
        fs::create_directories(t / "scenes");
        for (const char* part : {"art", "text", "audio"})
            if (!fs::exists(t / part)) fs::create_directory_symlink(content / part, t / part);
        for (const auto& f : fs::directory_iterator(content / "scenes")) fs::copy_file(f.path(), t / "scenes" / f.path().filename(), fs::copy_options::overwrite_existing);
        return t;
    }();
    static ClipLibrary* clips = [] {
        ShippedGame first;  // synthesises the sounds once
        auto* c = new ClipLibrary;
        c->AddAll(first.game.engine().Clips());
        return c;
    }();
    // The file replaced: chosen by the input's first byte among the shipped ones.
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> v;
        for (const auto& f : fs::directory_iterator(content / "scenes")) v.push_back(f.path().filename());
        std::sort(v.begin(), v.end());
        return v;
    }();
    if (size == 0) return 0;
    const fs::path victim = files[data[0] % files.size()];
    fuzz::Write(tree / "scenes" / victim, fuzz::Text(data + 1, size - 1));
    HeadlessGame game({.echoLogs = false});
    RegisterGameComponents(game.registry());
    try {
        LoadContent(game.engine(), tree, *clips);
        game.Step(3);
    } catch (const SceneLoadError&) {
    }
    fs::copy_file(content / "scenes" / victim, tree / "scenes" / victim, fs::copy_options::overwrite_existing);
    return 0;
}
