// Rendering one layer of a sound or a note: its envelope, its oscillator (with unison voices,
// partials, FM or a plucked string), its tremolo, filters, formants and drive, then its repeats
// added into the sound's or track's buffer; and how long a layer sounds, which decides how much
// of it is rendered at all.
//
// Sections, each starting with "// [SECTION] " and its name:
//   Envelopes                 FillEnvelope, in doubles so long envelopes do not drift
//   Oscillators               the renderer: a block at a time, the oscillator, then the layer's
//                             tremolo, filters, formants and drive
//   How long a layer sounds   release, filter ring, natural end, a note's span and length
//   Repeats                   AddLayer: the layer again at intervals, each time freshly seeded
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/synth_render.h"

namespace synth {

// [SECTION] Envelopes

// Fills `out` with the envelope; all arithmetic in doubles so long envelopes do not drift.
void FillEnvelope(const Envelope& e, int frames, int sampleRate, double gateSeconds, float* out) {
    if (!e.points.empty()) {
        // Segment by segment: frame i of a segment from (ta, va) to (tb, vb) is the straight line
        // between them at i / sampleRate.
        auto frameAt = [&](double t) {
            return std::clamp(static_cast<long>(std::ceil(t * sampleRate)), 0L, static_cast<long>(frames));
        };
        long i = frameAt(e.points.front().first);
        std::fill(out, out + i, static_cast<float>(e.points.front().second));
        for (size_t k = 1; k < e.points.size(); ++k) {
            const auto& a = e.points[k - 1];
            const auto& b = e.points[k];
            const long end = frameAt(b.first);
            if (end <= i) continue;
            const double slope = (b.second - a.second) / ((b.first - a.first) * sampleRate);
            const double v0 = a.second + slope * (i - a.first * sampleRate);
            for (long j = 0; i < end; ++i, ++j) out[i] = static_cast<float>(v0 + slope * j);
        }
        std::fill(out + i, out + frames, static_cast<float>(e.points.back().second));
        return;
    }
    const int attack = static_cast<int>(std::lround(e.a * sampleRate));
    const int hold = static_cast<int>(std::lround(e.h * sampleRate));
    const int decay = static_cast<int>(std::lround(e.d * sampleRate));
    const int release = std::max(1, static_cast<int>(std::lround(e.r * sampleRate)));
    const int gate = std::clamp(static_cast<int>(std::lround(gateSeconds * sampleRate)), 0, frames);
    int i = 0;
    for (; i < std::min(attack, gate); ++i) out[i] = static_cast<float>(i) / attack;
    if (i < std::min(attack + hold, gate)) {
        std::fill(out + i, out + std::min(attack + hold, gate), 1.0f);
        i = std::min(attack + hold, gate);
    }
    if (decay > 0) {
        // Exponential to −60 dB at `decay` frames, with a straight correction that lands exactly on s.
        const double k = std::pow(0.001, 1.0 / decay), span = 1 - e.s;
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
    double level = i > 0 ? out[i - 1] : 0.0;
    double k = std::pow(0.001, 1.0 / release), p = 1;
    for (int j = 0; i < frames && j < release; ++i, ++j, p *= k) {
        double shape = e.linear ? 1 - static_cast<double>(j) / release : p - 0.001 * j / release;
        out[i] = static_cast<float>(level * shape);
    }
    if (i < frames) std::fill(out + i, out + frames, 0.0f);
}

// [SECTION] Oscillators

namespace {

inline float PhaseFraction(uint32_t phase) { return static_cast<float>(phase) * (1.0f / 4294967296.0f); }

// PolyBLEP residual for a step at phase 0 of an oscillator advancing dt cycles per sample.
inline float Blep(float t, float dt) {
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

class LayerRenderer {
public:
    // `envelope` is scratch space, kept by the caller so notes do not each allocate their own.
    LayerRenderer(const Layer& layer, const LayerContext& ctx, std::vector<float>& envelope)
        : layer_(layer), ctx_(ctx), rng_(ctx.seed), table_(SineTable().data()), env_(envelope) {}

    // Renders the layer (without its repeats) into out[0, frames).
    void Render(float* out, int frames) {
        const int sr = ctx_.sampleRate;
        // Whole blocks throughout (see AddScaled); the envelope's padding is silence.
        const size_t padded = (static_cast<size_t>(frames) + kBlock - 1) / kBlock * kBlock;
        if (env_.size() < padded) env_.resize(padded);
        FillEnvelope(layer_.env, frames, sr, ctx_.gateSeconds, env_.data());
        std::fill(env_.begin() + frames, env_.begin() + padded, 0.0f);
        Prepare();
        filters_.assign(layer_.filters.size(), Svf{});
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
            const double inc0 = hz0 / sr * kCycle;
            const double step = (hz1 - hz0) / sr * kCycle / kBlock;
            hz0 = hz1;
            Oscillate(block, inc0, step, t0, t1);
            MultiplyBlock(block, env_.data() + start);
            if (layer_.tremolo.Active()) {
                const float d = static_cast<float>(layer_.tremolo.depth) * 0.5f;
                for (int i = 0; i < kBlock; ++i, tremoloPhase += tremoloStep)
                    block[i] *= 1 - d * (1 - SinPhase(table, tremoloPhase));
            }
            const double tm = (t0 + t1) / 2;
            for (size_t f = 0; f < layer_.filters.size(); ++f) {
                const Filter& fs = layer_.filters[f];
                filters_[f].Set(Cutoff(fs, tm), fs.q, sr);
                filters_[f].Run(fs.type, block, block, kBlock);
            }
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
        for (int i = 0; i < tail; ++i) out[frames - 1 - i] *= static_cast<float>(i) / tail;
        if (layer_.reverse) std::reverse(out, out + frames);
    }

private:
    static void MultiplyBlock(float* __restrict x, const float* __restrict by) {
        for (int i = 0; i < kBlock; ++i) x[i] *= by[i];
    }
    static void ScaleBlock(float* __restrict out, const float* __restrict in, float g) {
        for (int i = 0; i < kBlock; ++i) out[i] = g * in[i];
    }

    double Hz(double t) const {
        double base = layer_.hasFreq ? layer_.freq.At(t, ctx_.spanSeconds) : ctx_.baseHz;
        double semis =
            ctx_.semitones + layer_.detune / 100 + layer_.bend.At(t, ctx_.spanSeconds) + layer_.vibrato.At(t);
        if (ctx_.soundBend) semis += ctx_.soundBend->At(ctx_.soundTime + t, ctx_.soundSpan);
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
        for (int v = 0; v < voices && voices > 1; ++v) {
            double cents = layer_.unisonDetune * (static_cast<double>(v) / (voices - 1) - 0.5);
            voiceRatio_[v] = std::pow(2.0, cents / 1200);
            phases_[v] = start + rng_.Next();  // voices that start together would comb
        }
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
                partialK_.push_back(part.decay > 0 ? std::pow(0.001, 1.0 / (part.decay * ctx_.sampleRate))
                                                   : 1.0);
                Rotors& rt = rotors_[p / 4];
                rt.x[p % 4] = static_cast<float>(part.gain * std::cos(angle));
                rt.y[p % 4] = static_cast<float>(part.gain * std::sin(angle));
                rt.live[p % 4] = true;
                loudest = std::max(loudest, static_cast<float>(std::abs(part.gain)));
            }
            partialFloor_ = 1e-4f * loudest;  // −80 dB under the loudest partial: no longer heard
        }
        if (layer_.osc == Osc::Pluck) PreparePluck();
    }

    void PreparePluck() {
        const double hz = std::max(20.0, Hz(0));
        loopBlend_ = 0.5 - 0.45 * layer_.brightness;
        const double period =
            ctx_.sampleRate / hz - loopBlend_;  // the loop's two-tap average delays by its blend
        delayInt_ = std::max(2, static_cast<int>(period));
        delayFrac_ = period - delayInt_;
        line_.assign(delayInt_ + 2, 0.0f);
        // Excitation: one period of noise, darkened by brightness.
        float lp = 0;
        const float a = static_cast<float>(0.15 + 0.85 * layer_.brightness);
        for (auto& s : line_) {
            lp += a * (rng_.Bipolar() - lp);
            s = lp;
        }
        lineIndex_ = 0;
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
                    int64_t inc = static_cast<int64_t>(inc0 * r), dInc = static_cast<int64_t>(step * r);
                    uint32_t ph = phases_[v];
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
                                s += 0.5f * (Blep(t, dt) -
                                             Blep(PhaseFraction(ph - static_cast<uint32_t>(w * kCycle)), dt));
                                out[i] += 2 * s;
                            }
                            break;
                    }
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
                            b = (b + 0.02f * rng_.Bipolar()) * (1 / 1.02f);
                            out[i] = b * 3.5f;
                        }
                        brown_ = b;
                        break;
                    }
                }
                break;
            case Osc::Dust: {
                const double d0 = layer_.density.At(t0, ctx_.spanSeconds) / ctx_.sampleRate;
                const double d1 = layer_.density.At(t1, ctx_.spanSeconds) / ctx_.sampleRate;
                const double dStep = (d1 - d0) / n;
                for (int i = 0; i < n; ++i) {
                    const double p = d0 + dStep * i;
                    if (rng_.Unit() < p) {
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
                const double cycles = (inc0 + step * n / 2) / kCycle;  // per frame, mid-block
                for (size_t g = 0; g < rotors_.size(); ++g) {
                    Rotors& rt = rotors_[g];
                    bool any = false;
                    for (int l = 0; l < 4; ++l) {
                        const size_t p = g * 4 + l;
                        if (p >= layer_.partials.size() || !rt.live[l]) continue;
                        const double turn = cycles * layer_.partials[p].ratio;
                        // Past 0.45 of the sample rate a partial would fold back as a wrong note.
                        if (turn >= 0.45 ||
                            rt.x[l] * rt.x[l] + rt.y[l] * rt.y[l] < partialFloor_ * partialFloor_) {
                            rt.live[l] = false;
                            rt.x[l] = rt.y[l] = rt.c[l] = rt.s[l] = 0;
                            continue;
                        }
                        const uint32_t ph = static_cast<uint32_t>(turn * kCycle);
                        double c = SinPhase(table_, ph + (1u << 30)), s = SinPhase(table_, ph);
                        const double norm = partialK_[p] / std::sqrt(c * c + s * s);
                        rt.c[l] = static_cast<float>(c * norm);
                        rt.s[l] = static_cast<float>(s * norm);
                        any = true;
                    }
                    if (any) rt.Run(out);
                }
                break;
            }
            case Osc::Fm: {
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
                    const float y = g * ((1 - b) * delayed + b * last);
                    last = delayed;
                    out[i] = delayed;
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
        std::array<float, 4> x{}, y{}, c{}, s{};
        std::array<bool, 4> live{};
        void Run(float* __restrict out) {
            float px[4], py[4], pc[4], ps[4];  // locals, as in Svf::Process
            for (int l = 0; l < 4; ++l) px[l] = x[l], py[l] = y[l], pc[l] = c[l], ps[l] = s[l];
            for (int i = 0; i < kBlock; ++i) {
                float acc = 0;
                for (int l = 0; l < 4; ++l) {
                    acc += py[l];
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

}  // namespace

// [SECTION] How long a layer sounds

// Seconds after note-off (or the natural end) that a layer still sounds.
double LayerRelease(const Layer& l) { return l.env.points.empty() ? l.env.r : 0.0; }

namespace {

double LowestValue(const Curve& c) {
    switch (c.kind) {
        case Curve::Kind::Constant: return c.from;
        case Curve::Kind::Ramp: return std::min(c.from, c.to);
        case Curve::Kind::Points: {
            double lo = c.points.front().second;
            for (const auto& p : c.points) lo = std::min(lo, p.second);
            return lo;
        }
    }
    return c.from;
}

}  // namespace

// How long the layer's filters keep ringing after their input stops: a resonance at f with
// quality q falls 60 dB in about 2.2·q/f seconds (taken at the lowest cutoff it reaches).
double RingSeconds(const Layer& l) {
    double ring = 0;
    auto consider = [&](const Filter& f) {
        double hz = std::max(
            10.0, LowestValue(f.cutoff) * (f.lfo.Active() ? std::pow(2.0, -std::abs(f.lfo.depth)) : 1.0));
        ring = std::max(ring, 2.2 * std::max(f.q, 0.707) / hz);
    };
    for (const Filter& f : l.filters) consider(f);
    for (const Filter& f : l.formants) consider(f);
    return ring + 0.002;
}

// When a layer that is not held falls silent on its own (a percussive envelope, or points that end
// at zero), counted from its start; a negative value means it sounds to the end of its span.
double NaturalEnd(const Layer& l) {
    if (l.reverse) return -1;  // reversed, its silent part comes first
    double end = -1;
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
            if (p.decay <= 0) {
                last = -1;
                break;
            }
            const double db = 20 * std::log10(std::max(std::abs(p.gain), 1e-12) / (1e-4 * loudest));
            last = std::max(last, p.decay * db / 60);
        }
        if (last >= 0) end = end < 0 ? last + l.env.a : std::min(end, last + l.env.a);
    }
    return end < 0 ? -1 : end + RingSeconds(l);
}

// The span of one layer inside a note held for `gate` seconds: its explicit length, the end of its
// points, its whole envelope (one-shot), or the gate plus its release.
double NoteLayerSpan(const Layer& l, double gate, bool oneShot) {
    if (l.length > 0) return l.length;
    if (!l.env.points.empty()) return l.env.points.back().first + RingSeconds(l);
    if (oneShot) return l.env.a + l.env.h + l.env.d + RingSeconds(l);
    return gate + LayerRelease(l) + RingSeconds(l);
}

// What of that span is rendered: it stops early where the layer falls silent by itself.
double NoteLayerLength(const Layer& l, double gate, bool oneShot) {
    const double span = NoteLayerSpan(l, gate, oneShot), natural = l.length > 0 ? -1 : NaturalEnd(l);
    return natural > 0 ? std::min(span, natural) : span;
}

// [SECTION] Repeats

// Adds the layer and its repeats into dest (mono, destFrames long) starting at `offsetFrames`.
void AddLayer(const Layer& layer, LayerContext ctx, float gain, long offsetFrames, float* dest,
              long destFrames, Scratch& scratch) {
    const int sr = ctx.sampleRate;
    Rng jitter(Mix(ctx.seed, 77));
    const uint64_t baseSeed = ctx.seed;
    const double baseSemis = ctx.semitones;
    double repeatGain = 1, position = layer.start, interval = layer.repeat.every;
    const double soundTime = ctx.soundTime;
    for (int k = 0; k < layer.repeat.count;
         ++k, repeatGain *= layer.repeat.gain, position += interval, interval *= layer.repeat.accel) {
        double at = position + layer.repeat.jitter * jitter.Unit();
        ctx.soundTime = soundTime + at;
        double g = repeatGain * (1 - layer.repeat.gainJitter * jitter.Unit());
        ctx.semitones = baseSemis + layer.repeat.pitchJitter * (2 * jitter.Unit() - 1);
        ctx.seed = k == 0 ? baseSeed : Mix(baseSeed, k);
        long begin = offsetFrames + std::lround(at * sr);
        long frames = std::lround(ctx.lengthSeconds * sr);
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

}  // namespace synth
