#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

int16_t AudioClip::To16Bit(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

void AudioClip::StoreAs16Bit() {
    pcm16.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm16[i] = To16Bit(samples[i]);
    // Swapped out rather than assigned {}: that would only clear it and keep the floats' memory,
    // twice what the 16-bit copy takes.
    std::vector<float>().swap(samples);
}

void AudioClip::Pack() {
    if (channels != 1 && channels != 2) return;
    const size_t ch = static_cast<size_t>(channels);
    // A stray sample past the last whole frame never plays, but Pcm16 would lose it.
    if (pcm16.size() % ch != 0) return;
    const size_t frames = pcm16.size() / ch;
    if (frames < PackedPcm::kBlockFrames || frames > size_t(std::numeric_limits<int>::max())) return;
    PackedPcm made = PackedPcm::Pack(pcm16.data(), static_cast<int>(frames), channels);
    if (made.Bytes() >= pcm16.capacity() * sizeof(int16_t)) return;
    packed = std::move(made);
    std::vector<int16_t>().swap(pcm16);  // = {} would keep the memory
}

int AudioClip::Frames() const {
    Await();
    if (channels != 1 && channels != 2) return 0;
    if (packed.Frames() > 0) return packed.Frames();
    size_t count = pcm16.empty() ? samples.size() : pcm16.size();
    return static_cast<int>(count / static_cast<size_t>(channels));
}

double AudioClip::Length() const {
    return sampleRate > 0 ? Frames() / static_cast<double>(sampleRate) : 0.0;
}

std::vector<int16_t> AudioClip::Pcm16() const {
    Await();
    if (packed.Frames() > 0) return packed.DecodeAll();
    if (!pcm16.empty()) return pcm16;
    std::vector<int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), &AudioClip::To16Bit);
    return out;
}

size_t AudioClip::Bytes() const {
    Await();
    return samples.capacity() * sizeof(float) + pcm16.capacity() * sizeof(int16_t) + packed.Bytes();
}

namespace {

constexpr float kSilenceDecibels = -80;
constexpr int kFractionBits = 32;
constexpr uint64_t kOneFrame = uint64_t{1} << kFractionBits;
constexpr uint64_t kFractionMask = kOneFrame - 1;

float DecibelsToGain(float decibels) {
    if (decibels <= kSilenceDecibels) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

bool CanSound(const AudioClip& clip) { return clip.sampleRate > 0 && clip.Frames() > 0; }

// A NaN would poison every voice and the limiter's envelope for good; +infinity likewise.
bool IsUsableDecibels(float decibels) { return !std::isnan(decibels) && decibels != INFINITY; }

// Mix reads a clip through windows of consecutive frames in memory: frame i, for i in
// [first, last + 1], is at data + channels · (i − first), so for every i in [first, last] the
// frame that plays after it is right behind it.
template <class S>
struct Window {
    const S* data;
    int first, last;
};

// A clip kept whole, as floats or pcm16: one window, every frame but the last, whose successor
// is frame 0 for a loop and silence (null) for a one-shot.
template <class S>
struct WholeClip {
    using Sample = S;
    const S* data;
    int frames;

    Window<S> Hold(int) const { return {data, 0, frames - 2}; }
    const S* AfterLast(bool loop) const { return loop ? data : nullptr; }
};

// A packed clip, through its voice's buffer: the block holding the frame asked for, decoded
// when it is not the one held, and behind it the frame that plays after the block's last.
struct PackedClip {
    using Sample = int16_t;
    const PackedPcm* pcm;
    int16_t* buffer;
    int* held;
    bool loop;

    Window<int16_t> Hold(int frame) {
        const int b = frame / PackedPcm::kBlockFrames;
        const int first = b * PackedPcm::kBlockFrames, count = pcm->BlockFrames(b);
        if (b != *held) {
            pcm->DecodeBlock(b, buffer);
            const int channels = pcm->Channels();
            const int16_t* next = b + 1 < pcm->Blocks() ? pcm->FirstFrame(b + 1)
                                  : loop                 ? pcm->FirstFrame(0)
                                                         : nullptr;
            for (int c = 0; c < channels; ++c) buffer[channels * count + c] = next ? next[c] : 0;
            *held = b;
        }
        return {buffer, first, first + count - 1};
    }
    const int16_t* AfterLast(bool) const { return nullptr; }  // never asked: see Window
};

}  // namespace

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate) {
    assert(outputRate > 0 && "AudioMixer needs a positive output rate in frames per second");
    rampFrames_ = std::max(1, static_cast<int>(std::lround(kRampSeconds * outputRate_)));
    releaseCoefficient_ =
        static_cast<float>(std::exp(-1.0 / (kLimiterReleaseSeconds * outputRate_)));
    // Enough that a burst of effects over the music never grows the vector mid-game.
    voices_.reserve(64);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto set = [decibels](float& db, float& gain) {
        if (!IsUsableDecibels(decibels)) return false;
        db = decibels;
        gain = DecibelsToGain(decibels);
        return true;
    };
    if (parameter == "MasterVolume") return set(masterDb_, masterGain_);
    if (parameter == "BGMVolume") return set(bgmDb_, bgmGain_);
    if (parameter == "SFXVolume") return set(sfxDb_, sfxGain_);
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    if (parameter == "MasterVolume") decibels = masterDb_;
    else if (parameter == "BGMVolume") decibels = bgmDb_;
    else if (parameter == "SFXVolume") decibels = sfxDb_;
    else return false;
    return true;
}

