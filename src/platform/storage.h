// Whole-file storage in the per-user data directory, as the game reads and writes its saves
// through Engine::GetStorage(); FileStorage (io/file_storage.h) keeps them as files.
//
// Names are plain file names ("save1"); a leading "/" is accepted and ignored, so "/save1" and
// "save1" are the same file. Names with any other "/" or a ".." are refused.
// A write goes to a temporary file in the same directory, is flushed, then renamed over the old
// file, so a crash never leaves a torn file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Storage {
public:
    virtual ~Storage() = default;
    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    virtual bool Write(std::string_view name, std::string_view data) = 0;
    virtual bool Delete(std::string_view name) = 0;
    // Moves a file to a new name in the same directory (keeps a damaged save aside).
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    virtual std::filesystem::path Directory() const = 0;
};
