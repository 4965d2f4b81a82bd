// Whole-file storage in the per-user data directory, as the game reads and writes its saves
// through Engine::GetStorage(); FileStorage (io/file_storage.h) keeps them as files.
//
// Names are plain file names ("save1"); a leading "/" is accepted and ignored, so "/save1" and
// "save1" are the same file. Names with any other "/" or a ".." are refused.
// A write goes to a temporary file in the same directory, is flushed, then renamed over the old
// file and the directory synced, so a crash or a power loss never leaves a torn file or loses the
// rename. Nothing is ever written or renamed over anything but a plain file of that name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Storage {
public:
    virtual ~Storage() = default;
    // A plain file of that name is there.
    virtual bool Exists(std::string_view name) const = 0;
    // Anything of that name is there: a file, a directory, a link.
    virtual bool Occupied(std::string_view name) const = 0;
    // Nothing for a file that cannot be read or is larger than kMaxFile.
    static constexpr size_t kMaxFile = 1 << 20;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    virtual bool Write(std::string_view name, std::string_view data) = 0;
    virtual bool Delete(std::string_view name) = 0;
    // Moves a file or a directory to a new name in the same directory (keeps a damaged save aside);
    // false when anything has the new name already.
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    virtual std::filesystem::path Directory() const = 0;
};
