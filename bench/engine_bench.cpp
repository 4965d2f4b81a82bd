// The engine's hot paths: one frame's resumption of many waiting routines, and the pointer's hit test.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/headless/headless_game.h"

namespace {

class Host : public Component {};

Routine WaitForever() {
    for (;;) co_await NextFrame{};
}

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    HeadlessGame game;
    auto& host = game.scene().Create("/Host").AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(WaitForever());
    game.Step();
    for (auto _ : state) game.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// 1,000 colliders in ten groups of 100, like props spread over the cabin's walls.
HeadlessGame ColliderField() {
    HeadlessGame game;
    GameObject& camera = game.scene().Create("/Camera");
    camera.AddCamera();
    camera.SetLocalPosition({0, 0, -1000});
    for (int g = 0; g < 10; ++g) {
        GameObject& group = game.scene().Create("/Group" + std::to_string(g));
        group.SetLocalPosition({float(g * 300 - 1500), 0, float(g)});
        for (int i = 0; i < 100; ++i) {
            GameObject& o = game.scene().CreateChild(&group, "Prop" + std::to_string(i));
            o.SetLocalPosition({float(i % 10) * 25, float(i / 10) * 25 - 125, 0});
            if (i % 3 == 0) o.AddPolygonCollider({{-10, -10}, {10, -10}, {12, 10}, {-12, 10}});
            else o.AddBoxCollider({20, 20});
        }
    }
    return game;
}

void BM_HitTest1000Colliders(benchmark::State& state) {
    HeadlessGame game = ColliderField();
    float x = -1400;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.engine().HitTest({x, 10}));
        x = x > 1400 ? -1400 : x + 7;
    }
}
BENCHMARK(BM_HitTest1000Colliders)->Unit(benchmark::kMicrosecond);

// The same while something moves every frame, so no world matrix can be reused.
void BM_HitTest1000CollidersWhileMoving(benchmark::State& state) {
    HeadlessGame game = ColliderField();
    GameObject& group = game.Object("/Group0");
    float x = -1400;
    for (auto _ : state) {
        group.SetLocalPosition({x, 0, 0});
        benchmark::DoNotOptimize(game.engine().HitTest({x, 10}));
        x = x > 1400 ? -1400 : x + 7;
    }
}
BENCHMARK(BM_HitTest1000CollidersWhileMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
