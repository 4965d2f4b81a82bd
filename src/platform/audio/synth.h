// The synthesiser: every sound and piece of music in Hollowmere is rendered at start-up from a JSON
// description (content/audio/sfx.json and music.json); the game ships no recordings.
//
// Synthesise renders one description into a clip; SynthesiseLibrary renders both files on worker
// threads into the clip library ("sfx/N", "bgm/N"). Rendering is deterministic: noise and every
// random choice come from a seed (by default a hash of the clip's name), so the same description
// gives the same samples on every machine and every run. A description that cannot be rendered is
// never fatal: it becomes a short silence and one diagnostic naming the sound, the key and the fault.
// So is one that asks for more than start-up can afford: a sound of over 2000 layer-seconds
// (repeats counted), a piece of over 240 s, 20000 layer-seconds of notes or 64 M frames of tracks.
//
// The code, one concern a file: synth.cpp (these entry points and the library's threads),
// synth_parse.cpp (reading descriptions into the model of synth_model.h), synth_layer.cpp
// (envelopes, oscillators, repeats), synth_effects.cpp (filters, echo, reverb, whole-buffer steps),
// synth_sound.cpp, synth_music.cpp; synth_render.h joins the stages, synth_dsp.h holds the small
// inline pieces they share.
//
// ─── Sound descriptions ─────────────────────────────────────────────────────────────────────────
//
//   {"length": 0.6, "layers": [ layer, ... ], "reverb": {"mix": 0.3, "size": 0.6}}
//
// Sound keys (all optional except length and layers):
//   length     seconds, 0 < length ≤ 30: the clip's exact length (components wait on it)
//   layers     1..48 layers, summed
//   channels   1 (default) or 2; in stereo each layer is placed by its "pan"
//   transpose  semitones added to every layer's pitch (handy with "like", below)
//   bend       curve in semitones over the whole sound, added to every layer's pitch (a Doppler pass)
//   env        an envelope (as in layers) over the whole sound, applied before the effects
//   filter     global filter, or a list of them in series (filter objects below)
//   formants, vowel   a parallel band-pass bank on the whole sound (as in layers)
//   drive      global soft saturation: input gain into a tanh curve, 0 = none
//   echo       {"time": s, "feedback": 0..0.95, "mix": 0..1 (echo level; the dry sound stays), "damp": 0..1}
//   reverb     {"mix": 0..1 (wet share: out = (1 − mix) dry + mix wet), "size": 0..1,
//               "decay": T60 seconds (default 0.2 + 2.8 × size), "damp": 0..1 (highs die faster),
//               "predelay": s}
//   reverse    true plays the rendered sound (reverb included) backwards
//   peak       dBFS the finished sound is normalised to (default −3; music −6)
//   fade       {"in": s, "out": s}: ramps at the clip's edges so nothing clicks (defaults 0.5 ms in;
//              5 ms out, or min(0.15 s, length / 10) when there is an echo or reverb)
//   seed       integer; default: a hash of the clip's name
//   about      free text, ignored (what the sound is for)
// Any other key is an error, so a typing slip shows up as a diagnostic rather than a silent default.
// Order: layers → env → filter → formants → drive → echo → reverb → reverse → DC removal
// → fades → peak normalising.
//
// Layer keys:
//   osc        "sine" | "triangle" | "saw" | "square" | "noise" | "dust" | "partials" | "fm" | "pluck"
//   freq       Hz or a note name ("E3", "Bb4", "F#5"; A4 = 440), or a curve of them (below); needed
//              by every pitched oscillator except inside an instrument, where the note gives it
//   ratio      multiple of the note's pitch inside an instrument (default 1)
//   detune     cents; bend: curve in semitones added to the pitch; vibrato: lfo in semitones
//   unison     {"voices": 1..16, "detune": cents spread}: copies of the oscillator, detuned apart
//   width      pulse width of "square", 0.02..0.98, or a curve (pulse-width modulation)
//   color      noise colour: "white" (default) | "pink" | "brown"
//   density    "dust" impulses per second (a curve): random clicks for crackle, patter, bubbles
//   partials   "partials": [[ratio, gain, T60 s], ...]; a T60 of 0 means no decay of its own (bells,
//              tines, glass); partials above 0.45 × the sample rate are left out
//   index      "fm": modulation index (a curve; falling index = the bright strike fading to a hum);
//   modRatio   modulator/carrier frequency ratio (1.4 or 3.5: bells)
//   decay      "pluck": T60 of the string in seconds; brightness 0..1 of the excitation and loop
//              (the pluck's pitch is its frequency at its start)
//   phase      starting phase in cycles, 0..1 (default 0, so a kick starts from zero)
//   gain       linear (default 1), or db: decibels instead
//   start      seconds from the start of the sound (or note); length: seconds (default: to the end)
//   env        {"a","h","d","s","r"}: attack, hold, decay, sustain level, release. Decay and release
//              are exponential by default ("curve": "lin" for straight lines) and land on exactly
//              their target at the given time (d and r are T60-like). s defaults to 0 when d is given,
//              else 1. Release starts r before the layer's end (in a note: at note-off). Or
//              {"points": [[t, level], ...]} for any shape, linear between points. A partials layer
//              whose partials all decay needs no decay of its own (it would square the fall).
//              A layer that falls silent by itself (s 0, points ending at 0, decaying partials)
//              is rendered only until then, plus the ring time of its resonant filters.
//   tremolo    lfo, depth 0..1 of the gain; at audio rates it is ring modulation (a buzz)
//   filter     filter object or a list in series, applied after the envelope so a resonant filter
//              rings like a body struck by the layer
//   formants   list of band-pass filters summed in parallel, each with its own "gain" (no "type"); or
//   vowel      "a" | "e" | "i" | "o" | "u": a ready-made formant set (voices, whispers, choirs)
//   drive      soft saturation of this layer alone
//   pan        −1 (left) .. 1 (right), only in stereo sounds and music tracks
//   reverse    true: the layer plays backwards (a swell that ends on the strike)
//   repeat     {"count": 1..400, "every": s, "jitter": s, "gain": multiplier per repeat,
//               "gainJitter": 0..1, "pitchJitter": semitones, "accel": interval multiplier per
//               repeat (< 1: a dropped object bouncing to rest)}: the layer again at intervals, each
//               time with fresh noise (ticks, knocks, rattles, patter, heartbeats)
//
// Filter object: {"type": "lowpass" | "highpass" | "bandpass" | "notch", "cutoff": curve, "q": 0.1..40,
//   "lfo": lfo in octaves, "gain": (formants only)}. The cutoff may also be written inline as
//   "from"/"to"/"time"/"curve" in the filter object itself. Band-pass peaks at unity gain.
//
// Curves: a number (or note name): constant; {"from": a, "to": b, "time": s, "delay": s,
//   "curve": "exp" | "lin" | "smooth"}: from a until delay, reaching b delay + time later (time
//   defaults to the rest of the layer); or [[t, v], ...]: points. Pitches and cutoffs interpolate
//   exponentially (equal musical steps) unless "lin" is asked for; everything else linearly.
// LFOs: {"rate": Hz, "depth": amount, "delay": s before it starts, fading in over as long again}.
//
// ─── Music descriptions ─────────────────────────────────────────────────────────────────────────
//
//   {"tempo": 58, "beat": "q", "loop": 72, "instruments": {"celesta": {...}},
//    "tracks": [{"instrument": "celesta", "notes": "G4 q G4 q F#4 q | G4 h Bb4 q | ..."}]}
//
// Music keys:
//   tempo        beats per minute, or [[beat, bpm], ...] points (bpm linear between them)
//   beat         the note value of one beat: "q" (default), "q." (6/8 in dotted quarters), "h", "e"
//   loop         loop length in beats (default: where the last note ends); everything that sounds
//                past it (release tails, reverb, echoes) is folded back onto the start, so the
//                end runs into the start without a seam
//   instruments  name → {"layers": [...], "gain", "oneShot": true (notes ring their full envelope
//                whatever their written length: music boxes, bells), "about"}. Layers without "freq"
//                follow the note; with "freq" they keep their own pitch (drums, noise)
//   tracks       [{"instrument", "notes", "gain", "pan", "send" (reverb send, default 1),
//                  "transpose" (semitones), "gate" (fraction of each note held, default 1),
//                  "humanise": {"time": s, "detune": cents, "velocity": 0..1},
//                  "filter", "formants", "vowel", "drive", "echo" (as in sounds, once on the whole
//                  track: an instrument's body costs one filter per track, not one per note)}]
//   beds         [sound description without "length", plus "gain" and "period" (s)]: continuous
//                sound under the whole loop (wind): one period (a whole number of them fill the
//                loop; default the whole loop) is rendered a little longer and cross-faded onto
//                its own start, then repeated
//   reverb       as in sounds, on the mix, fed by each track's "send"
//   wow          {"rate": Hz, "depth": s}: tape wobble, a varying delay; the rate is rounded to
//                whole cycles per loop so the loop stays seamless
//   halfRate     true: rendered at half the sample rate and interpolated up (a half-band filter,
//                wrapping round the loop). For pieces with nothing above a quarter of the sample
//                rate (12 kHz at 48 kHz) it sounds the same and costs half the start-up time
//   channels     2 (default) or 1; peak default −6 dBFS; seed, about as in sounds
//
// Notes: space-separated; a note is a pitch token then a duration token.
//   pitch     "C4", "F#3", "Bb5"; chords "E3+G3+B3"; "r" is a rest; "x" a hit of no particular
//             pitch (for drums and noise, whose layers give their own "freq"; others play C4)
//   duration  "w" "h" "q" "e" "s" "t" (whole .. 32nd), with dots ("q." "h..") and triplets ("e3");
//             ties join values with "+" ("h+e"); a bare number is quarter notes ("1.5")
//   "@0.7"    velocity (gain) of the notes that follow; "|" bar lines are ignored
//
// ─── Library files ──────────────────────────────────────────────────────────────────────────────
//
// sfx.json and music.json are an array (index = number) or an object whose keys are numbers ("12")
// or ranges ("68-73", one description for each), 0 to 999. An entry {"like": "44", ...} (or 44)
// is the entry 44 with the other keys laid over it (a JSON merge patch; arrays are replaced
// whole), e.g. the same voice a third higher: {"like": "44", "transpose": 3}. A number missing
// between 0 and the highest one is a diagnostic and a silence, so the lists stay indexable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_mixer.h"
#include "platform/audio_source.h"

