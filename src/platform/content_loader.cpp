/*
 * Fills the engine's clip library, then reads the scenes, expands their text references in memory
 * and hands them to the engine last. A missing audio or text folder only skips its own step.
 */
#include "platform/content_loader.h"

#include "platform/engine.h"
#include "platform/synth.h"
#include "platform/text_tables.h"

namespace fs = std::filesystem;

void LoadContent(Engine& engine, const fs::path& contentDir) {
    std::error_code ec;
    if (fs::is_directory(contentDir / "audio", ec))
        SynthesiseLibrary(contentDir / "audio", engine.Clips(), &engine.GetLogs());
    SceneSource source = SceneSource::FromDirectory(contentDir / "scenes");
    if (fs::is_directory(contentDir / "text", ec)) {
        std::string error;
        auto tables = TextTables::Load(contentDir / "text", &error);
        if (!tables) throw SceneLoadError(error);
        ExpandTextReferences(source, *tables);
    }
    engine.Load(source);
}
