// Rendering music: a piece is planned (its tempo, loop, the tail that rings past the loop, its
// limits), its tracks and beds are rendered as parts that can run on different threads, and the
// mix joins them: panned, reverberated, folded onto the loop's start, wobbled, upsampled and
// levelled.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth_render.h"

namespace synth {

// Beats to seconds under a tempo that may change (bpm linear between points, per beat).
class TempoMap {
public:
    TempoMap(const std::vector<std::pair<double, double>>& points, double lastBeat) {
        const int steps = static_cast<int>(std::ceil(std::max(lastBeat, 1.0) * kPerBeat)) + 2;
        seconds_.resize(steps + 1);
        seconds_[0] = 0;
        for (int i = 0; i < steps; ++i) {
            const double mid = (i + 0.5) / kPerBeat;
            seconds_[i + 1] = seconds_[i] + 60.0 / Bpm(points, mid) / kPerBeat;
        }
        lastBpm_ = points.back().second;
    }
    double Seconds(double beat) const {
        const double x = beat * kPerBeat;
        const int i = static_cast<int>(std::floor(x));
        if (i < 0) return beat * 60 / lastBpm_;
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

MusicPlan::MusicPlan() = default;
MusicPlan::~MusicPlan() = default;

std::unique_ptr<MusicPlan> PlanMusic(Music music, int sr) {
    auto plan = std::make_unique<MusicPlan>();
    plan->music = std::move(music);
    plan->outputRate = sr;
    plan->sampleRate = plan->music.halfRate && sr % 2 == 0 ? sr / 2 : sr;
    sr = plan->sampleRate;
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
        for (const Layer& l : inst.layers)
            longest = std::max(longest,
                               l.start + (l.repeat.count - 1) * l.repeat.every + l.repeat.jitter +
                                   (l.length > 0 ? l.length : LayerRelease(l) + l.env.a + l.env.h + l.env.d) +
                                   RingSeconds(l));
        for (const NoteEvent& n : t.notes) {
            double end = tempo.Seconds(n.beat + n.beats * t.gate) + longest + t.humaniseTime;
            tailSeconds = std::max(tailSeconds, end - plan->loopSeconds);
        }
        if (t.fx.echo.Active()) tailSeconds += t.fx.echo.time * 8;
    }
    if (m.reverb.Active()) tailSeconds += m.reverb.decay + m.reverb.predelay;
    tailSeconds = std::clamp(tailSeconds, 0.0, kMaxMusicSeconds);
    plan->total = plan->loop + std::lround(tailSeconds * sr) + sr / 10;
    if (static_cast<double>(plan->total) * m.tracks.size() > kMaxTrackFrames)
        throw SynthError("tracks: too long or too many to render (" + std::to_string(m.tracks.size()) +
                         " tracks of " + FormatNumber(static_cast<double>(plan->total) / sr) + " s)");
    double work = 0;
    for (const Track& t : m.tracks) {
        const Instrument& inst = m.instruments[t.instrument];
        for (const NoteEvent& n : t.notes) {
            const double gate = tempo.Seconds(n.beat + n.beats * t.gate) - tempo.Seconds(n.beat);
            for (const Layer& l : inst.layers)
                work += std::max<size_t>(1, n.midi.size()) * l.repeat.count *
                        NoteLayerLength(l, gate, inst.oneShot);
        }
    }
    if (work > kMaxMusicWork)
        throw SynthError("tracks: too much to render (" + FormatNumber(work) +
                         " layer-seconds of notes, at most " + FormatNumber(kMaxMusicWork) + ")");
    plan->trackCount = m.tracks.size();
    plan->beds.resize(m.beds.size(), Buffer(1, 0));
    return plan;
}

namespace {

// Where the mix starts: an empty loop, and the reverb's feed when there is a reverb.
void StartMix(MusicPlan& plan) {
    if (plan.mix) return;
    plan.mix.emplace(plan.music.channels, plan.loop);
    plan.send.assign(plan.music.reverb.Active() ? plan.total : 0, 0.0f);
}

// One rendered track into the mix: panned, folded onto the loop's start where it rings past the
// loop, and into the reverb's feed.
void MixTrack(MusicPlan& plan, size_t ti, const std::vector<float>& track) {
    const Music& m = plan.music;
    const long total = plan.total, loop = plan.loop;
    StartMix(plan);
    Buffer& out = *plan.mix;
    const Track& t = m.tracks[ti];
    const float dry = m.reverb.Active() ? 1 - static_cast<float>(m.reverb.mix) : 1.0f;
    const double angle = (t.pan + 1) * kPi / 4;
    const float g = dry * static_cast<float>(t.gain);
    const float gl = out.channels == 1 ? g : g * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const float gr = g * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    for (long begin = 0; begin < total; begin += loop) {
        const long n = std::min(loop, total - begin);
        const float* from = track.data() + begin;
        if (out.channels == 1) AddScaled(out.samples.data(), from, gl, n);
        else AddPanned(out.samples.data(), from, gl, gr, n);
    }
    if (!plan.send.empty()) AddScaled(plan.send.data(), track.data(), static_cast<float>(t.gain * t.send), total);
}

}  // namespace

void RenderTrack(MusicPlan& plan, size_t ti) {
    if (ti != plan.tracksMixed) throw SynthError("tracks: rendered out of order");
    const Music& m = plan.music;
    const TempoMap& tempo = *plan.tempo;
    const int sr = plan.sampleRate;
    const Track& t = m.tracks[ti];
    const Instrument& inst = m.instruments[t.instrument];
    std::vector<float> track(plan.total, 0.0f);
    Scratch scratch;
    Rng human(Mix(m.seed, 500 + ti));
    for (size_t ni = 0; ni < t.notes.size(); ++ni) {
        const NoteEvent& n = t.notes[ni];
        const double start = tempo.Seconds(n.beat) + t.humaniseTime * (2 * human.Unit() - 1);
        const double gate = std::max(0.001, tempo.Seconds(n.beat + n.beats * t.gate) - tempo.Seconds(n.beat));
        const double detune = t.humaniseDetune * (2 * human.Unit() - 1) / 100;
        const double velocity = n.velocity * (1 - t.humaniseVelocity * human.Unit());
        long offset = std::lround(start * sr);
        if (offset < 0) offset += plan.loop;  // humanised ahead of the downbeat: it belongs at the end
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
                ctx.gateSeconds = inst.oneShot ? ctx.spanSeconds : gate;
                ctx.seed = Mix(Mix(m.seed, ti), (ni * 8 + pi) * 64 + li);
                AddLayer(l, ctx, static_cast<float>(velocity * inst.gain), offset, track.data(), plan.total,
                         scratch);
            }
        }
    }
    ApplyEffects(t.fx, track.data(), plan.total, sr, static_cast<double>(plan.total) / sr);
    MixTrack(plan, ti, track);
    ++plan.tracksMixed;
}

