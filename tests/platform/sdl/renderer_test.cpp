#include "platform/sdl/scene_renderer.h"

#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "platform/headless/headless_game.h"
#include "platform/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// A 400 × 200 picture in four colours, so a turn or a mirror shows.
constexpr const char* kQuadrants = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
  <rect width="200" height="100" fill="#f00"/><rect x="200" width="200" height="100" fill="#0f0"/>
  <rect y="100" width="200" height="100" fill="#00f"/><rect x="200" y="100" width="200" height="100" fill="#fff"/>
</svg>)";

std::string Solid(int w, int h, const char* fill) {
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << w << R"(" height=")" << h << R"(">)"
        << R"(<rect width=")" << w << R"(" height=")" << h << R"(" fill=")" << fill << R"("/></svg>)";
    return svg.str();
}

std::string Hex(uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFF);
    return text;
}

// How many of the game's diagnostics mention `what`.
int Reports(HeadlessGame& game, std::string_view what) {
    int n = 0;
    for (const std::string& line : game.log().Diagnostics())
        if (line.find(what) != std::string::npos) ++n;
    return n;
}

int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

// SDL's software renderer drawing into a memory surface, with the scene renderer over it.
class Target {
public:
    Target(int width, int height, const fs::path& art) : width_(width), height_(height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        scene = std::make_unique<SceneRenderer>(sdl_, art, 2);
    }
    ~Target() {
        scene.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    void Render(Engine& engine) {
        scene->DrawWhenReady(engine, width_, height_);
        SDL_RenderFlush(sdl_);
    }
    void DrawOnce(Engine& engine) {
        scene->Draw(engine, width_, height_);
        SDL_RenderFlush(sdl_);
    }
    // Long enough away for a picture no longer to count as recently near.
    void DrawWhileAway(Engine& engine) {
        for (uint64_t i = 0; i < SceneRenderer::kRecentlyNearFrames; ++i) scene->Draw(engine, width_, height_);
        Render(engine);
    }
    // 0xRRGGBB
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xDEADBE;
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface_->pixels) +
                                                      size_t(y) * size_t(surface_->pitch));
        return row[x] & 0xFFFFFF;
    }
    // Pixels in the rectangle brighter than black on any channel.
    int Ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != kBlack) ++n;
        return n;
    }

    std::unique_ptr<SceneRenderer> scene;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        art_ = fs::path(::testing::TempDir()) /
               ("hollowmere_renderer_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(art_);
        fs::create_directories(art_);
    }
    void TearDown() override { fs::remove_all(art_); }

    void Art(const std::string& name, const std::string& svg) { std::ofstream(art_ / name, std::ios::binary) << svg; }

    static HeadlessGame Game(int width, int height, const std::string& json) {
        HeadlessGame::Options options;
        options.width = width;
        options.height = height;
        HeadlessGame game(options);
        game.LoadText(json);
        game.Step();
        return game;
    }

    fs::path art_;
};

#define EXPECT_PIXEL(target, x, y, rgb, tolerance)                                                      \
    EXPECT_PRED3(Near, (target).At(x, y), rgb, tolerance)                                              \
        << "at (" << (x) << ", " << (y) << "): " << Hex((target).At(x, y)) << ", wanted " << Hex(rgb)

}  // namespace

