#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

#include "platform/io/file_storage.h"
#include "probes.h"

namespace fs = std::filesystem;

TEST(Storage, WholeFileWritesReplaceAtomicallyAndLeaveNoTemporaryBehind) {
    HeadlessGame game;
    Storage& s = game.storage();
    EXPECT_FALSE(s.Exists("/save1"));
    EXPECT_FALSE(s.Read("save1"));
    ASSERT_TRUE(s.Write("/save1", R"({"a":1})"));
    EXPECT_TRUE(s.Exists("save1"));  // the leading slash names the same file
    ASSERT_TRUE(s.Write("save1", R"({"a":2})"));
    EXPECT_EQ(s.Read("/save1"), R"({"a":2})");
    // Lists the real directory, so a leftover temporary file would show up even though Storage
    // itself never mentions it.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(s.Directory())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"save1"}));

    EXPECT_TRUE(s.Rename("save1", "save1.damaged"));
    EXPECT_FALSE(s.Exists("save1"));
    EXPECT_TRUE(s.Delete("save1.damaged"));
    // The file is already gone, so a second delete reports false.
    EXPECT_FALSE(s.Delete("save1.damaged"));
}

TEST(Storage, NamesThatWouldLeaveTheDataDirectoryAreRefused) {
    HeadlessGame game;
    Storage& s = game.storage();
    // Covers climbing out, subfolders with either kind of slash, and names that are empty once the
    // leading slash is dropped.
    for (const char* name : {"../save1", "a/b", "", "/", "..", "/../x", "sub\\x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(s.Write(name, "x"));
        EXPECT_FALSE(s.Exists(name));
        EXPECT_FALSE(s.Read(name));
    }
    // Where "../save1" would have landed if the name had been joined to the directory unchecked.
    EXPECT_FALSE(fs::exists(s.Directory().parent_path() / "save1"));
}

// Writes never go over anything but a plain file of their name, and nothing in the way of the
// temporary file stops one; temporaries a killed write left are gone when the storage opens; renames
// never replace what is there; a file too large for a save is not read.
TEST(Storage, WritesAndRenamesNeverGoOverWhatIsNotTheirs) {
    HeadlessGame game;
    Storage& s = game.storage();
    ASSERT_TRUE(s.Write("save0", "old"));

    fs::create_directory(s.Directory() / "save0.tmp");
    EXPECT_TRUE(s.Write("save0", "new")) << "a directory by the temporary's name";
    EXPECT_EQ(s.Read("save0"), "new");
    EXPECT_TRUE(fs::is_directory(s.Directory() / "save0.tmp"));

    fs::create_directory(s.Directory() / "save1");
    EXPECT_FALSE(s.Write("save1", "progress")) << "a directory in the save's place";
    EXPECT_TRUE(fs::is_directory(s.Directory() / "save1"));
    EXPECT_TRUE(s.Occupied("save1"));
    EXPECT_FALSE(s.Exists("save1"));

    EXPECT_FALSE(s.Rename("save0", "save1")) << "the new name is taken";
    ASSERT_TRUE(s.Write("other", "x"));
    EXPECT_FALSE(s.Rename("save0", "other"));
    EXPECT_EQ(s.Read("other"), "x");

    ASSERT_TRUE(s.Write("big", std::string(Storage::kMaxFile + 1, 'x')));
    EXPECT_FALSE(s.Read("big"));

    // A kill during a write leaves its temporary; the next start removes it and nothing else.
    std::ofstream(s.Directory() / "save0.tmp-3") << "torn";
    std::ofstream(s.Directory() / "notes.tmpl") << "mine";
    FileStorage reopened(s.Directory());
    EXPECT_FALSE(fs::exists(s.Directory() / "save0.tmp-3"));
    EXPECT_TRUE(fs::exists(s.Directory() / "notes.tmpl"));
    EXPECT_EQ(reopened.Read("save0"), "new");
}

TEST(Random, SeededSourcesRepeatAndStayInTheirRanges) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float fa = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(fa, b.Range(-2.0f, 3.0f));
        // One differing draw in the thousand is enough, since two seeds may agree by chance now
        // and then.
        differs = differs || fa != c.Range(-2.0f, 3.0f);
        EXPECT_GE(fa, -2.0f);
        EXPECT_LE(fa, 3.0f);
    }
    EXPECT_TRUE(differs);

    struct Case { int lo, hi; };
    for (Case k : {Case{0, 4}, Case{-3, 2}, Case{5, 6}, Case{7, 7}, Case{9, 3}}) {
        std::set<int> seen;
        // With at most five possible values, 400 draws all but surely hit each one, and the fixed
        // seed makes the outcome repeatable.
        for (int i = 0; i < 400; ++i) seen.insert(a.Range(k.lo, k.hi));
        // An empty or reversed range gives its lower bound: {7, 7} yields 7 and {9, 3} yields 9.
        if (k.hi <= k.lo) {
            EXPECT_EQ(seen, std::set<int>{k.lo});
            continue;
        }
        EXPECT_EQ(int(seen.size()), k.hi - k.lo);  // every value, the upper bound excluded
        EXPECT_EQ(*seen.begin(), k.lo);
        EXPECT_EQ(*seen.rbegin(), k.hi - 1);
    }
}

