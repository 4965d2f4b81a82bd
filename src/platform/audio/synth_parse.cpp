// Reading sound and music descriptions (the format is in synth.h) into the model of
// synth_model.h. Every key is checked against its range and every key must be understood, so a
// fault comes out as one SynthError naming it ("layers[2].filter.q: must be from 0.1 to 40").
//
// Sections, each starting with "// [SECTION] " and its name:
//   Numbers and note names   the diagnostics' numbers; "C4", "F#3" as MIDI numbers
//   Reader                   one JSON object, typed getters with ranges, unknown keys refused
//   Curves and LFOs          constants, ramps and points; vibrato, tremolo and filter LFOs
//   Envelopes                a/h/d/s/r or points
//   Filters, formants, echo and reverb
//   Layers                   an oscillator and everything on it
//   Sounds                   the sound's own keys, its work limit and fades
//   Notes and durations      a track's note string
//   Entry points             ParseSound, and ParseMusic: tempo, instruments, tracks and beds
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/synth_model.h"

namespace synth {

using nlohmann::json;

// [SECTION] Numbers and note names

std::string FormatNumber(double v) {
    // Six significant digits without trailing zeros: 0.05 prints as "0.05", 4000 as "4000", and
    // 1000000 as "1e+06". The longest such text fits well inside 32 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

namespace {

// "C4", "F#3", "Bb5", "Ebb2": the MIDI number, or nothing if the text is not a note name.
std::optional<double> ParseNoteName(const std::string& text) {
    // Semitones above C, indexed by the letter counted from A. Octave numbers change at C, so A
    // and B come out higher than the C to G that follow them.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pc = kSteps[text[0] - 'A'];
    // Accidentals add up and pc is not wrapped into 0 to 11, so a note may cross its octave: "Cb4"
    // has pc -1 and becomes 59, "B#3" has pc 12 and becomes 60.
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) pc += text[i++] == '#' ? 1 : -1;
    if (i >= text.size()) return std::nullopt;
    bool negative = text[i] == '-';
    if (negative) ++i;
    // One or two octave digits must be left after the optional minus, so "C-" and "C100" are
    // refused. The limit also keeps the int below from overflowing.
    if (i >= text.size() || i + 2 < text.size()) return std::nullopt;
    int octave = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        octave = octave * 10 + (text[i] - '0');
    }
    if (negative) octave = -octave;
    // The octave is offset by one because MIDI note 0 is C-1. "C4" gives 12 * 5 + 0 = 60, "F#3"
    // gives 12 * 4 + 6 = 54. The MIDI range is not checked here ("C-2" gives -12), so callers
    // apply their own limits.
    return 12.0 * (octave + 1) + pc;
}

// [SECTION] Reader

// One JSON object being read: typed getters with ranges, and a final check that every key was
// understood. Paths name the failing key for the diagnostic ("layers[2].filter.q").
class Reader {
public:
    // Only a reference to the JSON is kept, so the description must outlive the Reader. An empty
    // path marks the top level. Refusing a non-object here lets the other members look up keys
    // without testing again.
    Reader(const json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j.is_object()) Fail("expected an object");
    }

    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    // Blames the object itself; the two-argument form below blames one key in it. Neither returns,
    // which is why callers can use them as the last branch of an if chain or in a function that
    // must return a value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw SynthError((path_.empty() ? std::string("description") : path_) + ": " + what);
    }
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw SynthError(Path(key) + ": " + what);
    }

    // Asking for a key marks it as understood, whether or not it is there, and that is what Finish
    // goes by. The pointer refers into the JSON and is null only for a missing key; a key holding
    // a JSON null is returned like any other value and is left to the caller's type check.
    const json* Get(const std::string& key) {
        used_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Does not mark the key as used. A key that is only tested here and never fetched with Get is
    // still refused by Finish, and several parsers rely on that to reject keys that do not go
    // together.
    bool Has(const std::string& key) const { return j_.contains(key); }

    // The fallback is returned without a range check, so callers can pass a value outside lo to
    // hi, such as -1 for a length, to tell "not given" from anything a description can hold.
    double Number(const std::string& key, double fallback, double lo, double hi) {
        const json* v = Get(key);
        if (!v) return fallback;
        return CheckNumber(*v, Path(key), lo, hi);
    }
    double Required(const std::string& key, double lo, double hi) {
        // Tested first because Number would quietly return its fallback; the 0 passed below is
        // therefore never the result.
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

    // Call this once every key the object may hold has been asked for; a key fetched later would
    // already have been refused. "about" is accepted in any object without being read, which
    // leaves room for a remark in the description.
    void Finish() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!used_.count(it.key()) && it.key() != "about")
                throw SynthError(Path(it.key()) + ": unknown key, or not used here");
    }

    // Static, taking a full path, so that array elements, which have no key of their own, get the
    // same check and wording. Both bounds are allowed values.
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