// 384 × 216 pixels: 0.1 pixel per world unit, the camera's position at pixel (192, 108).
TEST_F(RendererTest, ASpriteLandsWhereItsTransformSays) {
    Art("red.svg", Solid(400, 200, "#f00"));
    struct Case {
        const char* what;
        Vec2 position{}, scale{1, 1}, pivot{0.5f, 0.5f}, size{}, parent{}, camera{};
        int x0, y0, x1, y1;  // the pixels it covers, end exclusive
    };
    const Case cases[] = {
        {.what = "centred", .x0 = 172, .y0 = 98, .x1 = 212, .y1 = 118},
        {.what = "moved left and up", .position = {-1000, 500}, .x0 = 72, .y0 = 48, .x1 = 112, .y1 = 68},
        {.what = "scaled", .scale = {2, 0.5f}, .x0 = 152, .y0 = 103, .x1 = 232, .y1 = 113},
        {.what = "pivot at the bottom left", .pivot = {0, 0}, .x0 = 192, .y0 = 88, .x1 = 232, .y1 = 108},
        {.what = "pivot at the top right", .pivot = {1, 1}, .x0 = 152, .y0 = 108, .x1 = 192, .y1 = 128},
        {.what = "a size of its own", .size = {1000, 1000}, .x0 = 142, .y0 = 58, .x1 = 242, .y1 = 158},
        {.what = "under a moved parent", .parent = {300, -200}, .x0 = 202, .y0 = 118, .x1 = 242, .y1 = 138},
        {.what = "the camera moved right", .camera = {500, 0}, .x0 = 122, .y0 = 98, .x1 = 162, .y1 = 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream json;
        json << R"([{"name": "Cam", "camera": {}, "position": [)" << c.camera.x << ", " << c.camera.y << R"(, -1000]},
            {"name": "Parent", "position": [)" << c.parent.x << ", " << c.parent.y << R"(], "children": [
              {"name": "S", "position": [)" << c.position.x << ", " << c.position.y << R"(], "scale": [)" << c.scale.x
             << ", " << c.scale.y << R"(], "sprite": {"image": "red.svg", "pivot": [)" << c.pivot.x << ", " << c.pivot.y
             << R"(], "size": [)" << c.size.x << ", " << c.size.y << "]}}]}]";
        HeadlessGame game = Game(384, 216, json.str());
        Target target(384, 216, art_);
        target.Render(game.engine());

        int cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2;
        for (auto [x, y] : {std::pair{c.x0, c.y0}, {c.x1 - 1, c.y0}, {c.x0, c.y1 - 1}, {c.x1 - 1, c.y1 - 1}, {cx, cy}})
            EXPECT_PIXEL(target, x, y, kRed, 0);
        for (auto [x, y] : {std::pair{c.x0 - 1, cy}, {c.x1, cy}, {cx, c.y0 - 1}, {cx, c.y1}})
            EXPECT_PIXEL(target, x, y, kBlack, 0);
    }
}

// 960 × 540: 0.25 pixel per world unit. Points at 80 % of the way to each corner show that
// corner's colour, points 10 % beyond it show nothing, wherever the matrix puts them.
TEST_F(RendererTest, ATurnedOrTiltedSpritesCornersAreWhereItsMatrixSays) {
    Art("quad.svg", kQuadrants);
    const char* turns[] = {"30", "[0, 0, 90]", "[0, 0, 180]", "[180, 0, 30]", "[60, 0, 0]", "[0, 50, 200]", "[20, 35, 120]"};
    for (const char* turn : turns) {
        SCOPED_TRACE(turn);
        HeadlessGame game = Game(960, 540, std::string(R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
            {"name": "Q", "position": [300, -200], "scale": [3, 2], "rotation": )") + turn +
                                               R"(, "sprite": {"image": "quad.svg"}}])");
        Target target(960, 540, art_);
        target.Render(game.engine());
        const GameObject& q = game.Object("/Q");
        struct Corner { float x, y; uint32_t colour; };
        for (Corner corner : {Corner{-200, 100, kRed}, {200, 100, kGreen}, {-200, -100, kBlue}, {200, -100, kWhite}}) {
            Mat4 world = q.WorldMatrix();
            Vec2 inside = game.engine().WorldToScreen(world.TransformPoint({corner.x * 0.8f, corner.y * 0.8f, 0}));
            Vec2 beyond = game.engine().WorldToScreen(world.TransformPoint({corner.x * 1.1f, corner.y * 1.1f, 0}));
            EXPECT_PIXEL(target, int(inside.x), int(inside.y), corner.colour, 8);
            EXPECT_PIXEL(target, int(beyond.x), int(beyond.y), kBlack, 0);
        }
    }
}

TEST_F(RendererTest, DrawOrderBeatsDepthAndTintsMultiplyAlphaIncluded) {
    Art("white.svg", Solid(400, 400, "#fff"));
    Art("pink.svg", Solid(400, 400, "#fff"));
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Over", "position": [-1200, 0, 50],
         "sprite": {"image": "white.svg", "order": 5, "color": [1, 0, 0, 1]}},
        {"name": "Under", "position": [-1200, 0, -50],
         "sprite": {"image": "white.svg", "order": 1, "color": [0, 1, 0, 1]}},
        {"name": "Clear", "position": [0, 0], "sprite": {"image": "white.svg", "order": 9, "color": [1, 1, 1, 0]}},
        {"name": "Below", "position": [0, 0], "sprite": {"image": "white.svg", "order": 2, "color": [0, 0, 1, 1]}},
        {"name": "Half", "position": [1200, 0], "sprite": {"image": "white.svg", "color": [1, 1, 1, 0.5]}},
        {"name": "Alone", "active": false, "sprite": {"image": "pink.svg", "color": [1, 0, 1, 0]}}
    ])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    EXPECT_PIXEL(target, 72, 108, kRed, 0);
    EXPECT_PIXEL(target, 192, 108, kBlue, 0);
    EXPECT_PIXEL(target, 312, 108, 0x808080, 2);

    // A transparent sprite on its own draws nothing at all, yet its picture is ready for a fade-in.
    game.Object("/Below").Hide();
    game.Object("/Alone").Show();
    target.Render(game.engine());
    EXPECT_PIXEL(target, 192, 108, kBlack, 0);
    int uploads = target.scene->UploadCount();
    game.Object("/Alone").SetTint({1, 0, 1, 1});
    target.DrawOnce(game.engine());
    EXPECT_PIXEL(target, 192, 108, 0xFF00FF, 0);
    EXPECT_EQ(target.scene->UploadCount(), uploads);
}

// A background larger than the view is clipped to the camera's viewport; outside it the bars
// stay black.
TEST_F(RendererTest, LetterboxAndPillarboxBarsAreBlack) {
    Art("white.svg", Solid(100, 100, "#fff"));
    struct Case {
        const char* what;
        int width, height;
        float viewport[4];
        int x0, y0, x1, y1;  // the picture, end exclusive
    };
    const float pillar = 1920.0f / 2520.0f;
    const Case cases[] = {
        {"4:3", 1600, 1200, {0, 0.125f, 1, 0.75f}, 0, 150, 1600, 1050},
        {"21:9", 2520, 1080, {(1 - pillar) / 2, 0, pillar, 1}, 300, 0, 2220, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream json;
        json << R"([{"name": "Cam", "position": [0, 0, -1000], "camera": {"viewport": [)" << c.viewport[0] << ", "
             << c.viewport[1] << ", " << c.viewport[2] << ", " << c.viewport[3] << R"(]}},
            {"name": "Wall", "sprite": {"image": "white.svg", "size": [4400, 2600]}}])";
        HeadlessGame game = Game(c.width, c.height, json.str());
        Target target(c.width, c.height, art_);
        target.Render(game.engine());
        int cx = c.width / 2, cy = c.height / 2;
        // Along the middle row and column, every pixel.
        for (int x = 0; x < c.width; ++x) {
            bool in = x >= c.x0 && x < c.x1;
            if (target.At(x, cy) != (in ? kWhite : kBlack))
                ADD_FAILURE() << "column " << x << ": " << Hex(target.At(x, cy));
        }
        for (int y = 0; y < c.height; ++y) {
            bool in = y >= c.y0 && y < c.y1;
            if (target.At(cx, y) != (in ? kWhite : kBlack))
                ADD_FAILURE() << "row " << y << ": " << Hex(target.At(cx, y));
        }
        EXPECT_PIXEL(target, 0, 0, c.x0 > 0 || c.y0 > 0 ? kBlack : kWhite, 0);
        EXPECT_PIXEL(target, c.width - 1, c.height - 1, c.x1 < c.width || c.y1 < c.height ? kBlack : kWhite, 0);
    }
}

// Over a white picture an ivory label alone is all but invisible; with a backing the scene asks
// for, dark ink rings its glyphs, and the glyphs themselves stay ivory.
TEST_F(RendererTest, ABackedLabelReadsOverAWhitePicture) {
    Art("white.svg", Solid(3840, 2160, "#fff"));
    auto scene = [](bool backing) {
        return std::string(R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000], "children": [
            {"name": "Snow", "position": [0, 0, 500], "sprite": {"image": "white.svg"}},
            {"name": "UI", "canvas": {"order": 10}, "children": [
              {"name": "Line", "text": {"text": "Ask the spirits", "size": 120, "color": [0.937, 0.902, 0.824, 1],
               "backing": )") + (backing ? "true" : "false") + "}}]}]}]";
    };
    for (bool backing : {false, true}) {
        SCOPED_TRACE(backing ? "backed" : "plain");
        HeadlessGame game = Game(960, 540, scene(backing));
        Target target(960, 540, art_);
        target.Render(game.engine());
        int dark = 0, ivory = 0;
        for (int y = 200; y < 340; ++y)
            for (int x = 200; x < 760; ++x) {
                uint32_t p = target.At(x, y);
                dark += Channel(p, 16) < 0x40 && Channel(p, 8) < 0x40;
                ivory += Near(p, 0xEFE6D2, 6);
            }
        EXPECT_GT(ivory, 300);  // the glyphs' cores
        if (backing) EXPECT_GT(dark, ivory / 2);
        else EXPECT_EQ(dark, 0);
    }
}

