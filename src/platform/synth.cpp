/*
 * Turns JSON descriptions of sounds and music into audio clips. A description is parsed into plain
 * structs with range checks and key paths for diagnostics; layers are then rendered in short
 * blocks, mixed, passed through effects, freed of DC and brought to a set peak. Music is first
 * planned, which splits it into tracks and beds that can render on separate threads and must all
 * be finished before the mix. Random choices come from seeds derived from names and indices, so
 * thread timing does not change the result. The library form hands out unfilled clips at once,
 * fills them from a background thread and wakes their readers through one promise per entry.
 */
#include "platform/synth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <future>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/cores.h"
#include "platform/log.h"

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
// Where this is not defined, FlushDenormals is an empty class, so the code that creates one still
// compiles and rendering runs in whatever floating-point mode the caller has.
#define HM_SYNTH_HAVE_MXCSR 1
#endif

using nlohmann::json;

namespace {

// ─── Limits ──────────────────────────────────────────────────────────────────────────────────────
// Bounds on what a description may ask for, so a slip in a content file costs a diagnostic, not
// minutes of start-up or gigabytes of memory.
constexpr double kMaxSoundSeconds = 30;
// Also the upper bound for most times inside a description. PlanMusic applies it to the loop and,
// separately, to what rings past the loop, so a track buffer can be longer than this.
constexpr double kMaxMusicSeconds = 240;
// Per sound and per instrument. Keep it at 64 or less: RenderTrack numbers its seeds with 64 slots
// for the layers of a pitch, and a higher layer index would run into the seeds of the next pitch.
constexpr int kMaxLayers = 48;
constexpr int kMaxRepeats = 400;
constexpr int kMaxUnison = 16;
// The message in ParseLayer spells this number out, so change the two together.
constexpr int kMaxPartials = 64;
constexpr int kMaxTracks = 32;
// Checked for one track while its text is read and again for the sum over the tracks. Rests are
// not stored, so they do not count.
constexpr int kMaxNotes = 20000;
// The message for a bad key in ReadLibraryFile names this limit as a literal, so change both.
constexpr int kMaxLibraryNumber = 999;
// Example: 48 layers over 30 s are 1440 layer-seconds and pass; one layer of 6 s repeated 400
// times is 2400 and is refused.
constexpr double kMaxSoundWork = 2000;    // layer-seconds (repeats counted) in one sound
constexpr double kMaxMusicWork = 20000;   // layer-seconds of notes in one piece
// 64 million floats are 256 MB. With 32 tracks at 48000 Hz that is about 41 s a track, overhang
// included; halfRate doubles the time because the check uses the rendering rate.
constexpr double kMaxTrackFrames = 64e6;  // frames of track buffers in one piece (4 bytes each)
constexpr double kMaxHz = 24000;
// At 48000 Hz a block is about 0.67 ms. The oscillators, BandBank and Rotors work on exactly this
// many frames, so callers pad the last block and drop the surplus, and the delay lines of the
// reverb's all-passes must be at least this long.
constexpr int kBlock = 32;  // frames between updates of pitch, cutoff and other slow controls
constexpr double kPi = std::numbers::pi;

// Decaying tails (reverb, resonant filters) pass through denormal numbers, which cost a hundred
// times a normal operation on x86. Rendering flushes them to zero and puts the caller's mode back.
class FlushDenormals {
public:
#ifdef HM_SYNTH_HAVE_MXCSR
    // The control register belongs to the thread, so each thread that renders needs an instance of
    // its own, destroyed on that same thread. The old value is kept whole, which lets instances
    // nest: Synthesise makes one inside a worker that already has one.
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }  // FTZ | DAZ
    ~FlushDenormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

// A mistake in a description, with the path of the key in its text. Synthesise passes that text on
// as it stands, while other exceptions get a prefix that says what failed.
struct SynthError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "%g" gives six significant digits and no trailing zeros, so 0.5 prints as "0.5" and 2000 as
// "2000", and the longest result fits well within the buffer.
std::string FormatNumber(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// ─── Seeds and noise ─────────────────────────────────────────────────────────────────────────────

uint64_t Mix(uint64_t a, uint64_t b = 0) {
    // Derives a child seed from a parent `a` and an index `b`. The + 1 makes index 0 change the
    // parent too. The multiplier is odd and the steps below can be undone, so different indices
    // under one parent give different seeds.
    uint64_t z = a + 0x9E3779B97F4A7C15ull * (b + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The default seed of an entry comes from its name, so renaming an entry changes its noise and
// jitter unless the description gives a seed. Reading bytes as unsigned char gives the same hash
// whether or not plain char is signed.
uint64_t HashName(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Rng {
public:
    // The shifts and XORs in Next would keep a state of zero at zero for good, and | 1 rules that
    // start out. Mixing first spreads seeds that lie close together.
    explicit Rng(uint64_t seed) : state_(Mix(seed) | 1) {}
    // Advances the 64-bit state and returns the upper half of its product. Every draw moves the
    // stream, so adding or removing a draw changes whatever is drawn after it.
    uint32_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Reads the 32 bits as a signed number and scales to −1 to 1. The top end can be exactly 1,
    // because the largest integers round up to 2^31 as a float.
    float Bipolar() { return static_cast<float>(static_cast<int32_t>(Next())) * (1.0f / 2147483648.0f); }
    double Unit() { return Next() * (1.0 / 4294967296.0); }  // [0, 1)

private:
    uint64_t state_;
};

// ─── Small DSP pieces ────────────────────────────────────────────────────────────────────────────

constexpr int kSineSize = 4096;

// One cycle plus the entry after it, the upper neighbour interpolation needs for the last step.
const std::array<float, kSineSize + 1>& SineTable() {
    // Built on the first call. The language runs the initialiser of a local static once even when
    // several threads arrive together, so workers may all call this without a lock.
    static const auto table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kSineSize));
        return t;
    }();
    return table;
}

// Loops of a fixed count over unaliased buffers are the ones the compiler turns into vector code at
// ordinary optimisation levels, so the hot paths work in whole blocks of kBlock frames.
inline void AddScaled(float* __restrict dest, const float* __restrict src, float gain, long n) {
    // With n = 70, two blocks cover frames 0 to 63 and the last loop adds 64 to 69. dest and src
    // must not overlap, as __restrict promises the compiler.
    long i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j) dest[i + j] += gain * src[i + j];
    for (; i < n; ++i) dest[i] += gain * src[i];
}

// dest is interleaved stereo: frame i gets left * src[i] and right * src[i].
inline void AddPanned(float* __restrict dest, const float* __restrict src, float left, float right, long n) {
    // dest must hold 2 * n floats. The split into whole blocks and a remainder is the same as in
    // AddScaled.
    long i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j) {
            dest[2 * (i + j)] += left * src[i + j];
            dest[2 * (i + j) + 1] += right * src[i + j];
        }
    for (; i < n; ++i) {
        dest[2 * i] += left * src[i];
        dest[2 * i + 1] += right * src[i];
    }
}

// A rational curve close to tanh that costs one division. At x = 3 it gives 3 * 36 / 108 = 1, so
// it meets the limits without a step; at x = 1 it gives 28 / 36, about 0.78, where tanh gives
// 0.76.
inline float FastTanh(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

// PolyBLEP residual for a step at phase 0 of an oscillator advancing dt cycles per sample.
inline float Blep(float t, float dt) {
    // Nonzero only within one frame of the step: it falls to −1 just after it and rises to +1 just
    // before it. With dt = 0.1, t = 0.05 gives −0.25 and t = 0.95 gives +0.25. With dt = 0 neither
    // branch is taken, so nothing is divided by zero.
    if (t < dt) {
        const float u = t / dt;
        return u + u - u * u - 1;
    }
    if (t > 1 - dt) {
        const float u = (t - 1) / dt;
        return u * u + u + u + 1;
    }
    return 0;
}

// Note 69 is 440 Hz and 60 is about 261.6 Hz. Fractions are allowed, which lets a track transpose
// by part of a semitone.
double NoteToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// "C4", "F#3", "Bb5", "Ebb2": the MIDI number, or nothing if the text is not a note name.
std::optional<double> ParseNoteName(const std::string& text) {
    // Semitones above C, indexed from A because the letters start there while octaves start at C.
    // That is why A is 9 and C is 0.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    // Accidentals are added without wrapping the octave: "Bb5" is 11 − 1 + 12 * 6 = 82, and "Cb4"
    // is 59, the same note as "B3".
    int pc = kSteps[text[0] - 'A'];
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) pc += text[i++] == '#' ? 1 : -1;
    if (i >= text.size()) return std::nullopt;
    bool negative = text[i] == '-';
    if (negative) ++i;
    // Requires one or two octave digits after the optional minus, so `octave` cannot overflow.
    // "C-1" is accepted and gives 0, while "C" and "C100" are not note names.
    if (i >= text.size() || i + 2 < text.size()) return std::nullopt;
    int octave = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        octave = octave * 10 + (text[i] - '0');
    }
    if (negative) octave = -octave;
    return 12.0 * (octave + 1) + pc;
}

// Topology-preserving state-variable filter; coefficients change per control block.
struct Svf {
    enum class Type { LowPass, HighPass, BandPass, Notch };
    // The filter's memory. It carries over from block to block and Set leaves it alone, so a
    // moving cutoff does not restart the filter and click. A new sound or layer needs a fresh Svf.
    float ic1 = 0, ic2 = 0;
    float a1 = 0, a2 = 0, a3 = 0, k = 1;
    // The −1 matches no cutoff that the parser lets through, so the first Set computes the
    // coefficients.
    double setCutoff = -1, setQ = -1;  // what the coefficients were made for

    void Set(double cutoff, double q, int sampleRate) {
        if (cutoff == setCutoff && q == setQ) return;  // a steady cutoff costs no tan()
        setCutoff = cutoff;
        setQ = q;
        // tan() runs off to infinity at half the sample rate, so the cutoff stops just short of
        // it. At 8000 Hz a cutoff of 24000 becomes 3920. An LFO can also push a cutoff past either
        // limit.
        double fc = std::clamp(cutoff, 10.0, 0.49 * sampleRate);
        double g = std::tan(kPi * fc / sampleRate);
        // q must not be zero; ParseFilter allows 0.1 and up. A larger q makes k smaller, which
        // means less damping and a longer ring, and RingSeconds allows for that.
        k = static_cast<float>(1 / q);
        a1 = static_cast<float>(1 / (1 + g * (g + k)));
        a2 = static_cast<float>(g * a1);
        a3 = static_cast<float>(g * a2);
    }
    template <Type T> void Process(const float* in, float* out, int n) {
        // Locals: `out` might alias the members, which would force a store and load every frame.
        float s1 = ic1, s2 = ic2;
        const float c1 = a1, c2 = a2, c3 = a3, kk = k;
        for (int i = 0; i < n; ++i) {
            // Read before out[i] is written, so `in` and `out` may be the same buffer, as Render
            // and ApplyFilters pass them.
            const float v0 = in[i];
            const float v3 = v0 - s2;
            const float v1 = c1 * s1 + c2 * v3;
            const float v2 = s2 + c2 * s1 + c3 * v3;
            s1 = 2 * v1 - s1;
            s2 = 2 * v2 - s2;
            if constexpr (T == Type::LowPass) out[i] = v2;
            else if constexpr (T == Type::HighPass) out[i] = v0 - kk * v1 - v2;
            else if constexpr (T == Type::BandPass) out[i] = kk * v1;  // unity gain at the peak
            else out[i] = v0 - kk * v1;
        }
        ic1 = s1;
        ic2 = s2;
    }
    // Picks the filter type once per call, so the loop inside Process carries no branch on it.
    void Run(Type type, const float* in, float* out, int n) {
        switch (type) {
            case Type::LowPass: Process<Type::LowPass>(in, out, n); break;
            case Type::HighPass: Process<Type::HighPass>(in, out, n); break;
            case Type::BandPass: Process<Type::BandPass>(in, out, n); break;
            case Type::Notch: Process<Type::Notch>(in, out, n); break;
        }
    }
};

// ─── Description model ───────────────────────────────────────────────────────────────────────────

enum class Scale { Linear, Geometric };
// Used for the way between two values of a Curve. Where the description does not name one, the
// Scale of the quantity chooses: Geometric gives Exp, as for pitch and cutoff, and Linear gives
// Lin.
enum class Shape { Lin, Exp, Smooth };

// A value that may change over time. Constant uses `from` alone; Ramp uses from, to, delay and
// time; Points uses the list, whose times do not go backwards. Ramp and Points share `shape`.
struct Curve {
    enum class Kind { Constant, Ramp, Points };
    Kind kind = Kind::Constant;
    double from = 0, to = 0, delay = 0, time = -1;  // time < 0: to the end of the span
    Shape shape = Shape::Lin;
    std::vector<std::pair<double, double>> points;

    static Curve Constant(double v) {
        Curve c;
        c.from = c.to = v;
        return c;
    }
    bool IsConstant() const { return kind == Kind::Constant; }
    // Points needs at least one entry here and in At, which ParseCurve makes sure of.
    double First() const { return kind == Kind::Points ? points.front().second : from; }

    // `t` is in seconds from the start of the layer or sound, and `span` is how long that lasts.
    // Only a ramp without a time of its own uses `span`: from 100 to 200 with delay 0.5 and a span
    // of 1.5, the ramp lasts 1 s and a linear one is at 150 when t is 1.
    double At(double t, double span) const {
        switch (kind) {
            case Kind::Constant: return from;
            case Kind::Ramp: {
                // The floor keeps the length above zero when the delay reaches past the span, so
                // the division below stays defined.
                double length = time >= 0 ? time : std::max(span - delay, 1e-6);
                double u = length <= 0 ? 1.0 : std::clamp((t - delay) / length, 0.0, 1.0);
                return Between(from, to, u, shape);
            }
            case Kind::Points: {
                if (t <= points.front().first) return points.front().second;
                if (t >= points.back().first) return points.back().second;
                // Finds the first point later than t; the two returns above guarantee that it and
                // the one before it exist. Where two points share a time the later one in the list
                // becomes `a`, so such a pair makes a step.
                auto it = std::upper_bound(points.begin(), points.end(), t,
                                           [](double v, const auto& p) { return v < p.first; });
                const auto& b = *it;
                const auto& a = *(it - 1);
                double u = b.first > a.first ? (t - a.first) / (b.first - a.first) : 1.0;
                return Between(a.second, b.second, u, shape);
            }
        }
        return from;
    }

    static double Between(double a, double b, double u, Shape shape) {
        switch (shape) {
            case Shape::Exp:
                // A geometric path needs two positive ends: 100 to 400 passes 200 halfway. With a
                // zero or negative end there is no such path, and the straight line is used.
                if (a > 0 && b > 0) return a * std::pow(b / a, u);
                return a + (b - a) * u;
            case Shape::Smooth: u = u * u * (3 - 2 * u); return a + (b - a) * u;
            case Shape::Lin: return a + (b - a) * u;
        }
        return a;
    }
};

// A sine offset around zero. The rate is in Hz and the depth in the unit of whatever it moves:
// semitones for vibrato, octaves for a cutoff. A zero depth or rate switches it off.
struct Lfo {
    double rate = 0, depth = 0, delay = 0;
    bool Active() const { return depth != 0 && rate > 0; }
    double At(double t) const {
        if (!Active() || t < delay) return 0;
        // The fade-in lasts as long as the delay. With delay 0.5 the offset is zero until 0.5 s,
        // at half depth at 0.75 s and at full depth from 1 s. The sine starts at phase zero there,
        // so the value does not jump.
        double fade = delay > 0 ? std::min(1.0, (t - delay) / delay) : 1.0;
        return depth * fade * std::sin(2 * kPi * rate * (t - delay));
    }
};

struct Envelope {
    // a, h, d and r are seconds, and s is the level held after the decay. The defaults are a plain
    // gate with edges just long enough not to click.
    double a = 0.001, h = 0, d = 0, s = 1, r = 0.005;
    bool linear = false;
    std::vector<std::pair<double, double>> points;  // when set, replaces a/h/d/s/r
};

struct Filter {
    Svf::Type type = Svf::Type::LowPass;
    Curve cutoff = Curve::Constant(1000);
    double q = 0.707;
    Lfo lfo;          // octaves
    double gain = 1;  // formants only
};

struct Repeat {
    // `count` includes the first playing, so 1 means no repeat. `gain` multiplies from one repeat
    // to the next; `jitter` is the most a start may be late, in seconds; `gainJitter` is the
    // largest share of level taken away; `pitchJitter` is semitones either way.
    int count = 1;
    double every = 0, jitter = 0, gain = 1, gainJitter = 0, pitchJitter = 0;
    double accel = 1;  // each interval is the last one times this (< 1: a bouncing object settling)
};

enum class Osc { Sine, Triangle, Saw, Square, Noise, Dust, Partials, Fm, Pluck };
enum class Color { White, Pink, Brown };

struct Partial {
    // `ratio` multiplies the layer's pitch, `gain` may be negative to flip the phase, and `decay`
    // is the time to fall by 60 dB, where 0 means no decay.
    double ratio = 1, gain = 1, decay = 0;
};

// Holds the settings of all oscillators side by side. ParseLayer reads just the keys the chosen
// one uses, so the rest keep these defaults and a key given for the wrong oscillator is reported
// as not used.
struct Layer {
    Osc osc = Osc::Sine;
    // Inside an instrument a layer without its own freq follows the note. With one it keeps that
    // pitch whatever note is played, as a drum would.
    bool hasFreq = false;
    Curve freq;                       // Hz
    double ratio = 1, detune = 0;     // detune in cents
    Curve bend = Curve::Constant(0);  // semitones
    Lfo vibrato;                      // semitones
    int unison = 1;
    double unisonDetune = 0;  // cents between the outermost voices
    Curve width = Curve::Constant(0.5);
    Color color = Color::White;
    Curve density = Curve::Constant(20);
    std::vector<Partial> partials;
    Curve index = Curve::Constant(1);
    double modRatio = 1;
    // `pluckDecay` is the time in seconds for the string to fall by 60 dB. `brightness` runs from
    // 0 to 1 and sets both the excitation and the loop's averaging in PreparePluck.
    double pluckDecay = 1, brightness = 0.5;
    double phase = 0;
    // A negative length means that none was given: a sound then uses the time left after `start`,
    // and a note works out a span in NoteLayerSpan.
    double gain = 1, pan = 0, start = 0, length = -1;
    Envelope env;
    Lfo tremolo;
    std::vector<Filter> filters, formants;
    double drive = 0;
    bool reverse = false;
    Repeat repeat;

    // Noise and dust take no pitch, so ParseLayer leaves freq, bend, unison and the like unread
    // for them and Finish refuses those keys.
    bool Pitched() const { return osc != Osc::Noise && osc != Osc::Dust; }
};

struct Echo {
    double time = 0, feedback = 0, mix = 0, damp = 0.3;
    bool Active() const { return time > 0 && mix > 0; }
};

struct ReverbSettings {
    double mix = 0, size = 0.5, decay = 1.6, damp = 0.4, predelay = 0;
    bool Active() const { return mix > 0; }
};

struct Effects {
    std::vector<Filter> filters, formants;
    double drive = 0;
    Echo echo;
};

