#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/log.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kRate = 48000;

ClipPtr Render(const json& description, std::string* error = nullptr, const std::string& name = "sfx/test") {
    std::string ignored;
    return Synthesise(description, name, kRate, error ? error : &ignored);
}

// A clip's samples as floats, whether it is kept as floats (Synthesise) or at 16 bits, mostly
// packed (the library).
std::vector<float> Floats(const AudioClip& clip) {
    if (!clip.samples.empty()) return clip.samples;
    std::vector<float> out;
    for (int16_t s : clip.Pcm16()) out.push_back(float(s) / 32767.0f);
    return out;
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : Floats(clip)) peak = std::max(peak, std::abs(s));
    return peak;
}

float Db(double dbfs) { return static_cast<float>(std::pow(10.0, dbfs / 20)); }

// The largest step between neighbouring frames inside the clip, and the step from its last frame
// back to its first (what a loop plays at the seam).
struct Steps {
    float inside = 0, seam = 0;
};
Steps LoopSteps(const AudioClip& clip) {
    Steps s;
    const int ch = clip.channels;
    const long frames = clip.Frames();
    const std::vector<float> x = Floats(clip);
    auto at = [&x](long i) { return x[size_t(i)]; };
    for (int c = 0; c < ch; ++c) {
        for (long i = 1; i < frames; ++i)
            s.inside = std::max(s.inside, std::abs(at(i * ch + c) - at((i - 1) * ch + c)));
        s.seam = std::max(s.seam, std::abs(at(c) - at((frames - 1) * ch + c)));
    }
    return s;
}

// Power of the first channel at `hz` between two times (Goertzel).
double PowerAt(const AudioClip& clip, double hz, double from, double to) {
    const double w = 2 * std::numbers::pi * hz / clip.sampleRate, coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    const long begin = static_cast<long>(from * clip.sampleRate),
               end = static_cast<long>(to * clip.sampleRate);
    const std::vector<float> x = Floats(clip);
    for (long i = begin; i < end && i < clip.Frames(); ++i) {
        const double s0 = x[size_t(i * clip.channels)] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// The note's pitch is clearly there, and a semitone either side is not.
void ExpectPitch(const AudioClip& clip, double midi, double from, double to) {
    const double at = PowerAt(clip, NoteHz(midi), from, to);
    EXPECT_GT(at, 4 * PowerAt(clip, NoteHz(midi - 1), from, to)) << clip.name << " is not on MIDI " << midi;
    EXPECT_GT(at, 4 * PowerAt(clip, NoteHz(midi + 1), from, to)) << clip.name << " is not on MIDI " << midi;
}

// A scratch audio directory for library tests, removed afterwards.
class AudioDir {
public:
    AudioDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            fs::temp_directory_path() / ("hollowmere-synth-" + std::to_string(getpid()) + "-" + test->name());
        fs::create_directories(path_);
    }
    ~AudioDir() { fs::remove_all(path_); }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file) << text;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

fs::path ContentAudio() { return fs::path(HM_CONTENT_DIR) / "audio"; }

}  // namespace