TEST_F(RendererTest, KoreanAndEnglishLabelsDrawInTheirColourWhereTheyStand) {
    HeadlessGame game = Game(960, 540, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000], "children": [
        {"name": "UI", "canvas": {"order": 10}, "children": [
          {"name": "Korean", "position": [-1000, 400],
           "text": {"text": "부엌 열쇠", "size": 120, "color": [1, 0, 0, 1]}},
          {"name": "English", "position": [1000, -400],
           "text": {"text": "Kitchen key", "size": 120, "color": [0, 1, 0, 1]}}]}]}])");
    Target target(960, 540, art_);
    target.Render(game.engine());
    // Each label's ink, in a window around its position (pixel (230, 30) and (730, 370)).
    struct Where { int x, y; uint32_t colour; };
    for (Where w : {Where{230, 170, kRed}, Where{730, 370, kGreen}}) {
        SCOPED_TRACE(Hex(w.colour));
        int ink = 0, x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
        for (int y = w.y - 60; y < w.y + 60; ++y)
            for (int x = w.x - 200; x < w.x + 200; ++x) {
                uint32_t p = target.At(x, y);
                if (p == kBlack) continue;
                ++ink;
                x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y);
                // Only the label's own colour, at some coverage.
                uint32_t other = w.colour == kRed ? (p & 0x00FFFF) : (p & 0xFF00FF);
                if (other) ADD_FAILURE() << Hex(p) << " at " << x << ", " << y;
            }
        EXPECT_GT(ink, 300);
        EXPECT_NEAR((x0 + x1) / 2.0, w.x, 4);
        EXPECT_NEAR((y0 + y1) / 2.0, w.y, 6);
    }
    EXPECT_EQ(target.Ink(0, 0, 960, 540), target.Ink(30, 110, 430, 230) + target.Ink(530, 310, 930, 430));

    // A changed text keeps the old raster on screen until the new one is ready.
    game.Object("/Cam/UI/English").Label().SetText("Cellar key");
    target.DrawOnce(game.engine());
    EXPECT_EQ(target.scene->LastFrame().standIns, 1);
    EXPECT_GT(target.Ink(530, 310, 930, 430), 300);
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 2);
}

