// The engine's mixer: voices playing PCM clips in two groups under a master, summed into
// interleaved stereo floats. Both backends call the same Render: the desktop backend queues
// the result on the audio device from the game thread, the headless backend keeps it for tests.
//
// Contract:
// - Gains are "MasterVolume" × group ("BGMVolume" or "SFXVolume") × the voice's own volume;
//   the parameters are in decibels, gain = 10^(dB/20), and -80 dB or below is silence.
// - A voice starts at its full gain (a sound's attack is its own); every later gain change,
//   including a stop, glides linearly over 5 ms so nothing clicks.
// - A looping voice wraps sample-accurately; a one-shot ends after exactly its length.
// - The sum passes a peak limiter: material below the knee comes out bit for bit, louder
//   peaks bend smoothly under the ceiling, so the output never exceeds ±1 and never flattens.
// - A clip still being synthesised in the background is not waited for: its voice is playing
//   from Play on, silent at position 0, and starts from the clip's beginning in the first Render
//   after the clip is done (one that turns out unable to sound then just ends). Stopping it
//   before then ends it unheard.
// - A packed clip (AudioClip::packed) sounds exactly as its 16-bit samples would, to the bit, at
//   every rate, across its blocks and its loop's seam. Its voice decodes one block at a time into
//   a buffer of its own, allocated by Play (for a clip still being made too, since it may turn
//   out packed), so packing changes nothing about Render's cost but a block's decoding now and then.
// - Paused (the window is away), the whole mix fades down over kPauseFadeSeconds and then every
//   voice holds its place, silent; unpaused, it goes on from there and fades back up as long.
// - Single-threaded and deterministic; Render allocates nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/packed_pcm.h"
#include "platform/audio_types.h"

// A PCM buffer. Hollowmere synthesises all its sounds at start-up.
struct AudioClip {
    std::string name;      // content name, e.g. "sfx/29" or "bgm/0"; what test recorders match
    int sampleRate = 48000;  // frames per second, > 0
    int channels = 1;        // 1 (mono, sent to both sides) or 2 (interleaved L R)
    std::vector<float> samples;  // in [-1, 1]; empty once the clip is kept in pcm16
    // The same at 16 bits (sample · 32767, rounded), which halves what the library keeps. When it
    // holds anything, it is what the clip plays.
    std::vector<int16_t> pcm16;
    // pcm16 packed without loss, a quarter of it or so for music; when it holds frames, pcm16 is
    // empty and this is what the clip plays.
    PackedPcm packed;
    // Valid while the clip is still being synthesised in the background: everything above is
    // written by the synthesiser until then, so readers call Await() first (Frames and Length do).
    std::shared_future<void> ready;

    void Await() const {
        if (ready.valid()) ready.wait();
    }
    // Still being synthesised: reading anything above would have to wait.
    bool Pending() const {
        return ready.valid() && ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    // Moves samples into pcm16.
    void StoreAs16Bit();
    // One sample as pcm16 holds it.
    static int16_t To16Bit(float sample);
    // Moves pcm16 into packed when the clip is at least a block long and packing makes it smaller;
    // otherwise leaves it as it is. Does not wait on `ready`: the synthesiser calls it before.
    void Pack();
    int Frames() const;
    double Length() const;  // seconds
    // The clip at 16 bits whatever it is kept as (floats are rounded as StoreAs16Bit would); for
    // tests and tools, since it copies the whole clip.
    std::vector<int16_t> Pcm16() const;
    size_t Bytes() const;  // memory its samples hold: floats, pcm16 and packed, capacities counted
};

class AudioMixer {
public:
    // One entry per Play call given a clip (a null clip plays and records nothing), for the
    // headless recorder and diagnostics.
    struct PlayRecord {
        std::string clip;
        MixerGroup group;
        bool loop;
        float volume;
        double time;  // the caller's game time, seconds
    };

    explicit AudioMixer(int outputRate = 48000);