TEST(Synth, ASoundHasItsDeclaredLengthAndPeakAndStartsAndEndsOnSilence) {
    struct Row {
        const char* what;
        json description;
        int channels;
        double peakDb;
    };
    const Row rows[] = {
        {"filtered noise with reverb",
         json::parse(R"({"length": 0.6, "layers": [{"osc": "noise", "color": "pink", "gain": 0.5,
             "env": {"a": 0.002, "d": 0.2, "s": 0, "r": 0.1}, "filter": {"type": "lowpass", "from": 4000, "to": 600, "q": 0.7}}],
             "reverb": {"mix": 0.3, "size": 0.6}})"),
         1, -3},
        {"a bell of partials, quieter peak",
         json::parse(R"({"length": 1.25, "peak": -12, "layers": [{"osc": "partials", "freq": "E3",
             "partials": [[0.5, 0.5, 1.2], [1, 1, 1.1], [1.2, 0.5, 0.9], [2, 0.6, 0.8]]}]})"),
         1, -12},
        {"stereo layers panned apart, a saw with unison and drive",
         json::parse(R"({"length": 0.3, "channels": 2, "layers": [
             {"osc": "saw", "freq": 220, "unison": {"voices": 3, "detune": 20}, "pan": -0.8, "drive": 2},
             {"osc": "square", "freq": 330, "width": {"from": 0.2, "to": 0.7}, "pan": 0.8}]})"),
         2, -3},
        {"an instant attack at the very first frame",
         json::parse(R"({"length": 0.05, "layers": [{"osc": "noise", "env": {"a": 0, "d": 0.01}}]})"), 1, -3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        ClipPtr clip = Render(row.description, &error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(clip->sampleRate, kRate);
        EXPECT_EQ(clip->channels, row.channels);
        EXPECT_EQ(clip->Frames(), std::lround(row.description["length"].get<double>() * kRate));
        EXPECT_NEAR(Peak(*clip), Db(row.peakDb), 1e-4);
        for (int c = 0; c < clip->channels; ++c) {
            EXPECT_EQ(clip->samples[c], 0.0f);
            EXPECT_EQ(clip->samples[clip->samples.size() - clip->channels + c], 0.0f);
        }
        for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s));
    }
}

TEST(Synth, RenderingIsDeterministicAndSeededByNameUnlessASeedIsGiven) {
    const json description = json::parse(R"({"length": 0.5, "layers": [
        {"osc": "noise", "color": "brown", "filter": {"type": "bandpass", "cutoff": 800, "q": 3}},
        {"osc": "dust", "density": 300, "formants": [{"cutoff": 2000, "q": 12, "gain": 1}]},
        {"osc": "pluck", "freq": "A3", "decay": 0.4, "length": 0.2,
         "repeat": {"count": 4, "every": 0.08, "jitter": 0.02, "pitchJitter": 2, "gainJitter": 0.5}}],
        "echo": {"time": 0.07, "feedback": 0.4, "mix": 0.3}, "reverb": {"mix": 0.2, "size": 0.3}})");
    const auto a = Render(description, nullptr, "sfx/1")->samples;
    EXPECT_EQ(Render(description, nullptr, "sfx/1")->samples, a);
    EXPECT_NE(Render(description, nullptr, "sfx/2")->samples, a);

    json seeded = description;
    seeded["seed"] = 42;
    EXPECT_EQ(Render(seeded, nullptr, "sfx/1")->samples, Render(seeded, nullptr, "sfx/2")->samples);
}

TEST(Synth, MusicFoldsWhatRingsPastTheLoopOntoItsStartSoTheSeamDoesNotJump) {
    // Two seconds at 120 bpm; a C5 on the last beat rings a second past the loop end. (Not A4:
    // 440 Hz fits 220 whole cycles in the beat and would cross zero at the seam whatever happened.)
    json piece = json::parse(R"({"tempo": 120, "loop": 4, "channels": 2,
        "instruments": {"pad": {"layers": [{"osc": "sine", "env": {"a": 0.05, "r": 1.0}}]}},
        "tracks": [{"instrument": "pad", "notes": "r h. C5 q", "pan": -0.3}],
        "reverb": {"mix": 0.3, "size": 0.5}, "wow": {"rate": 0.7, "depth": 0.001}})");
    for (bool halfRate : {false, true}) {
        SCOPED_TRACE(halfRate ? "rendered at half rate" : "rendered at full rate");
        piece["halfRate"] = halfRate;
        std::string error;
        ClipPtr clip = Render(piece, &error, "bgm/test");
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(clip->channels, 2);
        EXPECT_EQ(clip->Frames(), 2 * kRate);
        EXPECT_NEAR(Peak(*clip), Db(-6), 1e-4);
        // The release that passed the end now sounds at the start...
        float start = 0;
        for (long i = 0; i < kRate / 20; ++i) start = std::max(start, std::abs(clip->samples[2 * i]));
        EXPECT_GT(start, 0.1f * Peak(*clip));
        // ...continuing the tone: no step anywhere, the seam included, is steeper than the tone's
        // own (a break shows up as a jump, at the seam or, moved by the wobble's delay, near it).
        const Steps steps = LoopSteps(*clip);
        const float slope = static_cast<float>(2 * std::numbers::pi * NoteHz(72) / kRate) * Peak(*clip);
        EXPECT_LE(std::max(steps.seam, steps.inside), 1.1f * slope);
    }
}