// A label's own family draws the glyphs it has and the game's families the rest (the Hangul here);
// a family that is not installed is reported once and the label is drawn as if it named none.
TEST_F(RendererTest, ALabelsFontDrawsFirstAndAMissingOneFallsBackToTheGamesFamilies) {
    HeadlessGame game = Game(960, 540, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000], "children": [
        {"name": "UI", "canvas": {"order": 10}, "children": [
          {"name": "Plain", "position": [-1200, 0], "text": {"text": "Hand 손", "size": 160}},
          {"name": "Serif", "position": [0, 0], "text": {"text": "Hand 손", "size": 160, "font": "DejaVu Serif"}},
          {"name": "Missing", "position": [1200, 0],
           "text": {"text": "Hand 손", "size": 160, "font": "No Such Family"}}]}]}])");
    Target target(960, 540, art_);
    target.Render(game.engine());
    target.Render(game.engine());
    // Each label's pixels in a 280 × 100 window round its position (pixel x 180, 480, 780).
    auto window = [&](int cx) {
        std::vector<uint32_t> pixels;
        for (int y = 220; y < 320; ++y)
            for (int x = cx - 140; x < cx + 140; ++x) pixels.push_back(target.At(x, y));
        return pixels;
    };
    const auto plain = window(180), serif = window(480), missing = window(780);
    EXPECT_GT(target.Ink(40, 220, 320, 320), 500);
    EXPECT_NE(serif, plain) << "the serif family draws the Latin letters";
    EXPECT_GT(target.Ink(530, 220, 620, 320), 100) << "the serif label's Hangul comes from the game's family";
    EXPECT_EQ(missing, plain);
    EXPECT_EQ(Reports(game, "\"No Such Family\" is not installed"), 1);
    EXPECT_FALSE(game.log().DiagnosticContains("DejaVu Serif"));
}

// The recipe card turns over by narrowing one side's x scale to nothing: its labels narrow with it.
TEST_F(RendererTest, ALabelNarrowsWithItsObjectsScale) {
    HeadlessGame game = Game(960, 540, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000], "children": [
        {"name": "Side", "children": [{"name": "Words", "text": {"text": "MMMMMM", "size": 200}}]}]}])");
    Target target(960, 540, art_);
    auto inkColumns = [&] {
        int first = -1, last = -1;
        for (int x = 0; x < 960; ++x)
            if (target.Ink(x, 0, x + 1, 540) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return last - first;
    };
    target.Render(game.engine());
    const int full = inkColumns();
    ASSERT_GT(full, 200);
    game.Object("/Cam/Side").SetLocalScale({0.5f, 1, 1});
    target.Render(game.engine());
    EXPECT_NEAR(inkColumns(), full / 2, 4);
    game.Object("/Cam/Side").SetLocalScale({0, 1, 1});
    target.Render(game.engine());
    EXPECT_EQ(target.Ink(0, 0, 960, 540), 0);
}

