// Loads what the game ships, in the order it depends on: the clips synthesised from content/audio
// (scene settings name them), then the scene files of content/scenes with their text references
// filled in from content/text. Throws SceneLoadError with one message; nothing is written.
#pragma once

#include <filesystem>

class Engine;

void LoadContent(Engine& engine, const std::filesystem::path& contentDir);