struct Sound {
    double length = 0;
    int channels = 1;
    double transpose = 0;
    Curve bend = Curve::Constant(0);  // semitones over the whole sound (a Doppler pass)
    // A default Envelope would still shape both ends of the sound, so this flag decides whether
    // the step runs.
    bool hasEnv = false;
    Envelope env;  // over the whole sound, before the effects
    std::vector<Layer> layers;
    Effects fx;
    ReverbSettings reverb;
    bool reverse = false;
    double peakDb = -3;
    double fadeIn = 0.0005, fadeOut = 0.005;
    uint64_t seed = 0;
};

struct Instrument {
    std::vector<Layer> layers;
    double gain = 1;
    // Notes play their whole envelope whatever their written length. ParseMusic checks that every
    // layer of such an instrument has an end of its own.
    bool oneShot = false;
};

struct NoteEvent {
    // Both count in the piece's own beat, not in quarter notes; ParseNotes does the conversion.
    // `beat` is measured from the start of the track.
    double beat = 0, beats = 0;
    std::vector<double> midi;  // empty: the instrument's own pitch
    double velocity = 1;
};

struct Track {
    int instrument = 0;
    std::vector<NoteEvent> notes;
    // `send` scales what goes to the shared reverb, on top of `gain`. `gate` multiplies the
    // written length of a note, so 0.5 plays staccato and 2 lets notes overlap, without moving the
    // notes after it.
    double gain = 1, pan = 0, send = 1, transpose = 0, gate = 1;
    double humaniseTime = 0, humaniseDetune = 0, humaniseVelocity = 0;
    Effects fx;
};

struct Bed {
    Sound sound;  // its length is filled in from the loop
    double gain = 1;
    double period = 0;  // seconds; 0 = the whole loop
};

struct Music {
    std::vector<std::pair<double, double>> tempo;  // (beat, bpm)
    // How many quarter notes one beat lasts: 1 for "q", 1.5 for "q.". Tempo, loop length and note
    // positions count in this beat.
    double beatQuarters = 1;
    // A negative value means that the loop ends with the last note. ParseNotes does not keep
    // rests, so a piece that should end in silence has to state its loop.
    double loopBeats = -1;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;
    std::vector<Bed> beds;
    ReverbSettings reverb;
    double wowRate = 0, wowDepth = 0;
    int channels = 2;
    double peakDb = -6;
    uint64_t seed = 0;
    bool halfRate = false;  // rendered at half the sample rate, then interpolated up
};

// ─── Parsing ─────────────────────────────────────────────────────────────────────────────────────

// One JSON object being read: typed getters with ranges, and a final check that every key was
// understood. Paths name the failing key for the diagnostic ("layers[2].filter.q").
class Reader {
public:
    // Keeps a reference to `j`, so the JSON value must outlive the Reader.
    Reader(const json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j.is_object()) Fail("expected an object");
    }

    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    [[noreturn]] void Fail(const std::string& what) const {
        throw SynthError((path_.empty() ? std::string("description") : path_) + ": " + what);
    }
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw SynthError(Path(key) + ": " + what);
    }

    // Marks the key as understood even when it is absent, which is harmless because Finish looks
    // at keys that are present. The pointer refers into the JSON value.
    const json* Get(const std::string& key) {
        used_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Does not mark the key. ParseFilter relies on this: it asks which spelling of the cutoff is
    // there, reads one, and leaves a second one for Finish to refuse.
    bool Has(const std::string& key) const { return j_.contains(key); }

    // The fallback is not held to the range. Callers use that to tell "not given" apart, as with a
    // length of −1 where the allowed minimum is 0.001.
    double Number(const std::string& key, double fallback, double lo, double hi) {
        const json* v = Get(key);
        if (!v) return fallback;
        return CheckNumber(*v, Path(key), lo, hi);
    }
    double Required(const std::string& key, double lo, double hi) {
        if (!Has(key)) Fail(key, "required");
        return Number(key, 0, lo, hi);
    }
    bool Bool(const std::string& key, bool fallback) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(key, "expected true or false");
        return v->get<bool>();
    }
    std::string String(const std::string& key, const std::string& fallback) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_string()) Fail(key, "expected a string");
        return v->get<std::string>();
    }

    // Call it after every optional key has been asked for, since a key read later would be refused
    // here. "about" is let through as free text.
    void Finish() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!used_.count(it.key()) && it.key() != "about")
                throw SynthError(Path(it.key()) + ": unknown key, or not used here");
    }

    // Static, so that elements of lists, which have no Reader, can be checked too. The bounds are
    // inclusive, and a number that is not finite is refused first, since NaN would pass both
    // comparisons.
    static double CheckNumber(const json& v, const std::string& path, double lo, double hi) {
        if (!v.is_number()) throw SynthError(path + ": expected a number");
        double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi)
            throw SynthError(path + ": must be from " + FormatNumber(lo) + " to " + FormatNumber(hi) +
                             " (is " + FormatNumber(d) + ")");
        return d;
    }

    const json& Json() const { return j_; }

private:
    const json& j_;
    std::string path_;
    std::set<std::string> used_;
};

// A value that may be a note name (pitches) or a number.
double CurveValue(const json& v, const std::string& path, double lo, double hi, bool notes) {
    // A note name becomes Hz before the range check, so `notes` suits curves in Hz alone. "C-1" is
    // about 8.2 Hz: an oscillator accepts it, and a cutoff, which starts at 10 Hz, does not.
    if (notes && v.is_string()) {
        auto midi = ParseNoteName(v.get<std::string>());
        if (!midi) throw SynthError(path + ": not a note name: \"" + v.get<std::string>() + "\"");
        double hz = NoteToHz(*midi);
        if (hz < lo || hz > hi) throw SynthError(path + ": note out of range");
        return hz;
    }
    return Reader::CheckNumber(v, path, lo, hi);
}

Shape ParseShape(Reader& r, Scale scale) {
    std::string s = r.String("curve", scale == Scale::Geometric ? "exp" : "lin");
    if (s == "exp") return Shape::Exp;
    if (s == "lin") return Shape::Lin;
    if (s == "smooth") return Shape::Smooth;
    r.Fail("curve", "expected \"exp\", \"lin\" or \"smooth\"");
}

// Reads the from/to/time/delay/curve keys of an object that is (or holds) a ramp.
Curve ParseRamp(Reader& r, double lo, double hi, Scale scale, bool notes) {
    // Leaves Finish to the caller, because these keys may sit directly in a larger object such as
    // a filter, where other keys are still to be read.
    Curve c;
    c.kind = Curve::Kind::Ramp;
    const json* from = r.Get("from");
    const json* to = r.Get("to");
    if (!from) r.Fail("from", "required");
    c.from = CurveValue(*from, r.Path("from"), lo, hi, notes);
    // Without "to" the ramp stays at its first value.
    c.to = to ? CurveValue(*to, r.Path("to"), lo, hi, notes) : c.from;
    c.time = r.Number("time", -1, 0, kMaxMusicSeconds);
    c.delay = r.Number("delay", 0, 0, kMaxMusicSeconds);
    c.shape = ParseShape(r, scale);
    return c;
}

// `maxTime` bounds the times of points (seconds, or beats for a tempo).
Curve ParseCurve(const json& v, const std::string& path, double lo, double hi, Scale scale, bool notes,
                 double maxTime = kMaxMusicSeconds) {
    // The JSON type chooses the form: a number or note name is constant, a list is points, an
    // object is a ramp.
    if (v.is_number() || (notes && v.is_string())) return Curve::Constant(CurveValue(v, path, lo, hi, notes));
    if (v.is_array()) {
        Curve c;
        c.kind = Curve::Kind::Points;
        c.shape = scale == Scale::Geometric ? Shape::Exp : Shape::Lin;
        if (v.empty() || v.size() > 256) throw SynthError(path + ": expected 1 to 256 points");
        for (size_t i = 0; i < v.size(); ++i) {
            std::string p = path + "[" + std::to_string(i) + "]";
            if (!v[i].is_array() || v[i].size() != 2) throw SynthError(p + ": expected [time, value]");
            double t = Reader::CheckNumber(v[i][0], p, 0, maxTime);
            // Equal times are allowed, because two points at one time are how a description writes
            // a step.
            if (!c.points.empty() && t < c.points.back().first)
                throw SynthError(p + ": times must not go backwards");
            c.points.emplace_back(t, CurveValue(v[i][1], p, lo, hi, notes));
        }
        return c;
    }
    if (v.is_object()) {
        Reader r(v, path);
        Curve c = ParseRamp(r, lo, hi, scale, notes);
        r.Finish();
        return c;
    }
    throw SynthError(path + ": expected a number, a ramp object or a list of points");
}

Curve ReadCurve(Reader& r, const std::string& key, Curve fallback, double lo, double hi, Scale scale,
                bool notes = false) {
    const json* v = r.Get(key);
    if (!v) return fallback;
    return ParseCurve(*v, r.Path(key), lo, hi, scale, notes);
}

Lfo ReadLfo(Reader& parent, const std::string& key, double maxRate, double maxDepth) {
    Lfo lfo;
    const json* v = parent.Get(key);
    if (!v) return lfo;
    Reader r(*v, parent.Path(key));
    // An LFO that is present needs both rate and depth, though either may be 0, which leaves it
    // inactive. A negative depth makes it swing the other way first.
    lfo.rate = r.Required("rate", 0, maxRate);
    lfo.depth = r.Required("depth", -maxDepth, maxDepth);
    lfo.delay = r.Number("delay", 0, 0, kMaxSoundSeconds);
    r.Finish();
    return lfo;
}

Envelope ReadEnv(Reader& parent) {
    Envelope e;
    const json* v = parent.Get("env");
    if (!v) return e;
    Reader r(*v, parent.Path("env"));
    // With points the other keys are not read, so Finish refuses an envelope that mixes the two
    // forms.
    if (const json* pts = r.Get("points")) {
        std::string path = r.Path("points");
        if (!pts->is_array() || pts->empty() || pts->size() > 256)
            throw SynthError(path + ": expected 1 to 256 points");
        for (size_t i = 0; i < pts->size(); ++i) {
            std::string p = path + "[" + std::to_string(i) + "]";
            const json& pt = (*pts)[i];
            if (!pt.is_array() || pt.size() != 2) throw SynthError(p + ": expected [time, level]");
            double t = Reader::CheckNumber(pt[0], p, 0, kMaxMusicSeconds);
            if (!e.points.empty() && t < e.points.back().first)
                throw SynthError(p + ": times must not go backwards");
            e.points.emplace_back(t, Reader::CheckNumber(pt[1], p, 0, 4));
        }
        r.Finish();
        return e;
    }
    e.a = r.Number("a", e.a, 0, kMaxMusicSeconds);
    e.h = r.Number("h", 0, 0, kMaxMusicSeconds);
    e.d = r.Number("d", 0, 0, kMaxMusicSeconds);
    // The default depends on whether a decay was given: {"d": 0.3} falls to silence like a struck
    // object, while an envelope without "d" holds full level until its release.
    e.s = r.Number("s", r.Has("d") ? 0.0 : 1.0, 0, 1);
    e.r = r.Number("r", e.r, 0, kMaxMusicSeconds);
    std::string curve = r.String("curve", "exp");
    if (curve != "exp" && curve != "lin") r.Fail("curve", "expected \"exp\" or \"lin\"");
    e.linear = curve == "lin";
    r.Finish();
    return e;
}

Filter ParseFilter(const json& v, const std::string& path, bool formant) {
    Reader r(v, path);
    Filter f;
    // A formant is a band-pass by definition, so "type" is left unread and would be refused as an
    // unknown key.
    std::string type = formant ? "bandpass" : r.String("type", "");
    if (type == "lowpass") f.type = Svf::Type::LowPass;
    else if (type == "highpass") f.type = Svf::Type::HighPass;
    else if (type == "bandpass") f.type = Svf::Type::BandPass;
    else if (type == "notch") f.type = Svf::Type::Notch;
    else r.Fail("type", "expected \"lowpass\", \"highpass\", \"bandpass\" or \"notch\"");
    // Three spellings in order of preference: a "cutoff" of any form, the ramp keys written
    // straight into the filter, or "freq". Giving two of them fails in Finish, since the one not
    // chosen stays unread.
    if (r.Has("cutoff")) f.cutoff = ReadCurve(r, "cutoff", f.cutoff, 10, kMaxHz, Scale::Geometric, true);
    else if (r.Has("from")) f.cutoff = ParseRamp(r, 10, kMaxHz, Scale::Geometric, true);
    else if (r.Has("freq")) f.cutoff = ReadCurve(r, "freq", f.cutoff, 10, kMaxHz, Scale::Geometric, true);
    else r.Fail("cutoff", "required");
    f.q = r.Number("q", formant ? 8.0 : 0.707, 0.1, 40);
    f.lfo = ReadLfo(r, "lfo", 50, 6);
    f.gain = formant ? r.Number("gain", 1, 0, 16) : 1;
    r.Finish();
    return f;
}

std::vector<Filter> ReadFilters(Reader& r, const std::string& key) {
    std::vector<Filter> out;
    const json* v = r.Get(key);
    if (!v) return out;
    std::string path = r.Path(key);
    // A list makes filters that run one after another, each on the output of the one before. A
    // single object is the same as a list of one.
    if (v->is_array()) {
        if (v->size() > 8) throw SynthError(path + ": at most 8 filters");
        for (size_t i = 0; i < v->size(); ++i)
            out.push_back(ParseFilter((*v)[i], path + "[" + std::to_string(i) + "]", false));
    } else {
        out.push_back(ParseFilter(*v, path, false));
    }
    return out;
}

// Formant centres (Hz) and levels of sung vowels, a light adult voice.
std::vector<Filter> VowelFormants(char vowel) {
    struct F {
        double f1, f2, f3;
    };
    F f{};
    switch (vowel) {
        case 'a': f = {850, 1220, 2810}; break;
        case 'e': f = {560, 1900, 2700}; break;
        case 'i': f = {320, 2500, 3200}; break;
        case 'o': f = {520, 880, 2650}; break;
        case 'u': f = {340, 780, 2400}; break;
        // An empty result means an unknown vowel, and ReadFormants turns it into a diagnostic.
        default: return {};
    }
    std::vector<Filter> out(3);
    const double freqs[] = {f.f1, f.f2, f.f3}, gains[] = {1.0, 0.55, 0.25}, qs[] = {7, 10, 14};
    for (int i = 0; i < 3; ++i) {
        out[i].type = Svf::Type::BandPass;
        out[i].cutoff = Curve::Constant(freqs[i]);
        out[i].gain = gains[i];
        out[i].q = qs[i];
    }
    return out;
}

// "formants": [filter, ...] or "vowel": "a".
std::vector<Filter> ReadFormants(Reader& r) {
    std::vector<Filter> out;
    if (r.Has("vowel") && r.Has("formants")) r.Fail("vowel", "give vowel or formants, not both");
    if (r.Has("vowel")) {
        std::string vowel = r.String("vowel", "");
        // The size is tested first, so the lookup sees exactly one character. The assignment
        // inside the condition fills `out` for the accepted case.
        if (vowel.size() != 1 || (out = VowelFormants(vowel[0])).empty())
            r.Fail("vowel", "expected \"a\", \"e\", \"i\", \"o\" or \"u\"");
    }
    if (const json* f = r.Get("formants")) {
        std::string fp = r.Path("formants");
        if (!f->is_array() || f->empty() || f->size() > 8) throw SynthError(fp + ": expected 1 to 8 filters");
        for (size_t i = 0; i < f->size(); ++i)
            out.push_back(ParseFilter((*f)[i], fp + "[" + std::to_string(i) + "]", true));
    }
    return out;
}

Echo ReadEcho(Reader& parent) {
    Echo e;
    const json* v = parent.Get("echo");
    if (!v) return e;
    Reader r(*v, parent.Path("echo"));
    e.time = r.Required("time", 0.001, 4);
    e.feedback = r.Number("feedback", 0.3, 0, 0.95);
    e.mix = r.Number("mix", 0.3, 0, 1);
    e.damp = r.Number("damp", 0.3, 0, 1);
    r.Finish();
    return e;
}

ReverbSettings ReadReverb(Reader& parent) {
    ReverbSettings rv;
    const json* v = parent.Get("reverb");
    if (!v) return rv;
    Reader r(*v, parent.Path("reverb"));
    rv.mix = r.Required("mix", 0, 1);
    rv.size = r.Number("size", 0.5, 0, 1);
    // A larger room rings longer unless told otherwise: size 0.5 gives 0.2 + 2.8 * 0.5 = 1.6 s,
    // the default in the struct.
    rv.decay = r.Number("decay", 0.2 + 2.8 * rv.size, 0.05, 20);
    rv.damp = r.Number("damp", 0.4, 0, 1);
    rv.predelay = r.Number("predelay", 0, 0, 0.5);
    r.Finish();
    return rv;
}

// Shared by sounds and tracks. The keys lie in the parent's own object, so the parent calls
// Finish.
Effects ReadEffects(Reader& r) {
    Effects fx;
    fx.filters = ReadFilters(r, "filter");
    fx.formants = ReadFormants(r);
    fx.drive = r.Number("drive", 0, 0, 100);
    fx.echo = ReadEcho(r);
    return fx;
}

Osc ParseOsc(Reader& r) {
    static const std::map<std::string, Osc> kNames = {
        {"sine", Osc::Sine},         {"triangle", Osc::Triangle},
        {"saw", Osc::Saw},           {"square", Osc::Square},
        {"noise", Osc::Noise},       {"dust", Osc::Dust},
        {"partials", Osc::Partials}, {"fm", Osc::Fm},
        {"pluck", Osc::Pluck}};
    std::string name = r.String("osc", "sine");
    auto it = kNames.find(name);
    if (it == kNames.end())
        r.Fail("osc", "unknown oscillator \"" + name +
                          "\" (sine, triangle, saw, square, noise, dust, partials, fm, pluck)");
    return it->second;
}

