// Rasterising a wall background: the SVG renderer behind SvgPicture against SDL_image's sized
// SVG loader, on a generated 3840 × 2160 picture of 200 paths with linear and radial gradients
// and offset translucent shadows, at the scales the game shows walls at, and for the visible
// 640 × 360 region of a wall zoomed three times.
//
// SDL_image can only rasterise a whole picture, and parses the document on every call; its
// figures therefore include parsing, which BM_Svg_Load measures on its own for our renderer.

#include "platform/sdl/svg_raster.h"

#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

std::string GenerateWall(unsigned seed) {
    std::mt19937 random(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const char* palette[] = {"#3b2f2f", "#6b4423", "#a67b5b", "#d9c5a0", "#45583b", "#2f4858", "#8a3033", "#c2b280"};

    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="3840" height="2160" viewBox="0 0 3840 2160">)"
        << "<defs>";
    for (int g = 0; g < 3; ++g)
        svg << "<linearGradient id=\"lin" << g << "\" x1=\"0\" y1=\"0\" x2=\"" << 0.3 + 0.3 * g
            << "\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << palette[g] << "\"/><stop offset=\"0.55\" stop-color=\""
            << palette[g + 3] << "\"/><stop offset=\"1\" stop-color=\"" << palette[g + 5] << "\"/></linearGradient>";
    for (int g = 0; g < 2; ++g)
        svg << "<radialGradient id=\"rad" << g << "\" cx=\"0.5\" cy=\"0.4\" r=\"0.6\"><stop offset=\"0\" stop-color=\""
            << palette[7 - g] << "\"/><stop offset=\"1\" stop-color=\"" << palette[g] << "\" stop-opacity=\"0.2\"/>"
            << "</radialGradient>";
    svg << "</defs><rect width=\"3840\" height=\"2160\" fill=\"url(#lin0)\"/>";

    for (int i = 0; i < 200; ++i) {
        double cx = uniform(0, 3840), cy = uniform(0, 2160), radius = uniform(40, 420);
        std::ostringstream d;
        int corners = 3 + int(random() % 5);
        for (int k = 0; k < corners; ++k) {
            double angle = 6.2831853 * k / corners, r = radius * uniform(0.6, 1.0);
            double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
            if (k == 0) d << "M" << x << " " << y;
            else d << " Q" << cx + r * 1.3 * std::cos(angle - 0.4) << " " << cy + r * 1.3 * std::sin(angle - 0.4) << " "
                   << x << " " << y;
        }
        d << " Z";
        std::string fill = i % 9 == 0   ? "url(#lin" + std::to_string(i % 3) + ")"
                           : i % 13 == 0 ? "url(#rad" + std::to_string(i % 2) + ")"
                                         : palette[random() % 8];
        if (i % 5 == 0)  // the shadow: the same shape, offset, dark and translucent, no blur
            svg << "<path d=\"" << d.str() << "\" fill=\"#000\" fill-opacity=\"0.3\" transform=\"translate(14 18)\"/>";
        svg << "<path d=\"" << d.str() << "\" fill=\"" << fill << "\" stroke=\"#1a1410\" stroke-width=\"" << uniform(0, 6)
            << "\"/>";
    }
    svg << "</svg>";
    return svg.str();
}

// The generated wall, written once to a temporary file that SvgPicture loads.
struct Wall {
    std::string text = GenerateWall(1337);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hollowmere_bench_wall_" + std::to_string(getpid()) + ".svg"))
                           .string();
    Wall() { std::ofstream(path, std::ios::binary) << text; }
    ~Wall() { std::remove(path.c_str()); }
};

const Wall& TheWall() {
    static Wall wall;
    return wall;
}

std::unique_ptr<SvgPicture> LoadWall() {
    std::string error;
    auto picture = SvgPicture::Load(TheWall().path, &error);
    if (!picture) std::fprintf(stderr, "%s\n", error.c_str());
    return picture;
}

float ScaleOf(const benchmark::State& state) { return float(state.range(0)) / 100.0f; }

void BM_Svg_Load(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadWall());
}
BENCHMARK(BM_Svg_Load)->Unit(benchmark::kMillisecond);

void BM_Svg_Render(benchmark::State& state) {
    auto wall = LoadWall();
    if (!wall) return state.SkipWithError("could not load the wall");
    for (auto _ : state) benchmark::DoNotOptimize(wall->Render(ScaleOf(state)));
    state.SetLabel("scale " + std::to_string(ScaleOf(state)).substr(0, 4));
}
BENCHMARK(BM_Svg_Render)->Arg(100)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

// The zoomed view of a wall: 640 × 360 units at scale 3, a 1920 × 1080 image.
void BM_Svg_Region640x360AtScale3(benchmark::State& state) {
    auto wall = LoadWall();
    if (!wall) return state.SkipWithError("could not load the wall");
    for (auto _ : state) benchmark::DoNotOptimize(wall->RenderRegion(3, 1600, 900, 640, 360));
}
BENCHMARK(BM_Svg_Region640x360AtScale3)->Unit(benchmark::kMillisecond);

// Several walls at once, one per worker thread, as when the game warms its cache.
void BM_Svg_RenderParallel(benchmark::State& state) {
    static std::vector<std::unique_ptr<SvgPicture>> walls;
    if (state.thread_index() == 0) {
        walls.clear();
        for (int t = 0; t < state.threads(); ++t) walls.push_back(LoadWall());
    }
    // Google Benchmark starts every thread's loop together, after the setup above.
    for (auto _ : state) benchmark::DoNotOptimize(walls[size_t(state.thread_index())]->Render(0.5f));
    state.SetLabel("scale 0.5, one wall per thread");
}
BENCHMARK(BM_Svg_RenderParallel)->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMillisecond);

SDL_Surface* SdlImageRender(int width, int height) {
    const std::string& text = TheWall().text;
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), int(text.size()));
    return IMG_LoadSizedSVG_RW(stream, width, height);  // does not close the stream
}

void BM_SdlImage_ParseAndRender(benchmark::State& state) {
    int width = int(3840 * ScaleOf(state)), height = int(2160 * ScaleOf(state));
    for (auto _ : state) {
        SDL_Surface* surface = SdlImageRender(width, height);
        if (!surface) return state.SkipWithError(IMG_GetError());
        SDL_FreeSurface(surface);
    }
    state.SetLabel("scale " + std::to_string(ScaleOf(state)).substr(0, 4));
}
BENCHMARK(BM_SdlImage_ParseAndRender)->Arg(100)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

// Its parsing alone, near enough: the same document rasterised at 8 × 4 pixels.
void BM_SdlImage_ParseOnly(benchmark::State& state) {
    for (auto _ : state) SDL_FreeSurface(SdlImageRender(8, 4));
}
BENCHMARK(BM_SdlImage_ParseOnly)->Unit(benchmark::kMillisecond);

// With no region rendering, the zoomed view means the whole wall at scale 3 (11520 × 6480),
// then a 1920 × 1080 crop.
void BM_SdlImage_Region640x360AtScale3ViaWholePicture(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Surface* whole = SdlImageRender(3840 * 3, 2160 * 3);
        if (!whole) return state.SkipWithError(IMG_GetError());
        SDL_Surface* crop = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from{1600 * 3, 900 * 3, 1920, 1080};
        SDL_BlitSurface(whole, &from, crop, nullptr);
        SDL_FreeSurface(crop);
        SDL_FreeSurface(whole);
    }
}
BENCHMARK(BM_SdlImage_Region640x360AtScale3ViaWholePicture)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