// [SECTION] Curves and LFOs

// A value that may be a note name (pitches) or a number.
double CurveValue(const json& v, const std::string& path, double lo, double hi, bool notes) {
    if (notes && v.is_string()) {
        auto midi = ParseNoteName(v.get<std::string>());
        if (!midi) throw SynthError(path + ": not a note name: \"" + v.get<std::string>() + "\"");
        // The bounds are compared with the converted frequency, so `notes` only makes sense where
        // lo and hi are in Hz, as for an oscillator's freq or a filter's cutoff.
        double hz = NoteToHz(*midi);
        if (hz < lo || hz > hi) throw SynthError(path + ": note out of range");
        return hz;
    }
    return Reader::CheckNumber(v, path, lo, hi);
}

// The default follows the scale: "exp" for geometric values such as frequencies, "lin" for the
// rest. No return is needed after the last test because Fail does not return.
Shape ParseShape(Reader& r, Scale scale) {
    std::string s = r.String("curve", scale == Scale::Geometric ? "exp" : "lin");
    if (s == "exp") return Shape::Exp;
    if (s == "lin") return Shape::Lin;
    if (s == "smooth") return Shape::Smooth;
    r.Fail("curve", "expected \"exp\", \"lin\" or \"smooth\"");
}

// Reads the from/to/time/delay/curve keys of an object that is (or holds) a ramp.
Curve ParseRamp(Reader& r, double lo, double hi, Scale scale, bool notes) {
    // Finish is left to the caller, because the ramp's keys may sit among others: ParseFilter
    // reads a ramp straight out of the filter object, next to "type" and "q".
    Curve c;
    c.kind = Curve::Kind::Ramp;
    const json* from = r.Get("from");
    const json* to = r.Get("to");
    if (!from) r.Fail("from", "required");
    c.from = CurveValue(*from, r.Path("from"), lo, hi, notes);
    // Without "to" the ramp stays at its starting value.
    c.to = to ? CurveValue(*to, r.Path("to"), lo, hi, notes) : c.from;
    // A negative time can't come from a description, so -1 records that no time was given.
    c.time = r.Number("time", -1, 0, kMaxMusicSeconds);
    c.delay = r.Number("delay", 0, 0, kMaxMusicSeconds);
    c.shape = ParseShape(r, scale);
    return c;
}

// `maxTime` bounds the times of points (seconds, or beats for a tempo).
Curve ParseCurve(const json& v, const std::string& path, double lo, double hi, Scale scale, bool notes,
                 double maxTime = kMaxMusicSeconds) {
    // A bare number or note name becomes a constant. Strings are let through only where notes are
    // allowed; elsewhere they fall to the final throw with the list of accepted forms.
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
            // Equal times are accepted, so two points at the same time can describe a jump: [[0,
            // 200], [1, 200], [1, 400]]. Only a step backwards is refused, which keeps the points
            // sorted for whoever reads the curve.
            if (!c.points.empty() && t < c.points.back().first)
                throw SynthError(p + ": times must not go backwards");
            c.points.emplace_back(t, CurveValue(v[i][1], p, lo, hi, notes));
        }
        return c;
    }
    if (v.is_object()) {
        Reader r(v, path);
        Curve c = ParseRamp(r, lo, hi, scale, notes);
        // Here the object holds nothing but the ramp, so any key ParseRamp did not ask for is a
        // mistake.
        r.Finish();
        return c;
    }
    throw SynthError(path + ": expected a number, a ramp object or a list of points");
}