// A long session keeps the newest lines in memory, not every line; a log file past its size is
// started afresh with the older one kept beside it.
TEST(Logs, MemoryAndTheFileStayBounded) {
    Logs logs;
    logs.SetEcho(false);
    for (size_t i = 0; i < Logs::kMaxLines + 10; ++i) logs.Debug("note " + std::to_string(i));
    EXPECT_LT(logs.DebugLines().size(), Logs::kMaxLines);
    EXPECT_EQ(logs.DebugLines().back(), "note " + std::to_string(Logs::kMaxLines + 9));

    HeadlessGame game;
    const fs::path file = game.storage().Directory() / "game.log";
    std::ofstream(file) << std::string(Logs::kMaxFileBytes + 1, 'x');
    logs.OpenFile(file);
    logs.Debug("fresh");
    logs.OpenFile(game.storage().Directory() / "other.log");  // closes the first
    EXPECT_EQ(fs::file_size(file), std::string("fresh\n").size());
    fs::path old = file;
    old += ".old";
    EXPECT_EQ(fs::file_size(old), Logs::kMaxFileBytes + 1);
}

TEST(Logs, TheGameLogAndTheDiagnosticsAreKeptApartAndCopiedToAFile) {
    HeadlessGame game;
    fs::path file = game.storage().Directory() / "hollowmere.log";
    game.log().OpenFile(file);
    Debug::Log("대상: Clock");
    game.log().Diagnostic("assets", "missing picture cabin/clock.svg");
    EXPECT_EQ(game.log().DebugLines(), (std::vector<std::string>{"대상: Clock"}));
    EXPECT_EQ(game.log().Diagnostics(), (std::vector<std::string>{"assets: missing picture cabin/clock.svg"}));
    EXPECT_TRUE(game.log().Contains("대상"));
    // Read while the log is still open, so both lines must have reached the file by now.
    std::ifstream in(file);
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    EXPECT_EQ(l1, "대상: Clock");
    EXPECT_EQ(l2, "assets: missing picture cabin/clock.svg");
}

// A player who starts the game from a terminal sees its problems there and nothing else; the log file
// keeps everything, and --verbose puts everything on the terminal too.
TEST(Logs, TheTerminalGetsOnlyProblemsUnlessVerboseAndTheFileGetsEverything) {
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        HeadlessGame game;
        Logs& logs = game.log();
        fs::path file = game.storage().Directory() / "hollowmere.log";
        logs.OpenFile(file);
        logs.SetEcho(true);
        logs.SetVerbose(verbose);
        testing::internal::CaptureStderr();
        Debug::Log("대상: OptionIcon");
        logs.Note("audio", "synthesised 92 clips in 1519 ms");
        logs.Diagnostic("storage", "could not write save1");
        const std::string terminal = testing::internal::GetCapturedStderr();
        const std::string everything = "대상: OptionIcon\naudio: synthesised 92 clips in 1519 ms\nstorage: could not write save1\n";
        EXPECT_EQ(terminal, verbose ? everything : "storage: could not write save1\n");
        std::ifstream in(file);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), everything);
        EXPECT_EQ(logs.Diagnostics().size(), 1u) << "a note is no problem";
    }
}

TEST(Easing, InterpolationAndTheEaseInOutCurve) {
    EXPECT_FLOAT_EQ(Lerp(10, 20, 0.25f), 12.5f);
    // Progress outside 0 to 1 is clamped. The curve is 3p² − 2p³: at 0.25 that is 0.1875 − 0.03125
    // = 0.15625.
    struct Case { float p, c; };
    for (Case k : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0.5f}, Case{0.25f, 0.15625f}, Case{1, 1}, Case{2, 1}})
        EXPECT_FLOAT_EQ(EaseInOut(k.p), k.c) << k.p;
}
