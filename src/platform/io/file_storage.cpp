#include "platform/io/file_storage.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

FileStorage::FileStorage(fs::path directory) : dir_(std::move(directory)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
}

std::optional<std::string> FileStorage::CleanName(std::string_view name) {
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    return std::string(name);
}

std::optional<fs::path> FileStorage::PathOf(std::string_view name) const {
    auto clean = CleanName(name);
    if (!clean) return std::nullopt;
    return dir_ / *clean;
}

bool FileStorage::Exists(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> FileStorage::Read(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return data.str();
}

bool FileStorage::Write(std::string_view name, std::string_view data) {
    auto p = PathOf(name);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    fs::path temp = *p;
    temp += ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, *p, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool FileStorage::Delete(std::string_view name) {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::remove(*p, ec);
}

bool FileStorage::Rename(std::string_view from, std::string_view to) {
    auto a = PathOf(from), b = PathOf(to);
    if (!a || !b) return false;
    std::error_code ec;
    fs::rename(*a, *b, ec);
    return !ec;
}