Layer ParseLayer(const json& v, const std::string& path, bool inInstrument) {
    Reader r(v, path);
    Layer l;
    l.osc = ParseOsc(r);
    // For noise and dust this whole part is skipped, which makes pitch keys on them an error
    // rather than something silently ignored.
    if (l.Pitched()) {
        if (r.Has("freq")) {
            l.hasFreq = true;
            l.freq = ReadCurve(r, "freq", l.freq, 1, kMaxHz, Scale::Geometric, true);
        } else if (!inInstrument) {
            r.Fail("freq", "required by osc \"" + r.Json().value("osc", std::string("sine")) + "\"");
        }
        // Only a layer in an instrument has a note to be in ratio to; in a sound the key is
        // refused.
        if (inInstrument) l.ratio = r.Number("ratio", 1, 0.01, 64);
        l.detune = r.Number("detune", 0, -2400, 2400);
        l.bend = ReadCurve(r, "bend", l.bend, -96, 96, Scale::Linear);
        l.vibrato = ReadLfo(r, "vibrato", 50, 24);
        l.phase = r.Number("phase", 0, 0, 1);
        if (const json* u = r.Get("unison")) {
            Reader ur(*u, r.Path("unison"));
            l.unison = static_cast<int>(ur.Required("voices", 1, kMaxUnison));
            l.unisonDetune = ur.Number("detune", 10, 0, 1200);
            ur.Finish();
        }
    }
    switch (l.osc) {
        case Osc::Square: l.width = ReadCurve(r, "width", l.width, 0.02, 0.98, Scale::Linear); break;
        case Osc::Noise: {
            std::string c = r.String("color", "white");
            if (c == "white") l.color = Color::White;
            else if (c == "pink") l.color = Color::Pink;
            else if (c == "brown") l.color = Color::Brown;
            else r.Fail("color", "expected \"white\", \"pink\" or \"brown\"");
            break;
        }
        case Osc::Dust: l.density = ReadCurve(r, "density", l.density, 0, 20000, Scale::Linear); break;
        case Osc::Partials: {
            const json* p = r.Get("partials");
            std::string pp = r.Path("partials");
            if (!p || !p->is_array() || p->empty() || p->size() > kMaxPartials)
                throw SynthError(pp + ": expected 1 to 64 [ratio, gain, decay] entries");
            for (size_t i = 0; i < p->size(); ++i) {
                std::string ep = pp + "[" + std::to_string(i) + "]";
                const json& e = (*p)[i];
                if (!e.is_array() || e.size() < 2 || e.size() > 3)
                    throw SynthError(ep + ": expected [ratio, gain] or [ratio, gain, decay]");
                Partial part;
                part.ratio = Reader::CheckNumber(e[0], ep, 0.01, 64);
                part.gain = Reader::CheckNumber(e[1], ep, -4, 4);
                part.decay = e.size() == 3 ? Reader::CheckNumber(e[2], ep, 0, kMaxMusicSeconds) : 0;
                l.partials.push_back(part);
            }
            break;
        }
        case Osc::Fm:
            l.index = ReadCurve(r, "index", l.index, 0, 100, Scale::Linear);
            l.modRatio = r.Number("modRatio", 1, 0.01, 32);
            break;
        case Osc::Pluck:
            l.pluckDecay = r.Number("decay", 1, 0.01, 20);
            l.brightness = r.Number("brightness", 0.5, 0, 1);
            break;
        default: break;
    }
    if (r.Has("gain") && r.Has("db")) r.Fail("db", "give gain or db, not both");
    l.gain = r.Number("gain", 1, 0, 16);
    // Decibels become a factor here, so the renderer knows just one kind of gain: −6 dB is about
    // 0.5.
    if (r.Has("db")) l.gain = std::pow(10.0, r.Number("db", 0, -120, 24) / 20);
    l.pan = r.Number("pan", 0, -1, 1);
    l.start = r.Number("start", 0, 0, kMaxMusicSeconds);
    l.length = r.Number("length", -1, 0.001, kMaxMusicSeconds);
    l.env = ReadEnv(r);
    // The tremolo phase moves on every frame, so it may run at audio rates. Pitch and cutoff LFOs
    // are sampled once per block and are held to 50 Hz.
    l.tremolo = ReadLfo(r, "tremolo", 4000, 1);
    l.filters = ReadFilters(r, "filter");
    l.formants = ReadFormants(r);
    l.drive = r.Number("drive", 0, 0, 100);
    l.reverse = r.Bool("reverse", false);
    if (const json* rep = r.Get("repeat")) {
        Reader rr(*rep, r.Path("repeat"));
        l.repeat.count = static_cast<int>(rr.Required("count", 1, kMaxRepeats));
        l.repeat.every = rr.Required("every", 0, kMaxSoundSeconds);
        l.repeat.jitter = rr.Number("jitter", 0, 0, kMaxSoundSeconds);
        l.repeat.gain = rr.Number("gain", 1, 0, 4);
        l.repeat.gainJitter = rr.Number("gainJitter", 0, 0, 1);
        l.repeat.pitchJitter = rr.Number("pitchJitter", 0, 0, 24);
        l.repeat.accel = rr.Number("accel", 1, 0.05, 4);
        rr.Finish();
    }
    r.Finish();
    return l;
}

std::vector<Layer> ReadLayers(Reader& r, bool inInstrument) {
    const json* v = r.Get("layers");
    std::string path = r.Path("layers");
    if (!v) throw SynthError(path + ": required");
    if (!v->is_array() || v->empty() || v->size() > kMaxLayers)
        throw SynthError(path + ": expected a list of 1 to " + std::to_string(kMaxLayers) + " layers");
    std::vector<Layer> out;
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(ParseLayer((*v)[i], path + "[" + std::to_string(i) + "]", inInstrument));
    return out;
}

uint64_t ReadSeed(Reader& r, uint64_t fallback) {
    const json* v = r.Get("seed");
    if (!v) return fallback;
    if (!v->is_number_integer()) r.Fail("seed", "expected an integer");
    // A given seed replaces the one made from the name, so two entries with the same seed and the
    // same layers draw the same random numbers.
    return Mix(static_cast<uint64_t>(v->get<int64_t>()));
}

// The body of a sound; `length` < 0 means the caller supplies it (music beds).
Sound ParseSoundBody(Reader& r, bool needLength, uint64_t seed) {
    Sound s;
    // For a bed the key stays unread, so a bed that states a length is refused when the caller
    // calls Finish, which this function leaves to it.
    if (needLength) s.length = r.Required("length", 0.001, kMaxSoundSeconds);
    const double channels = r.Number("channels", 1, 1, 2);
    // The range above lets 1.5 through, so this test insists on a whole number.
    if (channels != 1 && channels != 2) r.Fail("channels", "expected 1 or 2");
    s.channels = static_cast<int>(channels);
    s.transpose = r.Number("transpose", 0, -48, 48);
    s.bend = ReadCurve(r, "bend", s.bend, -96, 96, Scale::Linear);
    // Asked before ReadEnv, which returns a default envelope when the key is missing and so cannot
    // tell the caller.
    s.hasEnv = r.Has("env");
    s.env = ReadEnv(r);
    s.layers = ReadLayers(r, false);
    s.fx = ReadEffects(r);
    s.reverb = ReadReverb(r);
    s.reverse = r.Bool("reverse", false);
    if (needLength) {
        // An estimate from above: it counts every repeat at full length, even one that starts near
        // the end and is cut. Refusing here costs nothing, as no audio has been made.
        double work = 0;
        for (const Layer& l : s.layers)
            work += l.repeat.count * (l.length > 0 ? std::min(l.length, s.length) : s.length);
        if (work > kMaxSoundWork)
            r.Fail("layers", "too much to render (" + FormatNumber(work) + " layer-seconds, at most " +
                                 FormatNumber(kMaxSoundWork) + ")");
    }
    s.peakDb = r.Number("peak", -3, -60, 0);
    s.seed = ReadSeed(r, seed);
    bool tail = s.reverb.Active() || s.fx.echo.Active();
    // A reverb or echo is cut off where the sound ends, so it gets a longer fade: a tenth of the
    // length, at most 0.15 s. A 1 s sound fades for 0.1 s. Other sounds need just 5 ms to avoid a
    // click.
    s.fadeOut = tail && needLength ? std::min(0.15, s.length / 10) : 0.005;
    if (const json* f = r.Get("fade")) {
        Reader fr(*f, r.Path("fade"));
        s.fadeIn = fr.Number("in", s.fadeIn, 0, kMaxSoundSeconds);
        s.fadeOut = fr.Number("out", s.fadeOut, 0, kMaxSoundSeconds);
        fr.Finish();
    }
    return s;
}

// Durations in quarter notes: "q", "h.", "e3", "h+e", "1.5".
double ParseDuration(const std::string& token, const std::string& path) {
    // Adds up parts joined by "+": "h+e" is 2 + 0.5 = 2.5. Each part is a plain number or a letter
    // with dots and an optional 3. Any malformed part throws, so the result is greater than zero.
    double total = 0;
    size_t begin = 0;
    // The <= lets a "+" at the end reach one more round, where the empty part is refused. An empty
    // token fails the same way.
    while (begin <= token.size()) {
        size_t end = token.find('+', begin);
        std::string part = token.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty()) throw SynthError(path + ": bad duration \"" + token + "\"");
        double value = 0;
        // Testing the first character keeps signs and words such as "inf" away from strtod.
        if ((part[0] >= '0' && part[0] <= '9') || part[0] == '.') {
            char* stop = nullptr;
            value = std::strtod(part.c_str(), &stop);
            if (*stop != '\0' || !std::isfinite(value) || value <= 0 || value > 64)
                throw SynthError(path + ": bad duration \"" + token + "\"");
        } else {
            switch (part[0]) {
                case 'w': value = 4; break;
                case 'h': value = 2; break;
                case 'q': value = 1; break;
                case 'e': value = 0.5; break;
                case 's': value = 0.25; break;
                case 't': value = 0.125; break;
                default: throw SynthError(path + ": bad duration \"" + token + "\"");
            }
            // Each dot adds half of what the last one added: "q.." is 1 + 0.5 + 0.25 = 1.75.
            double add = value / 2;
            size_t i = 1;
            for (; i < part.size() && part[i] == '.'; ++i, add /= 2) value += add;
            if (i < part.size() && part[i] == '3') {
                // A triplet note takes two thirds of its normal time, so three "e3" fill one
                // quarter.
                value *= 2.0 / 3;
                ++i;
            }
            if (i != part.size()) throw SynthError(path + ": bad duration \"" + token + "\"");
        }
        total += value;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return total;
}

std::vector<NoteEvent> ParseNotes(const json& v, const std::string& path, double beatQuarters) {
    if (!v.is_string()) throw SynthError(path + ": expected a string of notes");
    // The text is a run of pairs, pitch then duration, split at white space. "|" between pairs is
    // a bar line for the reader's eye, and "@0.8" sets the velocity of the notes that follow until
    // the next "@".
    std::istringstream in(v.get<std::string>());
    std::vector<NoteEvent> out;
    std::string token;
    double beat = 0, velocity = 1;
    // Counts tokens for the diagnostics and leaves out bar lines, since those are skipped before
    // it goes up.
    int index = 0;
    while (in >> token) {
        if (token == "|") continue;
        std::string where = path + " (token " + std::to_string(index++) + " \"" + token + "\")";
        if (token[0] == '@') {
            char* stop = nullptr;
            velocity = std::strtod(token.c_str() + 1, &stop);
            // The size test catches a lone "@", for which strtod would return 0 and report no
            // leftover text.
            if (token.size() == 1 || *stop != '\0' || !std::isfinite(velocity) || velocity < 0 ||
                velocity > 4)
                throw SynthError(where + ": bad velocity");
            continue;
        }
        std::string duration;
        if (!(in >> duration)) throw SynthError(where + ": a pitch needs a duration after it");
        ++index;
        NoteEvent note;
        note.beat = beat;
        // ParseDuration answers in quarter notes. With "q." as the beat, a "q." lasts 1 beat and a
        // "q" lasts 2/3.
        note.beats = ParseDuration(duration, where) / beatQuarters;
        note.velocity = velocity;
        // Time moves on before the test for a rest, so "r" leaves a gap and stores nothing.
        beat += note.beats;
        if (token == "r") continue;
        // "x" keeps the pitch list empty, for instruments such as drums whose layers bring their
        // own freq. Other tokens are one name or a chord such as "C4+E4+G4".
        if (token != "x") {
            size_t begin = 0;
            while (true) {
                size_t end = token.find('+', begin);
                std::string name =
                    token.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
                auto midi = ParseNoteName(name);
                if (!midi || *midi < 0 || *midi > 127) throw SynthError(where + ": not a note name");
                note.midi.push_back(*midi);
                if (end == std::string::npos) break;
                begin = end + 1;
            }
        }
        out.push_back(std::move(note));
        if (out.size() > static_cast<size_t>(kMaxNotes)) throw SynthError(path + ": too many notes");
    }
    return out;
}

Music ParseMusic(const json& description, uint64_t seed) {
    Reader r(description, "");
    Music m;
    m.seed = ReadSeed(r, seed);
    // Read before the tracks, because ParseNotes divides by it.
    if (const json* beat = r.Get("beat")) {
        if (!beat->is_string()) r.Fail("beat", "expected a note value such as \"q\" or \"q.\"");
        m.beatQuarters = ParseDuration(beat->get<std::string>(), r.Path("beat"));
    }
    const json* tempo = r.Get("tempo");
    if (!tempo) r.Fail("tempo", "required");
    if (tempo->is_array()) {
        // The points of a tempo are (beat, bpm) rather than (seconds, value), hence the separate
        // limit for their first number. TempoMap does its own interpolation, so the shape is
        // dropped.
        Curve c = ParseCurve(*tempo, r.Path("tempo"), 10, 400, Scale::Linear, false, 100000);
        m.tempo = c.points;
    } else {
        m.tempo.emplace_back(0, Reader::CheckNumber(*tempo, r.Path("tempo"), 10, 400));
    }
    m.loopBeats = r.Number("loop", -1, 0.01, 100000);
    const double channels = r.Number("channels", 2, 1, 2);
    if (channels != 1 && channels != 2) r.Fail("channels", "expected 1 or 2");
    m.channels = static_cast<int>(channels);
    m.peakDb = r.Number("peak", -6, -60, 0);
    m.halfRate = r.Bool("halfRate", false);
    m.reverb = ReadReverb(r);
    if (const json* wow = r.Get("wow")) {
        Reader wr(*wow, r.Path("wow"));
        m.wowRate = wr.Required("rate", 0.01, 20);
        m.wowDepth = wr.Required("depth", 0, 0.02);
        wr.Finish();
    }

    std::map<std::string, int> names;
    const json* instruments = r.Get("instruments");
    if (!instruments || !instruments->is_object() || instruments->empty())
        r.Fail("instruments", "expected an object of named instruments");
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        Reader ir(it.value(), r.Path("instruments") + "." + it.key());
        Instrument inst;
        inst.layers = ReadLayers(ir, true);
        inst.gain = ir.Number("gain", 1, 0, 16);
        inst.oneShot = ir.Bool("oneShot", false);
        ir.Finish();
        // A one-shot note does not wait for its gate, so a layer that holds a level above zero
        // would have nothing to end it.
        if (inst.oneShot)
            for (auto& l : inst.layers)
                if (l.env.points.empty() && l.length < 0 && l.env.s > 0)
                    ir.Fail("oneShot", "a one-shot instrument's layers need s 0, points or a length");
        // The index is taken before the push, so it is the slot this instrument is about to fill.
        // Tracks refer to instruments by this index.
        names[it.key()] = static_cast<int>(m.instruments.size());
        m.instruments.push_back(std::move(inst));
    }

    const json* tracks = r.Get("tracks");
    std::string tp = r.Path("tracks");
    if (!tracks || !tracks->is_array() || tracks->empty() || tracks->size() > kMaxTracks)
        throw SynthError(tp + ": expected a list of 1 to " + std::to_string(kMaxTracks) + " tracks");
    size_t notes = 0;
    for (size_t i = 0; i < tracks->size(); ++i) {
        Reader trk((*tracks)[i], tp + "[" + std::to_string(i) + "]");
        Track t;
        std::string inst = trk.String("instrument", "");
        // A missing "instrument" arrives here as an empty name and normally fails the same lookup
        // as a misspelt one.
        auto found = names.find(inst);
        if (found == names.end()) trk.Fail("instrument", "no instrument named \"" + inst + "\"");
        t.instrument = found->second;
        const json* n = trk.Get("notes");
        if (!n) trk.Fail("notes", "required");
        t.notes = ParseNotes(*n, trk.Path("notes"), m.beatQuarters);
        notes += t.notes.size();
        if (notes > static_cast<size_t>(kMaxNotes)) trk.Fail("notes", "too many notes in the piece");
        t.gain = trk.Number("gain", 1, 0, 16);
        t.pan = trk.Number("pan", 0, -1, 1);
        t.send = trk.Number("send", 1, 0, 4);
        t.transpose = trk.Number("transpose", 0, -48, 48);
        t.gate = trk.Number("gate", 1, 0.01, 4);
        if (const json* h = trk.Get("humanise")) {
            Reader hr(*h, trk.Path("humanise"));
            t.humaniseTime = hr.Number("time", 0, 0, 0.2);
            t.humaniseDetune = hr.Number("detune", 0, 0, 100);
            t.humaniseVelocity = hr.Number("velocity", 0, 0, 1);
            hr.Finish();
        }
        t.fx = ReadEffects(trk);
        trk.Finish();
        m.tracks.push_back(std::move(t));
    }

    if (const json* beds = r.Get("beds")) {
        std::string bp = r.Path("beds");
        if (!beds->is_array() || beds->size() > 8) throw SynthError(bp + ": expected a list of up to 8 beds");
        for (size_t i = 0; i < beds->size(); ++i) {
            Reader br((*beds)[i], bp + "[" + std::to_string(i) + "]");
            Bed bed;
            bed.gain = br.Number("gain", 1, 0, 16);
            bed.period = br.Number("period", 0, 1, kMaxMusicSeconds);
            // Seeds under the piece's seed are kept apart by range: 0 to 31 for the notes of the
            // tracks, from 500 for their humanising and from 1000 for beds.
            bed.sound = ParseSoundBody(br, false, Mix(m.seed, 1000 + i));
            // ParseSoundBody has read these keys, so Finish would accept them although RenderBed
            // makes no use of them. They are refused by hand for that reason.
            if (br.Has("reverse") || br.Has("fade") || br.Has("peak"))
                br.Fail("a bed takes no reverse, fade or peak: it runs under the whole loop");
            br.Finish();
            m.beds.push_back(std::move(bed));
        }
    }
    r.Finish();
    return m;
}

// ─── Rendering a layer ───────────────────────────────────────────────────────────────────────────

struct LayerContext {
    int sampleRate = 48000;
    const Curve* soundBend = nullptr;  // the sound's own bend, in the sound's time
    double soundSpan = 0;              // the sound's length, for soundBend
    double soundTime = 0;              // where this layer starts in the sound, seconds
    double baseHz = 0;         // the note's pitch inside an instrument, 0 outside
    double semitones = 0;      // transpose, humanise, repeat jitter
    double spanSeconds = 0;    // the layer's declared length, which untimed ramps stretch over
    double lengthSeconds = 0;  // what is rendered: the span, or less where the layer falls silent
    double gateSeconds = 0;    // when its release starts
    uint64_t seed = 0;
};

