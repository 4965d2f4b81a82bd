// A text table as a translator might break it: the English table replaced by the input, read with
// the shipped languages list, and every text reference of the shipped scenes expanded from it.
#include "check/shipped_game.h"
#include "fuzz_support.h"
#include "platform/io/scene_file.h"
#include "platform/io/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path content = ShippedGame::DefaultContent();
    static const fs::path dir = [] {
        const fs::path d = fuzz::Scratch() / "text";
        fs::create_directories(d);
        for (const auto& f : fs::directory_iterator(content / "text")) fs::copy_file(f.path(), d / f.path().filename(), fs::copy_options::overwrite_existing);
        return d;
    }();
    static const SceneSource shipped = SceneSource::FromDirectory(content / "scenes");
    fuzz::Write(dir / "en.json", fuzz::Text(data, size));
    std::string error;
    auto tables = TextTables::Load(dir, &error);
    if (!tables) return 0;
    SceneSource source = shipped;
    try {
        ExpandTextReferences(source, *tables);
    } catch (const SceneLoadError&) {
    }
    return 0;
}
