// The two logs. The game's debug log holds exactly the notes the game writes (developer notes,
// achievement names); tests compare it verbatim. Engine diagnostics (content errors, loader and asset
// warnings) go to their own channel with a subsystem prefix ("scene: ...") and never change the
// game's log. Engine notes (how long the sounds took to make) share that prefix and are no problem.
// Everything goes to memory and to the log file in the data directory; standard error gets only the
// diagnostics, the real problems, unless it is verbose, when it gets all three.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Logs {
public:
    Logs() = default;
    ~Logs();
    Logs(const Logs&) = delete;
    Logs& operator=(const Logs&) = delete;

    void Debug(std::string_view note);
    void Diagnostic(std::string_view subsystem, std::string_view text);
    void Note(std::string_view subsystem, std::string_view text);

    // Memory keeps the newest lines of each log, up to this many (a long session does not grow without
    // end); the log file is started afresh once it passes kMaxFileBytes, the older one kept as ".old".
    static constexpr size_t kMaxLines = 20000;
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    // Where copies go besides memory.
    void SetEcho(bool toStandardError) { echo_ = toStandardError; }
    // With the echo on: the debug log and the notes go to standard error as well.
    void SetVerbose(bool everything) { verbose_ = everything; }
    void OpenFile(const std::filesystem::path& path);

    const std::vector<std::string>& DebugLines() const { return debug_; }
    const std::vector<std::string>& Diagnostics() const { return diagnostics_; }
    const std::vector<std::string>& Notes() const { return notes_; }
    bool Contains(std::string_view text) const;            // any debug line containing text
    bool DiagnosticContains(std::string_view text) const;  // any diagnostic containing text
    void Clear();

private:
    void Emit(const std::string& line, bool problem);
    static void Keep(std::vector<std::string>& lines);
    std::vector<std::string> debug_, diagnostics_, notes_;
    bool echo_ = true, verbose_ = false;
    std::FILE* file_ = nullptr;
};

// The game's debug log, the one the components write to.
namespace Debug {
void Log(std::string_view note);
}