// Fills `out` with the envelope; all arithmetic in doubles so long envelopes do not drift.
void FillEnvelope(const Envelope& e, int frames, int sampleRate, double gateSeconds, float* out) {
    if (!e.points.empty()) {
        // Segment by segment: frame i of a segment from (ta, va) to (tb, vb) is the straight line
        // between them at i / sampleRate.
        auto frameAt = [&](double t) {
            // The first frame at or after t, kept inside the buffer, so points past the end cannot
            // make the loops below write outside it.
            return std::clamp(static_cast<long>(std::ceil(t * sampleRate)), 0L, static_cast<long>(frames));
        };
        long i = frameAt(e.points.front().first);
        std::fill(out, out + i, static_cast<float>(e.points.front().second));
        for (size_t k = 1; k < e.points.size(); ++k) {
            const auto& a = e.points[k - 1];
            const auto& b = e.points[k];
            const long end = frameAt(b.first);
            // Skips steps and segments that hold no frame. It also protects the next line, because
            // two points with equal times land on the same frame and never reach the division.
            if (end <= i) continue;
            const double slope = (b.second - a.second) / ((b.first - a.first) * sampleRate);
            // Frame i may lie up to one frame after the point itself, so the line starts from its
            // value at that frame rather than from the point's level.
            const double v0 = a.second + slope * (i - a.first * sampleRate);
            for (long j = 0; i < end; ++i, ++j) out[i] = static_cast<float>(v0 + slope * j);
        }
        // The last level is held to the end, whatever it is. NaturalEnd therefore treats points as
        // an ending only when that level is 0.
        std::fill(out + i, out + frames, static_cast<float>(e.points.back().second));
        return;
    }
    const int attack = static_cast<int>(std::lround(e.a * sampleRate));
    const int hold = static_cast<int>(std::lround(e.h * sampleRate));
    const int decay = static_cast<int>(std::lround(e.d * sampleRate));
    const int release = std::max(1, static_cast<int>(std::lround(e.r * sampleRate)));
    // Attack, hold and decay are all cut at this frame. A note let go early skips what is left of
    // them and goes straight to its release.
    const int gate = std::clamp(static_cast<int>(std::lround(gateSeconds * sampleRate)), 0, frames);
    int i = 0;
    // With an attack of 0 the loop does not run, so there is no division by zero and the first
    // frame is at full level.
    for (; i < std::min(attack, gate); ++i) out[i] = static_cast<float>(i) / attack;
    if (i < std::min(attack + hold, gate)) {
        std::fill(out + i, out + std::min(attack + hold, gate), 1.0f);
        i = std::min(attack + hold, gate);
    }
    if (decay > 0) {
        // Exponential to −60 dB at `decay` frames, with a straight correction that lands exactly on s.
        const double k = std::pow(0.001, 1.0 / decay), span = 1 - e.s;
        // Worked example for s = 0.2, halfway through an exponential decay: p is about 0.0316, the
        // correction takes off 0.0005, and the level is 0.2 + 0.8 * 0.0311, about 0.225. At the
        // full decay time p equals 0.001 and the two cancel.
        const int end = std::min(attack + hold + decay, gate), first = i;
        if (e.linear) {
            for (; i < end; ++i) out[i] = static_cast<float>(1 - span * (i - first) / decay);
        } else {
            double p = 1;
            for (; i < end; ++i, p *= k)
                out[i] = static_cast<float>(e.s + span * (p - 0.001 * (i - first) / decay));
        }
    }
    if (i < gate) {
        std::fill(out + i, out + gate, static_cast<float>(e.s));
        i = gate;
    }
    // The release starts from the level actually reached, not from s. With an attack of 100 frames
    // and a gate at 50 it starts from 0.49, so letting go early makes no jump. A gate of 0 leaves
    // the whole buffer silent.
    double level = i > 0 ? out[i - 1] : 0.0;
    double k = std::pow(0.001, 1.0 / release), p = 1;
    for (int j = 0; i < frames && j < release; ++i, ++j, p *= k) {
        double shape = e.linear ? 1 - static_cast<double>(j) / release : p - 0.001 * j / release;
        out[i] = static_cast<float>(level * shape);
    }
    // Frames after the release are written as zeros, because the scratch buffer still holds the
    // previous note's envelope.
    if (i < frames) std::fill(out + i, out + frames, 0.0f);
}

// One cycle in the 32-bit phase accumulators: the phase wraps by itself and needs no branch.
constexpr double kCycle = 4294967296.0;

inline float SinPhase(const float* table, uint32_t phase) {
    // The top 12 bits choose the table entry and the other 20 say how far to go towards the next.
    // A quarter cycle, 2^30, gives entry 1024, where the sine is 1. Entry 4095 uses the extra one
    // at the end of the table.
    const uint32_t i = phase >> 20;  // 12 bits: kSineSize entries
    const float f = static_cast<float>(phase & 0xFFFFF) * (1.0f / 1048576.0f);
    return table[i] + f * (table[i + 1] - table[i]);
}

inline float PhaseFraction(uint32_t phase) { return static_cast<float>(phase) * (1.0f / 4294967296.0f); }

// Four band-passes side by side, summed with their gains. The lanes are independent, so their
// recurrences overlap instead of waiting on each other (formant banks are the costliest filters).
struct BandBank {
    // Unused lanes keep zero coefficients and zero state, so they add nothing and Add can run all
    // four without a test.
    std::array<float, 4> ic1{}, ic2{}, a1{}, a2{}, a3{}, gk{};

    std::array<double, 4> setCutoff{-1, -1, -1, -1};

    void Set(int lane, double cutoff, double q, double gain, int sampleRate) {
        if (cutoff == setCutoff[lane]) return;  // q and gain are fixed per lane
        setCutoff[lane] = cutoff;
        Svf s;
        s.Set(cutoff, q, sampleRate);
        a1[lane] = s.a1;
        a2[lane] = s.a2;
        a3[lane] = s.a3;
        // The factor k gives the band-pass unity gain at its peak, as in Svf::Process, so `gain`
        // is the level at the centre whatever the q.
        gk[lane] = static_cast<float>(gain) * s.k;
    }
    // Adds the bank's output for one block of kBlock frames.
    void Add(const float* __restrict in, float* __restrict out) {
        // Adds to `out` instead of replacing it, so several banks can share one sum, which the
        // caller has to clear first.
        float s1[4], s2[4], c1[4], c2[4], c3[4], g[4];  // locals, as in Svf::Process
        for (int l = 0; l < 4; ++l) {
            s1[l] = ic1[l], s2[l] = ic2[l], c1[l] = a1[l], c2[l] = a2[l], c3[l] = a3[l], g[l] = gk[l];
        }
        for (int i = 0; i < kBlock; ++i) {
            const float x = in[i];
            float acc = 0;
            for (int l = 0; l < 4; ++l) {
                const float v3 = x - s2[l];
                const float v1 = c1[l] * s1[l] + c2[l] * v3;
                const float v2 = s2[l] + c2[l] * s1[l] + c3[l] * v3;
                s1[l] = 2 * v1 - s1[l];
                s2[l] = 2 * v2 - s2[l];
                acc += g[l] * v1;
            }
            out[i] += acc;
        }
        for (int l = 0; l < 4; ++l) ic1[l] = s1[l], ic2[l] = s2[l];
    }
};

class LayerRenderer {
public:
    // `envelope` is scratch space, kept by the caller so notes do not each allocate their own.
    LayerRenderer(const Layer& layer, const LayerContext& ctx, std::vector<float>& envelope)
        : layer_(layer), ctx_(ctx), rng_(ctx.seed), table_(SineTable().data()), env_(envelope) {}

    // Renders the layer (without its repeats) into out[0, frames).
    void Render(float* out, int frames) {
        // The order of the chain matters: the envelope comes before the filters, so a resonance
        // can ring on after the source has gone quiet. Each block is rendered whole, even if only
        // its first `n` frames are kept. `out` is overwritten, not added to.
        const int sr = ctx_.sampleRate;
        // Whole blocks throughout (see AddScaled); the envelope's padding is silence.
        const size_t padded = (static_cast<size_t>(frames) + kBlock - 1) / kBlock * kBlock;
        // The buffer grows and does not shrink, so notes after the longest one cost no allocation.
        if (env_.size() < padded) env_.resize(padded);
        FillEnvelope(layer_.env, frames, sr, ctx_.gateSeconds, env_.data());
        std::fill(env_.begin() + frames, env_.begin() + padded, 0.0f);
        Prepare();
        filters_.assign(layer_.filters.size(), Svf{});
        // Rounds up to whole banks of four: 5 formants take 2 banks, with three idle lanes in the
        // second.
        banks_.assign((layer_.formants.size() + 3) / 4, BandBank{});
        uint32_t tremoloPhase = 1u << 30;  // a quarter cycle: the gain starts at its top
        const uint32_t tremoloStep = static_cast<uint32_t>(std::fmod(layer_.tremolo.rate / sr, 1.0) * kCycle);
        float block[kBlock], sum[kBlock];
        double hz0 = Hz(0);
        const float* table = table_;
        for (int start = 0; start < frames; start += kBlock) {
            const int n = std::min(kBlock, frames - start);  // frames kept from this block
            const double t0 = static_cast<double>(start) / sr, t1 = static_cast<double>(start + kBlock) / sr;
            const double hz1 = Hz(t1);
            // Pitch as a phase step in units of 2^-32 cycle: 440 Hz at 48000 Hz is about 39.4
            // million per frame.
            const double inc0 = hz0 / sr * kCycle;
            // The pitch moves in a straight line from the start of the block to its end, and the
            // end becomes the next block's start. A glide is thus continuous although Hz is called
            // once per block.
            const double step = (hz1 - hz0) / sr * kCycle / kBlock;
            hz0 = hz1;
            Oscillate(block, inc0, step, t0, t1);
            MultiplyBlock(block, env_.data() + start);
            if (layer_.tremolo.Active()) {
                // Half the depth, because 1 − sine runs from 0 to 2. The gain moves between 1 and
                // 1 − depth, so tremolo takes level away and does not add any.
                const float d = static_cast<float>(layer_.tremolo.depth) * 0.5f;
                for (int i = 0; i < kBlock; ++i, tremoloPhase += tremoloStep)
                    block[i] *= 1 - d * (1 - SinPhase(table, tremoloPhase));
            }
            // Cutoffs are constant within a block, so the middle of the block is the fairest time
            // to read them.
            const double tm = (t0 + t1) / 2;
            for (size_t f = 0; f < layer_.filters.size(); ++f) {
                const Filter& fs = layer_.filters[f];
                filters_[f].Set(Cutoff(fs, tm), fs.q, sr);
                filters_[f].Run(fs.type, block, block, kBlock);
            }
            // Formants run in parallel and their sum replaces the signal, while the filters above
            // ran in series.
            if (!banks_.empty()) {
                std::fill(sum, sum + kBlock, 0.0f);
                for (size_t f = 0; f < layer_.formants.size(); ++f) {
                    const Filter& fs = layer_.formants[f];
                    banks_[f / 4].Set(static_cast<int>(f % 4), Cutoff(fs, tm), fs.q, fs.gain, sr);
                }
                for (BandBank& b : banks_) b.Add(block, sum);
                std::copy(sum, sum + kBlock, block);
            }
            if (layer_.drive > 0) {
                // Dividing by the curve's value at d keeps an input of 1 at 1, so drive adds
                // density rather than peak level. With drive 4 an input of 0.25 comes out at about
                // 0.78.
                const float d = static_cast<float>(layer_.drive), norm = 1 / FastTanh(d);
                for (int i = 0; i < kBlock; ++i) block[i] = FastTanh(d * block[i]) * norm;
            }
            const float g = static_cast<float>(layer_.gain);
            if (n == kBlock) ScaleBlock(out + start, block, g);
            else
                for (int i = 0; i < n; ++i) out[start + i] = g * block[i];
        }
        // A resonant filter may still ring when the layer ends; a 1 ms ramp keeps the cut clean.
        const int tail = std::min(frames, sr / 1000 + 1);
        // The last frame is multiplied by 0 and the gain rises backwards from there: 49 frames at
        // 48000 Hz. A layer cut short at the end of its destination gets the same ramp.
        for (int i = 0; i < tail; ++i) out[frames - 1 - i] *= static_cast<float>(i) / tail;
        // Done last, so the ramp and the release end up at the start. Repeats are placed by
        // AddLayer, so each one is reversed by itself and their order stays.
        if (layer_.reverse) std::reverse(out, out + frames);
    }

private:
    static void MultiplyBlock(float* __restrict x, const float* __restrict by) {
        for (int i = 0; i < kBlock; ++i) x[i] *= by[i];
    }
    static void ScaleBlock(float* __restrict out, const float* __restrict in, float g) {
        for (int i = 0; i < kBlock; ++i) out[i] = g * in[i];
    }

    // Base pitch times ratio, moved by the sum of transpose, detune, bends and vibrato in
    // semitones. A fixed freq replaces the note's pitch; a track's transpose is part of baseHz and
    // does not reach such a layer, while a sound's transpose comes through ctx_.semitones and
    // does.
    double Hz(double t) const {
        double base = layer_.hasFreq ? layer_.freq.At(t, ctx_.spanSeconds) : ctx_.baseHz;
        double semis =
            ctx_.semitones + layer_.detune / 100 + layer_.bend.At(t, ctx_.spanSeconds) + layer_.vibrato.At(t);
        // The sound's bend runs on the sound's clock, so a repeat that starts at 2 s reads the
        // bend from 2 s on.
        if (ctx_.soundBend) semis += ctx_.soundBend->At(ctx_.soundTime + t, ctx_.soundSpan);
        // The cap holds the phase step at half a cycle per frame or less, the highest pitch the
        // sample rate can carry.
        return std::min(base * layer_.ratio * std::pow(2.0, semis / 12), 0.5 * ctx_.sampleRate);
    }
    double Cutoff(const Filter& f, double t) const {
        double c = f.cutoff.At(t, ctx_.spanSeconds);
        if (f.lfo.Active()) c *= std::pow(2.0, f.lfo.At(t));
        return c;
    }

    void Prepare() {
        const int voices = layer_.Pitched() ? layer_.unison : 1;
        const uint32_t start = static_cast<uint32_t>(layer_.phase * kCycle);
        phases_.assign(voices, start);
        voiceRatio_.assign(voices, 1.0);
        // The test for more than one voice also avoids dividing by voices − 1 = 0 below.
        for (int v = 0; v < voices && voices > 1; ++v) {
            // Spreads the voices evenly around the pitch: three voices with a detune of 10 get −5,
            // 0 and 5 cents.
            double cents = layer_.unisonDetune * (static_cast<double>(v) / (voices - 1) - 0.5);
            voiceRatio_[v] = std::pow(2.0, cents / 1200);
            phases_[v] = start + rng_.Next();  // voices that start together would comb
        }
        // Voices with unrelated phases add up in power, not in amplitude, so the sum is scaled by
        // the square root: four voices get 0.5.
        voiceGain_ = static_cast<float>(1 / std::sqrt(static_cast<double>(voices)));
        pink_.fill(0);
        brown_ = 0;
        modPhase_ = 0;
        if (layer_.osc == Osc::Partials) {
            partialK_.clear();
            rotors_.assign((layer_.partials.size() + 3) / 4, Rotors{});
            float loudest = 0;
            const double angle = 2 * kPi * layer_.phase;
            for (size_t p = 0; p < layer_.partials.size(); ++p) {
                const Partial& part = layer_.partials[p];
                // The factor per frame that, multiplied over `decay` seconds, gives 0.001, or −60
                // dB.
                partialK_.push_back(part.decay > 0 ? std::pow(0.001, 1.0 / (part.decay * ctx_.sampleRate))
                                                   : 1.0);
                Rotors& rt = rotors_[p / 4];
                // A partial is a vector whose y part is its output. At phase 0 it lies along x, so
                // the sine starts at zero.
                rt.x[p % 4] = static_cast<float>(part.gain * std::cos(angle));
                rt.y[p % 4] = static_cast<float>(part.gain * std::sin(angle));
                rt.live[p % 4] = true;
                loudest = std::max(loudest, static_cast<float>(std::abs(part.gain)));
            }
            partialFloor_ = 1e-4f * loudest;  // −80 dB under the loudest partial: no longer heard
        }
        // Needs the random stream, and uses Hz for the note's starting pitch.
        if (layer_.osc == Osc::Pluck) PreparePluck();
    }

    void PreparePluck() {
        // The floor of 20 Hz limits the line to about 2400 frames at 48000 Hz. The pitch is read
        // once, at time 0, and fixes the length of the line, so a bend or vibrato that starts
        // later does not move a plucked string.
        const double hz = std::max(20.0, Hz(0));
        // From 0.5, an even average that dulls the string fastest, at brightness 0 down to 0.05 at
        // brightness 1.
        loopBlend_ = 0.5 - 0.45 * layer_.brightness;
        // For 440 Hz at 48000 Hz and brightness 0.5: 109.09 − 0.275 = 108.82, so the string reads
        // 108 whole frames back plus a fraction of 0.82. Without the fraction the pitch would be
        // off, and more so for high notes.
        const double period =
            ctx_.sampleRate / hz - loopBlend_;  // the loop's two-tap average delays by its blend
        delayInt_ = std::max(2, static_cast<int>(period));
        delayFrac_ = period - delayInt_;
        // The furthest read lies delayInt_ + 1 frames back, so the ring needs two slots more than
        // delayInt_ to keep that read apart from the slot being written.
        line_.assign(delayInt_ + 2, 0.0f);
        // Excitation: one period of noise, darkened by brightness.
        float lp = 0;
        const float a = static_cast<float>(0.15 + 0.85 * layer_.brightness);
        for (auto& s : line_) {
            lp += a * (rng_.Bipolar() - lp);
            s = lp;
        }
        lineIndex_ = 0;
        // The loop runs round about hz times a second, so this factor gives −60 dB after
        // pluckDecay seconds. For 440 Hz and 1 s it is about 0.984 per round.
        loopGain_ = std::pow(0.001, 1.0 / (hz * layer_.pluckDecay));
        lastOut_ = 0;
    }