Curve ReadCurve(Reader& r, const std::string& key, Curve fallback, double lo, double hi, Scale scale,
                bool notes = false) {
    // `fallback` is normally the field's present value, so a missing key leaves the model's own
    // default in place.
    const json* v = r.Get(key);
    if (!v) return fallback;
    return ParseCurve(*v, r.Path(key), lo, hi, scale, notes);
}

Lfo ReadLfo(Reader& parent, const std::string& key, double maxRate, double maxDepth) {
    Lfo lfo;
    const json* v = parent.Get(key);
    if (!v) return lfo;
    Reader r(*v, parent.Path(key));
    lfo.rate = r.Required("rate", 0, maxRate);
    // Depth may be negative, within the same limit on both sides. Once the object is there, rate
    // and depth must both be given; only the delay has a default.
    lfo.depth = r.Required("depth", -maxDepth, maxDepth);
    lfo.delay = r.Number("delay", 0, 0, kMaxSoundSeconds);
    r.Finish();
    return lfo;
}

// [SECTION] Envelopes

Envelope ReadEnv(Reader& parent) {
    Envelope e;
    const json* v = parent.Get("env");
    if (!v) return e;
    Reader r(*v, parent.Path("env"));
    // Points replace the a/h/d/s/r form altogether. This branch finishes the Reader before the
    // other keys are asked for, so an envelope that gives both "points" and "a" is refused as
    // having a key not used here.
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
            // Point levels may go up to 4, while the sustain level "s" below stops at 1.
            e.points.emplace_back(t, Reader::CheckNumber(pt[1], p, 0, 4));
        }
        r.Finish();
        return e;
    }
    e.a = r.Number("a", e.a, 0, kMaxMusicSeconds);
    e.h = r.Number("h", 0, 0, kMaxMusicSeconds);
    e.d = r.Number("d", 0, 0, kMaxMusicSeconds);
    // The default sustain depends on whether a decay was given. {"d": 0.3} falls to 0 and so dies
    // away by itself, while {"a": 0.01} holds at 1. ParseMusic's one-shot check depends on this
    // value.
    e.s = r.Number("s", r.Has("d") ? 0.0 : 1.0, 0, 1);
    e.r = r.Number("r", e.r, 0, kMaxMusicSeconds);
    std::string curve = r.String("curve", "exp");
    if (curve != "exp" && curve != "lin") r.Fail("curve", "expected \"exp\" or \"lin\"");
    e.linear = curve == "lin";
    r.Finish();
    return e;
}

// [SECTION] Filters, formants, echo and reverb

Filter ParseFilter(const json& v, const std::string& path, bool formant) {
    Reader r(v, path);
    Filter f;
    // A formant is a band-pass by definition, so its "type" is not asked for and Finish refuses it
    // if given. In the same way "gain" is read only for formants further down.
    std::string type = formant ? "bandpass" : r.String("type", "");
    if (type == "lowpass") f.type = Svf::Type::LowPass;
    else if (type == "highpass") f.type = Svf::Type::HighPass;
    else if (type == "bandpass") f.type = Svf::Type::BandPass;
    else if (type == "notch") f.type = Svf::Type::Notch;
    else r.Fail("type", "expected \"lowpass\", \"highpass\", \"bandpass\" or \"notch\"");
    // Three spellings of the centre or corner frequency, tried in this order: "cutoff", a ramp
    // written directly into the filter ("from": 200, "to": 2000, "time": 0.5), then "freq". Only
    // the first one found is fetched, so a second one alongside it is refused by Finish.
    if (r.Has("cutoff")) f.cutoff = ReadCurve(r, "cutoff", f.cutoff, 10, kMaxHz, Scale::Geometric, true);
    else if (r.Has("from")) f.cutoff = ParseRamp(r, 10, kMaxHz, Scale::Geometric, true);
    else if (r.Has("freq")) f.cutoff = ReadCurve(r, "freq", f.cutoff, 10, kMaxHz, Scale::Geometric, true);
    else r.Fail("cutoff", "required");
    // 0.707 is about 1/sqrt(2), the usual Q for a second-order low-pass or high-pass without a
    // resonant peak. Formants start much narrower, at 8.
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
    if (v->is_array()) {
        if (v->size() > 8) throw SynthError(path + ": at most 8 filters");
        for (size_t i = 0; i < v->size(); ++i)
            out.push_back(ParseFilter((*v)[i], path + "[" + std::to_string(i) + "]", false));
    } else {
        // A single filter may be written without a list. Its path then has no index: "filter.q"
        // and not "filter[0].q".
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
        // An empty list means the letter is not a known vowel; ReadFormants turns that into the
        // error.
        default: return {};
    }
    std::vector<Filter> out(3);
    // The upper formants are quieter and have a higher Q. All three arrays are indexed by formant,
    // so they must stay the same length as `out`.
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
        // The size is tested before the first character is read, and the assignment inside the
        // condition fills `out` on the way, so a good vowel needs no further step.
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
    // Feedback stops at 0.95: below 1 each repeat is weaker than the one before, so the echo dies
    // out.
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
    // The default decay follows the size, so size has to be read first. Size 0 gives 0.2, the
    // default 0.5 gives 0.2 + 1.4 = 1.6, and size 1 gives 3. An explicit decay is independent of
    // the size.
    rv.decay = r.Number("decay", 0.2 + 2.8 * rv.size, 0.05, 20);
    rv.damp = r.Number("damp", 0.4, 0, 1);
    rv.predelay = r.Number("predelay", 0, 0, 0.5);
    r.Finish();
    return rv;
}