TEST(Synth, TempoPointsSlowThePieceDown) {
    // bpm falling linearly from 120 to 60 over four beats: 60/15 · ln 2 seconds.
    const json piece = json::parse(R"({"tempo": [[0, 120], [4, 60]], "loop": 4,
        "instruments": {"tick": {"oneShot": true, "layers": [{"osc": "sine", "env": {"a": 0.001, "d": 0.05}}]}},
        "tracks": [{"instrument": "tick", "notes": "C5 q C5 q C5 q C5 q"}]})");
    ClipPtr clip = Render(piece, nullptr, "bgm/test");
    EXPECT_NEAR(clip->Length(), 4 * std::log(2.0), 0.002);
}

TEST(Synth, ABadDescriptionIsSilenceAndOneErrorNamingWhatIsWrong) {
    struct Row {
        const char* json;
        const char* mentions;  // the key the error must name
        double seconds;        // of the silence that stands in: the declared length when usable
    };
    const Row rows[] = {
        {R"([1, 2])", "description", 0.1},
        {R"({"layers": [{"osc": "sine", "freq": 440}]})", "length", 0.1},
        {R"({"length": -1, "layers": [{"osc": "sine", "freq": 440}]})", "length", 0.1},
        {R"({"length": 1e9, "layers": [{"osc": "sine", "freq": 440}]})", "length", 0.1},
        {R"({"length": "half", "layers": [{"osc": "sine", "freq": 440}]})", "length", 0.1},
        {R"({"length": 0.5, "layers": []})", "layers", 0.5},
        {R"({"length": 0.5, "lenght": 1, "layers": [{"osc": "sine", "freq": 440}]})", "lenght", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "sinus", "freq": 440}]})", "layers[0].osc", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "saw"}]})", "layers[0].freq", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "sine", "freq": "H4"}]})", "layers[0].freq", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "sine", "freq": "440"}]})", "layers[0].freq", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "sine", "freq": 440, "color": "pink"}]})", "layers[0].color",
         0.5},
        {R"({"length": 0.5, "layers": [{"osc": "noise", "filter": {"type": "lowpas", "cutoff": 500}}]})",
         "layers[0].filter.type", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "noise", "filter": {"type": "lowpass", "cutoff": 500, "q": 0}}]})",
         "layers[0].filter.q", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "noise", "env": {"points": [[0, 0], [0.3, 1], [0.2, 0]]}}]})",
         "layers[0].env.points[2]", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "partials", "freq": 200, "partials": []}]})",
         "layers[0].partials", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "noise", "repeat": {"count": 100000, "every": 0.1}}]})",
         "layers[0].repeat.count", 0.5},
        {R"({"length": 0.5, "layers": [{"osc": "noise"}], "reverb": {"size": 0.5}})", "reverb.mix", 0.5},
        {R"({"length": 30, "layers": [{"osc": "noise", "repeat": {"count": 400, "every": 0.01}}]})",
         "layers: too much", 30},
        {R"({"instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 q"}]})",
         "tempo", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "b", "notes": "C4 q"}]})",
         "tracks[0].instrument", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 qq"}]})",
         "tracks[0].notes", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 q E4"}]})",
         "tracks[0].notes", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "Q4 q"}]})",
         "tracks[0].notes", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "@ C4 q"}]})",
         "tracks[0].notes", 0.1},
        {R"({"tempo": 10, "loop": 100000, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 q"}]})",
         "loop", 0.1},
        {R"({"tempo": 60, "instruments": {"a": {"oneShot": true, "layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 q"}]})",
         "oneShot", 0.1},
    };
    // Pieces that ask for too much: 26 × 64 beats at the fastest tempo outlast 240 s, and 128
    // notes with 200 s releases are too much work.
    std::string longNotes, heavyNotes;
    for (int i = 0; i < 26; ++i) longNotes += "C4 64 ";
    for (int i = 0; i < 16; ++i) heavyNotes += "C4+E4+G4+B4+D5+F5+A5+C6 w ";
    const std::string tooLong = json{{"tempo", 400},
                                     {"instruments", {{"a", {{"layers", {{{"osc", "sine"}}}}}}}},
                                     {"tracks", {{{"instrument", "a"}, {"notes", longNotes}}}}}
                                    .dump();
    const std::string tooHeavy =
        json{{"tempo", 120},
             {"instruments", {{"a", {{"layers", {{{"osc", "sine"}, {"env", {{"a", 0.1}, {"r", 200}}}}}}}}}},
             {"tracks", {{{"instrument", "a"}, {"notes", heavyNotes}}}}}
            .dump();
    std::vector<Row> all(std::begin(rows), std::end(rows));
    all.push_back({tooLong.c_str(), "tracks: the piece is longer than 240 s", 0.1});
    all.push_back({tooHeavy.c_str(), "tracks: too much to render", 0.1});
    for (const Row& row : all) {
        SCOPED_TRACE(row.json);
        std::string error;
        ClipPtr clip = Render(json::parse(row.json), &error);
        ASSERT_NE(clip, nullptr);
        EXPECT_NE(error.find(row.mentions), std::string::npos) << error;
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->Frames(), std::lround(row.seconds * kRate));
        EXPECT_EQ(Peak(*clip), 0.0f);
    }
}