    // One block of kBlock frames of the raw oscillator. inc0: the phase increment of the block's
    // first frame (in 2^-32 cycles); step: its change per frame.
    void Oscillate(float* __restrict out, double inc0, double step, double t0, double t1) {
        constexpr int n = kBlock;
        const int voices = static_cast<int>(phases_.size());
        switch (layer_.osc) {
            case Osc::Sine:
            case Osc::Triangle:
            case Osc::Saw:
            case Osc::Square: {
                std::fill(out, out + n, 0.0f);
                const double w0 = layer_.osc == Osc::Square ? layer_.width.At(t0, ctx_.spanSeconds) : 0.5;
                const double w1 = layer_.osc == Osc::Square ? layer_.width.At(t1, ctx_.spanSeconds) : 0.5;
                const float wStep = static_cast<float>((w1 - w0) / n);
                for (int v = 0; v < voices; ++v) {
                    const double r = voiceRatio_[v];
                    // 64-bit so that the ramp can be negative and keep its precision. Adding it to
                    // a 32-bit phase drops whole cycles, which is the wrap the oscillator wants.
                    int64_t inc = static_cast<int64_t>(inc0 * r), dInc = static_cast<int64_t>(step * r);
                    uint32_t ph = phases_[v];
                    // The waveform is chosen outside the frame loops to keep branches out of them.
                    // The voices add into `out` and are scaled together afterwards.
                    switch (layer_.osc) {
                        case Osc::Sine:
                            for (int i = 0; i < n; ++i, ph += static_cast<uint32_t>(inc), inc += dInc)
                                out[i] += SinPhase(table_, ph);
                            break;
                        case Osc::Triangle:
                            for (int i = 0; i < n; ++i, ph += static_cast<uint32_t>(inc), inc += dInc) {
                                // Rising through zero at phase 0, like the sine.
                                const float t = PhaseFraction(ph + (1u << 30));
                                out[i] += 1 - 4 * std::abs(t - 0.5f);
                            }
                            break;
                        case Osc::Saw:
                            for (int i = 0; i < n; ++i, ph += static_cast<uint32_t>(inc), inc += dInc) {
                                const float t = PhaseFraction(ph),
                                            dt = static_cast<float>(inc * (1 / kCycle));
                                // A plain saw runs from −1 to 1 and jumps back at phase 0.
                                // Subtracting the residual rounds off the jump: at t = 0 it gives
                                // −1 + 1 = 0, the middle of it.
                                out[i] += 2 * t - 1 - Blep(t, dt);
                            }
                            break;
                        default:
                            for (int i = 0; i < n; ++i, ph += static_cast<uint32_t>(inc), inc += dInc) {
                                const float w = static_cast<float>(w0) + wStep * i;
                                const float t = PhaseFraction(ph),
                                            dt = static_cast<float>(inc * (1 / kCycle));
                                // Centred so any width has no DC: high (1 − w), low −w.
                                float s = t < w ? 1 - w : -w;
                                // Two corrections, one for the rise at phase 0 and one for the
                                // fall at w. The residual is made for a step of 2 and the step
                                // here is 1, hence the half. After the doubling below, w = 0.25
                                // gives 1.5 and −0.5, which average to zero over a cycle.
                                s += 0.5f * (Blep(t, dt) -
                                             Blep(PhaseFraction(ph - static_cast<uint32_t>(w * kCycle)), dt));
                                out[i] += 2 * s;
                            }
                            break;
                    }
                    // Carrying the phase on to the next block is what keeps the wave unbroken.
                    phases_[v] = ph;
                }
                const float vg = voiceGain_;
                for (int i = 0; i < n; ++i) out[i] *= vg;
                break;
            }
            case Osc::Noise:
                switch (layer_.color) {
                    case Color::White:
                        for (int i = 0; i < n; ++i) out[i] = rng_.Bipolar();
                        break;
                    case Color::Pink: {
                        std::array<float, 7> b = pink_;  // a local copy: `out` could alias the member
                        for (int i = 0; i < n; ++i) {
                            const float w = rng_.Bipolar();
                            // One-pole filters with staggered corners add up to a slope of roughly
                            // −3 dB per octave. b[6] brings in the noise of the frame before, so
                            // it has to be updated after the output line.
                            b[0] = 0.99886f * b[0] + w * 0.0555179f;
                            b[1] = 0.99332f * b[1] + w * 0.0750759f;
                            b[2] = 0.96900f * b[2] + w * 0.1538520f;
                            b[3] = 0.86650f * b[3] + w * 0.3104856f;
                            b[4] = 0.55000f * b[4] + w * 0.5329522f;
                            b[5] = -0.7616f * b[5] - w * 0.0168980f;
                            out[i] = (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362f) * 0.2f;
                            b[6] = w * 0.115926f;
                        }
                        pink_ = b;
                        break;
                    }
                    case Color::Brown: {
                        float b = brown_;
                        for (int i = 0; i < n; ++i) {
                            // A running sum of noise with a small leak. Without the division by
                            // 1.02 the value would wander off without limit; the factor 3.5 below
                            // makes up for the low level.
                            b = (b + 0.02f * rng_.Bipolar()) * (1 / 1.02f);
                            out[i] = b * 3.5f;
                        }
                        brown_ = b;
                        break;
                    }
                }
                break;
            case Osc::Dust: {
                // Density is impulses per second and becomes a chance per frame: 20 a second at
                // 48000 Hz is about 0.0004.
                const double d0 = layer_.density.At(t0, ctx_.spanSeconds) / ctx_.sampleRate;
                const double d1 = layer_.density.At(t1, ctx_.spanSeconds) / ctx_.sampleRate;
                const double dStep = (d1 - d0) / n;
                for (int i = 0; i < n; ++i) {
                    const double p = d0 + dStep * i;
                    if (rng_.Unit() < p) {
                        // Impulses get a random size from 0.3 to 1 and a random sign. The draws
                        // happen just when an impulse fires, so the density also shapes the rest
                        // of the random stream.
                        float a = static_cast<float>(0.3 + 0.7 * rng_.Unit());
                        out[i] = (rng_.Next() & 1) ? a : -a;
                    } else {
                        out[i] = 0;
                    }
                }
                break;
            }
            case Osc::Partials: {
                // Each partial is a damped rotation of (x, y), its pitch set once per block.
                std::fill(out, out + n, 0.0f);
                // One rotation angle serves the whole block, so the pitch in the middle of the
                // block is the best single value.
                const double cycles = (inc0 + step * n / 2) / kCycle;  // per frame, mid-block
                for (size_t g = 0; g < rotors_.size(); ++g) {
                    Rotors& rt = rotors_[g];
                    bool any = false;
                    for (int l = 0; l < 4; ++l) {
                        const size_t p = g * 4 + l;
                        // Passes over the padding lanes of the last group and the partials already
                        // dropped. Their x and y are zero, so Rotors::Run adds nothing for them.
                        if (p >= layer_.partials.size() || !rt.live[l]) continue;
                        const double turn = cycles * layer_.partials[p].ratio;
                        // Past 0.45 of the sample rate a partial would fold back as a wrong note.
                        if (turn >= 0.45 ||
                            rt.x[l] * rt.x[l] + rt.y[l] * rt.y[l] < partialFloor_ * partialFloor_) {
                            // A dropped partial stays dropped for the rest of the layer, even if
                            // the pitch comes down again.
                            rt.live[l] = false;
                            rt.x[l] = rt.y[l] = rt.c[l] = rt.s[l] = 0;
                            continue;
                        }
                        const uint32_t ph = static_cast<uint32_t>(turn * kCycle);
                        double c = SinPhase(table_, ph + (1u << 30)), s = SinPhase(table_, ph);
                        // Interpolated table values lie slightly inside the unit circle, and that
                        // small error repeated every frame would become an unwanted decay. Scaling
                        // the pair to a length of exactly partialK_ leaves just the decay asked
                        // for.
                        const double norm = partialK_[p] / std::sqrt(c * c + s * s);
                        rt.c[l] = static_cast<float>(c * norm);
                        rt.s[l] = static_cast<float>(s * norm);
                        any = true;
                    }
                    // A group whose partials have all gone is skipped, which makes long decaying
                    // tails cheaper.
                    if (any) rt.Run(out);
                }
                break;
            }
            case Osc::Fm: {
                // The index is in radians, as is usual for FM, and becomes phase units here: an
                // index of 1 swings the phase by about 0.16 cycle.
                const double i0 = layer_.index.At(t0, ctx_.spanSeconds) / (2 * kPi) * kCycle;
                const double i1 = layer_.index.At(t1, ctx_.spanSeconds) / (2 * kPi) * kCycle;
                int64_t inc = static_cast<int64_t>(inc0), dInc = static_cast<int64_t>(step);
                int64_t mInc = static_cast<int64_t>(inc0 * layer_.modRatio);
                const int64_t dmInc = static_cast<int64_t>(step * layer_.modRatio);
                uint32_t ph = phases_[0], mph = modPhase_;
                const double iStep = (i1 - i0) / n;
                for (int i = 0; i < n; ++i) {
                    const double depth = i0 + iStep * i;
                    const float m = SinPhase(table_, mph);
                    // The swing can be negative or many cycles wide, so it goes through a signed
                    // 64-bit value and is then cut to 32 bits, which takes off the whole cycles.
                    out[i] = SinPhase(table_, ph + static_cast<uint32_t>(static_cast<int64_t>(depth * m)));
                    ph += static_cast<uint32_t>(inc);
                    mph += static_cast<uint32_t>(mInc);
                    inc += dInc;
                    mInc += dmInc;
                }
                phases_[0] = ph;
                modPhase_ = mph;
                break;
            }
            case Osc::Pluck: {
                const int size = static_cast<int>(line_.size());
                const float g = static_cast<float>(loopGain_), b = static_cast<float>(loopBlend_);
                const float frac = static_cast<float>(delayFrac_);
                float last = lastOut_;
                float* line = line_.data();
                for (int i = 0; i < n; ++i) {
                    // Read delayInt_ (+ frac) frames back, interpolated, then average with the last output.
                    int r0 = lineIndex_ - delayInt_;
                    if (r0 < 0) r0 += size;
                    int r1 = r0 - 1;
                    if (r1 < 0) r1 += size;
                    const float delayed = line[r0] + frac * (line[r1] - line[r0]);
                    // Each round mixes a sample with its neighbour and lowers it a little, so the
                    // high overtones die first, as on a real string.
                    const float y = g * ((1 - b) * delayed + b * last);
                    last = delayed;
                    out[i] = delayed;
                    // Written after both reads of this frame, into the oldest slot of the ring.
                    line[lineIndex_] = y;
                    if (++lineIndex_ == size) lineIndex_ = 0;
                }
                lastOut_ = last;
                break;
            }
        }
    }

    const Layer& layer_;
    LayerContext ctx_;
    Rng rng_;
    const float* table_;
    std::vector<float>& env_;
    std::vector<Svf> filters_;
    std::vector<BandBank> banks_;
    std::vector<uint32_t> phases_;
    std::vector<double> voiceRatio_;
    float voiceGain_ = 1;
    std::array<float, 7> pink_{};
    float brown_ = 0;
    uint32_t modPhase_ = 0;
    // Four partials side by side: independent recurrences that the processor can overlap.
    struct Rotors {
        // (x, y) is a partial's current vector, and (c, s) the rotation for one frame with the
        // decay folded into its length. Oscillate renews c and s in every block and leaves x and y
        // to run on.
        std::array<float, 4> x{}, y{}, c{}, s{};
        std::array<bool, 4> live{};
        void Run(float* __restrict out) {
            float px[4], py[4], pc[4], ps[4];  // locals, as in Svf::Process
            for (int l = 0; l < 4; ++l) px[l] = x[l], py[l] = y[l], pc[l] = c[l], ps[l] = s[l];
            for (int i = 0; i < kBlock; ++i) {
                float acc = 0;
                for (int l = 0; l < 4; ++l) {
                    // The output is taken before the rotation, so the first frame has the starting
                    // phase.
                    acc += py[l];
                    // Kept in a temporary because the next line still needs the old px.
                    const float nx = pc[l] * px[l] - ps[l] * py[l];
                    py[l] = ps[l] * px[l] + pc[l] * py[l];
                    px[l] = nx;
                }
                out[i] += acc;
            }
            for (int l = 0; l < 4; ++l) x[l] = px[l], y[l] = py[l];
        }
    };
    std::vector<Rotors> rotors_;
    std::vector<double> partialK_;
    float partialFloor_ = 0;
    std::vector<float> line_;
    int delayInt_ = 2, lineIndex_ = 0;
    double delayFrac_ = 0, loopGain_ = 0.99, loopBlend_ = 0.5;
    float lastOut_ = 0;
};

// Seconds after note-off (or the natural end) that a layer still sounds.
double LayerRelease(const Layer& l) { return l.env.points.empty() ? l.env.r : 0.0; }

double LowestValue(const Curve& c) {
    switch (c.kind) {
        case Curve::Kind::Constant: return c.from;
        // Every shape stays between its two ends, so comparing the ends is enough, here and for
        // points.
        case Curve::Kind::Ramp: return std::min(c.from, c.to);
        case Curve::Kind::Points: {
            double lo = c.points.front().second;
            for (const auto& p : c.points) lo = std::min(lo, p.second);
            return lo;
        }
    }
    return c.from;
}

// How long the layer's filters keep ringing after their input stops: a resonance at f with
// quality q falls 60 dB in about 2.2·q/f seconds (taken at the lowest cutoff it reaches).
double RingSeconds(const Layer& l) {
    double ring = 0;
    auto consider = [&](const Filter& f) {
        // An LFO can take the cutoff down by its full depth: 1000 Hz with a depth of 1 octave
        // reaches 500 Hz, and with q = 8 that rings for 2.2 * 8 / 500, about 35 ms.
        double hz = std::max(
            10.0, LowestValue(f.cutoff) * (f.lfo.Active() ? std::pow(2.0, -std::abs(f.lfo.depth)) : 1.0));
        ring = std::max(ring, 2.2 * std::max(f.q, 0.707) / hz);
    };
    for (const Filter& f : l.filters) consider(f);
    for (const Filter& f : l.formants) consider(f);
    // The extra 2 ms apply even without filters and leave room for the short ramp that Render puts
    // on the last frames.
    return ring + 0.002;
}

// When a layer that is not held falls silent on its own (a percussive envelope, or points that end
// at zero), counted from its start; a negative value means it sounds to the end of its span.
double NaturalEnd(const Layer& l) {
    if (l.reverse) return -1;  // reversed, its silent part comes first
    double end = -1;
    // Points count as ending by themselves when their last level is exactly 0; any other last
    // level is held.
    if (!l.env.points.empty()) {
        if (l.env.points.back().second == 0) end = l.env.points.back().first;
    } else if (l.env.s == 0 && l.env.d > 0) {
        end = l.env.a + l.env.h + l.env.d;
    }
    // Partials that all decay fall 80 dB under the loudest one and are dropped (as in the renderer).
    if (l.osc == Osc::Partials) {
        double loudest = 0, last = 0;
        for (const Partial& p : l.partials) loudest = std::max(loudest, std::abs(p.gain));
        for (const Partial& p : l.partials) {
            // A single partial without decay keeps sounding, so the partials as a whole set no
            // end.
            if (p.decay <= 0) {
                last = -1;
                break;
            }
            // How far the partial starts above the renderer's cut-off level. The loudest starts 80
            // dB above it and lasts 80 / 60 of its decay time; one at a tenth of that level lasts
            // exactly its decay time.
            const double db = 20 * std::log10(std::max(std::abs(p.gain), 1e-12) / (1e-4 * loudest));
            last = std::max(last, p.decay * db / 60);
        }
        // Whichever ends first decides, the envelope or the last partial.
        if (last >= 0) end = end < 0 ? last + l.env.a : std::min(end, last + l.env.a);
    }
    return end < 0 ? -1 : end + RingSeconds(l);
}

// The span of one layer inside a note held for `gate` seconds: its explicit length, the end of its
// points, its whole envelope (one-shot), or the gate plus its release.
double NoteLayerSpan(const Layer& l, double gate, bool oneShot) {
    // With a gate of 0.5 s, a release of 0.2 s and no filters the last case gives 0.702 s. Untimed
    // ramps stretch over this span, so changing it changes how notes sound as well as how long
    // they last.
    if (l.length > 0) return l.length;
    if (!l.env.points.empty()) return l.env.points.back().first + RingSeconds(l);
    if (oneShot) return l.env.a + l.env.h + l.env.d + RingSeconds(l);
    return gate + LayerRelease(l) + RingSeconds(l);
}

// What of that span is rendered: it stops early where the layer falls silent by itself.
double NoteLayerLength(const Layer& l, double gate, bool oneShot) {
    // A layer with an explicit length is rendered to that length in full. For the others the
    // shorter time just saves work: the envelope and the ramps still use the gate and the span.
    const double span = NoteLayerSpan(l, gate, oneShot), natural = l.length > 0 ? -1 : NaturalEnd(l);
    return natural > 0 ? std::min(span, natural) : span;
}

// Scratch buffers a layer renders into, kept between layers and notes.
struct Scratch {
    // Left as they are between uses: Render overwrites the frames it is asked for before anyone
    // reads them. They belong to one thread at a time.
    std::vector<float> layer, envelope;
};

// Adds the layer and its repeats into dest (mono, destFrames long) starting at `offsetFrames`.

void AddLayer(const Layer& layer, LayerContext ctx, float gain, long offsetFrames, float* dest,
              long destFrames, Scratch& scratch) {
    // `ctx` is passed by value because the loop changes its time, pitch and seed for every repeat.
    // The pan is left to the caller, since dest is mono.
    const int sr = ctx.sampleRate;
    // Jitter has a stream of its own, so the draws for repeats do not depend on how many random
    // numbers the oscillator uses.
    Rng jitter(Mix(ctx.seed, 77));
    const uint64_t baseSeed = ctx.seed;
    const double baseSemis = ctx.semitones;
    double repeatGain = 1, position = layer.start, interval = layer.repeat.every;
    const double soundTime = ctx.soundTime;
    // Example with every = 0.4 and accel = 0.5: the repeats start at 0, 0.4, 0.6 and 0.7 s.
    for (int k = 0; k < layer.repeat.count;
         ++k, repeatGain *= layer.repeat.gain, position += interval, interval *= layer.repeat.accel) {
        // Jitter moves this repeat alone. `position` does not take it over, so late starts do not
        // add up.
        double at = position + layer.repeat.jitter * jitter.Unit();
        ctx.soundTime = soundTime + at;
        double g = repeatGain * (1 - layer.repeat.gainJitter * jitter.Unit());
        ctx.semitones = baseSemis + layer.repeat.pitchJitter * (2 * jitter.Unit() - 1);
        // Later repeats get their own seed, so a repeated noise burst is not the identical sample
        // again.
        ctx.seed = k == 0 ? baseSeed : Mix(baseSeed, k);
        long begin = offsetFrames + std::lround(at * sr);
        long frames = std::lround(ctx.lengthSeconds * sr);
        // Reached after the random draws, so a repeat that falls outside does not change the ones
        // that follow. `begin` has to be zero or more; RenderTrack sees to that by adding the loop
        // to negative offsets.
        if (begin >= destFrames || frames <= 0) continue;
        frames = std::min(frames, destFrames - begin);
        if (frames <= 0) continue;
        if (scratch.layer.size() < static_cast<size_t>(frames)) scratch.layer.resize(frames);
        LayerRenderer(layer, ctx, scratch.envelope).Render(scratch.layer.data(), static_cast<int>(frames));
        const float total = static_cast<float>(g) * gain;
        float* d = dest + begin;
        AddScaled(d, scratch.layer.data(), total, frames);
    }
}

// ─── Effects ─────────────────────────────────────────────────────────────────────────────────────

void ApplyFilters(const std::vector<Filter>& filters, float* x, long frames, int sr, double span) {
    for (const Filter& f : filters) {
        Svf svf;
        // A fixed cutoff needs its coefficients once, so the filter can run in large pieces. They
        // are limited to 65536 frames because Run counts in int.
        if (f.cutoff.IsConstant() && !f.lfo.Active()) {
            svf.Set(f.cutoff.First(), f.q, sr);
            for (long start = 0; start < frames; start += 1 << 16)
                svf.Run(f.type, x + start, x + start,
                        static_cast<int>(std::min<long>(1 << 16, frames - start)));
            continue;
        }
        for (long start = 0; start < frames; start += kBlock) {
            const int n = static_cast<int>(std::min<long>(kBlock, frames - start));
            const double t = (start + n / 2.0) / sr;
            // `span` is what an untimed ramp stretches over: the length of the sound, or the whole
            // of a track with its overhang.
            double c = f.cutoff.At(t, span);
            if (f.lfo.Active()) c *= std::pow(2.0, f.lfo.At(t));
            svf.Set(c, f.q, sr);
            svf.Run(f.type, x + start, x + start, n);
        }
    }
}

void ApplyDrive(double drive, float* x, long frames) {
    // Also protects the next line, since a drive of 0 would divide by zero.
    if (drive <= 0) return;
    const float d = static_cast<float>(drive), norm = 1 / FastTanh(d);
    for (long i = 0; i < frames; ++i) x[i] = FastTanh(d * x[i]) * norm;
}

void ApplyEcho(const Echo& e, float* x, long frames, int sr) {
    if (!e.Active()) return;
    const long delay = std::max(1L, std::lround(e.time * sr));
    // Exactly one delay long: reading a slot and then writing it gives the full delay without a
    // second index.
    std::vector<float> line(delay, 0.0f);
    long index = 0;
    float lp = 0;
    const float fb = static_cast<float>(e.feedback), mix = static_cast<float>(e.mix);
    const float damp = static_cast<float>(e.damp);
    for (long i = 0; i < frames; ++i) {
        const float delayed = line[index];
        lp = delayed + damp * (lp - delayed);
        // Must come before the next line, because the line has to store the dry input and not the
        // input with the echo already mixed in.
        line[index] = x[i] + fb * lp;
        // The dry signal stays at full level, so `mix` is the level of the first echo and each
        // later one is lower by `feedback` and the damping.
        x[i] += mix * delayed;
        if (++index == delay) index = 0;
    }
}

