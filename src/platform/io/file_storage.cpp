/*
 * Keeps named data as plain files in one directory. Every lookup goes through PathOf, so a refused
 * name behaves like a missing file or a failed operation. Write fills a temporary beside the
 * target, syncs it and renames it over the target, and the constructor clears temporaries left
 * from earlier runs. File system errors come back as false or nullopt.
 */
#include "platform/io/file_storage.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "save1.tmp", "save1.tmp-2": the names Write writes through.
bool IsTemporary(const std::string& name) {
    // The last ".tmp" decides: "save1.tmp" and "save1.tmp-2" match, "save1.tmp-" and "save1.tmpx"
    // do not, nor does a name that starts with it.
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 4);
    if (rest.empty()) return true;
    if (rest[0] != '-' || rest.size() == 1) return false;
    for (size_t i = 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    return true;
}

// So that a rename survives a power loss, the directory that holds it is synced too.
void SyncDirectory(const fs::path& dir) {
    // Best effort: the rename has already happened, so a failure here is not reported.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStorage::FileStorage(fs::path directory) : dir_(std::move(directory)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && IsTemporary(it->path().filename().string())) fs::remove(it->path(), ec);
}

std::optional<std::string> FileStorage::CleanName(std::string_view name) {
    // One leading slash is dropped, so "/save1" and "save1" are the same file; "//save1" still
    // holds a slash and is refused.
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

bool FileStorage::Occupied(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as occupied.
    return p && fs::symlink_status(*p, ec).type() != fs::file_type::not_found && !ec;
}

bool FileStorage::Exists(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> FileStorage::Read(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec) || fs::file_size(*p, ec) > kMaxFile || ec) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    // An empty file sets failbit on data, not on in, so it is returned as "" and not as nothing.
    data << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return data.str();
}

bool FileStorage::Write(std::string_view name, std::string_view data) {
    auto p = PathOf(name);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // Only ever over a plain file, or where nothing is.
    if (Occupied(name) && !Exists(name)) return false;
    // A directory (or anything else) by the temporary's name does not stop the write.
    fs::path temp = *p;
    temp += ".tmp";
    // A plain file by this name is overwritten. Otherwise the names run from ".tmp-2" to ".tmp-9",
    // and the write fails when i reaches 10.
    for (int i = 2; fs::symlink_status(temp, ec).type() != fs::file_type::not_found && !fs::is_regular_file(temp, ec); ++i) {
        if (i > 9) return false;
        temp = *p;
        temp += ".tmp-" + std::to_string(i);
    }
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // Each call stands before "&& ok" so that it runs even after a failure; fclose must always
    // release the file. The data has to be on disk before the rename makes it visible.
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
    SyncDirectory(dir_);
    return true;
}

bool FileStorage::Delete(std::string_view name) {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::remove(*p, ec);
}

bool FileStorage::Rename(std::string_view from, std::string_view to) {
    auto a = PathOf(from), b = PathOf(to);
    // A rename would replace an existing target, so an occupied one is refused; renaming a file to
    // itself fails for the same reason.
    if (!a || !b || Occupied(to)) return false;
    std::error_code ec;
    fs::rename(*a, *b, ec);
    if (!ec) SyncDirectory(dir_);
    return !ec;
}