// A 3840 × 2160 wall with a hairline: at 1920 × 1080 the wall is rasterised at 0.5 as a whole;
// zoomed six times, the visible part is drawn from region tiles at the zoomed scale, so the
// hairline is solid, with the half-scale raster standing in for the first frame.
TEST_F(RendererTest, AZoomedWallIsDrawnSharpFromTilesOfItsVisiblePart) {
    Art("wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3840" height="2160">
        <rect width="3840" height="2160" fill="#fff"/>
        <rect x="1920.3" y="0" width="1.3" height="2160" fill="#000"/></svg>)");
    HeadlessGame game = Game(1920, 1080, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Wall", "sprite": {"image": "wall.svg"}}])");
    Target target(1920, 1080, art_);
    target.Render(game.engine());
    auto textures = target.scene->ResidentTextures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].width, 1920);
    EXPECT_EQ(textures[0].height, 1080);

    // Six times: 3 pixels a unit, so the hairline is 3.9 pixels wide.
    game.Object("/Wall").SetLocalScale({6, 6, 1});
    target.DrawOnce(game.engine());
    EXPECT_EQ(target.scene->LastFrame().standIns, 1);
    EXPECT_PIXEL(target, 100, 540, kWhite, 0);  // the stand-in, scaled up
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    // The hairline covers 960.9 to 964.8: solid in the middle, white a pixel or two away. (Scaled up
    // from the half-scale raster it would be a grey smear six pixels wide.)
    for (int x : {962, 963})
        EXPECT_LT(Channel(target.At(x, 540), 0), 16) << "at " << x << ": " << Hex(target.At(x, 540));
    EXPECT_PIXEL(target, 958, 540, kWhite, 0);
    EXPECT_PIXEL(target, 967, 540, kWhite, 0);
    int tiles = 0;
    for (const auto& t : target.scene->ResidentTextures()) {
        EXPECT_LE(std::max(t.width, t.height), SceneRenderer::kWholeRasterLimit);
        if (t.kind == SceneRenderer::TextureInfo::Kind::Tile) {
            ++tiles;
            EXPECT_GE(t.scale, 3.0f);
        }
    }
    // 1920 × 1080 pixels of a 4-pixel-a-unit raster: 2560 × 1440, 3 × 2 tiles, or one more each
    // way when they straddle.
    EXPECT_GE(tiles, 6);
    EXPECT_LE(tiles, 12);
}

TEST_F(RendererTest, RastersAreSharedCachedAndEvictedPastTheBudget) {
    Art("a.svg", Solid(200, 200, "#f00"));
    Art("b.svg", Solid(200, 200, "#0f0"));
    HeadlessGame game = Game(960, 540, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "A1", "position": [-1000, 0], "sprite": {"image": "a.svg"}},
        {"name": "A2", "position": [1000, 0], "sprite": {"image": "a.svg"}},
        {"name": "B", "active": false, "sprite": {"image": "b.svg"}}])");
    Target target(960, 540, art_);
    target.Render(game.engine());
    EXPECT_EQ(target.scene->UploadCount(), 1);  // one picture, one scale
    EXPECT_FALSE(target.scene->NeedsRedraw(game.engine()));
    game.Step(3);
    EXPECT_FALSE(target.scene->NeedsRedraw(game.engine()));
    game.Object("/A2").SetTint({1, 1, 1, 0.5f});
    EXPECT_TRUE(target.scene->NeedsRedraw(game.engine()));
    target.Render(game.engine());
    EXPECT_EQ(target.scene->UploadCount(), 1);

    // Over the budget, what the frame did not draw goes first.
    target.scene->SetTextureBudget(1);
    game.Object("/A1").Hide();
    game.Object("/A2").Hide();
    game.Object("/B").Show();
    target.Render(game.engine());
    auto textures = target.scene->ResidentTextures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].name, "b.svg");
    EXPECT_PIXEL(target, 480, 270, kGreen, 0);
}