TEST(Synth, TheLibraryReportsEachBadEntryOnceAndKeepsEveryNumberPlayable) {
    AudioDir dir;
    dir.Write("sfx.json", R"({
        "0": {"length": 0.2, "layers": [{"osc": "sine", "freq": 440}]},
        "1": {"length": 0.3, "layers": [{"osc": "sinus", "freq": 440}]},
        "3-4": {"length": 0.1, "layers": [{"osc": "noise"}]},
        "5": {"like": "0", "transpose": 12},
        "6": {"like": "7"},
        "7": {"like": "6"},
        "8": {"like": 0, "length": 0.4}
    })");
    dir.Write("music.json", R"([
        {"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "a", "notes": "C4 w"}]},
        {"tempo": 60, "instruments": {"a": {"layers": [{"osc": "sine"}]}}, "tracks": [{"instrument": "z", "notes": "C4 w"}]}
    ])");
    ClipLibrary library;
    Logs logs;
    logs.SetEcho(false);
    SynthesiseLibrary(dir.path(), library, &logs, {kRate, 3});

    for (int n = 0; n <= 8; ++n) EXPECT_NE(library.Find("sfx/" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(library.Find("bgm/0"), nullptr);
    EXPECT_NE(library.Find("bgm/1"), nullptr);
    EXPECT_EQ(library.size(), 11u);

    const std::vector<std::string>& lines = logs.Diagnostics();
    auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("sfx/1: layers[0].osc"), 1);
    EXPECT_EQ(count("sfx/2: missing"), 1);
    EXPECT_EQ(count("sfx/6: like"), 1);
    EXPECT_EQ(count("sfx/7: like"), 1);
    EXPECT_EQ(count("bgm/1: tracks[0].instrument"), 1);
    EXPECT_EQ(lines.size(), 5u);
    // How long it took is a note, not a problem.
    ASSERT_EQ(logs.Notes().size(), 1u);
    EXPECT_TRUE(logs.Notes()[0].starts_with("audio: synthesised 11 clips in"));

    // A bad entry keeps the length it declared (components wait on it), and is silent.
    EXPECT_NEAR(library.Find("sfx/1")->Length(), 0.3, 1e-9);
    EXPECT_EQ(Peak(*library.Find("sfx/1")), 0.0f);
    // "like" lays its keys over the entry it names: an octave up, and a longer copy.
    const AudioClip& octave = *library.Find("sfx/5");
    EXPECT_GT(PowerAt(octave, 880, 0.01, 0.19), 100 * PowerAt(octave, 440, 0.01, 0.19));
    EXPECT_NEAR(library.Find("sfx/8")->Length(), 0.4, 1e-9);
    EXPECT_NEAR(Peak(*library.Find("bgm/0")), Db(-6), 1e-4);

    // However many threads render it, the library comes out the same.
    ClipLibrary serial;
    SynthesiseLibrary(dir.path(), serial, nullptr, {kRate, 1});
    for (const char* name : {"sfx/0", "sfx/3", "sfx/5", "bgm/0"})
        EXPECT_EQ(serial.Find(name)->Pcm16(), library.Find(name)->Pcm16()) << name;

    // In the background: every clip is in the library before any is done, reading one waits for
    // it, and what comes out is the same library, 16-bit and nothing else kept.
    ClipLibrary background;
    {
        LibrarySynthesis synthesis(dir.path(), background, {kRate, 2});
        EXPECT_EQ(background.size(), 11u);
        ClipPtr music = background.Find("bgm/0");
        EXPECT_EQ(music->Frames(), library.Find("bgm/0")->Frames());
        EXPECT_EQ(music->Pcm16(), library.Find("bgm/0")->Pcm16());
        Logs later;
        later.SetEcho(false);
        synthesis.Finish(&later);
        EXPECT_TRUE(synthesis.Done());
        EXPECT_EQ(later.Diagnostics().size(), 5u);
        EXPECT_EQ(later.Notes().size(), 1u);
        synthesis.Finish(&later);  // reported once
        EXPECT_EQ(later.Diagnostics().size(), 5u);
        EXPECT_EQ(later.Notes().size(), 1u);
    }
    for (int n = 0; n <= 8; ++n) {
        const std::string name = "sfx/" + std::to_string(n);
        const AudioClip& clip = *background.Find(name);
        EXPECT_EQ(clip.Pcm16(), library.Find(name)->Pcm16()) << name;
        EXPECT_EQ(clip.samples.capacity(), 0u) << name;
        EXPECT_FALSE(clip.Pcm16().empty()) << name;
        EXPECT_LE(clip.Bytes(), clip.Pcm16().size() * sizeof(int16_t)) << name << ": more than 16 bits kept";
    }
}