void ApplyFormants(const std::vector<Filter>& formants, float* x, long frames, int sr, double span) {
    if (formants.empty()) return;
    std::vector<BandBank> banks((formants.size() + 3) / 4);
    float in[kBlock], sum[kBlock];
    for (long start = 0; start < frames; start += kBlock) {
        const int n = static_cast<int>(std::min<long>(kBlock, frames - start));
        const double t = (start + n / 2.0) / sr;
        for (size_t f = 0; f < formants.size(); ++f) {
            double c = formants[f].cutoff.At(t, span);
            if (formants[f].lfo.Active()) c *= std::pow(2.0, formants[f].lfo.At(t));
            banks[f / 4].Set(static_cast<int>(f % 4), c, formants[f].q, formants[f].gain, sr);
        }
        // BandBank::Add handles whole blocks only, so a short last block is filled up with silence
        // in a separate buffer and just its first n frames are copied back.
        std::fill(in + n, in + kBlock, 0.0f);
        std::copy(x + start, x + start + n, in);
        std::fill(sum, sum + kBlock, 0.0f);
        for (BandBank& b : banks) b.Add(in, sum);
        std::copy(sum, sum + n, x + start);
    }
}

void ApplyEffects(const Effects& fx, float* x, long frames, int sr, double span) {
    // Colour first, echo last, so the repeats are copies of the finished sound. Drive comes after
    // the filters and therefore distorts what they let through.
    ApplyFilters(fx.filters, x, frames, sr, span);
    ApplyFormants(fx.formants, x, frames, sr, span);
    ApplyDrive(fx.drive, x, frames);
    ApplyEcho(fx.echo, x, frames, sr);
}

// An eight-line feedback delay network (Householder feedback, damping in every line) behind four
// diffusing all-passes: dense, smooth tails. Mono in, stereo out. The eight lines share one ring of
// 8-frame rows, written together at one position and each read at its own distance behind it, so
// a frame is eight loads, lane-parallel arithmetic and one contiguous store. The all-passes work
// on whole blocks, which their delays (at least a block long) allow.
class Reverb {
public:
    Reverb(const ReverbSettings& settings, int sr) {
        static constexpr double kLinesMs[kLines] = {31.3, 37.1, 41.9, 45.7, 53.3, 59.9, 67.1, 73.7};
        static constexpr double kDiffuseMs[kDiffusers] = {4.77, 3.59, 12.73, 9.31};
        // The size scales the lines from 0.45 to 1.55 of their nominal length. At 0.5 the scale is
        // 1, and the first line has 1502 frames at 48000 Hz.
        const double scale = 0.45 + 1.1 * settings.size;
        int longest = 1;
        for (int l = 0; l < kLines; ++l) {
            const int frames = std::max(8, static_cast<int>(kLinesMs[l] * scale * sr / 1000));
            length_[l] = static_cast<uint32_t>(frames);
            // A gain per trip that matches the line's length, so all lines lose 60 dB in `decay`
            // seconds. For 1502 frames at 48000 Hz and a decay of 1.6 s it is about 0.87.
            gains_[l] = static_cast<float>(std::pow(10.0, -3.0 * frames / (settings.decay * sr)));
            longest = std::max(longest, frames);
        }
        // The row count is a power of two, so a mask can wrap the position, and it is larger than
        // the longest line, so no line reads the row about to be written.
        size_t rows = 1;
        while (rows <= static_cast<size_t>(longest)) rows *= 2;
        mask_ = rows - 1;
        ring_.assign(rows * kLines, 0.0f);
        // The minimum of one block lets Take read 32 frames before Put writes 32: none of the
        // frames read depends on one written in the same block.
        for (int d = 0; d < kDiffusers; ++d)
            diffusers_[d].assign(std::max(kBlock, static_cast<int>(kDiffuseMs[d] * sr / 1000)), 0.0f);
        predelay_.assign(std::max(1L, std::lround(settings.predelay * sr)), 0.0f);
        damp_ = static_cast<float>(0.05 + 0.8 * settings.damp);
    }

    // The reverb of in[0, n), written to left and right.
    void Process(const float* in, float* left, float* right, long n) {
        // State is copied in here and stored back at the end, so a long signal can be sent through
        // in several calls. All calls but the last must be a multiple of kBlock long, because the
        // all-passes move on by a whole block even when the last one is partly padding.
        float x[kBlock], d[kBlock], v[kBlock];
        float lp[kLines], gains[kLines];
        std::copy(lp_.begin(), lp_.end(), lp);
        std::copy(gains_.begin(), gains_.end(), gains);
        const float damp = damp_;
        const size_t mask = mask_;
        // Locals: the stores into the ring could otherwise alias every member read in the loop.
        float* const ring = ring_.data();
        uint32_t write = write_;
        uint32_t length[kLines];
        std::copy(length_.begin(), length_.end(), length);
        const uint32_t rows = static_cast<uint32_t>(mask);
        for (long start = 0; start < n; start += kBlock) {
            const int m = static_cast<int>(std::min<long>(kBlock, n - start));
            std::fill(x + m, x + kBlock, 0.0f);
            for (int i = 0; i < m; ++i) {
                // Reading a slot before writing it delays the input by the length of the ring,
                // which is at least one frame.
                x[i] = predelay_[predelayAt_];
                predelay_[predelayAt_] = in[start + i];
                if (++predelayAt_ == predelay_.size()) predelayAt_ = 0;
            }
            for (int k = 0; k < kDiffusers; ++k) {
                std::vector<float>& line = diffusers_[k];
                size_t& at = diffuserAt_[k];
                Take(line, at, d);
                for (int i = 0; i < kBlock; ++i) {
                    // The two lines form an all-pass: they pass all frequencies at equal level and
                    // smear a click over time, which turns separate echoes into a dense tail.
                    v[i] = x[i] + 0.6f * d[i];
                    x[i] = d[i] - 0.6f * v[i];
                }
                Put(line, at, v);
            }
            for (int i = 0; i < m; ++i) {
                float y[kLines], w[kLines];
                // Unsigned subtraction may go below zero; the mask turns that into the right row,
                // because the row count is a power of two.
                for (int l = 0; l < kLines; ++l) y[l] = ring[((write - length[l]) & rows) * kLines + l];
                float sum = 0;
                for (int l = 0; l < kLines; ++l) {
                    lp[l] = y[l] + damp * (lp[l] - y[l]);
                    w[l] = lp[l] * gains[l];
                    sum += w[l];
                }
                // Subtracting a quarter of the sum from every line is a reflection, which mixes
                // the eight lines without adding or losing energy. The decay is therefore set by
                // the line gains and the damping alone.
                const float house = sum * (2.0f / kLines);
                float* row = ring + write * kLines;
                for (int l = 0; l < kLines; l += 2) {
                    // The input enters neighbouring lines with opposite signs. Left takes the even
                    // lines and right the odd ones, so the two sides differ and the tail sounds
                    // wide.
                    row[l] = w[l] - house + x[i];
                    row[l + 1] = w[l + 1] - house - x[i];
                }
                write = (write + 1) & rows;
                left[start + i] = (y[0] - y[2] + y[4] - y[6]) * 0.5f;
                right[start + i] = (y[1] - y[3] + y[5] - y[7]) * 0.5f;
            }
        }
        std::copy(lp, lp + kLines, lp_.begin());
        write_ = write;
    }

private:
    static constexpr int kLines = 8, kDiffusers = 4;

    // The next kBlock frames out of a delay line, and the kBlock frames that go in after them.
    static void Take(const std::vector<float>& line, size_t at, float* out) {
        // A block may run over the end of the line; the rest then comes from its beginning. The
        // line must be at least kBlock long, which the constructor ensures.
        const size_t first = std::min<size_t>(kBlock, line.size() - at);
        std::copy(line.begin() + at, line.begin() + at + first, out);
        std::copy(line.begin(), line.begin() + (kBlock - first), out + first);
    }
    static void Put(std::vector<float>& line, size_t& at, const float* in) {
        const size_t first = std::min<size_t>(kBlock, line.size() - at);
        std::copy(in, in + first, line.begin() + at);
        std::copy(in + first, in + kBlock, line.begin());
        // Moves the position on, so it has to follow the Take of the same block.
        at = (at + kBlock) % line.size();
    }

    std::vector<float> ring_;
    size_t mask_ = 0;
    uint32_t write_ = 0;
    std::array<uint32_t, kLines> length_{};
    std::array<float, kLines> gains_{}, lp_{};
    std::array<std::vector<float>, kDiffusers> diffusers_;
    std::array<size_t, kDiffusers> diffuserAt_{};
    std::vector<float> predelay_;
    size_t predelayAt_ = 0;
    float damp_ = 0.3f;
};

// channels × frames, interleaved.
struct Buffer {
    int channels = 1;
    long frames = 0;
    std::vector<float> samples;
    // Starts out silent, which lets the mixing functions add into it directly.
    Buffer(int c, long f) : channels(c), frames(f), samples(static_cast<size_t>(c) * f, 0.0f) {}
};

// Adds the reverb of send[0, frames) into `out` scaled by `wet`, frame i landing on i mod out.frames
// (a loop's overhang folds onto its start). Works in chunks, so no full-length copies are made.
void AddReverbFolded(const ReverbSettings& settings, const float* send, long frames, Buffer& out, float wet,
                     int sr) {
    // A multiple of kBlock, as Reverb::Process needs for every call but the last.
    constexpr long kChunk = 4096;
    Reverb reverb(settings, sr);
    std::vector<float> left(kChunk), right(kChunk);
    long j = 0;  // where frame `start` lands in out
    for (long start = 0; start < frames; start += kChunk) {
        const long n = std::min(kChunk, frames - start);
        reverb.Process(send + start, left.data(), right.data(), n);
        for (long i = 0; i < n; ++i, ++j) {
            // The output position wraps by itself, so a tail longer than the loop goes round as
            // often as it has to.
            if (j == out.frames) j = 0;
            if (out.channels == 1) {
                // The two sides are largely unrelated, so adding them at 0.7071 keeps about the
                // loudness of one side.
                out.samples[j] += wet * (left[i] + right[i]) * 0.7071f;
            } else {
                out.samples[2 * j] += wet * left[i];
                out.samples[2 * j + 1] += wet * right[i];
            }
        }
    }
}

// Mixes reverb into an interleaved buffer; `send` is the reverb's (mono) input.
void AddReverb(const ReverbSettings& settings, const float* send, Buffer& out, int sr) {
    const float wet = static_cast<float>(settings.mix);
    // The dry part is lowered in place before the wet part is added, so `send` has to be a
    // separate buffer filled beforehand.
    for (float& s : out.samples) s *= 1 - wet;
    AddReverbFolded(settings, send, out.frames, out, wet, sr);
}

// One-pole DC blocker; `circular` warms it up on the buffer's end so a loop stays seamless.
void BlockDc(Buffer& b, int sr, bool circular) {
    // A corner near 8 Hz, well below what is heard. At 48000 Hz r is about 0.99895.
    const double r = 1 - 2 * kPi * 8 / sr;
    for (int c = 0; c < b.channels; ++c) {
        double x1 = 0, y1 = 0;
        auto step = [&](long i, bool write) {
            // Both memories are kept in double, and x1 takes the sample before it is overwritten,
            // since the next frame needs the unfiltered value.
            float& s = b.samples[static_cast<size_t>(i) * b.channels + c];
            double y = s - x1 + r * y1;
            x1 = s;
            y1 = y;
            if (write) s = static_cast<float>(y);
        };
        // Runs over up to the last second without writing. The filter then enters frame 0 in about
        // the state it would have after playing the loop, and the seam gets no thump.
        if (circular)
            for (long i = std::max(0L, b.frames - sr); i < b.frames; ++i) step(i, false);
        for (long i = 0; i < b.frames; ++i) step(i, true);
    }
}

void Normalise(Buffer& b, double peakDb) {
    float lanes[kBlock] = {};  // a maximum per lane, in whole blocks the compiler can vectorise
    const size_t n = b.samples.size(), whole = n / kBlock * kBlock;
    const float* x = b.samples.data();
    for (size_t i = 0; i < whole; i += kBlock)
        for (int j = 0; j < kBlock; ++j) lanes[j] = std::max(lanes[j], std::abs(x[i + j]));
    float peak = 0;
    for (float m : lanes) peak = std::max(peak, m);
    for (size_t i = whole; i < n; ++i) peak = std::max(peak, std::abs(x[i]));
    // Silence stays silence; without this the next line would divide by zero or blow up rounding
    // noise.
    if (peak < 1e-9f) return;
    // Raises quiet buffers as well as lowering loud ones. One factor serves both channels, so the
    // stereo balance is kept.
    const float g = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
    for (float& s : b.samples) s *= g;
}

void Fade(Buffer& b, double inSeconds, double outSeconds, int sr) {
    // A fade longer than the buffer is shortened to it, so neither loop leaves the buffer. On a
    // short sound the two fades may overlap, and then both apply.
    const long in = std::min(b.frames, std::lround(inSeconds * sr));
    const long out = std::min(b.frames, std::lround(outSeconds * sr));
    for (long i = 0; i < in; ++i)
        for (int c = 0; c < b.channels; ++c) b.samples[i * b.channels + c] *= static_cast<float>(i) / in;
    for (long i = 0; i < out; ++i) {
        const float g = static_cast<float>(i) / out;  // 0 at the last frame
        for (int c = 0; c < b.channels; ++c) b.samples[(b.frames - 1 - i) * b.channels + c] *= g;
    }
}

void PanInto(const float* mono, Buffer& out, double pan, float gain, long offset = 0) {
    if (out.channels == 1) {
        for (long i = 0; i < out.frames - offset; ++i) out.samples[offset + i] += gain * mono[i];
        return;
    }
    // An equal-power pan scaled so that the centre leaves both sides at 1. Hard left gives about
    // 1.41 and 0. A mono output ignores the pan and takes the signal as it is.
    const double angle = (pan + 1) * kPi / 4;
    const float l = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const float r = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    for (long i = 0; i < out.frames - offset; ++i) {
        out.samples[2 * (offset + i)] += l * mono[i];
        out.samples[2 * (offset + i) + 1] += r * mono[i];
    }
}

// ─── Sounds ──────────────────────────────────────────────────────────────────────────────────────

// The layers and effects of a sound over `frames` frames, before any reverse, normalising or fades.
Buffer RenderSoundRaw(const Sound& s, long frames, int sr) {
    Buffer out(s.channels, frames);
    const double length = static_cast<double>(frames) / sr;
    std::vector<float> layer(frames);
    Scratch scratch;
    // Needed for stereo alone, where a layer must be finished in mono before it can be panned. In
    // mono the layers add straight into the output.
    std::vector<float> dry(s.channels == 1 ? 0 : frames);
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Layer& l = s.layers[i];
        LayerContext ctx;
        ctx.sampleRate = sr;
        ctx.semitones = s.transpose;
        // The seed depends on the layer's position, so reordering layers changes their noise,
        // while editing one layer leaves the others as they were.
        ctx.seed = Mix(s.seed, i);
        ctx.spanSeconds = l.length > 0 ? std::min(l.length, length - l.start) : length - l.start;
        ctx.lengthSeconds = ctx.spanSeconds;
        // The release is placed inside the span, ending with it: a 1 s layer with r = 0.005 is let
        // go at 0.995 s. Points have no release, so their gate is the whole span.
        ctx.gateSeconds = l.env.points.empty() ? std::max(0.0, ctx.spanSeconds - l.env.r) : ctx.spanSeconds;
        // Rendering stops where a layer falls silent by itself; the envelope, sized on the gate, is
        // the same either way.
        if (const double end = NaturalEnd(l); end > 0 && l.length <= 0)
            ctx.lengthSeconds = std::min(ctx.lengthSeconds, end);
        // A bend that is constantly zero stays a null pointer and spares Hz the extra lookup.
        if (!s.bend.IsConstant() || s.bend.First() != 0) {
            ctx.soundBend = &s.bend;
            ctx.soundSpan = length;
        }
        // A layer that starts at or after the end of the sound has no time left and is left out.
        if (ctx.lengthSeconds <= 0) continue;
        if (s.channels == 1) {
            AddLayer(l, ctx, 1.0f, 0, out.samples.data(), frames, scratch);
        } else {
            std::fill(dry.begin(), dry.end(), 0.0f);
            AddLayer(l, ctx, 1.0f, 0, dry.data(), frames, scratch);
            PanInto(dry.data(), out, l.pan, 1.0f);
        }
    }
    std::vector<float> env;
    if (s.hasEnv) {
        env.resize(frames);
        const double gate = s.env.points.empty() ? std::max(0.0, length - s.env.r) : length;
        FillEnvelope(s.env, static_cast<int>(frames), sr, gate, env.data());
    }
    for (int c = 0; c < s.channels; ++c) {
        // Each channel is lifted out of the interleaved buffer and put back. The effects keep no
        // state between calls, so the channels do not leak into each other.
        for (long i = 0; i < frames; ++i) layer[i] = out.samples[i * s.channels + c];
        if (s.hasEnv)
            for (long i = 0; i < frames; ++i) layer[i] *= env[i];
        ApplyEffects(s.fx, layer.data(), frames, sr, length);
        for (long i = 0; i < frames; ++i) out.samples[i * s.channels + c] = layer[i];
    }
    if (s.reverb.Active()) {
        // The reverb takes one mono input, the average of the channels after the envelope and
        // effects.
        std::vector<float> send(frames);
        for (long i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < s.channels; ++c) sum += out.samples[i * s.channels + c];
            send[i] = sum / s.channels;
        }
        AddReverb(s.reverb, send.data(), out, sr);
    }
    return out;
}

Buffer RenderSound(const Sound& s, int sr) {
    const long frames = std::max(1L, std::lround(s.length * sr));
    Buffer out = RenderSoundRaw(s, frames, sr);
    if (s.reverse)
        for (long i = 0; i < frames / 2; ++i)
            for (int c = 0; c < s.channels; ++c)
                std::swap(out.samples[i * s.channels + c], out.samples[(frames - 1 - i) * s.channels + c]);
    // The order is deliberate. DC removal moves the samples, so the fades come after it to end on
    // true zeros, and levelling comes last so that the peak is exact. The reverse has been done
    // already, so the fade-in belongs to what is heard first.
    BlockDc(out, sr, false);
    Fade(out, s.fadeIn, s.fadeOut, sr);
    Normalise(out, s.peakDb);
    return out;
}

// ─── Music ───────────────────────────────────────────────────────────────────────────────────────

// Beats to seconds under a tempo that may change (bpm linear between points, per beat).
class TempoMap {
public:
    TempoMap(const std::vector<std::pair<double, double>>& points, double lastBeat) {
        // A table of 96 steps per beat in place of a closed formula. At 120 bpm a step is about
        // 5.2 ms.
        const int steps = static_cast<int>(std::ceil(std::max(lastBeat, 1.0) * kPerBeat)) + 2;
        seconds_.resize(steps + 1);
        seconds_[0] = 0;
        for (int i = 0; i < steps; ++i) {
            // The tempo in the middle of a step stands for the whole step, which follows a steady
            // change closely.
            const double mid = (i + 0.5) / kPerBeat;
            seconds_[i + 1] = seconds_[i] + 60.0 / Bpm(points, mid) / kPerBeat;
        }
        lastBpm_ = points.back().second;
    }
    double Seconds(double beat) const {
        const double x = beat * kPerBeat;
        const int i = static_cast<int>(std::floor(x));
        if (i < 0) return beat * 60 / lastBpm_;
        // Past the table the last tempo goes on, so a long gate near the end still gets a time.
        if (i + 1 >= static_cast<int>(seconds_.size()))
            return seconds_.back() + (x - (seconds_.size() - 1)) / kPerBeat * 60 / lastBpm_;
        return seconds_[i] + (x - i) * (seconds_[i + 1] - seconds_[i]);
    }

private:
    static constexpr int kPerBeat = 96;
    static double Bpm(const std::vector<std::pair<double, double>>& p, double beat) {
        if (beat <= p.front().first) return p.front().second;
        for (size_t i = 1; i < p.size(); ++i)
            if (beat < p[i].first)
                return p[i - 1].second + (p[i].second - p[i - 1].second) * (beat - p[i - 1].first) /
                                             (p[i].first - p[i - 1].first);
        return p.back().second;
    }
    std::vector<double> seconds_;
    double lastBpm_ = 120;
};