// Reads its keys straight from the caller's object, so a sound and a track take "filter",
// "formants" or "vowel", "drive" and "echo" at their own level. The caller must still call Finish.
Effects ReadEffects(Reader& r) {
    Effects fx;
    fx.filters = ReadFilters(r, "filter");
    fx.formants = ReadFormants(r);
    fx.drive = r.Number("drive", 0, 0, 100);
    fx.echo = ReadEcho(r);
    return fx;
}

// [SECTION] Layers

Osc ParseOsc(Reader& r) {
    // A new oscillator needs an entry here, its name in the message below, and a case in
    // ParseLayer's switch if it has keys of its own.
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
    // Pitch keys are asked for only when the oscillator has a pitch. On one that has none, a
    // "freq" or "vibrato" stays unread and Finish refuses it, so it is not silently ignored.
    if (l.Pitched()) {
        if (r.Has("freq")) {
            l.hasFreq = true;
            l.freq = ReadCurve(r, "freq", l.freq, 1, kMaxHz, Scale::Geometric, true);
        } else if (!inInstrument) {
            // In a plain sound nothing else can supply the pitch, so it is required. An
            // instrument's layer may leave it out, and hasFreq then stays as the model sets it.
            // The oscillator name is looked up again for the message with the same default as
            // ParseOsc.
            r.Fail("freq", "required by osc \"" + r.Json().value("osc", std::string("sine")) + "\"");
        }
        // Only instrument layers take a ratio; in a sound or a bed the key is refused as unused.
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
    // Each case asks only for its own oscillator's keys, so "width" on a sine or "color" on a saw
    // ends as an error in Finish.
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
                // An entry of two numbers gets decay 0, the same as writing the 0 out.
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
    // Both keys set l.gain, and the later read would win without a word, so giving both is an
    // error.
    if (r.Has("gain") && r.Has("db")) r.Fail("db", "give gain or db, not both");
    l.gain = r.Number("gain", 1, 0, 16);
    // Decibels to an amplitude factor: -6 gives 10^(-0.3), about 0.5, and the upper limit of 24
    // gives about 15.8, just under the 16 that "gain" allows.
    if (r.Has("db")) l.gain = std::pow(10.0, r.Number("db", 0, -120, 24) / 20);
    l.pan = r.Number("pan", 0, -1, 1);
    l.start = r.Number("start", 0, 0, kMaxMusicSeconds);
    // -1 stands for no length given. ParseSoundBody then counts the whole sound for this layer,
    // and ParseMusic's one-shot check looks for the negative value.
    l.length = r.Number("length", -1, 0.001, kMaxMusicSeconds);
    l.env = ReadEnv(r);
    // The rate may reach 4000, far above the 50 allowed for vibrato, so tremolo can also work as
    // amplitude modulation at audible rates.
    l.tremolo = ReadLfo(r, "tremolo", 4000, 1);
    l.filters = ReadFilters(r, "filter");
    l.formants = ReadFormants(r);
    l.drive = r.Number("drive", 0, 0, 100);
    l.reverse = r.Bool("reverse", false);
    if (const json* rep = r.Get("repeat")) {
        Reader rr(*rep, r.Path("repeat"));
        // The cast drops any fraction. The count is at least 1, and the sound's work limit
        // multiplies by it.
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
    // The path is built before the key is tested because each of the errors below names it, and so
    // does every layer's own path.
    std::string path = r.Path("layers");
    if (!v) throw SynthError(path + ": required");
    if (!v->is_array() || v->empty() || v->size() > kMaxLayers)
        throw SynthError(path + ": expected a list of 1 to " + std::to_string(kMaxLayers) + " layers");
    std::vector<Layer> out;
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(ParseLayer((*v)[i], path + "[" + std::to_string(i) + "]", inInstrument));
    return out;
}

// [SECTION] Sounds

uint64_t ReadSeed(Reader& r, uint64_t fallback) {
    const json* v = r.Get("seed");
    if (!v) return fallback;
    if (!v->is_number_integer()) r.Fail("seed", "expected an integer");
    // A seed from the description goes through Mix, while the caller's fallback is returned as it
    // came. Negative seeds are fine: the conversion to unsigned wraps in a defined way.
    return Mix(static_cast<uint64_t>(v->get<int64_t>()));
}

// The body of a sound; `length` < 0 means the caller supplies it (music beds).
Sound ParseSoundBody(Reader& r, bool needLength, uint64_t seed) {
    // Shared by ParseSound and the beds of ParseMusic. It does not call Finish, because a bed has
    // more keys and checks of its own. When needLength is false, "length" is never asked for, so a
    // bed that gives one is refused.
    Sound s;
    if (needLength) s.length = r.Required("length", 0.001, kMaxSoundSeconds);
    // The range check alone would let 1.5 through, so the next line accepts only the two whole
    // values.
    const double channels = r.Number("channels", 1, 1, 2);
    if (channels != 1 && channels != 2) r.Fail("channels", "expected 1 or 2");
    s.channels = static_cast<int>(channels);
    s.transpose = r.Number("transpose", 0, -48, 48);
    s.bend = ReadCurve(r, "bend", s.bend, -96, 96, Scale::Linear);
    // Recorded separately because ReadEnv returns a default envelope when the key is missing,
    // which can't be told from one that was written out.
    s.hasEnv = r.Has("env");
    s.env = ReadEnv(r);
    s.layers = ReadLayers(r, false);
    s.fx = ReadEffects(r);
    s.reverb = ReadReverb(r);
    s.reverse = r.Bool("reverse", false);
    if (needLength) {
        // Adds up layer-seconds, counting every repeat and cutting a layer at the sound's length.
        // In a 3 s sound, a 0.5 s layer repeated 10 times costs 5, and one without a length
        // repeated 10 times costs 30. Beds skip this because their length is not known here.
        double work = 0;
        for (const Layer& l : s.layers)
            work += l.repeat.count * (l.length > 0 ? std::min(l.length, s.length) : s.length);
        if (work > kMaxSoundWork)
            r.Fail("layers", "too much to render (" + FormatNumber(work) + " layer-seconds, at most " +
                                 FormatNumber(kMaxSoundWork) + ")");
    }
    s.peakDb = r.Number("peak", -3, -60, 0);
    s.seed = ReadSeed(r, seed);
    // With an echo or reverb the sound may still be ringing at its end, so the default fade is
    // longer: a tenth of the length, at most 0.15. A 0.5 s sound gets 0.05 and a 2 s sound 0.15.
    // Others, and all beds, get 0.005.
    bool tail = s.reverb.Active() || s.fx.echo.Active();
    s.fadeOut = tail && needLength ? std::min(0.15, s.length / 10) : 0.005;
    // Read after the defaults are settled, since a "fade" that gives only "in" keeps the fadeOut
    // worked out above.
    if (const json* f = r.Get("fade")) {
        Reader fr(*f, r.Path("fade"));
        s.fadeIn = fr.Number("in", s.fadeIn, 0, kMaxSoundSeconds);
        s.fadeOut = fr.Number("out", s.fadeOut, 0, kMaxSoundSeconds);
        fr.Finish();
    }
    return s;
}

// [SECTION] Notes and durations

// Durations in quarter notes: "q", "h.", "e3", "h+e", "1.5".
double ParseDuration(const std::string& token, const std::string& path) {
    double total = 0;
    size_t begin = 0;
    // The test includes begin == size, so a trailing '+' as in "h+" leads to one more, empty part
    // and is refused. A good token leaves through the break.
    while (begin <= token.size()) {
        size_t end = token.find('+', begin);
        std::string part = token.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty()) throw SynthError(path + ": bad duration \"" + token + "\"");
        double value = 0;
        // A leading digit or point means a plain number of quarter notes. The whole part must be
        // consumed, so "1.5x" fails, and so does a lone ".".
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
            double add = value / 2;
            size_t i = 1;
            // Each dot adds half of what the one before added: "q." is 1 + 0.5 = 1.5 and "q.." is
            // 1.75.
            for (; i < part.size() && part[i] == '.'; ++i, add /= 2) value += add;
            // A '3' after the dots makes a triplet value: "e3" is 0.5 * 2/3, so three of them fill
            // one quarter. Anything left over after it is an error.
            if (i < part.size() && part[i] == '3') {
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
    std::istringstream in(v.get<std::string>());
    std::vector<NoteEvent> out;
    std::string token;
    // Both carry over from token to token: beat is where the next note starts, and a velocity set
    // with '@' holds until the next '@'.
    double beat = 0, velocity = 1;
    int index = 0;
    while (in >> token) {
        // Bar lines are only for the reader's eye. They are neither checked against the beat nor
        // counted in the token numbers of the diagnostics, and one can't stand between a pitch and
        // its duration.
        if (token == "|") continue;
        std::string where = path + " (token " + std::to_string(index++) + " \"" + token + "\")";
        if (token[0] == '@') {
            char* stop = nullptr;
            velocity = std::strtod(token.c_str() + 1, &stop);
            // A lone "@" needs its own test: strtod finds nothing to read there, returns 0 and
            // stops at the end of the text, which would pass as velocity 0.
            if (token.size() == 1 || *stop != '\0' || !std::isfinite(velocity) || velocity < 0 ||
                velocity > 4)
                throw SynthError(where + ": bad velocity");
            continue;
        }
        std::string duration;
        if (!(in >> duration)) throw SynthError(where + ": a pitch needs a duration after it");
        // The duration counts as a token too. Errors in it are reported under its pitch, because
        // `where` was built before it was read.
        ++index;
        NoteEvent note;
        note.beat = beat;
        // Durations are in quarters but the track counts in beats. With "q." as the beat,
        // beatQuarters is 1.5, so an "e" lasts 0.5 / 1.5, a third of a beat.
        note.beats = ParseDuration(duration, where) / beatQuarters;
        note.velocity = velocity;
        beat += note.beats;
        // A rest only moves the beat on, which is why beat is advanced before this test. An "x" is
        // kept as a note with an empty midi list.
        if (token == "r") continue;
        if (token != "x") {
            // Pitches joined by '+' form one event: "C4+E4+G4 q" is a single note with three midi
            // values, and it counts once towards the note limit.
            size_t begin = 0;
            while (true) {
                size_t end = token.find('+', begin);
                std::string name =
                    token.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
                auto midi = ParseNoteName(name);
                // The limits correspond to "C-1" (0) and "G9" (127).
                if (!midi || *midi < 0 || *midi > 127) throw SynthError(where + ": not a note name");
                note.midi.push_back(*midi);
                if (end == std::string::npos) break;
                begin = end + 1;
            }
        }
        out.push_back(std::move(note));
        // Checked as the notes are added, so an overlong string stops early. ParseMusic applies
        // the same limit to the sum over all tracks.
        if (out.size() > static_cast<size_t>(kMaxNotes)) throw SynthError(path + ": too many notes");
    }
    return out;
}

}  // namespace

// [SECTION] Entry points

Sound ParseSound(const json& description, uint64_t seed) {
    // The empty path makes keys appear without a prefix in errors: "layers[0].freq" and not
    // "description.layers[0].freq".
    Reader r(description, "");
    Sound s = ParseSoundBody(r, true, seed);
    r.Finish();
    return s;
}

Music ParseMusic(const json& description, uint64_t seed) {
    Reader r(description, "");
    Music m;
    // Read before the beds, whose own seeds are derived from it.
    m.seed = ReadSeed(r, seed);
    if (const json* beat = r.Get("beat")) {
        if (!beat->is_string()) r.Fail("beat", "expected a note value such as \"q\" or \"q.\"");
        // Must come before the tracks, as ParseNotes divides by it. ParseDuration returns only
        // values above 0, so a beat taken from the description can't cause a division by zero.
        m.beatQuarters = ParseDuration(beat->get<std::string>(), r.Path("beat"));
    }
    const json* tempo = r.Get("tempo");
    if (!tempo) r.Fail("tempo", "required");
    if (tempo->is_array()) {
        // The times of tempo points are in beats, hence the separate limit. Only the points are
        // kept from the curve.
        Curve c = ParseCurve(*tempo, r.Path("tempo"), 10, 400, Scale::Linear, false, 100000);
        m.tempo = c.points;
    } else {
        // A fixed tempo becomes one point at beat 0, so m.tempo holds at least one point either
        // way. A ramp object is not accepted here: it fails as not being a number.
        m.tempo.emplace_back(0, Reader::CheckNumber(*tempo, r.Path("tempo"), 10, 400));
    }
    // -1 means no loop length was given; one that is given must be at least 0.01.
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

    // Maps names to positions in m.instruments. Tracks store the position and not a pointer,
    // because the vector may move its elements as it grows.
    std::map<std::string, int> names;
    const json* instruments = r.Get("instruments");
    if (!instruments || !instruments->is_object() || instruments->empty())
        r.Fail("instruments", "expected an object of named instruments");
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        // nlohmann::json keeps object keys sorted, so instruments are numbered in the order of
        // their names and not as written.
        Reader ir(it.value(), r.Path("instruments") + "." + it.key());
        Instrument inst;
        inst.layers = ReadLayers(ir, true);
        inst.gain = ir.Number("gain", 1, 0, 16);
        inst.oneShot = ir.Bool("oneShot", false);
        ir.Finish();
        // Each layer must end by itself, through envelope points, a length or a sustain of 0.
        // Since "s" defaults to 1 without a decay, {"a": 0.01} is refused here, while {"d": 0.5}
        // passes.
        if (inst.oneShot)
            for (auto& l : inst.layers)
                if (l.env.points.empty() && l.length < 0 && l.env.s > 0)
                    ir.Fail("oneShot", "a one-shot instrument's layers need s 0, points or a length");
        // The size is taken before the push, so it is the index the instrument is about to get.
        names[it.key()] = static_cast<int>(m.instruments.size());
        m.instruments.push_back(std::move(inst));
    }

    const json* tracks = r.Get("tracks");
    std::string tp = r.Path("tracks");
    if (!tracks || !tracks->is_array() || tracks->empty() || tracks->size() > kMaxTracks)
        throw SynthError(tp + ": expected a list of 1 to " + std::to_string(kMaxTracks) + " tracks");
    // Runs across all tracks, so many tracks that each pass ParseNotes can still be too much
    // together.
    size_t notes = 0;
    for (size_t i = 0; i < tracks->size(); ++i) {
        Reader trk((*tracks)[i], tp + "[" + std::to_string(i) + "]");
        Track t;
        std::string inst = trk.String("instrument", "");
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
        // Track effects sit at the track's own level, so this has to come before trk.Finish.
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
            // The fallback 0 lies outside the allowed range and so marks a period that was not
            // given.
            bed.period = br.Number("period", 0, 1, kMaxMusicSeconds);
            // Each bed gets a different seed from the piece's seed and its position, so moving a
            // bed in the list changes the seed it gets by default. A "seed" in the bed itself
            // takes its place.
            bed.sound = ParseSoundBody(br, false, Mix(m.seed, 1000 + i));
            // ParseSoundBody has already asked for these three keys, so Finish would accept them;
            // they have to be refused by hand.
            if (br.Has("reverse") || br.Has("fade") || br.Has("peak"))
                br.Fail("a bed takes no reverse, fade or peak: it runs under the whole loop");
            br.Finish();
            m.beds.push_back(std::move(bed));
        }
    }
    r.Finish();
    return m;
}

}  // namespace synth
