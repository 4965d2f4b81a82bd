#include "platform/audio/packed_pcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kBlock = PackedPcm::kBlockFrames;

// A signal: sample for frame i, channel c.
using Signal = std::function<int16_t(int i, int c)>;

std::vector<int16_t> Make(const Signal& signal, int frames, int channels) {
    std::vector<int16_t> out;
    out.reserve(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) out.push_back(signal(i, c));
    return out;
}

// Seeded full-range noise; raw mt19937 output is the same everywhere.
Signal Noise(uint32_t seed) {
    auto random = std::make_shared<std::mt19937>(seed);
    return [random](int, int) { return static_cast<int16_t>((*random)() & 0xFFFF); };
}

int16_t Sine(double amplitude, double period, int i) {
    return static_cast<int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * i / period)));
}

// A stand-in for a piece of music: a few partials that drift apart between the sides.
int16_t Tone(int i, int c) {
    const double t = i / 48000.0;
    double x = 0;
    for (int k = 1; k <= 4; ++k) x += std::sin(2 * std::numbers::pi * (220.0 + c) * k * t) / (k * k);
    return static_cast<int16_t>(std::lround(9000 * x));
}

struct NamedSignal {
    const char* what;
    int channels;  // 0: either
    Signal signal;
};

std::vector<NamedSignal> Signals() {
    return {
        {"silence", 0, [](int, int) { return int16_t{0}; }},
        {"a full-scale square", 0, [](int i, int) { return int16_t((i / 50) % 2 ? 32767 : -32768); }},
        // The largest residuals of every order: the extremes in turn, sample by sample.
        {"full scale at the highest frequency", 0, [](int i, int) { return int16_t(i % 2 ? 32767 : -32768); }},
        {"full-range white noise", 0, Noise(7)},
        {"a quiet sine", 0, [](int i, int c) { return Sine(90, 301 + 40 * c, i); }},
        // A lone full-scale click in near silence: its residual is far beyond its partition's code.
        {"a click in near silence", 0,
         [](int i, int c) { return int16_t(i == 2500 + c ? 32767 : i == 5000 ? -32768 : (i * 7 + c) % 3 - 1); }},
        // Smooth enough for a higher order, whose residuals at the click reach 2^17 and more: in
        // the side channel (L = −R) more than 16 bits of them count.
        {"a full-scale click in a loud slow sine", 0,
         [](int i, int c) { return i % kBlock == 1500 ? int16_t(-32768) : Sine(30000, 5000 + 300 * c, i); }},
        {"a click on one side of opposite slow sines", 2,
         [](int i, int c) { return i % kBlock == 1500 && c == 0 ? int16_t(-32768) : int16_t((c ? -1 : 1) * Sine(30000, 5000, i)); }},
        {"a tone", 0, Tone},
        {"left equal to right", 2, [](int i, int) { return Sine(20000, 97.3, i); }},
        {"left the negative of right", 2, [](int i, int c) { return int16_t((c ? -1 : 1) * Sine(32767, 97.3, i)); }},
        // side = L − R swings the whole ±65535 every sample.
        {"the sides at opposite extremes", 2,
         [](int i, int c) { return int16_t((i % 2) == c ? 32767 : -32768); }},
    };
}

}  // namespace

