// The snowman's snowfall, the heaviest sequence of the game: a burst of 60 flakes, one every 0.08 s,
// each falling 2.5 to 4 s and fading over its last third. Measures one frame of the game's own work
// (routines and transforms, no drawing) while the flakes fall, and counts the heap allocations made
// in those frames; the flakes' copies are made once, when the snowfall starts, and removed in the
// frame the last one lands, both outside the count.
// The snowfall starts over whenever it ends.
#include <benchmark/benchmark.h>

#include <atomic>
#include <algorithm>
#include <cstdlib>
#include <new>

#include "game_registry.h"
#include "platform/headless/headless_game.h"
#include "puzzles/snowman.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// The plain forms only; out of line, so the compiler does not pair an inlined free with a new it
// cannot see into.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr const char* kScene = R"([
  {"name": "Sky", "children": [
    {"name": "Snow"},
    {"name": "Flake", "active": false, "sprite": {"color": [1, 1, 1, 0.9]}},
    {"name": "Man", "components": [{"type": "SnowMan", "nowPosition": "Snow Man", "snowParent": "../Snow",
      "snowOriginal": "../Flake", "snowMoveMinTime": 2.5, "snowMoveMaxTime": 4, "snowRepeat": 60,
      "snowInterval": 0.08}]}]}])";

void BM_SnowfallFrame(benchmark::State& state) {
    HeadlessGame game;
    RegisterGameComponents(game.registry());
    game.LoadText(kScene, "snowfall.json");
    game.Step();
    SnowMan& man = game.Object("/Sky/Man").GetComponent<SnowMan>();
    auto start = [&] {
        man.StartRoutine("Snow", man.Snow());
        game.Step();  // the first flake
    };
    start();
    long long frames = 0, allocated = 0, mostFalling = 0;
    for (auto _ : state) {
        if (man.RunningRoutines("Snow") == 0) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        const long long before = allocations.load(std::memory_order_relaxed);
        game.Step();
        // the frame that lands the last flake also removes the copies; that one is not counted
        if (man.RunningRoutines("Snow") == 0) continue;
        allocated += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
        mostFalling = std::max<long long>(mostFalling, man.FlakesFalling());
    }
    state.counters["allocs_per_frame"] = frames ? double(allocated) / double(frames) : 0;
    state.counters["most_flakes_falling"] = double(mostFalling);
}
BENCHMARK(BM_SnowfallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
