// Storage on the file system: one directory, each name a file in it, written through a temporary
// file and a rename (see platform/storage.h for the rules on names and writes). Temporary files a
// killed write left behind are removed when the storage is opened.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.h"

class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path directory);
    bool Exists(std::string_view name) const override;
    bool Occupied(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view data) override;
    bool Delete(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::filesystem::path Directory() const override { return dir_; }

    // The plain file name for `name`, or nothing when the name is refused.
    static std::optional<std::string> CleanName(std::string_view name);

private:
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    std::filesystem::path dir_;
};