    // "MasterVolume", "BGMVolume", "SFXVolume", in decibels (default 0). Set returns false, and
    // changes nothing, for an unknown name or a NaN or +infinite value; -infinity is silence.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // volume is linear, 1 = as synthesised. now only goes into the history. Returns 0, and
    // plays nothing, for a null clip or one that cannot sound (no frames, a sample rate that
    // is not positive, neither 1 nor 2 channels); such a clip is still recorded.
    VoiceId Play(ClipPtr clip, MixerGroup group, bool loop, float volume = 1.0f, double now = 0);
    void SetVolume(VoiceId, float volume);  // glides like a parameter change
    // A stopped voice is no longer playing at once; its sound fades out over the next 5 ms.
    void Stop(VoiceId);
    void StopGroup(MixerGroup);
    void StopAll();
    bool IsPlaying(VoiceId) const;
    double PlaybackTime(VoiceId) const;  // seconds into the clip; 0 once not playing
    int VoiceCount() const;              // voices still sounding, fade-outs included

    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    static constexpr double kPauseFadeSeconds = 0.4;

    // Renders `frames` stereo frames (interleaved L R) of everything playing, overwriting
    // stereoOut, and advances the voices by as much.
    void Render(float* stereoOut, int frames);

    int OutputRate() const { return outputRate_; }
    const std::vector<PlayRecord>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    struct Voice {
        VoiceId id = 0;
        ClipPtr clip;
        // Positions are clip frames in 32.32 fixed point: exact, and the same whatever the
        // block sizes, since every frame adds the same integer step.
        int frames = 0;         // the clip's length in frames
        uint64_t step = 0;      // clip frames per output frame
        uint64_t position = 0;  // in [0, frames)
        MixerGroup group = MixerGroup::SFX;
        bool loop = false;
        bool pending = false;   // the clip is still being synthesised; frames and step are not set yet
        bool stopping = false;
        bool ended = false;
        // A packed clip's voice plays from here: the block holding its position, then the frame
        // that follows the block's last in playing order (the next block's first; frame 0 at a
        // loop's end; silence at a one-shot's). (kBlockFrames + 1) × channels samples, or × 2
        // while the clip is pending.
        std::vector<int16_t> block;
        int heldBlock = -1;  // which block `block` holds; -1 none yet
        float volume = 1;
        float gain = 0;       // linear gain now
        float target = 0;     // linear gain the glide is heading for
        float rampStep = 0;   // gain change per output frame while gliding
        int rampLeft = 0;     // output frames left in the glide
    };

    static constexpr double kRampSeconds = 0.005;
    static constexpr double kLimiterReleaseSeconds = 0.1;
    static constexpr float kLimiterKnee = 0.8f;     // ≈ -1.9 dBFS; below it nothing changes
    static constexpr float kLimiterCeiling = 0.98f; // peaks above the knee approach this

    int outputRate_ = 48000;
    int rampFrames_ = 240;
    float releaseCoefficient_ = 0;  // per-frame decay of the limiter's envelope
    float envelope_ = 0;            // the limiter's peak follower, linear amplitude
    float masterDb_ = 0, bgmDb_ = 0, sfxDb_ = 0;
    float masterGain_ = 1, bgmGain_ = 1, sfxGain_ = 1;
    bool paused_ = false;
    float pauseGain_ = 1;           // the pause's fade: 1 playing, 0 held
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> history_;

    float TargetGain(const Voice&) const;
    // Frames and step from the clip, once it can be read.
    void Start(Voice&) const;
    const Voice* Find(VoiceId) const;
    Voice* Find(VoiceId);
    void BeginGlide(Voice&, float target) const;
    // Source: where the clip's frames are read from (its floats, pcm16, or packed through the
    // voice's block), see the .cpp.
    template <int Channels, class Source> static void Mix(Voice&, Source source, float* stereo, int frames);
    static void Skip(Voice&, int frames);  // advances a silent voice without mixing it
    void Limit(float* stereo, int frames);
    void FadeForPause(float* stereo, int frames);
};
