/*
 * Fills an engine with its sounds before its scenes, because scene settings name clips. LoadScenes
 * reads the scene folder, expands text references and hands the result to the engine, and every
 * way in ends there. ContentStart spreads the work out: synthesis begins in its constructor, Load
 * uses the clips as they stand, and ReportWhenDone is polled afterwards.
 */
#include "platform/io/content_loader.h"

#include "platform/audio/synth.h"
#include "platform/engine.h"
#include "platform/io/scene_file.h"
#include "platform/io/text_tables.h"

namespace fs = std::filesystem;

namespace {

void LoadScenes(Engine& engine, const fs::path& contentDir) {
    std::error_code ec;
    SceneSource source = SceneSource::FromDirectory(contentDir / "scenes");
    // The text folder is optional, but one that exists and fails to load ends the whole load.
    if (fs::is_directory(contentDir / "text", ec)) {
        std::string error;
        auto tables = TextTables::Load(contentDir / "text", &error);
        if (!tables) throw SceneLoadError(error);
        ExpandTextReferences(source, *tables);
    }
    engine.Load(source);
}

}  // namespace

void LoadContent(Engine& engine, const fs::path& contentDir) {
    std::error_code ec;
    if (fs::is_directory(contentDir / "audio", ec))
        SynthesiseLibrary(contentDir / "audio", engine.Clips(), &engine.GetLogs());
    LoadScenes(engine, contentDir);
}

void LoadContent(Engine& engine, const fs::path& contentDir, const ClipLibrary& clips) {
    engine.Clips().AddAll(clips);
    LoadScenes(engine, contentDir);
}

ContentStart::ContentStart(fs::path contentDir) : contentDir_(std::move(contentDir)) {
    std::error_code ec;
    if (fs::is_directory(contentDir_ / "audio", ec))
        synthesis_ = std::make_unique<LibrarySynthesis>(contentDir_ / "audio", clips_);
}

// Defined here, where LibrarySynthesis is a complete type, as unique_ptr needs to delete it.
ContentStart::~ContentStart() = default;

void ContentStart::Load(Engine& engine) {
    engine.Clips().AddAll(clips_);
    LoadScenes(engine, contentDir_);
}

bool ContentStart::ReportWhenDone(Logs& logs) {
    if (reported_) return true;
    if (synthesis_ && !synthesis_->Done()) return false;
    if (synthesis_) synthesis_->Finish(&logs);
    reported_ = true;
    return true;
}
