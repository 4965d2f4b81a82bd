// The effects a sound, a track or a piece passes through (filters, formants, drive, echo and the
// reverb), and the steps on a whole buffer: DC removal, fades, normalising and panning.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/synth_render.h"

namespace synth {

namespace {

void ApplyFilters(const std::vector<Filter>& filters, float* x, long frames, int sr, double span) {
    for (const Filter& f : filters) {
        Svf svf;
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
            double c = f.cutoff.At(t, span);
            if (f.lfo.Active()) c *= std::pow(2.0, f.lfo.At(t));
            svf.Set(c, f.q, sr);
            svf.Run(f.type, x + start, x + start, n);
        }
    }
}

void ApplyDrive(double drive, float* x, long frames) {
    if (drive <= 0) return;
    const float d = static_cast<float>(drive), norm = 1 / FastTanh(d);
    for (long i = 0; i < frames; ++i) x[i] = FastTanh(d * x[i]) * norm;
}

void ApplyEcho(const Echo& e, float* x, long frames, int sr) {
    if (!e.Active()) return;
    const long delay = std::max(1L, std::lround(e.time * sr));
    std::vector<float> line(delay, 0.0f);
    long index = 0;
    float lp = 0;
    const float fb = static_cast<float>(e.feedback), mix = static_cast<float>(e.mix);
    const float damp = static_cast<float>(e.damp);
    for (long i = 0; i < frames; ++i) {
        const float delayed = line[index];
        lp = delayed + damp * (lp - delayed);
        line[index] = x[i] + fb * lp;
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
        std::fill(in + n, in + kBlock, 0.0f);
        std::copy(x + start, x + start + n, in);
        std::fill(sum, sum + kBlock, 0.0f);
        for (BandBank& b : banks) b.Add(in, sum);
        std::copy(sum, sum + n, x + start);
    }
}

}  // namespace

void ApplyEffects(const Effects& fx, float* x, long frames, int sr, double span) {
    ApplyFilters(fx.filters, x, frames, sr, span);
    ApplyFormants(fx.formants, x, frames, sr, span);
    ApplyDrive(fx.drive, x, frames);
    ApplyEcho(fx.echo, x, frames, sr);
}

