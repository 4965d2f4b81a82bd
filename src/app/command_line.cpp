/*
 * Turns the arguments into one CommandLine value, builds the texts for help, version and refusals,
 * and looks for the content folder. Parsing goes left to right and stops at the first argument it
 * cannot accept, so a bad option is refused even after --help. Nothing is printed here and the
 * program is not ended here: the caller does both, going by the action. The folder search reports
 * file system errors through error codes, so a folder that cannot be read is passed over.
 */
#include "app/command_line.h"

#include <charconv>
#include <optional>
#include <system_error>

#ifndef HM_VERSION
#define HM_VERSION "unknown"
#endif
#ifndef HM_INSTALLED_CONTENT
#define HM_INSTALLED_CONTENT "../share/games/hollowmere"
#endif
#ifndef HM_SOURCE_CONTENT
#define HM_SOURCE_CONTENT ""
#endif

namespace fs = std::filesystem;

namespace {

// Builds a fresh CommandLine, so settings parsed before the bad argument do not reach the caller.
CommandLine Refuse(std::string problem) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.problem = std::move(problem);
    return refused;
}

// Only an absolute folder: a relative one would be the current directory's, which is never meant.
bool HoldsContent(const fs::path& dir) {
    std::error_code ec;
    // An empty path is not absolute, so it is turned down before the disk is looked at.
    return dir.is_absolute() && fs::is_directory(dir / "scenes", ec);
}

// "--name VALUE" or "--name=VALUE".
bool IsOption(std::string_view arg, std::string_view name) {
    // The '=' test keeps longer names apart: "--seed=7" matches "--seed", while "--seeds" does not
    // and ends up refused as unrecognised.
    return arg == name || (arg.starts_with(name) && arg.substr(name.size()).starts_with('='));
}

// The option's value, stepping `i` over it when it is the next argument; none when it is missing.
std::optional<std::string_view> ValueOf(const std::vector<std::string_view>& args, size_t& i, std::string_view name) {
    // Relies on IsOption having matched: an argument that differs from the name then has '=' right
    // after it. For "--seed=42" the name is 6 long, so the value starts at 7. "--seed=" gives an
    // empty value, not a missing one.
    if (args[i] != name) return args[i].substr(name.size() + 1);
    if (i + 1 == args.size()) return std::nullopt;
    // The next argument is taken whatever it looks like: "--content --verbose" names a folder
    // called "--verbose".
    return args[++i];
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool help = false;
    bool version = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (IsOption(arg, "--content")) {
            const auto dir = ValueOf(args, i, "--content");
            // An empty folder is refused too, because an empty content path tells the caller to
            // look for one itself.
            if (!dir || dir->empty()) return Refuse("option '--content' needs a folder");
            line.content = fs::path(*dir);
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (IsOption(arg, "--seed")) {
            const auto number = ValueOf(args, i, "--seed");
            if (!number) return Refuse("option '--seed' needs a whole number");
            uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(number->data(), number->data() + number->size(), seed);
            // from_chars accepts no sign or leading space for an unsigned type and reports
            // overflow in ec. It stops at the first non-digit, so the end check is what refuses
            // "12x".
            if (number->empty() || ec != std::errc() || end != number->data() + number->size())
                return Refuse("option '--seed' needs a whole number, not '" + std::string(*number) + "'");
            // A repeated option replaces the earlier value.
            line.seed = seed;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg.starts_with("-")) {
            return Refuse("unrecognised option '" + std::string(arg) + "'");
        } else {
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // Asking for help wins over asking for the version, as either wins over playing.
    if (help) line.action = CommandLine::Action::Help;
    else if (version) line.action = CommandLine::Action::Version;
    return line;
}

std::string UsageText() {
    return "Usage: hollowmere [OPTION]...\n"
           "A point-and-click escape game: snowed in at a cabin on Christmas Eve, find the way out.\n"
           "\n"
           "  --content DIR  play the content in DIR instead of the installed content\n"
           "  --verbose      print the game's whole log on standard error, not only problems\n"
           "  --seed N       play with the random numbers of seed N (a whole number), to replay a run\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Saves, options and the log are kept in $XDG_DATA_HOME/hollowmere/\n"
           "(~/.local/share/hollowmere/ when XDG_DATA_HOME is not set).\n"
           "See hollowmere(6) for the controls.\n";
}

std::string VersionText() { return std::string("hollowmere ") + HM_VERSION + "\n"; }

std::string RefusalText(const CommandLine& refused) {
    return "hollowmere: " + refused.problem + "\nTry 'hollowmere --help' for more information.\n";
}

fs::path FindContent(const fs::path& binaryDir, const fs::path& installed, const fs::path& sourceTree) {
    // Stays empty when `installed` is relative and the binary's folder is unknown. From /usr/bin,
    // "../share/games/hollowmere" becomes /usr/share/games/hollowmere; this works on the text
    // alone and follows no symbolic links.
    fs::path there;
    if (installed.is_absolute()) there = installed;
    else if (!installed.empty() && binaryDir.is_absolute()) there = (binaryDir / installed).lexically_normal();
    if (HoldsContent(there)) return there;
    if (HoldsContent(sourceTree)) return sourceTree;
    return there;
}

fs::path DefaultContent() {
    std::error_code ec;
    // Linux links this path to the running executable, so the result does not depend on the
    // current directory or on how the program was called.
    fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    return FindContent(ec ? fs::path() : binary.parent_path(), HM_INSTALLED_CONTENT, HM_SOURCE_CONTENT);
}
