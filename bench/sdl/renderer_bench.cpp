// Drawing a busy scene: 2,000 sprites in 20 groups (two of them canvases), with a few labels.
//
// BM_BuildDrawList      the walk and sort a frame starts with
// BM_NeedsRedraw        draw list plus signature, what an unchanged frame costs
// BM_DrawCached         a whole Draw with every raster cached, through SDL's software renderer
//                       (which draws each quad as it is submitted, so this includes the pixels)
// BM_DrawCachedOffView  the same scene with the camera turned away: submission without pixels

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/headless/headless_game.h"
#include "platform/runtime/draw_list.h"
#include "platform/sdl/scene_renderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSprites = 2000;
constexpr int kGroups = 20;
// Each picture becomes its own SVG file, and the sprites of a group take them in turn, so the
// 2,000 sprites share ten files and the cached rasters are reused heavily.
constexpr int kImages = 10;

// Writes its art to a temporary folder, builds the scene as JSON text and loads it. The folder is
// named by process id alone, so two fixtures alive at once would share it and the first to go
// would delete the other's files; each benchmark here holds just one.
struct Fixture {
    fs::path art;
    HeadlessGame game;

    Fixture() {
        art = fs::temp_directory_path() / ("hollowmere_renderer_bench_" + std::to_string(getpid()));
        fs::create_directories(art);
        for (int i = 0; i < kImages; ++i) {
            // The fill runs from 304050 for the first picture to c0eb8f for the tenth, so it keeps
            // the six digits a hex colour needs. The temporary stream closes at the end of the
            // statement, which leaves each file complete before anything reads it.
            std::ofstream(art / ("p" + std::to_string(i) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
                << R"(<circle cx="24" cy="24" r="20" fill="#)" << std::hex << (0x304050 + i * 0x101307) << std::dec
                << R"(" opacity="0.8"/></svg>)";
        }
        // A fixed seed, so each fixture in a run gets the same scene and the benchmarks can be
        // compared.
        std::mt19937 random(7);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        std::ostringstream json;
        json << R"([{"name": "Camera", "position": [0, 0, -1000], "camera": {}, "children": [)";
        json << R"({"name": "UI", "canvas": {"order": 100}, "children": [)";
        for (int i = 0; i < 8; ++i)
            json << (i ? "," : "") << R"({"name": "L)" << i << R"(", "position": [)" << uniform(-1700, 1700) << ", "
                 << uniform(-900, 900) << R"(], "text": {"text": "Label )" << i << R"( 열쇠", "size": 40}})";
        // Closes the labels, the UI, the camera's children and the camera, but not the outer
        // array; that is why each group below starts with a comma.
        json << "]}]}";
        int perGroup = kSprites / kGroups;
        for (int g = 0; g < kGroups; ++g) {
            json << R"(,{"name": "G)" << g << R"(", "position": [0, 0, )" << g << "]";
            // Groups 9 and 19 become canvases, with orders 9 and 19.
            if (g % 10 == 9) json << R"(, "canvas": {"order": )" << g << "}";
            json << R"(, "children": [)";
            for (int i = 0; i < perGroup; ++i) {
                // Depth is the group's z plus up to 5 either way: group 3 spans -2 to 8 and
                // overlaps its neighbours, so the sprites do not arrive already sorted by depth.
                json << (i ? "," : "") << R"({"name": "S)" << i << R"(", "position": [)" << uniform(-1900, 1900)
                     << ", " << uniform(-1050, 1050) << ", " << uniform(-5, 5) << R"(], "rotation": )"
                     << uniform(0, 360) << R"(, "sprite": {"image": "p)" << (i % kImages) << R"(.svg", "order": )"
                     << int(uniform(0, 8)) << "}}";
            }
            json << "]}";
        }
        json << "]";
        game.LoadText(json.str());
        game.Step();
    }
    ~Fixture() {
        // The error_code form reports a failed removal instead of throwing, which inside a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(art, ec);
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Fixture f;
    std::vector<DrawItem> items;
    for (auto _ : state) {
        BuildDrawList(f.game.scene(), items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        // The software renderer draws into the surface without owning it, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BM_NeedsRedraw(benchmark::State& state) {
    Fixture f;
    Target target(960, 540);
    SceneRenderer renderer(target.renderer, f.art);
    // Gives NeedsRedraw a drawn frame to compare with. The game is not stepped afterwards, so the
    // loop measures the unchanged case.
    renderer.DrawWhenReady(f.game.engine(), 960, 540);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.NeedsRedraw(f.game.engine()));
}
BENCHMARK(BM_NeedsRedraw)->Unit(benchmark::kMicrosecond);

void DrawCached(benchmark::State& state, bool offView) {
    Fixture f;
    int w = int(state.range(0)), h = w * 9 / 16;
    Target target(w, h);
    SceneRenderer renderer(target.renderer, f.art);
    // Drawn in view first, so the sprites' rasters exist before the camera may turn away.
    renderer.DrawWhenReady(f.game.engine(), w, h);
    // The sprites lie within about 1,900 units of the origin, far from x = 20000.
    if (offView) f.game.Object("/Camera").SetPosition({20000, 0, -1000});
    renderer.DrawWhenReady(f.game.engine(), w, h);
    int uploads = renderer.UploadCount();
    for (auto _ : state) {
        renderer.Draw(f.game.engine(), w, h);
        // Runs whatever SDL still has queued, so that its cost counts in this iteration.
        SDL_RenderFlush(target.renderer);
    }
    // An upload inside the loop means rasterising was timed too, so the run is reported as an
    // error.
    if (renderer.UploadCount() != uploads) state.SkipWithError("rasters were not all cached");
    state.counters["quads"] = renderer.LastFrame().quads;
}

void BM_DrawCached(benchmark::State& state) { DrawCached(state, false); }
void BM_DrawCachedOffView(benchmark::State& state) { DrawCached(state, true); }
BENCHMARK(BM_DrawCached)->Arg(960)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawCachedOffView)->Arg(1920)->Unit(benchmark::kMicrosecond);

}  // namespace