namespace {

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
        const double scale = 0.45 + 1.1 * settings.size;
        int longest = 1;
        for (int l = 0; l < kLines; ++l) {
            const int frames = std::max(8, static_cast<int>(kLinesMs[l] * scale * sr / 1000));
            length_[l] = static_cast<uint32_t>(frames);
            gains_[l] = static_cast<float>(std::pow(10.0, -3.0 * frames / (settings.decay * sr)));
            longest = std::max(longest, frames);
        }
        size_t rows = 1;
        while (rows <= static_cast<size_t>(longest)) rows *= 2;
        mask_ = rows - 1;
        ring_.assign(rows * kLines, 0.0f);
        for (int d = 0; d < kDiffusers; ++d)
            diffusers_[d].assign(std::max(kBlock, static_cast<int>(kDiffuseMs[d] * sr / 1000)), 0.0f);
        predelay_.assign(std::max(1L, std::lround(settings.predelay * sr)), 0.0f);
        damp_ = static_cast<float>(0.05 + 0.8 * settings.damp);
    }

    // The reverb of in[0, n), written to left and right.
    void Process(const float* in, float* left, float* right, long n) {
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
                x[i] = predelay_[predelayAt_];
                predelay_[predelayAt_] = in[start + i];
                if (++predelayAt_ == predelay_.size()) predelayAt_ = 0;
            }
            for (int k = 0; k < kDiffusers; ++k) {
                std::vector<float>& line = diffusers_[k];
                size_t& at = diffuserAt_[k];
                Take(line, at, d);
                for (int i = 0; i < kBlock; ++i) {
                    v[i] = x[i] + 0.6f * d[i];
                    x[i] = d[i] - 0.6f * v[i];
                }
                Put(line, at, v);
            }
            for (int i = 0; i < m; ++i) {
                float y[kLines], w[kLines];
                for (int l = 0; l < kLines; ++l) y[l] = ring[((write - length[l]) & rows) * kLines + l];
                float sum = 0;
                for (int l = 0; l < kLines; ++l) {
                    lp[l] = y[l] + damp * (lp[l] - y[l]);
                    w[l] = lp[l] * gains[l];
                    sum += w[l];
                }
                const float house = sum * (2.0f / kLines);
                float* row = ring + write * kLines;
                for (int l = 0; l < kLines; l += 2) {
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
        const size_t first = std::min<size_t>(kBlock, line.size() - at);
        std::copy(line.begin() + at, line.begin() + at + first, out);
        std::copy(line.begin(), line.begin() + (kBlock - first), out + first);
    }
    static void Put(std::vector<float>& line, size_t& at, const float* in) {
        const size_t first = std::min<size_t>(kBlock, line.size() - at);
        std::copy(in, in + first, line.begin() + at);
        std::copy(in + first, in + kBlock, line.begin());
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

}  // namespace

// Adds the reverb of send[0, frames) into `out` scaled by `wet`, frame i landing on i mod out.frames
// (a loop's overhang folds onto its start). Works in chunks, so no full-length copies are made.
void AddReverbFolded(const ReverbSettings& settings, const float* send, long frames, Buffer& out, float wet,
                     int sr) {
    constexpr long kChunk = 4096;
    Reverb reverb(settings, sr);
    std::vector<float> left(kChunk), right(kChunk);
    long j = 0;  // where frame `start` lands in out
    for (long start = 0; start < frames; start += kChunk) {
        const long n = std::min(kChunk, frames - start);
        reverb.Process(send + start, left.data(), right.data(), n);
        for (long i = 0; i < n; ++i, ++j) {
            if (j == out.frames) j = 0;
            if (out.channels == 1) {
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
    for (float& s : out.samples) s *= 1 - wet;
    AddReverbFolded(settings, send, out.frames, out, wet, sr);
}

// One-pole DC blocker; `circular` warms it up on the buffer's end so a loop stays seamless.
void BlockDc(Buffer& b, int sr, bool circular) {
    const double r = 1 - 2 * kPi * 8 / sr;
    for (int c = 0; c < b.channels; ++c) {
        double x1 = 0, y1 = 0;
        auto step = [&](long i, bool write) {
            float& s = b.samples[static_cast<size_t>(i) * b.channels + c];
            double y = s - x1 + r * y1;
            x1 = s;
            y1 = y;
            if (write) s = static_cast<float>(y);
        };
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
    if (peak < 1e-9f) return;
    const float g = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
    for (float& s : b.samples) s *= g;
}

void Fade(Buffer& b, double inSeconds, double outSeconds, int sr) {
    const long in = std::min(b.frames, std::lround(inSeconds * sr));
    const long out = std::min(b.frames, std::lround(outSeconds * sr));
    for (long i = 0; i < in; ++i)
        for (int c = 0; c < b.channels; ++c) b.samples[i * b.channels + c] *= static_cast<float>(i) / in;
    for (long i = 0; i < out; ++i) {
        const float g = static_cast<float>(i) / out;  // 0 at the last frame
        for (int c = 0; c < b.channels; ++c) b.samples[(b.frames - 1 - i) * b.channels + c] *= g;
    }
}

void PanInto(const float* mono, Buffer& out, double pan, float gain, long offset) {
    if (out.channels == 1) {
        for (long i = 0; i < out.frames - offset; ++i) out.samples[offset + i] += gain * mono[i];
        return;
    }
    const double angle = (pan + 1) * kPi / 4;
    const float l = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const float r = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    for (long i = 0; i < out.frames - offset; ++i) {
        out.samples[2 * (offset + i)] += l * mono[i];
        out.samples[2 * (offset + i) + 1] += r * mono[i];
    }
}

}  // namespace synth