// A bed is rendered for one period (a whole number of periods fill the loop) plus a little more,
// and that overhang is cross-faded (equal power) onto its start, so it repeats without a seam.
void RenderBed(MusicPlan& plan, size_t bi) {
    const Bed& bed = plan.music.beds[bi];
    const long loop = plan.loop;
    const long periods = bed.period > 0 ? std::max(1L, std::lround(plan.loopSeconds / bed.period)) : 1;
    const long period = loop / periods;  // the last period takes the remainder frames
    const long fade = std::min(period / 4, static_cast<long>(3 * plan.sampleRate));
    Buffer raw = RenderSoundRaw(bed.sound, period + fade, plan.sampleRate);
    Buffer looped(raw.channels, period);
    for (long i = 0; i < period; ++i) {
        float now = 1, over = 0;
        if (i < fade) {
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

namespace {

// Doubles the rate of a loop with a windowed-sinc half-band filter: the even output frames are the
// input frames, the odd ones are interpolated from 16 on each side. Indices wrap, as for a loop,
// so the result joins its own start as smoothly as the input did. Each output sample goes to
// put(index, value), index counting interleaved samples of the doubled loop, channel by channel.
template <class Put> void UpsampleTwice(const Buffer& in, Put&& put) {
    constexpr int kTaps = 16;
    static const std::array<float, kTaps> taps = [] {
        std::array<double, kTaps> h{};
        double sum = 0;
        for (int k = 0; k < kTaps; ++k) {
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
    if (n <= 2 * kTaps) {  // too short to filter: repeat each frame
        for (long i = 0; i < 2 * n; ++i)
            for (int c = 0; c < ch; ++c) put(size_t(i * ch + c), in.samples[(i / 2) * ch + c]);
        return;
    }
    // One channel with kTaps frames of wrap before and after it, and room to finish a whole block.
    const long blocks = (n + kBlock - 1) / kBlock;
    std::vector<float> x(blocks * kBlock + 2 * kTaps + 1, 0.0f);
    for (int c = 0; c < ch; ++c) {
        for (long i = 0; i < n; ++i) x[kTaps + i] = in.samples[i * ch + c];
        for (int k = 0; k < kTaps; ++k) {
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
            const long count = std::min<long>(kBlock, n - b * kBlock);
            for (long j = 0; j < count; ++j) {
                const long i = b * kBlock + j;
                put(size_t((2 * i) * ch + c), at[j]);
                put(size_t((2 * i + 1) * ch + c), odd[j]);
            }
        }
    }
}

// Everything up to the level: the parts mixed, reverberated, with the beds and the wobble, at the
// rate the parts were rendered at.
Buffer MixLoop(MusicPlan& plan) {
    const Music& m = plan.music;
    const int sr = plan.sampleRate;
    const long total = plan.total, loop = plan.loop;
    if (plan.tracksMixed != plan.trackCount) throw SynthError("tracks: not all rendered");
    StartMix(plan);
    Buffer out = std::move(*plan.mix);
    plan.mix.reset();
    if (!plan.send.empty())
        AddReverbFolded(m.reverb, plan.send.data(), total, out, static_cast<float>(m.reverb.mix), sr);
    std::vector<float>().swap(plan.send);

    // Beds, repeated period after period. When the loop is a few frames longer than its whole
    // periods, the last period replays its final frames to fill them.
    for (size_t bi = 0; bi < m.beds.size(); ++bi) {
        const Buffer& b = plan.beds[bi];
        const float g = static_cast<float>(m.beds[bi].gain);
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
        const double cycles = std::max(1.0, std::round(m.wowRate * plan.loopSeconds));
        const double depth = m.wowDepth * sr, step = cycles / loop;
        const float* table = SineTable().data();
        const int ch = m.channels;
        // In place: a ring keeps the last `keep` original frames, which the delayed reads need once
        // they have been overwritten; reads before the start wrap to the (not yet touched) end.
        long keep = 4;
        while (keep < static_cast<long>(2 * depth) + 3) keep *= 2;
        if (loop > 2 * keep) {
            const long mask = keep - 1;
            std::vector<float> ring(static_cast<size_t>(keep) * ch);
            double phase = 0;
            for (long i = 0; i < loop; ++i, phase += step) {
                if (phase >= 1) phase -= 1;
                float* now = &out.samples[i * ch];
                std::copy(now, now + ch, &ring[(i & mask) * ch]);
                const double pos = i - depth * (1 + SinPhase(table, static_cast<uint32_t>(phase * kCycle)));
                const long p0 = static_cast<long>(std::floor(pos));
                const float f = static_cast<float>(pos - p0);
                const float* a = p0 < 0 ? &out.samples[(p0 + loop) * ch] : &ring[(p0 & mask) * ch];
                const float* b =
                    p0 + 1 < 0 ? &out.samples[(p0 + 1 + loop) * ch] : &ring[((p0 + 1) & mask) * ch];
                for (int c = 0; c < ch; ++c) now[c] = a[c] + f * (b[c] - a[c]);
            }
        }
    }
    BlockDc(out, sr, true);
    return out;
}

}  // namespace

Buffer MixMusic(MusicPlan& plan) {
    Buffer out = MixLoop(plan);
    if (plan.outputRate == 2 * plan.sampleRate) {
        Buffer twice(out.channels, 2 * out.frames);
        UpsampleTwice(out, [&twice](size_t i, float v) { twice.samples[i] = v; });
        out = std::move(twice);
    }
    Normalise(out, plan.music.peakDb);
    return out;
}

std::vector<int16_t> MixMusic16(MusicPlan& plan) {
    Buffer out = MixLoop(plan);
    if (plan.outputRate != 2 * plan.sampleRate) {
        Normalise(out, plan.music.peakDb);
        std::vector<int16_t> pcm(out.samples.size());
        std::transform(out.samples.begin(), out.samples.end(), pcm.begin(), &AudioClip::To16Bit);
        return pcm;
    }
    // The doubled loop is never held as floats: a pass finds its peak, a second one makes it
    // again, levels it as Normalise does and rounds it.
    float peak = 0;
    UpsampleTwice(out, [&peak](size_t, float v) { peak = std::max(peak, std::abs(v)); });
    std::vector<int16_t> pcm(out.samples.size() * 2);
    if (peak < 1e-9f) {
        UpsampleTwice(out, [&pcm](size_t i, float v) { pcm[i] = AudioClip::To16Bit(v); });
    } else {
        const float g = static_cast<float>(std::pow(10.0, plan.music.peakDb / 20) / peak);
        UpsampleTwice(out, [&pcm, g](size_t i, float v) { pcm[i] = AudioClip::To16Bit(v * g); });
    }
    return pcm;
}

}  // namespace synth