// A piece split into parts that can be rendered independently (each track, each bed) and the mix
// that joins them, so the library can spread one long piece over several threads.
struct MusicPlan {
    Music music;
    int sampleRate = 48000;  // the rate the parts render at (half the clip's with halfRate)
    int outputRate = 48000;  // the clip's
    std::unique_ptr<TempoMap> tempo;
    double loopSeconds = 0;
    long loop = 0;                           // frames in the loop
    long total = 0;                          // frames rendered: the loop and everything that rings past it
    std::vector<std::vector<float>> tracks;  // mono, total frames, effects applied
    std::vector<Buffer> beds;                // one period each, already looped onto itself
    // Set by the worker whose part failed and read by the others, which then skip their share of
    // the piece.
    std::atomic<bool> failed{false};         // a part could not be rendered: the piece is silent
};

std::unique_ptr<MusicPlan> PlanMusic(Music music, int sr) {
    auto plan = std::make_unique<MusicPlan>();
    plan->music = std::move(music);
    plan->outputRate = sr;
    // Half rate needs an even rate, so that doubling it gives exactly the clip's rate again.
    // MixMusic recognises the case by comparing the two rates.
    plan->sampleRate = plan->music.halfRate && sr % 2 == 0 ? sr / 2 : sr;
    sr = plan->sampleRate;
    // Refers to the plan's own copy, since the argument has been moved from.
    const Music& m = plan->music;
    double lastBeat = 0;
    for (const Track& t : m.tracks)
        for (const NoteEvent& n : t.notes) lastBeat = std::max(lastBeat, n.beat + n.beats);
    const double loopBeats = m.loopBeats > 0 ? m.loopBeats : lastBeat;
    if (loopBeats <= 0) throw SynthError("loop: the piece has no length");
    // Even at the fastest tempo allowed (400 bpm) this many beats would last too long.
    if (std::max(loopBeats, lastBeat) > kMaxMusicSeconds * 400 / 60)
        throw SynthError(std::string(m.loopBeats > 0 && loopBeats >= lastBeat ? "loop" : "tracks") +
                         ": the piece is longer than 240 s");
    // The length check above has to come first, because the table takes 96 doubles per beat. At
    // the limit of 1600 beats plus the 8 spare ones that is about 154000 entries.
    plan->tempo = std::make_unique<TempoMap>(m.tempo, std::max(loopBeats, lastBeat) + 8);
    const TempoMap& tempo = *plan->tempo;
    plan->loopSeconds = tempo.Seconds(loopBeats);
    if (plan->loopSeconds > kMaxMusicSeconds) throw SynthError("loop: longer than 240 s");
    plan->loop = std::max(1L, std::lround(plan->loopSeconds * sr));

    // How far past the loop anything can sound: the latest note end plus its release, then reverb.
    double tailSeconds = 0;
    for (const Track& t : m.tracks) {
        const Instrument& inst = m.instruments[t.instrument];
        double longest = 0;
        // The latest moment a note can still sound after it is let go: the start of its last
        // repeat, then its envelope or length, then the ringing of its filters.
        for (const Layer& l : inst.layers)
            longest = std::max(longest,
                               l.start + (l.repeat.count - 1) * l.repeat.every + l.repeat.jitter +
                                   (l.length > 0 ? l.length : LayerRelease(l) + l.env.a + l.env.h + l.env.d) +
                                   RingSeconds(l));
        for (const NoteEvent& n : t.notes) {
            double end = tempo.Seconds(n.beat + n.beats * t.gate) + longest + t.humaniseTime;
            tailSeconds = std::max(tailSeconds, end - plan->loopSeconds);
        }
        // Allows for eight echoes past the last note; feedback has usually made later ones faint.
        if (t.fx.echo.Active()) tailSeconds += t.fx.echo.time * 8;
    }
    if (m.reverb.Active()) tailSeconds += m.reverb.decay + m.reverb.predelay;
    tailSeconds = std::clamp(tailSeconds, 0.0, kMaxMusicSeconds);
    // A tenth of a second is added as a margin. The track buffers have this length, and whatever
    // lies beyond the loop is folded back when mixing.
    plan->total = plan->loop + std::lround(tailSeconds * sr) + sr / 10;
    if (static_cast<double>(plan->total) * m.tracks.size() > kMaxTrackFrames)
        throw SynthError("tracks: too long or too many to render (" + std::to_string(m.tracks.size()) +
                         " tracks of " + FormatNumber(static_cast<double>(plan->total) / sr) + " s)");
    double work = 0;
    for (const Track& t : m.tracks) {
        const Instrument& inst = m.instruments[t.instrument];
        for (const NoteEvent& n : t.notes) {
            const double gate = tempo.Seconds(n.beat + n.beats * t.gate) - tempo.Seconds(n.beat);
            // Counts what will really be rendered, chord notes and repeats included, so a piece is
            // refused before any audio work starts.
            for (const Layer& l : inst.layers)
                work += std::max<size_t>(1, n.midi.size()) * l.repeat.count *
                        NoteLayerLength(l, gate, inst.oneShot);
        }
    }
    if (work > kMaxMusicWork)
        throw SynthError("tracks: too much to render (" + FormatNumber(work) +
                         " layer-seconds of notes, at most " + FormatNumber(kMaxMusicWork) + ")");
    // All slots exist before rendering begins. Workers then fill their own slot, and the vectors
    // do not move under them.
    plan->tracks.resize(m.tracks.size());
    plan->beds.resize(m.beds.size(), Buffer(1, 0));
    return plan;
}

// A rough measure of a track's rendering work, so the longest jobs start first.
double TrackCost(const MusicPlan& plan, size_t ti) {
    const Track& t = plan.music.tracks[ti];
    const Instrument& inst = plan.music.instruments[t.instrument];
    // The weights are relative costs of the parts of a layer. The result is used for sorting
    // alone, so its scale does not matter. The extra second per note stands for its release, and
    // the last term for the effects over the whole track.
    double perSecond = 0, seconds = 0;
    for (const Layer& l : inst.layers)
        perSecond += l.repeat.count * (l.unison + static_cast<double>(l.partials.size()) +
                                       0.5 * l.filters.size() + 0.7 * l.formants.size() + 1);
    for (const NoteEvent& n : t.notes)
        seconds += std::max<size_t>(1, n.midi.size()) *
                   (plan.tempo->Seconds(n.beat + n.beats) - plan.tempo->Seconds(n.beat) + 1);
    return perSecond * seconds + static_cast<double>(plan.total) / plan.sampleRate;
}

// Reads the shared plan and writes plan.tracks[ti] alone, so different tracks can render at once
// without a lock.
void RenderTrack(MusicPlan& plan, size_t ti) {
    const Music& m = plan.music;
    const TempoMap& tempo = *plan.tempo;
    const int sr = plan.sampleRate;
    const Track& t = m.tracks[ti];
    const Instrument& inst = m.instruments[t.instrument];
    std::vector<float>& track = plan.tracks[ti];
    // Allocated here rather than in PlanMusic, so the memory of a piece is taken up as its tracks
    // get their turn.
    track.assign(plan.total, 0.0f);
    Scratch scratch;
    // One stream per track. A note draws three numbers whatever the settings, so turning one kind
    // of humanising on or off does not shift the others.
    Rng human(Mix(m.seed, 500 + ti));
    for (size_t ni = 0; ni < t.notes.size(); ++ni) {
        const NoteEvent& n = t.notes[ni];
        const double start = tempo.Seconds(n.beat) + t.humaniseTime * (2 * human.Unit() - 1);
        const double gate = std::max(0.001, tempo.Seconds(n.beat + n.beats * t.gate) - tempo.Seconds(n.beat));
        // The setting is in cents and the context takes semitones, hence the division by 100.
        const double detune = t.humaniseDetune * (2 * human.Unit() - 1) / 100;
        const double velocity = n.velocity * (1 - t.humaniseVelocity * human.Unit());
        long offset = std::lround(start * sr);
        if (offset < 0) offset += plan.loop;  // humanised ahead of the downbeat: it belongs at the end
        // An "x" note plays as MIDI note 60. Layers with a freq of their own do not look at it.
        const std::vector<double> pitches = n.midi.empty() ? std::vector<double>{60.0} : n.midi;
        for (size_t pi = 0; pi < pitches.size(); ++pi) {
            for (size_t li = 0; li < inst.layers.size(); ++li) {
                const Layer& l = inst.layers[li];
                LayerContext ctx;
                ctx.sampleRate = sr;
                ctx.baseHz = NoteToHz(pitches[pi] + t.transpose);
                ctx.semitones = detune;
                ctx.spanSeconds = NoteLayerSpan(l, gate, inst.oneShot);
                ctx.lengthSeconds = NoteLayerLength(l, gate, inst.oneShot);
                // A one-shot is let go at the end of its span, so the written length of the note
                // has no say in its envelope.
                ctx.gateSeconds = inst.oneShot ? ctx.spanSeconds : gate;
                ctx.seed = Mix(Mix(m.seed, ti), (ni * 8 + pi) * 64 + li);
                AddLayer(l, ctx, static_cast<float>(velocity * inst.gain), offset, track.data(), plan.total,
                         scratch);
            }
        }
    }
    ApplyEffects(t.fx, track.data(), plan.total, sr, static_cast<double>(plan.total) / sr);
}

// A bed is rendered for one period (a whole number of periods fill the loop) plus a little more,
// and that overhang is cross-faded (equal power) onto its start, so it repeats without a seam.
void RenderBed(MusicPlan& plan, size_t bi) {
    const Bed& bed = plan.music.beds[bi];
    const long loop = plan.loop;
    // The period is stretched or shrunk to divide the loop: a 62 s loop with a period of 20 gives
    // 3 periods of about 20.7 s.
    const long periods = bed.period > 0 ? std::max(1L, std::lround(plan.loopSeconds / bed.period)) : 1;
    const long period = loop / periods;  // the last period takes the remainder frames
    // The overlap is a quarter of the period, at most 3 s.
    const long fade = std::min(period / 4, static_cast<long>(3 * plan.sampleRate));
    Buffer raw = RenderSoundRaw(bed.sound, period + fade, plan.sampleRate);
    Buffer looped(raw.channels, period);
    for (long i = 0; i < period; ++i) {
        float now = 1, over = 0;
        if (i < fade) {
            // At the first frame the overhang has nearly full weight. It is the sound that follows
            // the period's last frame, so the jump back to the start continues what was just
            // playing, and the period's own start fades in under it.
            const double u = (i + 0.5) / fade;
            now = static_cast<float>(std::sin(u * kPi / 2));
            over = static_cast<float>(std::cos(u * kPi / 2));
        }
        for (int c = 0; c < raw.channels; ++c) {
            float v = now * raw.samples[i * raw.channels + c];
            if (i < fade) v += over * raw.samples[(period + i) * raw.channels + c];
            looped.samples[i * raw.channels + c] = v;
        }
    }
    plan.beds[bi] = std::move(looped);
}

// Doubles the rate of a loop with a windowed-sinc half-band filter: the even output frames are the
// input frames, the odd ones are interpolated from 16 on each side. Indices wrap, as for a loop,
// so the result joins its own start as smoothly as the input did.
Buffer UpsampleTwice(const Buffer& in) {
    constexpr int kTaps = 16;
    static const std::array<float, kTaps> taps = [] {
        std::array<double, kTaps> h{};
        double sum = 0;
        for (int k = 0; k < kTaps; ++k) {
            // An odd output frame lies halfway between two inputs, so its neighbours are 0.5, 1.5,
            // 2.5 frames away and so on. The filter is symmetric, and one tap serves a frame on
            // each side.
            const double x = k + 0.5;  // from the middle
            const double window = 0.42 + 0.5 * std::cos(kPi * x / (kTaps + 0.5)) +
                                  0.08 * std::cos(2 * kPi * x / (kTaps + 0.5));  // Blackman
            h[k] = std::sin(kPi * x) / (kPi * x) * window;
            sum += 2 * h[k];
        }
        std::array<float, kTaps> t{};
        for (int k = 0; k < kTaps; ++k) t[k] = static_cast<float>(h[k] / sum);  // unity gain at DC
        return t;
    }();
    const long n = in.frames;
    const int ch = in.channels;
    Buffer out(ch, 2 * n);
    // Also guarantees the wrap below: with more than 32 frames, the 16 taken from each end exist.
    if (n <= 2 * kTaps) {  // too short to filter: repeat each frame
        for (long i = 0; i < 2 * n; ++i)
            for (int c = 0; c < ch; ++c) out.samples[i * ch + c] = in.samples[(i / 2) * ch + c];
        return out;
    }
    // One channel with kTaps frames of wrap before and after it, and room to finish a whole block.
    const long blocks = (n + kBlock - 1) / kBlock;
    std::vector<float> x(blocks * kBlock + 2 * kTaps + 1, 0.0f);
    for (int c = 0; c < ch; ++c) {
        for (long i = 0; i < n; ++i) x[kTaps + i] = in.samples[i * ch + c];
        for (int k = 0; k < kTaps; ++k) {
            // The loop's end is copied in front and its start behind, so the filter reads across
            // the seam without index arithmetic.
            x[k] = in.samples[(n - kTaps + k) * ch + c];
            x[kTaps + n + k] = in.samples[k * ch + c];
        }
        x[2 * kTaps + n] = in.samples[kTaps * ch + c];
        const float* centre = x.data() + kTaps;
        for (long b = 0; b < blocks; ++b) {
            // Tap by tap across the block (not frame by frame), so the sums vectorise.
            float odd[kBlock] = {};
            const float* at = centre + b * kBlock;
            for (int k = 0; k < kTaps; ++k) {
                const float t = taps[k];
                const float* before = at - k;
                const float* after = at + 1 + k;
                for (int j = 0; j < kBlock; ++j) odd[j] += t * (before[j] + after[j]);
            }
            // The last block may reach past the input. Its surplus sums are computed from padding
            // and not stored.
            const long count = std::min<long>(kBlock, n - b * kBlock);
            for (long j = 0; j < count; ++j) {
                const long i = b * kBlock + j;
                out.samples[(2 * i) * ch + c] = at[j];
                out.samples[(2 * i + 1) * ch + c] = odd[j];
            }
        }
    }
    return out;
}

// Joins the rendered parts: pan, reverb, fold the overhang onto the start, beds, wobble, level.
Buffer MixMusic(MusicPlan& plan) {
    // Uses up plan.tracks, so it can run just once for a plan, after all tracks and beds have
    // rendered.
    const Music& m = plan.music;
    const int sr = plan.sampleRate;
    const long total = plan.total, loop = plan.loop;
    // Everything that sounds past the loop end is folded back onto the start as it is mixed.
    Buffer out(m.channels, loop);
    std::vector<float> send(m.reverb.Active() ? total : 0, 0.0f);
    const float dry = m.reverb.Active() ? 1 - static_cast<float>(m.reverb.mix) : 1.0f;
    for (size_t ti = 0; ti < m.tracks.size(); ++ti) {
        const Track& t = m.tracks[ti];
        std::vector<float>& track = plan.tracks[ti];
        const double angle = (t.pan + 1) * kPi / 4;
        const float g = dry * static_cast<float>(t.gain);
        const float gl =
            out.channels == 1 ? g : g * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const float gr = g * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        // Walks through the track one loop length at a time and adds every stretch from frame 0 of
        // the output. With a total of 2.5 loops that is three stretches, the last half as long.
        for (long begin = 0; begin < total; begin += loop) {
            const long n = std::min(loop, total - begin);
            const float* from = track.data() + begin;
            if (out.channels == 1) AddScaled(out.samples.data(), from, gl, n);
            else AddPanned(out.samples.data(), from, gl, gr, n);
        }
        // The send is taken at full length and before the dry factor, so the reverb hears the
        // notes that ring past the loop in their place, and its own tail is folded afterwards.
        if (!send.empty()) AddScaled(send.data(), track.data(), static_cast<float>(t.gain * t.send), total);
        // Swapping with an empty vector gives the memory back, where clear() would keep it.
        std::vector<float>().swap(track);  // done with it
    }
    if (!send.empty())
        AddReverbFolded(m.reverb, send.data(), total, out, static_cast<float>(m.reverb.mix), sr);

    // Beds, repeated period after period. When the loop is a few frames longer than its whole
    // periods, the last period replays its final frames to fill them.
    for (size_t bi = 0; bi < m.beds.size(); ++bi) {
        const Buffer& b = plan.beds[bi];
        const float g = static_cast<float>(m.beds[bi].gain);
        // Example: a loop of 100003 frames with 3 periods of 33334 leaves 1 frame over. At that
        // frame j steps back to 33333, so the last frame of the period plays twice. A mono bed
        // feeds both output channels.
        for (long i = 0, j = 0; i < loop; ++i, ++j) {
            if (j == b.frames && loop - i >= b.frames) j = 0;
            if (j == b.frames) j = b.frames - (loop - i);  // the remainder: replay the period's end
            for (int c = 0; c < m.channels; ++c)
                out.samples[i * m.channels + c] +=
                    g * b.samples[j * b.channels + std::min(c, b.channels - 1)];
        }
    }

    // Tape wobble: a slowly varying delay, read circularly with whole LFO cycles per loop.
    if (m.wowDepth > 0) {
        // Rounded to whole cycles so that the delay at the end of the loop meets its value at the
        // start: 0.7 Hz over 32 s is 22.4 and becomes 22.
        const double cycles = std::max(1.0, std::round(m.wowRate * plan.loopSeconds));
        // The depth is given in seconds and becomes frames. A depth of 0.002 at 48000 Hz is 96
        // frames, so the delay moves between 0 and 192.
        const double depth = m.wowDepth * sr, step = cycles / loop;
        const float* table = SineTable().data();
        const int ch = m.channels;
        // In place: a ring keeps the last `keep` original frames, which the delayed reads need once
        // they have been overwritten; reads before the start wrap to the (not yet touched) end.
        long keep = 4;
        while (keep < static_cast<long>(2 * depth) + 3) keep *= 2;
        // On a loop this short the wrapped reads at the start could meet frames that were already
        // changed, so it is left without wobble.
        if (loop > 2 * keep) {
            const long mask = keep - 1;
            std::vector<float> ring(static_cast<size_t>(keep) * ch);
            double phase = 0;
            for (long i = 0; i < loop; ++i, phase += step) {
                if (phase >= 1) phase -= 1;
                float* now = &out.samples[i * ch];
                // The frame goes into the ring first, because the end of this round overwrites it
                // and later frames still need to read it.
                std::copy(now, now + ch, &ring[(i & mask) * ch]);
                const double pos = i - depth * (1 + SinPhase(table, static_cast<uint32_t>(phase * kCycle)));
                const long p0 = static_cast<long>(std::floor(pos));
                const float f = static_cast<float>(pos - p0);
                const float* a = p0 < 0 ? &out.samples[(p0 + loop) * ch] : &ring[(p0 & mask) * ch];
                const float* b =
                    p0 + 1 < 0 ? &out.samples[(p0 + 1 + loop) * ch] : &ring[((p0 + 1) & mask) * ch];
                // Interpolating between two frames lets the delay glide instead of jumping from
                // frame to frame.
                for (int c = 0; c < ch; ++c) now[c] = a[c] + f * (b[c] - a[c]);
            }
        }
    }
    BlockDc(out, sr, true);
    // Done before levelling, because interpolated frames can rise above their neighbours and the
    // peak should include them.
    if (plan.outputRate == 2 * sr) out = UpsampleTwice(out);
    Normalise(out, m.peakDb);
    return out;
}