VoiceId AudioMixer::Play(ClipPtr clip, MixerGroup group, bool loop, float volume, double now) {
    if (!clip) return 0;
    history_.push_back({clip->name, group, loop, volume, now});
    // A clip still being made is not waited for (the game's frame would stall on it); its voice
    // starts once it is done.
    const bool pending = clip->Pending();
    if (!pending && !CanSound(*clip)) return 0;

    Voice v;
    v.id = nextId_++;
    v.pending = pending;
    // Here rather than in Render, which allocates nothing; a clip being made may turn out packed.
    if (pending || clip->packed.Frames() > 0)
        v.block.resize(size_t(PackedPcm::kBlockFrames + 1) * size_t(pending ? 2 : clip->packed.Channels()));
    v.clip = std::move(clip);
    if (!pending) Start(v);
    v.group = group;
    v.loop = loop;
    v.volume = volume;
    v.gain = v.target = TargetGain(v);  // no fade-in: the attack belongs to the sound
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Start(Voice& v) const {
    v.frames = v.clip->Frames();
    v.heldBlock = -1;
    v.step = ((static_cast<uint64_t>(v.clip->sampleRate) << kFractionBits) + outputRate_ / 2) /
             static_cast<uint64_t>(outputRate_);
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = volume;
}

void AudioMixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) v->stopping = true;
}

void AudioMixer::StopGroup(MixerGroup group) {
    for (Voice& v : voices_)
        if (v.group == group) v.stopping = true;
}

void AudioMixer::StopAll() {
    for (Voice& v : voices_) v.stopping = true;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->stopping && !v->ended;
}

double AudioMixer::PlaybackTime(VoiceId id) const {
    if (!IsPlaying(id)) return 0;
    const Voice& v = *Find(id);
    if (v.pending) return 0;
    return static_cast<double>(v.position) / static_cast<double>(kOneFrame) / v.clip->sampleRate;
}

int AudioMixer::VoiceCount() const { return static_cast<int>(voices_.size()); }