// Every block decodes to exactly what was packed, alone and in any order, writing nothing past
// its own frames; the table says where each block starts and what its first frame is.
TEST(PackedPcm, RoundTripsExactlyBlockByBlock) {
    const int lengths[] = {1, 3, 5, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock + 77};
    for (const NamedSignal& s : Signals()) {
        for (int channels : {1, 2}) {
            if (s.channels != 0 && s.channels != channels) continue;
            for (int frames : lengths) {
                SCOPED_TRACE(testing::Message() << s.what << ", " << channels << " ch, " << frames << " frames");
                const std::vector<int16_t> pcm = Make(s.signal, frames, channels);
                const PackedPcm packed = PackedPcm::Pack(pcm.data(), frames, channels);
                ASSERT_EQ(packed.Frames(), frames);
                ASSERT_EQ(packed.Channels(), channels);
                ASSERT_EQ(packed.Blocks(), (frames + kBlock - 1) / kBlock);
                ASSERT_EQ(packed.DecodeAll(), pcm);

                constexpr int16_t kUntouched = 0x5A5A;
                std::vector<int16_t> out(size_t(kBlock + 1) * size_t(channels));
                for (int b = packed.Blocks() - 1; b >= 0; --b) {
                    std::fill(out.begin(), out.end(), kUntouched);
                    packed.DecodeBlock(b, out.data());
                    const int n = packed.BlockFrames(b);
                    ASSERT_EQ(n, std::min(kBlock, frames - b * kBlock)) << "block " << b;
                    const auto from = pcm.begin() + ptrdiff_t(b) * kBlock * channels;
                    ASSERT_TRUE(std::equal(from, from + ptrdiff_t(n) * channels, out.begin())) << "block " << b;
                    for (size_t k = size_t(n) * size_t(channels); k < out.size(); ++k)
                        ASSERT_EQ(out[k], kUntouched) << "block " << b << " wrote past its frames at " << k;
                    ASSERT_TRUE(std::equal(from, from + channels, packed.FirstFrame(b))) << "block " << b;
                }
            }
        }
    }
}

// Packing keeps what it saves: next to nothing for silence, a fraction for tones, and for noise,
// which nothing predicts, never more than the plain samples and its bookkeeping.
TEST(PackedPcm, PacksSmallWhereThereIsRedundancyAndNeverMuchLarger) {
    constexpr int kFrames = 10 * kBlock + 123;
    constexpr int kBlocks = 11;
    struct Row {
        const char* what;
        int channels;
        Signal signal;
        double atMost;  // of the 16-bit size
    };
    const Row rows[] = {
        {"silence", 2, [](int, int) { return int16_t{0}; }, 0.01},
        {"a quiet sine", 1, [](int i, int) { return Sine(90, 301, i); }, 0.25},
        {"a stereo tone", 2, Tone, 0.5},
        {"a mono tone", 1, Tone, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<int16_t> pcm = Make(row.signal, kFrames, row.channels);
        const PackedPcm packed = PackedPcm::Pack(pcm.data(), kFrames, row.channels);
        EXPECT_LT(double(packed.Bytes()), row.atMost * double(pcm.size() * sizeof(int16_t)));
    }
    // A few bytes a block for saying how it is kept and where it starts, a few at the end.
    const size_t overhead = kBlocks * 24 + 8;
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::vector<int16_t> pcm = Make(Noise(11), kFrames, channels);
        const PackedPcm packed = PackedPcm::Pack(pcm.data(), kFrames, channels);
        EXPECT_LE(packed.Bytes(), pcm.size() * sizeof(int16_t) + overhead);
    }
    // Identical sides cost no more than one of them alone: side is all zeros.
    auto bytes = [](const Signal& s, int channels) {
        const std::vector<int16_t> pcm = Make(s, kFrames, channels);
        return PackedPcm::Pack(pcm.data(), kFrames, channels).Bytes();
    };
    const Signal same = [](int i, int) { return Tone(i, 0); };
    EXPECT_LT(bytes(same, 2), bytes(same, 1) + 200);
}

TEST(PackedPcm, WhatCannotBePackedPacksNothing) {
    const std::vector<int16_t> pcm(30, 1000);
    struct Row {
        const char* what;
        const int16_t* data;
        int frames, channels;
    };
    const Row rows[] = {
        {"no frames", pcm.data(), 0, 1},     {"negative frames", pcm.data(), -5, 2},
        {"no channels", pcm.data(), 10, 0},  {"three channels", pcm.data(), 10, 3},
        {"no samples", nullptr, 10, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PackedPcm packed = PackedPcm::Pack(row.data, row.frames, row.channels);
        EXPECT_EQ(packed.Frames(), 0);
        EXPECT_EQ(packed.Blocks(), 0);
        EXPECT_TRUE(packed.DecodeAll().empty());
    }
}
