// Loads what the game ships, in the order it depends on: the clips synthesised from content/audio
// (scene settings name them), then the scene files of content/scenes with their text references
// filled in from content/text. Throws SceneLoadError with one message; nothing is written.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio_source.h"

class Engine;
class LibrarySynthesis;
class Logs;

// All of it before returning: the clips are synthesised and their diagnostics written first.
void LoadContent(Engine& engine, const std::filesystem::path& contentDir);
// The same with the clips taken from `clips`, made by an earlier load of the same folder, instead of
// synthesised again (tests that start many games).
void LoadContent(Engine& engine, const std::filesystem::path& contentDir, const ClipLibrary& clips);

// The desktop's start-up, where synthesising every sound would keep the window waiting: the
// synthesis starts on construction, before there is an engine, and runs on while the window opens
// and the scene loads. The clips are in the engine's library from Load on; one that is not done yet
// makes whoever reads it (asks its length) wait for it, and one played then starts once it is done.
class ContentStart {
public:
    explicit ContentStart(std::filesystem::path contentDir);
    ~ContentStart();  // waits for the synthesis
    ContentStart(const ContentStart&) = delete;
    ContentStart& operator=(const ContentStart&) = delete;

    // The clips, the text tables and the scene files, as LoadContent does; throws SceneLoadError.
    void Load(Engine& engine);
    // Once the synthesis has finished, writes its diagnostics to `logs` (once) and returns true;
    // false, at once, while it runs.
    bool ReportWhenDone(Logs& logs);

private:
    std::filesystem::path contentDir_;
    ClipLibrary clips_;
    std::unique_ptr<LibrarySynthesis> synthesis_;  // null without content/audio
    bool reported_ = false;
};