void AudioMixer::Render(float* stereoOut, int frames) {
    if (!stereoOut || frames <= 0) return;
    std::fill(stereoOut, stereoOut + 2 * static_cast<size_t>(frames), 0.0f);
    if (paused_ && pauseGain_ == 0) return;  // held: nothing advances

    for (Voice& v : voices_) {
        if (v.pending) {
            if (v.stopping) {
                v.ended = true;  // stopped before a sample of it sounded
                continue;
            }
            if (v.clip->Pending()) continue;
            v.pending = false;
            if (!CanSound(*v.clip)) {
                v.ended = true;
                continue;
            }
            Start(v);
            v.gain = v.target = TargetGain(v);  // as Play would have started it
            v.rampLeft = 0;
        }
        // Parameter, volume and stop changes since the last block all land here, as glides.
        if (const float target = TargetGain(v); target != v.target) BeginGlide(v, target);
        if (v.stopping && v.rampLeft == 0) v.ended = true;  // already silent
        else if (v.gain == 0 && v.rampLeft == 0) Skip(v, frames);
        else if (const PackedPcm& packed = v.clip->packed; packed.Frames() > 0) {
            const int channels = packed.Channels();
            // Play sized the buffer; a clip packed after that would overrun it, so it ends instead.
            if (v.block.size() < size_t(PackedPcm::kBlockFrames + 1) * size_t(channels)) {
                v.ended = true;
                continue;
            }
            const PackedClip source{&packed, v.block.data(), &v.heldBlock, v.loop};
            if (channels == 1) Mix<1>(v, source, stereoOut, frames);
            else Mix<2>(v, source, stereoOut, frames);
        } else if (!v.clip->pcm16.empty()) {
            const WholeClip<int16_t> source{v.clip->pcm16.data(), v.frames};
            if (v.clip->channels == 1) Mix<1>(v, source, stereoOut, frames);
            else Mix<2>(v, source, stereoOut, frames);
        } else {
            const WholeClip<float> source{v.clip->samples.data(), v.frames};
            if (v.clip->channels == 1) Mix<1>(v, source, stereoOut, frames);
            else Mix<2>(v, source, stereoOut, frames);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });

    if (paused_ || pauseGain_ != 1) FadeForPause(stereoOut, frames);
    Limit(stereoOut, frames);
}

void AudioMixer::FadeForPause(float* stereo, int frames) {
    const float target = paused_ ? 0.0f : 1.0f;
    const float step = static_cast<float>(1.0 / (kPauseFadeSeconds * outputRate_));
    for (int f = 0; f < frames; ++f) {
        pauseGain_ = target > pauseGain_ ? std::min(target, pauseGain_ + step) : std::max(target, pauseGain_ - step);
        stereo[2 * f] *= pauseGain_;
        stereo[2 * f + 1] *= pauseGain_;
    }
}

