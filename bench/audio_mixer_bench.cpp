// The mixer's cost per output block with a crowded scene: 32 looping voices.
// Arguments: clip sample rate, clip channels, per-voice volume (0.02 keeps the sum under the
// limiter's knee; 1 keeps the limiter working on every frame).
#include "platform/audio_mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

void BM_Render32Voices(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const float volume = state.range(2) / 100.0f;
    AudioMixer mixer;
    for (int v = 0; v < kVoices; ++v)
        mixer.Play(Tone(rate, channels, 110.0 * (v + 1)), v == 0 ? MixerGroup::BGM : MixerGroup::SFX,
                   true, volume);
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);  // output frames
}

}  // namespace

BENCHMARK(BM_Render32Voices)
    ->ArgNames({"rate", "channels", "volume%"})
    ->Args({48000, 1, 2})
    ->Args({48000, 2, 2})
    ->Args({44100, 1, 2})
    ->Args({44100, 2, 2})
    ->Args({48000, 1, 100});