TEST(Synth, MissingOrBrokenLibraryFilesAreDiagnosedNotFatal) {
    AudioDir dir;
    dir.Write("sfx.json", "{ not json");
    ClipLibrary library;
    Logs logs;
    logs.SetEcho(false);
    SynthesiseLibrary(dir.path(), library, &logs);
    EXPECT_EQ(library.size(), 0u);
    EXPECT_TRUE(logs.DiagnosticContains("sfx.json: bad JSON"));
    EXPECT_TRUE(logs.DiagnosticContains("music.json: cannot be read"));
    ASSERT_EQ(logs.Notes().size(), 1u);
    EXPECT_TRUE(logs.Notes()[0].starts_with("audio: synthesised 0 clips"));
}

// The game's own content: every sound-effect number, the lengths components wait on, the notes the
// puzzles are solved by ear, and the three looping pieces.
TEST(SynthContent, EverySoundEffectRendersCleanlyAtTheLengthItsComponentsExpect) {
    std::ifstream in(ContentAudio() / "sfx.json");
    ASSERT_TRUE(in) << "no content/audio/sfx.json";
    ClipLibrary library;
    Logs logs;
    logs.SetEcho(false);
    SynthesiseLibrary(ContentAudio(), library, &logs);
    ASSERT_EQ(logs.Diagnostics(), std::vector<std::string>{});

    for (int n = 0; n <= 88; ++n) {
        ClipPtr clip = library.Find("sfx/" + std::to_string(n));
        ASSERT_NE(clip, nullptr) << n;
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, kRate);
        EXPECT_GE(clip->Length(), 0.05);
        EXPECT_LE(clip->Length(), 8.0);
        const bool roomTone = (n >= 68 && n <= 73) || n == 78 || n == 79;
        if (roomTone) EXPECT_LT(Peak(*clip), Db(-18));
        else EXPECT_NEAR(Peak(*clip), Db(-3), 1e-4);
    }
    // Lengths that time things on screen: the oven clock close-up (6.5 s), the dolls' hops, the
    // star's flicker, the clapping hands, the clear flashes.
    const std::pair<int, double> timed[] = {{12, 7.0}, {29, 2.0}, {30, 2.0}, {44, 0.4}, {45, 0.4}, {46, 0.4},
                                            {82, 0.6}, {83, 0.9}, {84, 1.3}, {85, 0.4}, {86, 0.4}, {87, 0.4}};
    for (auto [n, seconds] : timed)
        EXPECT_NEAR(library.Find("sfx/" + std::to_string(n))->Length(), seconds, 1e-9) << n;

    // Tuned sounds: the bells E3 G3 B3, the dolls singing them an octave up, the claps C5 D5 E5.
    const std::pair<int, double> pitches[] = {{75, 52}, {76, 55}, {77, 59}, {44, 64}, {45, 67},
                                              {46, 71}, {85, 72}, {86, 74}, {87, 76}};
    for (auto [n, midi] : pitches) {
        const AudioClip& clip = *library.Find("sfx/" + std::to_string(n));
        const bool bell = n >= 75;
        ExpectPitch(clip, midi, bell ? 0.3 : 0.03, bell ? 1.5 : 0.3);
    }
}