float AudioMixer::TargetGain(const Voice& v) const {
    if (v.stopping) return 0;
    return masterGain_ * (v.group == MixerGroup::BGM ? bgmGain_ : sfxGain_) * v.volume;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    if (id == 0) return nullptr;
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

void AudioMixer::BeginGlide(Voice& v, float target) const {
    v.target = target;
    v.rampStep = (target - v.gain) / static_cast<float>(rampFrames_);
    v.rampLeft = rampFrames_;
}

// Reads the clip with linear interpolation at a fractional position; at the same rate the
// fraction is exactly 0 and the samples come through unchanged. Past the last frame a loop
// reads its first frame (so the wrap is seamless) and a one-shot reads silence.
//
// Most frames are far from the edges of the window they are read through and from any glide;
// those run in tight loops that skip the edge checks and give the same values the frame-by-frame
// path would, so where a window ends (a packed block's) changes no output.
template <int Channels, class Source>
void AudioMixer::Mix(Voice& v, Source source, float* stereo, int frames) {
    using Sample = typename Source::Sample;
    // 16-bit clips read as the floats they were made from, to within half a step.
    auto value = [](Sample x) {
        if constexpr (std::is_same_v<Sample, float>) return x;
        else return static_cast<float>(x) * (1.0f / 32767.0f);
    };
    const int n = v.frames;
    const uint64_t end = static_cast<uint64_t>(n) << kFractionBits;
    const uint64_t step = v.step;
    uint64_t pos = v.position;
    float gain = v.gain;

    auto add = [stereo, &gain](int f, float left, float right) {
        stereo[2 * f] += left * gain;
        stereo[2 * f + 1] += right * gain;
    };
    // Frame a and the one after it, b (null: silence), weighted by the fraction of `at`.
    auto interpolate = [value](uint64_t at, const Sample* a, const Sample* b, float& left, float& right) {
        const float t = static_cast<float>(at & kFractionMask) * 0x1p-32f;
        if constexpr (Channels == 1) {
            const float x = value(a[0]);
            const float y = b ? value(b[0]) : 0.0f;
            left = right = x + (y - x) * t;
        } else {
            const float xL = value(a[0]), xR = value(a[1]);
            const float yL = b ? value(b[0]) : 0.0f, yR = b ? value(b[1]) : 0.0f;
            left = xL + (yL - xL) * t;
            right = xR + (yR - xR) * t;
        }
    };

    for (int f = 0; f < frames;) {
        const int i = static_cast<int>(pos >> kFractionBits);
        const Window<Sample> w = source.Hold(i);
        auto at = [&w](int frame) { return w.data + Channels * (frame - w.first); };
        // Positions before this have their frame and its successor side by side in the window.
        const uint64_t edge = static_cast<uint64_t>(w.last + 1) << kFractionBits;
        // With the gain holding still, those need no edge checks.
        int clear = 0;
        if (v.rampLeft == 0 && pos < edge)
            clear = static_cast<int>(std::min<uint64_t>((edge - pos - 1) / step + 1, uint64_t(frames - f)));
        if (clear > 0 && step == kOneFrame && (pos & kFractionMask) == 0) {
            const Sample* src = at(i);
            for (int k = 0; k < clear; ++k) {
                const float left = value(src[Channels * k]);
                add(f + k, left, Channels == 2 ? value(src[Channels * k + 1]) : left);
            }
        } else {
            for (int k = 0; k < clear; ++k) {
                const uint64_t p = pos + static_cast<uint64_t>(k) * step;
                const Sample* a = at(static_cast<int>(p >> kFractionBits));
                float left, right;
                interpolate(p, a, a + Channels, left, right);
                add(f + k, left, right);
            }
        }
        if (clear > 0) {
            pos += static_cast<uint64_t>(clear) * step;
            f += clear;
        } else {
            // One frame with its edges: a glide step, the loop's seam or the clip's end.
            if (v.rampLeft > 0) {
                gain += v.rampStep;
                if (--v.rampLeft == 0) {
                    gain = v.target;
                    if (v.stopping) {
                        v.ended = true;
                        break;
                    }
                }
            }
            const Sample* a = at(i);
            float left, right;
            interpolate(pos, a, i <= w.last ? a + Channels : source.AfterLast(v.loop), left, right);
            add(f, left, right);
            ++f;
            pos += step;
        }
        // A step of more than one clip frame can carry even a clear run past the end.
        if (pos >= end) {
            if (!v.loop) {
                v.ended = true;
                break;
            }
            pos %= end;
        }
    }
    v.position = pos;
    v.gain = gain;
}

// One frame at a time: the positions a sounding voice would reach, and no product to overflow.
void AudioMixer::Skip(Voice& v, int frames) {
    const uint64_t end = static_cast<uint64_t>(v.frames) << kFractionBits;
    for (int f = 0; f < frames; ++f) {
        v.position += v.step;
        if (v.position >= end) {
            if (!v.loop) {
                v.ended = true;
                return;
            }
            v.position %= end;
        }
    }
}

// A peak limiter without look-ahead: the envelope jumps to any new peak at once and decays
// with a 100 ms time constant. While it is above the knee, both channels take the gain that
// maps the envelope onto a tanh curve, which leaves the knee with slope 1 and approaches the
// ceiling. Because |sample| <= envelope, no output exceeds the ceiling; because the gain
// moves slowly after the attack, loud material keeps its wave shape instead of squaring off.
void AudioMixer::Limit(float* stereo, int frames) {
    constexpr float range = kLimiterCeiling - kLimiterKnee;
    float env = envelope_;
    for (int f = 0; f < frames; ++f) {
        float& left = stereo[2 * f];
        float& right = stereo[2 * f + 1];
        env = std::max(std::max(std::fabs(left), std::fabs(right)), env * releaseCoefficient_);
        if (env > kLimiterKnee) {
            const float bent = kLimiterKnee + range * std::tanh((env - kLimiterKnee) / range);
            const float g = bent / env;
            left *= g;
            right *= g;
        }
    }
    envelope_ = env < 1e-9f ? 0.0f : env;  // keep long silences out of denormal range
}