// A picture far from the camera gives up its parsed document; coming back to it, and zooming into
// it (a new raster, so a new parse), draws it as before.
TEST_F(RendererTest, APictureLeftFarBehindIsDrawnTheSameOnReturning) {
    Art("q.svg", kQuadrants);
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Q", "sprite": {"image": "q.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    const uint32_t before[4] = {target.At(182, 103), target.At(202, 103), target.At(182, 113), target.At(202, 113)};
    EXPECT_EQ(before[0], kRed);
    EXPECT_EQ(before[3], kWhite);

    GameObject& camera = game.Object("/Cam");
    camera.SetLocalPosition({100000, 0, -1000});  // many viewports away
    target.Render(game.engine());
    target.scene->WaitIdle();
    camera.SetLocalPosition({0, 0, -1000});
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    const uint32_t after[4] = {target.At(182, 103), target.At(202, 103), target.At(182, 113), target.At(202, 113)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
    game.Object("/Q").SetLocalScale({4, 4, 1});
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    EXPECT_PIXEL(target, 150, 80, kRed, 0);
    EXPECT_PIXEL(target, 250, 140, kWhite, 0);
}

// Past half the budget, a picture the camera left far behind keeps only its smallest raster, which
// stands in at once on coming back.
TEST_F(RendererTest, APictureLeftFarBehindKeepsOnlyItsStandIn) {
    Art("q.svg", kQuadrants);
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [100000, 0, -1000]},
        {"name": "Q", "sprite": {"image": "q.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());  // far: the small raster ahead
    GameObject& camera = game.Object("/Cam");
    camera.SetLocalPosition({0, 0, -1000});
    target.Render(game.engine());  // on screen: the sharp one too
    ASSERT_EQ(target.scene->ResidentTextures().size(), 2u);
    size_t both = target.scene->TextureBytes();

    target.scene->SetTextureBudget(both + both / 2);  // half of it is less than both
    // Turning away and straight back (a turn round the room) gives nothing up and makes nothing again.
    const int uploads = target.scene->UploadCount();
    camera.SetLocalPosition({100000, 0, -1000});
    target.Render(game.engine());
    EXPECT_EQ(target.scene->ResidentTextures().size(), 2u);
    camera.SetLocalPosition({0, 0, -1000});
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    EXPECT_EQ(target.scene->UploadCount(), uploads);

    // Away for long enough, or away and still (the backend says so): the sharp raster goes.
    camera.SetLocalPosition({100000, 0, -1000});
    target.Render(game.engine());
    target.scene->ReleaseFarRasters();
    EXPECT_EQ(target.scene->ResidentTextures().size(), 1u);
    camera.SetLocalPosition({0, 0, -1000});
    target.Render(game.engine());
    camera.SetLocalPosition({100000, 0, -1000});
    target.DrawWhileAway(game.engine());
    auto textures = target.scene->ResidentTextures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_LT(textures[0].width, 40);  // the sharp raster is 40 × 20 pixels

    camera.SetLocalPosition({0, 0, -1000});
    target.DrawOnce(game.engine());
    EXPECT_EQ(target.scene->LastFrame().standIns, 1);
    EXPECT_EQ(target.scene->LastFrame().missing, 0);
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    EXPECT_PIXEL(target, 182, 103, kRed, 0);
}

// A turned picture many times the output's size: SDL's software renderer fails on turned
// triangles that large, so it is drawn in cells cut to the viewport, and still lands where its
// matrix says.
TEST_F(RendererTest, ATallTurnedPictureDrawsWhereItsMatrixSays) {
    // Not one flat colour (that would be drawn from a few pixels): a white band far off screen.
    Art("strip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="7140">
      <rect width="520" height="7140" fill="#0f0"/><rect y="20" width="520" height="40" fill="#fff"/></svg>)");
    HeadlessGame game = Game(1920, 1080, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Strip", "position": [600, 0], "rotation": [0, 0, 33], "sprite": {"image": "strip.svg"}}])");
    Target target(1920, 1080, art_);
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 1);
    // 0.5 pixels per unit: the strip is 260 pixels wide, its axis through (1260, 540), turned 33°
    // anticlockwise from the vertical.
    const float turn = 33 * 3.14159265f / 180;
    for (float along : {-500.0f, -250.0f, 0.0f, 250.0f, 500.0f}) {
        int x = int(std::lround(1260 - along * std::sin(turn))), y = int(std::lround(540 - along * std::cos(turn)));
        EXPECT_PIXEL(target, x, y, kGreen, 0);
    }
    for (auto [x, y] : {std::pair{860, 540}, {1660, 540}, {10, 10}, {1910, 1070}}) EXPECT_PIXEL(target, x, y, kBlack, 0);
}

// A small turned picture (a dial, a clock hand) is drawn filtered by the software renderer too:
// its edges and the seam between its colours blend instead of stepping from one texel to the next.
TEST_F(RendererTest, ASmallTurnedPictureIsDrawnFiltered) {
    Art("halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">
      <rect width="200" height="400" fill="#f00"/><rect x="200" width="200" height="400" fill="#0f0"/></svg>)");
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Dial", "rotation": [0, 0, 30], "scale": [4, 4, 1], "sprite": {"image": "halves.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    int blended = 0;
    for (int y = 0; y < 216; ++y)
        for (int x = 0; x < 384; ++x)
            if (uint32_t c = target.At(x, y); c != kBlack && c != kRed && c != kGreen) ++blended;
    EXPECT_GT(blended, 100);
    EXPECT_PIXEL(target, 192 - 40, 108, kRed, 0);  // well inside each half
    EXPECT_PIXEL(target, 192 + 40, 108, kGreen, 0);
}

// A picture asked for ahead (one copy of it just off screen) and on screen in the same frame waits
// with what is on screen, not behind the frame's prefetches; the title's buttons once did.
TEST_F(RendererTest, APictureOnScreenAndAheadInOneFrameIsRasterisedWithWhatIsOnScreen) {
    Art("x.svg", Solid(200, 200, "#f00"));
    Art("y.svg", Solid(200, 200, "#0f0"));
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [100000, 0, -1000]},
        {"name": "AheadX", "position": [4000, 0], "sprite": {"image": "x.svg"}},
        {"name": "AheadY", "position": [-4000, 0], "sprite": {"image": "y.svg"}},
        {"name": "HereX", "sprite": {"image": "x.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());  // far from all of them: the pictures are opened
    target.scene->WaitIdle();

    target.scene->HoldRasters(true);
    game.Object("/Cam").SetLocalPosition({0, 0, -1000});
    target.DrawOnce(game.engine());
    EXPECT_EQ(target.scene->QueuedPriority("x.svg", 0.1f), 0);
    EXPECT_GT(target.scene->QueuedPriority("y.svg", 0.1f), 0);
    target.scene->HoldRasters(false);
    target.Render(game.engine());
    EXPECT_PIXEL(target, 192, 108, kRed, 0);
}

// A picture of one colour (a fade over the whole screen) is held as a few pixels, scaled up to the
// same look edge to edge; one with any detail gets its raster at the scale it is shown at.
TEST_F(RendererTest, AFlatColourPictureIsHeldAsAFewPixels) {
    Art("fade.svg", Solid(3840, 2160, "#00f"));
    Art("q.svg", kQuadrants);
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Fade", "sprite": {"image": "fade.svg"}},
        {"name": "Q", "position": [0, 0, -1], "scale": [2, 2, 1], "sprite": {"image": "q.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    EXPECT_EQ(target.scene->LastFrame().drawn, 2);
    for (const auto& t : target.scene->ResidentTextures()) {
        if (t.name == "fade.svg") EXPECT_LE(std::max(t.width, t.height), 16);
        else EXPECT_EQ(t.width, 100);  // 0.2 pixels per unit, rounded up to a power of √2
    }
    for (auto [x, y] : {std::pair{0, 0}, {383, 0}, {0, 215}, {383, 215}, {100, 20}}) EXPECT_PIXEL(target, x, y, kBlue, 0);
    EXPECT_PIXEL(target, 182, 103, kRed, 0);
    EXPECT_PIXEL(target, 202, 113, kWhite, 0);

    game.Step();  // drawn again: nothing new is asked for
    target.Render(game.engine());
    EXPECT_EQ(target.scene->UploadCount(), 2);
    EXPECT_EQ(target.scene->LastFrame().drawn, 2);

    // A see-through flat colour blends like any other picture.
    Art("veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3840" height="2160">
      <rect width="3840" height="2160" fill="#f00" fill-opacity="0.5"/></svg>)");
    HeadlessGame veiled = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Veil", "sprite": {"image": "veil.svg"}}])");
    Target over(384, 216, art_);
    over.Render(veiled.engine());
    ASSERT_EQ(over.scene->ResidentTextures().size(), 1u);
    EXPECT_LE(over.scene->ResidentTextures()[0].width, 16);
    EXPECT_PIXEL(over, 192, 108, 0x800000, 2);
}

// A big picture only ever seen close (a screen such as the title) does not keep its sharp raster as
// its stand-in once left far behind: a small one takes its place.
TEST_F(RendererTest, APictureSeenOnlyCloseIsLeftWithASmallStandIn) {
    Art("big.svg", kQuadrants);
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Big", "scale": [20, 20, 1], "sprite": {"image": "big.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    auto textures = target.scene->ResidentTextures();
    ASSERT_EQ(textures.size(), 1u);
    ASSERT_GT(size_t(textures[0].width) * size_t(textures[0].height) * 4, size_t(1) << 20);

    target.scene->SetTextureBudget(target.scene->TextureBytes());  // past half of it
    game.Object("/Cam").SetLocalPosition({1000000, 0, -1000});
    target.DrawWhileAway(game.engine());
    target.Render(game.engine());  // the small one asked for, once the sharp one went
    textures = target.scene->ResidentTextures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_LT(size_t(textures[0].width) * size_t(textures[0].height) * 4, size_t(1) << 20);
}

TEST_F(RendererTest, AMissingPictureIsReportedOnceAndDrawsNothing) {
    Art("white.svg", Solid(100, 100, "#fff"));
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Gone", "sprite": {"image": "nowhere/missing.svg"}},
        {"name": "Here", "position": [1000, 0], "sprite": {"image": "white.svg"}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    target.Render(game.engine());
    EXPECT_PIXEL(target, 192, 108, kBlack, 0);
    EXPECT_PIXEL(target, 292, 108, kWhite, 0);
    EXPECT_EQ(Reports(game, "nowhere/missing.svg"), 1);
    EXPECT_TRUE(game.log().DiagnosticContains("assets"));
}

// A picture path that would leave the art folder is refused even when a file is there.
TEST_F(RendererTest, APicturePathOutsideTheArtFolderIsRefused) {
    Art("white.svg", Solid(100, 100, "#fff"));
    const fs::path outside = art_.parent_path() / (art_.filename().string() + "-outside.svg");
    std::ofstream(outside) << Solid(100, 100, "#fff");
    HeadlessGame game = Game(384, 216, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Up", "sprite": {"image": "../)" + outside.filename().string() + R"("}},
        {"name": "Abs", "position": [1000, 0], "sprite": {"image": ")" + outside.string() + R"("}}])");
    Target target(384, 216, art_);
    target.Render(game.engine());
    target.Render(game.engine());
    EXPECT_PIXEL(target, 192, 108, kBlack, 0);
    EXPECT_PIXEL(target, 292, 108, kBlack, 0);
    EXPECT_TRUE(game.log().DiagnosticContains("outside the art folder"));
    fs::remove(outside);
}

TEST_F(RendererTest, AScreenshotIsAPngOfTheFrame) {
    Art("quad.svg", kQuadrants);
    HeadlessGame game = Game(320, 180, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
        {"name": "Q", "sprite": {"image": "quad.svg", "size": [3840, 2160]}}])");
    fs::path png = art_ / "shot.png";
    std::string error;
    ASSERT_TRUE(SaveScreenshot(game.engine(), art_, 320, 180, png, &error)) << error;
    cairo_surface_t* read = cairo_image_surface_create_from_png(png.string().c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), 320);
    EXPECT_EQ(cairo_image_surface_get_height(read), 180);
    auto pixel = [&](int x, int y) {
        auto* row = cairo_image_surface_get_data(read) + size_t(y) * size_t(cairo_image_surface_get_stride(read));
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(310, 10), kGreen);
    EXPECT_EQ(pixel(10, 170), kBlue);
    EXPECT_EQ(pixel(310, 170), kWhite);
    cairo_surface_destroy(read);

    EXPECT_FALSE(SaveScreenshot(game.engine(), art_, 0, 180, png, &error));
    EXPECT_FALSE(SaveScreenshot(game.engine(), art_, 320, 180, art_ / "no such dir" / "shot.png", &error));
    EXPECT_NE(error.find("no such dir"), std::string::npos) << error;
}

// Drawn at its raster's own size (0.125 pixels per unit is a bucket), a picture is copied texel
// for pixel wherever the camera is, cut cleanly at the window's edges as a glide passes it; a flat
// picture is a filled rectangle that stays inside the camera's viewport.
TEST_F(RendererTest, APictureAtItsRastersSizeIsCopiedWholePixelsAndAFlatOneStaysInTheViewport) {
    Art("q.svg", kQuadrants);  // 50 × 25 pixels: red and green over blue and white
    struct Case {
        float x;    // the picture's centre, world units
        int left;   // the output column of its left edge
    };
    // Centred, a fraction of a pixel right (rounded both ways), half off the left edge, half off
    // the right.
    const Case cases[] = {{0, 215}, {2.4f, 215}, {5.6f, 216}, {-1920, -25}, {1920, 455}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        HeadlessGame game = Game(480, 270, R"([{"name": "Cam", "camera": {}, "position": [0, 0, -1000]},
            {"name": "Q", "sprite": {"image": "q.svg"}}])");
        game.Object("/Q").SetLocalPosition({c.x, 0, 0});
        Target target(480, 270, art_);
        target.Render(game.engine());
        EXPECT_EQ(target.scene->LastFrame().drawn, 1);
        auto at = [&](int column, int y, uint32_t rgb) {
            if (column >= 0 && column < 480) {
                EXPECT_PIXEL(target, column, y, rgb, 0);
            }
        };
        at(c.left - 1, 130, kBlack);
        at(c.left, 130, kRed);
        at(c.left + 24, 130, kRed);
        at(c.left + 25, 130, kGreen);
        at(c.left + 49, 146, kWhite);
        at(c.left + 50, 146, kBlack);
    }

    Art("fade.svg", Solid(3840, 2160, "#00f"));
    HeadlessGame faded = Game(480, 270, R"([{"name": "Cam", "camera": {"viewport": [0.25, 0, 0.5, 1]},
        "position": [0, 0, -1000]},
        {"name": "Fade", "scale": [2, 2, 1], "sprite": {"image": "fade.svg", "color": [1, 1, 1, 0.5]}}])");
    Target target(480, 270, art_);
    target.Render(faded.engine());
    EXPECT_PIXEL(target, 119, 135, kBlack, 0);
    EXPECT_PIXEL(target, 120, 135, 0x000080, 1);
    EXPECT_PIXEL(target, 359, 135, 0x000080, 1);
    EXPECT_PIXEL(target, 360, 135, kBlack, 0);
}
