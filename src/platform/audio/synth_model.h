// What a sound or music description says once it is read (synth.h documents the format), the
// limits it is read under, and the reader's two entry points (synth_parse.cpp).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/synth_dsp.h"

namespace synth {

// Bounds on what a description may ask for, so a slip in a content file costs a diagnostic, not
// minutes of start-up or gigabytes of memory.
constexpr double kMaxSoundSeconds = 30;
constexpr double kMaxMusicSeconds = 240;
constexpr int kMaxLayers = 48;
constexpr int kMaxRepeats = 400;
constexpr int kMaxUnison = 16;
constexpr int kMaxPartials = 64;
constexpr int kMaxTracks = 32;
constexpr int kMaxNotes = 20000;
constexpr int kMaxLibraryNumber = 999;
constexpr double kMaxSoundWork = 2000;    // layer-seconds (repeats counted) in one sound
constexpr double kMaxMusicWork = 20000;   // layer-seconds of notes in one piece
constexpr double kMaxTrackFrames = 64e6;  // frames of track buffers in one piece (4 bytes each)
constexpr double kMaxHz = 24000;

// A description that cannot be rendered; what() names the key and the fault.
struct SynthError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number as the diagnostics write it ("%g").
std::string FormatNumber(double v);

enum class Scale { Linear, Geometric };
enum class Shape { Lin, Exp, Smooth };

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
    double First() const { return kind == Kind::Points ? points.front().second : from; }

    double At(double t, double span) const {
        switch (kind) {
            case Kind::Constant: return from;
            case Kind::Ramp: {
                double length = time >= 0 ? time : std::max(span - delay, 1e-6);
                double u = length <= 0 ? 1.0 : std::clamp((t - delay) / length, 0.0, 1.0);
                return Between(from, to, u, shape);
            }
            case Kind::Points: {
                if (t <= points.front().first) return points.front().second;
                if (t >= points.back().first) return points.back().second;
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
                if (a > 0 && b > 0) return a * std::pow(b / a, u);
                return a + (b - a) * u;
            case Shape::Smooth: u = u * u * (3 - 2 * u); return a + (b - a) * u;
            case Shape::Lin: return a + (b - a) * u;
        }
        return a;
    }
};

struct Lfo {
    double rate = 0, depth = 0, delay = 0;
    bool Active() const { return depth != 0 && rate > 0; }
    double At(double t) const {
        if (!Active() || t < delay) return 0;
        double fade = delay > 0 ? std::min(1.0, (t - delay) / delay) : 1.0;
        return depth * fade * std::sin(2 * kPi * rate * (t - delay));
    }
};

struct Envelope {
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
    int count = 1;
    double every = 0, jitter = 0, gain = 1, gainJitter = 0, pitchJitter = 0;
    double accel = 1;  // each interval is the last one times this (< 1: a bouncing object settling)
};

enum class Osc { Sine, Triangle, Saw, Square, Noise, Dust, Partials, Fm, Pluck };
enum class Color { White, Pink, Brown };

struct Partial {
    double ratio = 1, gain = 1, decay = 0;
};

struct Layer {
    Osc osc = Osc::Sine;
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
    double pluckDecay = 1, brightness = 0.5;
    double phase = 0;
    double gain = 1, pan = 0, start = 0, length = -1;
    Envelope env;
    Lfo tremolo;
    std::vector<Filter> filters, formants;
    double drive = 0;
    bool reverse = false;
    Repeat repeat;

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
    bool oneShot = false;
};

struct NoteEvent {
    double beat = 0, beats = 0;
    std::vector<double> midi;  // empty: the instrument's own pitch
    double velocity = 1;
};

struct Track {
    int instrument = 0;
    std::vector<NoteEvent> notes;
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
    double beatQuarters = 1;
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

// Reading a description; both throw SynthError (or a JSON error) for what cannot be rendered.
Sound ParseSound(const nlohmann::json& description, uint64_t seed);  // one with "length" and "layers"
Music ParseMusic(const nlohmann::json& description, uint64_t seed);  // one with "tracks"

}  // namespace synth
