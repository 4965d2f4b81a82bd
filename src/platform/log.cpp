/*
 * Keeps three lists of lines in memory and copies each new line to standard error and a file.
 * Debug, Diagnostic and Note all trim their list with Keep, append, then pass the line to Emit.
 * Only Diagnostic marks its line as a problem, which gets it past a quiet echo.
 */
#include "platform/log.h"

#include "platform/engine.h"

Logs::~Logs() {
    if (file_) std::fclose(file_);
}

void Logs::OpenFile(const std::filesystem::path& path) {
    if (file_) std::fclose(file_);
    std::error_code ec;
    // `ec` is tested last because a failing file_size returns the largest value, which would pass
    // the size test.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec) {
        std::filesystem::path old = path;
        old += ".old";
        std::filesystem::rename(path, old, ec);
    }
    // If this fails, file_ is null and Emit skips the file.
    file_ = std::fopen(path.c_str(), "a");
}

// Must run before the append: at 20000 lines it leaves 10000, and the new one makes 10001.
void Logs::Keep(std::vector<std::string>& lines) {
    // Drop the oldest half at once, so that trimming costs nothing per line.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + long(kMaxLines / 2));
}

void Logs::Emit(const std::string& line, bool problem) {
    if (echo_ && (problem || verbose_)) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) {
        std::fprintf(file_, "%s\n", line.c_str());
        // Flushed per line so that a crash does not lose the last ones.
        std::fflush(file_);
    }
}

void Logs::Debug(std::string_view note) {
    Keep(debug_);
    debug_.emplace_back(note);
    Emit(debug_.back(), false);
}

void Logs::Diagnostic(std::string_view subsystem, std::string_view text) {
    std::string line = std::string(subsystem) + ": " + std::string(text);
    Keep(diagnostics_);
    diagnostics_.push_back(line);
    Emit(line, true);
}

void Logs::Note(std::string_view subsystem, std::string_view text) {
    Keep(notes_);
    notes_.push_back(std::string(subsystem) + ": " + std::string(text));
    Emit(notes_.back(), false);
}

bool Logs::Contains(std::string_view text) const {
    for (auto& l : debug_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

bool Logs::DiagnosticContains(std::string_view text) const {
    for (auto& l : diagnostics_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Logs::Clear() {
    debug_.clear();
    diagnostics_.clear();
    notes_.clear();
}

namespace Debug {
void Log(std::string_view note) { Engine::Current().GetLogs().Debug(note); }
}  // namespace Debug
