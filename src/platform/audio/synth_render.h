// The synthesiser's rendering stages and what they hand each other: a layer with its repeats
// (synth_layer.cpp), the effects and whole-buffer steps (synth_effects.cpp), a sound
// (synth_sound.cpp), and a piece of music planned, rendered part by part and mixed
// (synth_music.cpp).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/synth_model.h"

namespace synth {

// Layers (synth_layer.cpp).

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

// Scratch buffers a layer renders into, kept between layers and notes.
struct Scratch {
    std::vector<float> layer, envelope;
};

void FillEnvelope(const Envelope& e, int frames, int sampleRate, double gateSeconds, float* out);
double LayerRelease(const Layer& l);
double RingSeconds(const Layer& l);
double NaturalEnd(const Layer& l);
double NoteLayerSpan(const Layer& l, double gate, bool oneShot);
double NoteLayerLength(const Layer& l, double gate, bool oneShot);
void AddLayer(const Layer& layer, LayerContext ctx, float gain, long offsetFrames, float* dest,
              long destFrames, Scratch& scratch);

// Buffers and effects (synth_effects.cpp).

// channels × frames, interleaved.
struct Buffer {
    int channels = 1;
    long frames = 0;
    std::vector<float> samples;
    Buffer(int c, long f) : channels(c), frames(f), samples(static_cast<size_t>(c) * f, 0.0f) {}
};

void ApplyEffects(const Effects& fx, float* x, long frames, int sr, double span);
void AddReverbFolded(const ReverbSettings& settings, const float* send, long frames, Buffer& out, float wet,
                     int sr);
void AddReverb(const ReverbSettings& settings, const float* send, Buffer& out, int sr);
void BlockDc(Buffer& b, int sr, bool circular);
void Normalise(Buffer& b, double peakDb);
void Fade(Buffer& b, double inSeconds, double outSeconds, int sr);
void PanInto(const float* mono, Buffer& out, double pan, float gain, long offset = 0);

// Sounds (synth_sound.cpp).

Buffer RenderSoundRaw(const Sound& s, long frames, int sr);
Buffer RenderSound(const Sound& s, int sr);  // reversed, DC removed, faded and normalised

// Music (synth_music.cpp).

class TempoMap;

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
    size_t trackCount = 0;
    size_t tracksMixed = 0;                  // tracks are mixed in as they are rendered, in order
    std::optional<Buffer> mix;               // the loop so far, dry; made with the first track
    std::vector<float> send;                 // the reverb's feed so far, total frames
    std::vector<Buffer> beds;                // one period each, already looped onto itself
    std::atomic<bool> failed{false};         // a part could not be rendered: the piece is silent

    MusicPlan();
    ~MusicPlan();
};

std::unique_ptr<MusicPlan> PlanMusic(Music music, int sr);
// Renders track ti and mixes it into the piece straight away, so that only one track's frames are
// held at a time: the tracks of a piece must be rendered one at a time and in order (each sum is
// then made in the same order as ever, and the piece comes out the same sample for sample).
void RenderTrack(MusicPlan& plan, size_t ti);
void RenderBed(MusicPlan& plan, size_t bi);
// The finished piece, levelled; MixMusic16 the same at 16 bits as AudioClip::StoreAs16Bit would
// make it, without the floats of a half-rate piece's doubled loop ever held whole.
Buffer MixMusic(MusicPlan& plan);
std::vector<int16_t> MixMusic16(MusicPlan& plan);

}  // namespace synth