TEST(SynthContent, TheThreePiecesLoopWithoutASeam) {
    ClipLibrary library;
    Logs logs;
    logs.SetEcho(false);
    SynthesiseLibrary(ContentAudio(), library, &logs);
    for (int n = 0; n <= 2; ++n) {
        ClipPtr clip = library.Find("bgm/" + std::to_string(n));
        ASSERT_NE(clip, nullptr) << n;
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->channels, 2);
        EXPECT_GE(clip->Length(), 30.0);
        EXPECT_LE(clip->Length(), 120.0);
        EXPECT_NEAR(Peak(*clip), Db(-6), 1e-4);
        const Steps steps = LoopSteps(*clip);
        EXPECT_LE(steps.seam, steps.inside);
        // Kept packed: the pieces are most of what the library holds.
        EXPECT_GT(clip->packed.Frames(), 0);
        EXPECT_LT(double(clip->Bytes()), 0.5 * double(clip->Frames()) * clip->channels * sizeof(int16_t));
    }
    EXPECT_EQ(library.Find("bgm/3"), nullptr);
}

// FNV-1a over a clip's 16-bit samples.
uint64_t SampleHash(const AudioClip& clip) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t s : clip.Pcm16()) {
        for (int shift : {0, 8}) {
            h ^= uint8_t(uint16_t(s) >> shift);
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The pieces are made part by part to keep start-up's memory down; whatever the number of
// threads, and alone or in the library, every piece comes out sample for sample as it always has.
TEST(SynthContent, ThePiecesComeOutTheSameSampleForSampleOnAnyNumberOfThreads) {
    const uint64_t kHashes[3] = {403958532834254965ull, 273375247845183708ull, 8879607510631419730ull};
    const std::string music = [] {
        std::ifstream in(ContentAudio() / "music.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const json pieces = json::parse(music);
    for (int threads : {1, 3}) {
        ClipLibrary library;
        Logs logs;
        logs.SetEcho(false);
        SynthesiseLibrary(ContentAudio(), library, &logs, {.threads = threads});
        for (int n = 0; n <= 2; ++n) {
            ClipPtr clip = library.Find("bgm/" + std::to_string(n));
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(SampleHash(*clip), kHashes[n]) << clip->name << " on " << threads << " thread(s)";
        }
    }
    ClipPtr alone = Synthesise(pieces.at("0"), "bgm/0", 48000);
    EXPECT_EQ(SampleHash(*alone), kHashes[0]);
}