class Logs;

// Renders one description (a sound, or music when it has "tracks") into a clip named `name`.
// Never throws for a bad description: it returns mono silence (the declared "length" when that is
// a usable number, so whatever waits on the clip keeps its timing, else 0.1 s) and, if `error` is
// given, sets it to what is wrong ("layers[2].filter.q: must be from 0.1 to 40 (is 0)");
// otherwise clears it.
ClipPtr Synthesise(const nlohmann::json& description, const std::string& name, int sampleRate,
                   std::string* error = nullptr);

struct SynthOptions {
    int sampleRate = 48000;
    int threads = 0;  // worker threads; 0 = one fewer than the cores the process may use, at least 1
};

// Reads audioDir/sfx.json ("sfx/N") and audioDir/music.json ("bgm/N"), renders everything on worker
// threads and adds the clips to `library`, kept at 16 bits and packed losslessly (AudioClip::Pack). Diagnostics
// ("audio: ...", in a fixed order whatever the threads did) go to `logs` when it is given, ending
// with "synthesised N clips in X ms".
void SynthesiseLibrary(const std::filesystem::path& audioDir, ClipLibrary& library, Logs* logs,
                       const SynthOptions& options = {});

// The same in the background, so that the window and the scene need not wait for it. The
// constructor reads the two files and adds every clip to `library` at once, still empty: a clip
// is filled in when it is done, and until then reading it (Frames, Length) waits for it; the
// mixer plays it from when it is done. Music comes first, lowest number first. Finish waits for the rest and writes the
// diagnostics; the destructor waits too. The library and the clips may be used meanwhile from
// the thread that made this, but Logs only through Finish.
class LibrarySynthesis {
public:
    LibrarySynthesis(const std::filesystem::path& audioDir, ClipLibrary& library, const SynthOptions& options = {});
    ~LibrarySynthesis();
    LibrarySynthesis(const LibrarySynthesis&) = delete;
    LibrarySynthesis& operator=(const LibrarySynthesis&) = delete;

    bool Done() const;  // every clip is filled in; Finish would not wait
    void Finish(Logs* logs);  // once: later calls write nothing

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
    bool reported_ = false;
};
