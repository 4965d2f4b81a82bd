// Start-up cost of the synthesised audio: the whole library (every sound effect and the three
// pieces) on one thread, two threads (the smallest machine we ship on) and every hardware thread;
// then each piece alone, single-threaded, to see which one dominates.
// The content is read from the source tree, or from $HM_CONTENT_DIR when that is set.
#include "platform/audio/synth.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path AudioDir() {
    if (const char* dir = std::getenv("HM_CONTENT_DIR")) return std::filesystem::path(dir) / "audio";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "audio";
}

// Argument: worker threads, 0 = one per hardware thread.
void BM_SynthesiseLibrary(benchmark::State& state) {
    if (!std::filesystem::exists(AudioDir() / "sfx.json")) {
        state.SkipWithError("no content/audio/sfx.json");
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ClipLibrary library;
        SynthesiseLibrary(AudioDir(), library, nullptr, {48000, threads});
        benchmark::DoNotOptimize(library.Find("bgm/0"));
    }
}
BENCHMARK(BM_SynthesiseLibrary)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: music number.
void BM_SynthesisePiece(benchmark::State& state) {
    std::ifstream in(AudioDir() / "music.json");
    const nlohmann::json music = nlohmann::json::parse(in, nullptr, false);
    const std::string key = std::to_string(state.range(0));
    if (!music.is_object() || !music.contains(key)) {
        state.SkipWithError("no such piece in music.json");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        ClipPtr clip = Synthesise(music[key], "bgm/" + key, 48000);
        seconds = clip->Length();
        benchmark::DoNotOptimize(clip->samples.data());
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_SynthesisePiece)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
