// The mixer's cost per output block with a crowded scene: 32 looping voices.
// Arguments: clip sample rate, clip channels, per-voice volume (0.02 keeps the sum under the
// limiter's knee; 1 keeps the limiter working on every frame).
// Then the first piece of music as the library keeps it, packed, against the same at 16 bits:
// one voice mixed, one block decoded, and packing its first 60 s. The piece is synthesised from
// the source tree's content, or from $HM_CONTENT_DIR when that is set.
#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

constexpr int kVoices = 32;
constexpr int kBlock = 1024;  // frames, about 21 ms at 48 kHz

ClipPtr Tone(int rate, int channels, double hz) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "bench/tone";
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(static_cast<size_t>(rate) * 2 * channels);  // two seconds
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<float>(
            std::sin(2 * std::numbers::pi * hz * static_cast<double>(i / channels) / rate));
    return clip;
}

// Renders one block per iteration of whatever the mixer plays.
void RenderBlocks(benchmark::State& state, AudioMixer& mixer) {
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);  // output frames
}

void BM_Render32Voices(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const float volume = state.range(2) / 100.0f;
    AudioMixer mixer;
    for (int v = 0; v < kVoices; ++v)
        mixer.Play(Tone(rate, channels, 110.0 * (v + 1)), v == 0 ? MixerGroup::BGM : MixerGroup::SFX,
                   true, volume);
    RenderBlocks(state, mixer);
}

std::filesystem::path AudioDir() {
    if (const char* dir = std::getenv("HM_CONTENT_DIR")) return std::filesystem::path(dir) / "audio";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "audio";
}

// bgm/0 at 16 bits, synthesised once; null when there is no content to make it from.
std::shared_ptr<const AudioClip> Music() {
    static const std::shared_ptr<const AudioClip> music = []() -> std::shared_ptr<const AudioClip> {
        std::ifstream in(AudioDir() / "music.json");
        const nlohmann::json pieces = nlohmann::json::parse(in, nullptr, false);
        if (!pieces.is_object() || !pieces.contains("0")) return nullptr;
        auto clip = std::make_shared<AudioClip>(*Synthesise(pieces["0"], "bgm/0", 48000));
        clip->StoreAs16Bit();
        return clip;
    }();
    return music;
}

std::shared_ptr<const AudioClip> PackedMusic() {
    static const std::shared_ptr<const AudioClip> packed = []() -> std::shared_ptr<const AudioClip> {
        if (!Music()) return nullptr;
        auto clip = std::make_shared<AudioClip>(*Music());
        clip->Pack();
        return clip;
    }();
    return packed;
}

// Arguments: packed (0 or 1), output rate (48000 reads the clip straight; 44100 interpolates).
void BM_RenderMusicVoice(benchmark::State& state) {
    const ClipPtr clip = state.range(0) ? PackedMusic() : Music();
    if (!clip) {
        state.SkipWithError("no content/audio/music.json");
        return;
    }
    AudioMixer mixer(static_cast<int>(state.range(1)));
    mixer.Play(clip, MixerGroup::BGM, true);
    RenderBlocks(state, mixer);
}

// Every block of the piece in turn, as a voice playing it through would decode them.
void BM_DecodeMusicBlock(benchmark::State& state) {
    const ClipPtr clip = PackedMusic();
    if (!clip) {
        state.SkipWithError("no content/audio/music.json");
        return;
    }
    const PackedPcm& packed = clip->packed;
    std::vector<int16_t> out(size_t(PackedPcm::kBlockFrames) * 2);
    int block = 0;
    for (auto _ : state) {
        packed.DecodeBlock(block, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        block = (block + 1) % packed.Blocks();
    }
    state.SetItemsProcessed(state.iterations() * PackedPcm::kBlockFrames);  // frames
}

void BM_PackSixtySecondsOfMusic(benchmark::State& state) {
    const ClipPtr clip = Music();
    if (!clip || clip->Frames() < 60 * 48000) {
        state.SkipWithError("no content/audio/music.json, or its first piece is under 60 s");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const PackedPcm packed = PackedPcm::Pack(clip->pcm16.data(), 60 * 48000, 2);
        bytes = packed.Bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["packed_%"] = 100.0 * double(bytes) / (60.0 * 48000 * 2 * sizeof(int16_t));
}

}  // namespace

BENCHMARK(BM_RenderMusicVoice)->ArgNames({"packed", "output"})->ArgsProduct({{0, 1}, {48000, 44100}});
BENCHMARK(BM_DecodeMusicBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackSixtySecondsOfMusic)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Render32Voices)
    ->ArgNames({"rate", "channels", "volume%"})
    ->Args({48000, 1, 2})
    ->Args({48000, 2, 2})
    ->Args({44100, 1, 2})
    ->Args({44100, 2, 2})
    ->Args({48000, 1, 100});
