// The synthesiser's small DSP pieces, shared by its layers, effects and music: the control block,
// seeded noise, the sine table and phase accumulators, block-wise adds, a soft clipper, the
// state-variable filter and a bank of four band-passes. All inline: they run in the inner loops.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {

constexpr int kBlock = 32;  // frames between updates of pitch, cutoff and other slow controls
constexpr double kPi = std::numbers::pi;

// Seeds and noise.

inline uint64_t Mix(uint64_t a, uint64_t b = 0) {
    uint64_t z = a + 0x9E3779B97F4A7C15ull * (b + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(Mix(seed) | 1) {}
    uint32_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float Bipolar() { return static_cast<float>(static_cast<int32_t>(Next())) * (1.0f / 2147483648.0f); }
    double Unit() { return Next() * (1.0 / 4294967296.0); }  // [0, 1)

private:
    uint64_t state_;
};

constexpr int kSineSize = 4096;

// One cycle plus the entry after it, the upper neighbour interpolation needs for the last step.
inline const std::array<float, kSineSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kSineSize));
        return t;
    }();
    return table;
}

// One cycle in the 32-bit phase accumulators: the phase wraps by itself and needs no branch.
constexpr double kCycle = 4294967296.0;

inline float SinPhase(const float* table, uint32_t phase) {
    const uint32_t i = phase >> 20;  // 12 bits: kSineSize entries
    const float f = static_cast<float>(phase & 0xFFFFF) * (1.0f / 1048576.0f);
    return table[i] + f * (table[i + 1] - table[i]);
}

// Loops of a fixed count over unaliased buffers are the ones the compiler turns into vector code at
// ordinary optimisation levels, so the hot paths work in whole blocks of kBlock frames.
inline void AddScaled(float* __restrict dest, const float* __restrict src, float gain, long n) {
    long i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j) dest[i + j] += gain * src[i + j];
    for (; i < n; ++i) dest[i] += gain * src[i];
}

// dest is interleaved stereo: frame i gets left * src[i] and right * src[i].
inline void AddPanned(float* __restrict dest, const float* __restrict src, float left, float right, long n) {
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

inline float FastTanh(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

inline double NoteToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// Topology-preserving state-variable filter; coefficients change per control block.
struct Svf {
    enum class Type { LowPass, HighPass, BandPass, Notch };
    float ic1 = 0, ic2 = 0;
    float a1 = 0, a2 = 0, a3 = 0, k = 1;
    double setCutoff = -1, setQ = -1;  // what the coefficients were made for

    void Set(double cutoff, double q, int sampleRate) {
        if (cutoff == setCutoff && q == setQ) return;  // a steady cutoff costs no tan()
        setCutoff = cutoff;
        setQ = q;
        double fc = std::clamp(cutoff, 10.0, 0.49 * sampleRate);
        double g = std::tan(kPi * fc / sampleRate);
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
    void Run(Type type, const float* in, float* out, int n) {
        switch (type) {
            case Type::LowPass: Process<Type::LowPass>(in, out, n); break;
            case Type::HighPass: Process<Type::HighPass>(in, out, n); break;
            case Type::BandPass: Process<Type::BandPass>(in, out, n); break;
            case Type::Notch: Process<Type::Notch>(in, out, n); break;
        }
    }
};

// Four band-passes side by side, summed with their gains. The lanes are independent, so their
// recurrences overlap instead of waiting on each other (formant banks are the costliest filters).
struct BandBank {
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
        gk[lane] = static_cast<float>(gain) * s.k;
    }
    // Adds the bank's output for one block of kBlock frames.
    void Add(const float* __restrict in, float* __restrict out) {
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

}  // namespace synth