// ─── Clips ───────────────────────────────────────────────────────────────────────────────────────

ClipPtr MakeClip(const std::string& name, int sr, Buffer&& b) {
    // The samples are moved, not copied, so the buffer is empty for the caller afterwards.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = sr;
    clip->channels = b.channels;
    clip->samples = std::move(b.samples);
    return clip;
}

ClipPtr Silence(const std::string& name, int sr, const json& description) {
    double seconds = 0.1;
    // The description may be the very thing that failed, so its length is used only if it is a
    // sensible number. Without one the silence lasts 0.1 s.
    if (description.is_object() && description.contains("length") && description["length"].is_number()) {
        double l = description["length"].get<double>();
        if (std::isfinite(l) && l > 0 && l <= kMaxSoundSeconds) seconds = l;
    }
    return MakeClip(name, sr, Buffer(1, std::max(1L, std::lround(seconds * sr))));
}

// ─── The library ─────────────────────────────────────────────────────────────────────────────────

struct Entry {
    std::string name;
    json description;
    std::string error;  // the entry renders as silence
    ClipPtr clip;
    std::unique_ptr<MusicPlan> plan;  // music, between planning and mixing
};

// Runs job(0) .. job(count − 1) on `threads` threads (this one included); each job must catch its
// own exceptions. Denormals are flushed on every worker, as in Synthesise.
template <class F> void RunParallel(size_t count, int threads, F&& job) {
    std::atomic<size_t> next{0};
    // Each worker takes the next number from a shared counter, so jobs start in index order and a
    // thread that is done early takes more of them. The counter runs a little past `count` at the
    // end, which just ends the loops.
    auto work = [&] {
        FlushDenormals flush;
        for (size_t k; (k = next.fetch_add(1)) < count;) job(k);
    };
    // At least one thread and no more than there are jobs.
    const int n = static_cast<int>(std::min<size_t>(std::max(1, threads), std::max<size_t>(count, 1)));
    std::vector<std::thread> pool;
    try {
        for (int t = 1; t < n; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones already running and this one finish the work.
    }
    work();
    // All workers have ended when this returns, so `job` may refer to the caller's local
    // variables.
    for (auto& t : pool) t.join();
}

// A rough guess at rendering time, so the longest jobs start first.
double EstimateCost(const json& d) {
    if (!d.is_object()) return 0;
    // The description has not been checked at this point, so its types are tested here. A bad one
    // costs 0 and is reported when its turn comes.
    double length = d.contains("length") && d["length"].is_number() ? d["length"].get<double>() : 0.0;
    double layers =
        d.contains("layers") && d["layers"].is_array() ? static_cast<double>(d["layers"].size()) : 1;
    return length * (layers + (d.contains("reverb") ? 4 : 0));
}

bool ParseNumberKey(const std::string& key, int& lo, int& hi) {
    auto number = [](const std::string& s, int& out) {
        // Four digits at most, so the number cannot overflow; the real limit is tested by the
        // caller lambda's users below.
        if (s.empty() || s.size() > 4) return false;
        out = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    size_t dash = key.find('-');
    // "12" gives lo = hi = 12 and "68-73" gives 68 and 73. A leading dash leaves an empty first
    // number and fails.
    if (dash == std::string::npos) return number(key, lo) && number(key, hi) && lo <= kMaxLibraryNumber;
    return number(key.substr(0, dash), lo) && number(key.substr(dash + 1), hi) && lo <= hi &&
           hi <= kMaxLibraryNumber;
}

// Reads one library file into numbered entries ("sfx/0".."sfx/N"), resolving "like". Problems with
// the file as a whole go to `fileErrors`; problems with one entry stay on that entry.
std::vector<Entry> ReadLibraryFile(const std::filesystem::path& path, const std::string& prefix,
                                   std::vector<std::string>& fileErrors) {
    std::ifstream in(path);
    if (!in) {
        fileErrors.push_back(path.filename().string() + ": cannot be read");
        return {};
    }
    json file;
    try {
        file = json::parse(in);
    } catch (const json::exception& e) {
        fileErrors.push_back(path.filename().string() + ": not valid JSON: " + e.what());
        return {};
    }
    std::map<int, json> raw;
    std::map<int, std::string> problems;
    if (file.is_array()) {
        // In a list the position is the number.
        for (size_t i = 0; i < file.size() && i <= kMaxLibraryNumber; ++i) raw[static_cast<int>(i)] = file[i];
        if (file.size() > kMaxLibraryNumber + 1)
            fileErrors.push_back(path.filename().string() + ": entries past " +
                                 std::to_string(kMaxLibraryNumber) + " are ignored");
    } else if (file.is_object()) {
        for (auto it = file.begin(); it != file.end(); ++it) {
            int lo = 0, hi = 0;
            if (!ParseNumberKey(it.key(), lo, hi)) {
                fileErrors.push_back(path.filename().string() + ": key \"" + it.key() +
                                     "\" is neither a number nor a range such as \"68-73\" (0 to 999)");
                continue;
            }
            for (int n = lo; n <= hi; ++n) {
                // Happens when a range and a single key overlap, such as "5-8" and "7". The entry
                // is marked and stays silent, so the mix-up is noticed.
                if (raw.count(n)) problems[n] = "given more than once";
                raw[n] = it.value();
            }
        }
    } else {
        fileErrors.push_back(path.filename().string() + ": expected an object or a list");
        return {};
    }
    if (raw.empty()) return {};

    // "like": the referenced entry with this one laid over it.
    std::map<int, json> resolved;
    // Follows "like" from entry to entry and stores each finished result, so an entry that many
    // others refer to is merged once. The returned pointers stay valid while more are added,
    // because a std::map does not move its elements.
    std::function<const json*(int, int, std::string&)> resolve = [&](int n, int depth,
                                                                     std::string& error) -> const json* {
        if (auto it = resolved.find(n); it != resolved.end()) return &it->second;
        auto found = raw.find(n);
        if (found == raw.end()) {
            error = "like: no entry " + std::to_string(n);
            return nullptr;
        }
        const json& entry = found->second;
        if (!entry.is_object() || !entry.contains("like")) return &(resolved[n] = entry);
        // A circle never reaches a finished entry, so this depth limit is also what ends it.
        if (depth > 8) {
            error = "like: the chain is circular or too long";
            return nullptr;
        }
        const json& like = entry["like"];
        int target = -1;
        if (like.is_number_integer()) target = like.get<int>();
        else if (like.is_string()) {
            // A string must name a single number: a range gives a second number that differs, and
            // the target is rejected.
            int hi = 0;
            if (!ParseNumberKey(like.get<std::string>(), target, hi) || hi != target) target = -1;
        }
        if (target < 0) {
            error = "like: expected the number of another entry";
            return nullptr;
        }
        const json* base = resolve(target, depth + 1, error);
        if (!base) return nullptr;
        json merged = *base;
        json patch = entry;
        // Removed so that the merged description has no "like" left, which the parser would refuse
        // as an unknown key.
        patch.erase("like");
        // Objects merge key by key, a null removes a key, and a list such as "layers" is replaced
        // as a whole.
        merged.merge_patch(patch);
        return &(resolved[n] = std::move(merged));
    };

    const int last = raw.rbegin()->first;
    // One slot for every number up to the highest, so the index equals the entry's number. Gaps
    // become entries with an error, and those turn into silent clips.
    std::vector<Entry> out(last + 1);
    for (int n = 0; n <= last; ++n) {
        Entry& e = out[n];
        e.name = prefix + std::to_string(n);
        if (!raw.count(n)) {
            e.error = "missing from " + path.filename().string();
            continue;
        }
        std::string error;
        if (const json* d = resolve(n, 0, error)) e.description = *d;
        else e.error = error;
        // An error from "like" is kept in preference to the duplicate note, since it says why
        // there is no description.
        if (auto p = problems.find(n); p != problems.end() && e.error.empty()) e.error = p->second;
    }
    return out;
}

}  // namespace

ClipPtr Synthesise(const json& description, const std::string& name, int sampleRate, std::string* error) {
    // Renders on the calling thread and hands back a clip even when the description fails: a
    // silence, with the reason in `error`, which may be null.
    if (error) error->clear();
    const int sr = std::clamp(sampleRate, 8000, 192000);
    FlushDenormals flush;
    try {
        const uint64_t seed = HashName(name);
        // The key "tracks" alone decides whether a description is music.
        if (description.is_object() && description.contains("tracks")) {
            auto plan = PlanMusic(ParseMusic(description, seed), sr);
            // All parts come before MixMusic, which reads them and frees the tracks.
            for (size_t t = 0; t < plan->tracks.size(); ++t) RenderTrack(*plan, t);
            for (size_t b = 0; b < plan->beds.size(); ++b) RenderBed(*plan, b);
            return MakeClip(name, sr, MixMusic(*plan));
        }
        Reader r(description, "");
        Sound s = ParseSoundBody(r, true, seed);
        r.Finish();
        return MakeClip(name, sr, RenderSound(s, sr));
    } catch (const SynthError& e) {
        // The handlers run from specific to general. The last one would also catch the first two
        // kinds and give them the wrong wording.
        if (error) *error = e.what();
    } catch (const json::exception& e) {
        if (error) *error = std::string("bad description: ") + e.what();
    } catch (const std::exception& e) {
        if (error) *error = std::string("could not be rendered: ") + e.what();
    }
    return Silence(name, sr, description);
}

// What a background synthesis shares between its thread and the game's.
struct LibrarySynthesis::State {
    int sampleRate = 48000;
    int threads = 1;
    std::vector<Entry> entries;
    std::vector<std::string> fileErrors;
    // One per entry: the clip the library holds from the start, and the promise its readers wait on.
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Each is fulfilled once; a second set_value would throw. Run keeps track of what has been
    // published for that reason.
    std::vector<std::promise<void>> promises;
    std::chrono::steady_clock::time_point began;
    double ms = 0;
    std::atomic<bool> done{false};

    // Moves the finished clip (or a silence) into the library's clip at 16 bits, packed when that
    // makes it smaller, and wakes its readers.
    void Publish(size_t i) {
        Entry& e = entries[i];
        // Entries that failed to parse or render arrive without a clip. They are published as
        // well, or whoever waits for them would wait for ever.
        if (!e.clip) e.clip = Silence(e.name, sampleRate, e.description);
        AudioClip& out = *clips[i];
        // Made here and nowhere else referenced, so its samples can be taken rather than copied.
        AudioClip& made = *std::const_pointer_cast<AudioClip>(e.clip);
        out.sampleRate = made.sampleRate;
        out.channels = made.channels;
        out.samples = std::move(made.samples);
        out.pcm16 = std::move(made.pcm16);
        e.clip.reset();
        // Samples that are 16-bit already are left alone.
        if (out.pcm16.empty()) out.StoreAs16Bit();
        out.Pack();
        // Comes after every change to the clip. Fulfilling the promise is what makes those changes
        // visible to a thread that waited on it, so nothing may touch the clip later.
        promises[i].set_value();
    }
    void Run();
};

void LibrarySynthesis::State::Run() {
    // Plans the music, sorts the jobs, runs them on the workers, then publishes what no job took
    // care of. All entries are published when it ends.
    const int sr = sampleRate;
    // Music is planned here and rendered track by track, so one long piece does not keep a single
    // worker busy while the others wait for it. Pieces come first, lowest number first (the first
    // piece is what a game plays first), each mixed as soon as its last part is done; then sounds,
    // longest first.
    struct Job {
        enum class Kind { Sound, Track, Bed } kind;
        size_t entry, part;
        double cost;
    };
    std::vector<Job> jobs;
    std::vector<Job> sounds;
    // One counter per entry, sized at the start, because atomics cannot be moved to grow a vector.
    std::vector<std::atomic<int>> partsLeft(entries.size());
    std::vector<char> published(entries.size(), 0);  // not vector<bool>: workers write neighbours
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        // Entries with an error get no job and are published as silence at the end.
        if (!e.error.empty()) continue;
        const json& d = e.description;
        if (!d.is_object() || !d.contains("tracks")) {
            sounds.push_back({Job::Kind::Sound, i, 0, EstimateCost(d)});
            continue;
        }
        try {
            e.plan = PlanMusic(ParseMusic(d, HashName(e.name)), sr);
        } catch (const std::exception& x) {
            e.error = x.what();
            continue;
        }
        // The position before this piece's jobs, so the sort below reorders this piece alone and
        // pieces stay in order.
        size_t first = jobs.size();
        for (size_t t = 0; t < e.plan->tracks.size(); ++t)
            jobs.push_back({Job::Kind::Track, i, t, TrackCost(*e.plan, t)});
        for (size_t b = 0; b < e.plan->beds.size(); ++b)
            jobs.push_back({Job::Kind::Bed, i, b,
                            4.0 * e.plan->loopSeconds * e.plan->music.beds[b].sound.layers.size()});
        std::stable_sort(jobs.begin() + std::ptrdiff_t(first), jobs.end(),
                         [](const Job& a, const Job& b) { return a.cost > b.cost; });
        // At least 1, because ParseMusic insists on a track. So every planned piece has a job that
        // finishes it.
        partsLeft[i] = int(jobs.size() - first);
    }
    std::stable_sort(sounds.begin(), sounds.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    for (const Job& j : sounds) jobs.push_back(j);

    std::mutex errorLock;
    auto fail = [&](Entry& e, const std::string& what) {
        // Parts of one piece can fail on two threads at once. The lock protects the string, and
        // the first message is the one kept.
        std::lock_guard<std::mutex> hold(errorLock);
        if (e.error.empty()) e.error = what;
    };
    auto mix = [&](size_t i) {
        Entry& e = entries[i];
        if (!e.plan->failed) {
            try {
                e.clip = MakeClip(e.name, sr, MixMusic(*e.plan));
            } catch (const std::exception& x) {
                fail(e, std::string("could not be rendered: ") + x.what());
            }
        }
        // Frees the plan straight away, since its beds and any tracks left are large and other
        // pieces are still being rendered.
        e.plan.reset();
        Publish(i);
        published[i] = true;  // each entry is published by exactly one worker
    };
    RunParallel(jobs.size(), threads, [&](size_t k) {
        const Job& job = jobs[k];
        Entry& e = entries[job.entry];
        if (job.kind == Job::Kind::Sound) {
            std::string error;
            // On failure this returns a silence, so there is a clip to publish either way.
            e.clip = Synthesise(e.description, e.name, sr, &error);
            if (!error.empty()) fail(e, error);
            Publish(job.entry);
            published[job.entry] = true;
            return;
        }
        // After a failure the other parts skip the rendering but still count down below, so the
        // piece is finished and published as usual.
        if (!e.plan->failed) {
            try {
                if (job.kind == Job::Kind::Track) RenderTrack(*e.plan, job.part);
                else RenderBed(*e.plan, job.part);
            } catch (const std::exception& x) {
                e.plan->failed = true;
                fail(e, std::string("could not be rendered: ") + x.what());
            }
        }
        // fetch_sub returns the value before the subtraction, so 1 means that this was the last
        // part. Exactly one worker sees it, and the countdown makes the other workers' results
        // visible to it.
        if (partsLeft[job.entry].fetch_sub(1) == 1) mix(job.entry);
    });
    // The workers have been joined, so `published` can be read plainly. What is left are entries
    // with errors from reading or planning.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!published[i]) Publish(i);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Reads both files and registers every clip on the calling thread, then starts the rendering. When
// the constructor returns the library knows all names, although their samples may still be
// missing.
LibrarySynthesis::LibrarySynthesis(const std::filesystem::path& audioDir, ClipLibrary& library,
                                   const SynthOptions& options)
    : state_(std::make_shared<State>()) {
    State& st = *state_;
    st.began = std::chrono::steady_clock::now();
    st.sampleRate = std::clamp(options.sampleRate, 8000, 192000);
    // By default one thread fewer than the hardware has: the game's own thread opens the window meanwhile.
    st.threads = std::max(1, options.threads > 0 ? options.threads : UsableCores() - 1);
    st.entries = ReadLibraryFile(audioDir / "sfx.json", "sfx/", st.fileErrors);
    std::vector<Entry> music = ReadLibraryFile(audioDir / "music.json", "bgm/", st.fileErrors);
    for (Entry& e : music) st.entries.push_back(std::move(e));
    st.promises.resize(st.entries.size());
    for (size_t i = 0; i < st.entries.size(); ++i) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = st.entries[i].name;
        clip->sampleRate = st.sampleRate;
        // The clip carries the future and the state keeps the promise, so a reader can wait for
        // this one clip without knowing about the synthesis.
        clip->ready = st.promises[i].get_future().share();
        st.clips.push_back(clip);
        library.Add(clip);
    }
    // The thread holds its own share of the state, so it does not depend on this object's members
    // while it runs.
    std::shared_ptr<State> shared = state_;
    thread_ = std::thread([shared] {
        // Clips still being made are waited for only where a component needs them; the first
        // pictures on screen matter more.
        LowerThisThreadsPriority();
        shared->Run();
#ifdef __GLIBC__
        // The tracks' scratch buffers (tens of MB) go back to the system instead of waiting in the
        // allocator's free lists for a use that never comes.
        malloc_trim(0);
#endif
        // Set last, so Done() says true only when the clips are published and the memory has been
        // handed back.
        shared->done = true;
    });
}

LibrarySynthesis::~LibrarySynthesis() {
    // Waits for the work to end. Destroying a std::thread that is still joinable would end the
    // program.
    if (thread_.joinable()) thread_.join();
}

bool LibrarySynthesis::Done() const { return state_->done; }

void LibrarySynthesis::Finish(Logs* logs) {
    // After the join no other thread touches the state, so errors and times are read without a
    // lock. This call blocks until the last clip is done.
    if (thread_.joinable()) thread_.join();
    if (reported_) return;
    // Set before the test for logs, so a first call without logs uses up the report and a later
    // call stays quiet.
    reported_ = true;
    if (!logs) return;
    for (const std::string& f : state_->fileErrors) logs->Diagnostic("audio", f);
    for (const Entry& e : state_->entries)
        if (!e.error.empty()) logs->Diagnostic("audio", e.name + ": " + e.error + " (it is silent)");
    char line[96];
    std::snprintf(line, sizeof line, "synthesised %zu clips in %.0f ms", state_->entries.size(), state_->ms);
    logs->Note("audio", line);
}

void SynthesiseLibrary(const std::filesystem::path& audioDir, ClipLibrary& library, Logs* logs,
                       const SynthOptions& options) {
    // The blocking form: the same background thread does the work and Finish waits for it, so all
    // clips are ready on return.
    LibrarySynthesis synthesis(audioDir, library, options);
    synthesis.Finish(logs);
}
