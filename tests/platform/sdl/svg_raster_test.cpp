/*
 * Checks SvgPicture, which loads an SVG or PNG file and renders all of it, or a region, into
 * 32-bit premultiplied pixels. The fixture gives each test a directory of its own, where helpers
 * write the input before it is loaded by path. Sizes and region origins are in picture units, and
 * the scale turns them into pixels. Several tests compare one render with another, so they need no
 * stored reference images.
 */
#include "platform/sdl/svg_raster.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Rows follow each other without padding, so in an image 16 wide the pixel (3, 2) is at 2 × 16 + 3
// = 35. There is no bounds check, so callers keep x and y inside the image.
uint32_t Pixel(const RasterImage& image, int x, int y) {
    return image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
}

// Shift 24 gives alpha, 16 red, 8 green and 0 blue. The result is an int so that two channels can
// be subtracted in either order.
int Channel(uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

// Alpha counts like the colours: 0xFF102030 against 0xFF142030 gives 4, from red alone.
int LargestChannelDifference(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    return worst;
}

// Several shapes with soft edges, a gradient and translucency, so that a region render that is
// off by a pixel, or drawn at another scale, shows.
constexpr const char* kScene = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 80">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#203060"/><stop offset="0.6" stop-color="#c08040"/>
    </linearGradient>
    <radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff8c0"/><stop offset="1" stop-color="#fff8c0" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect width="120" height="80" fill="url(#sky)"/>
  <circle cx="40" cy="30" r="17.3" fill="#2a6" opacity="0.8"/>
  <ellipse cx="85" cy="50" rx="22" ry="11" fill="url(#lamp)"/>
  <path d="M5 75 Q60 40 115 75 Z" fill="#000" fill-opacity="0.35" transform="translate(2 2)"/>
  <path d="M5 75 Q60 40 115 75 Z" fill="#6b4423"/>
</svg>)svg";

// Owns the directory that a test's input files live in, from SetUp to TearDown.
class SvgPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's files.
        dir_ = fs::path(::testing::TempDir()) /
               ("hollowmere_svg_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces a file of the same name, which the loops below rely on when they reuse one. Binary
    // mode keeps the bytes as given, and the temporary stream is closed before the path is
    // returned, so the file can be loaded at once.
    std::string Write(const std::string& name, const std::string& contents) {
        fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

    // A failed load is recorded with its error but does not stop the test, so callers assert the
    // result before they use it.
    std::unique_ptr<SvgPicture> LoadText(const std::string& name, const std::string& svg) {
        std::string error;
        auto picture = SvgPicture::Load(Write(name, svg), &error);
        EXPECT_TRUE(picture) << error;
        return picture;
    }

    // A PNG of the given premultiplied pixels, written by cairo.
    std::string WritePng(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels) {
        // Cairo wants a writable pointer and draws on this memory without copying it, so the copy
        // has to outlive the surface.
        std::vector<uint32_t> copy = pixels;
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        std::string path = (dir_ / name).string();
        EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
        // The surface goes first, while the pixels it points to still exist.
        cairo_surface_destroy(surface);
        return path;
    }

    fs::path dir_;
};

// In the last case a viewBox of 100 × 50 is shown at 200 × 100, so everything doubles: the
// rectangle at 10,10 of size 30 × 20 lands at 20,20 with size 60 × 40.
TEST_F(SvgPictureTest, SizeComesFromWidthAndHeightOrTheViewBoxAndShapesLandInPictureUnits) {
    struct Case {
        const char* name;
        const char* svgOpen;
        float width, height;
        int rectX, rectY, rectW, rectH;  // where the red rectangle lands, in picture units
    };
    const Case cases[] = {
        {"viewBox only", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)", 100, 50, 10, 10, 30, 20},
        {"width and height only", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)", 100, 50,
         10, 10, 30, 20},
        {"width and height over a smaller viewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 100 50">)", 200, 100, 20,
         20, 60, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = LoadText("rect.svg", std::string(c.svgOpen) +
                                                R"(<rect x="10" y="10" width="30" height="20" fill="#ff0000"/></svg>)");
        ASSERT_TRUE(picture);
        EXPECT_FLOAT_EQ(picture->Width(), c.width);
        EXPECT_FLOAT_EQ(picture->Height(), c.height);
        // Whole scales put the rectangle's edges exactly on pixel borders, so no pixel is partly
        // covered and the colours can be compared exactly.
        for (int scale : {1, 2}) {
            SCOPED_TRACE("scale " + std::to_string(scale));
            RasterImage image = picture->Render(float(scale));
            ASSERT_EQ(image.width, int(c.width) * scale);
            ASSERT_EQ(image.height, int(c.height) * scale);
            ASSERT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height));
            int left = c.rectX * scale, top = c.rectY * scale;
            // The last pixel inside the rectangle, hence the minus one: at scale 2 the first case
            // gives (10 + 30) × 2 - 1 = 79.
            int right = (c.rectX + c.rectW) * scale - 1, bottom = (c.rectY + c.rectH) * scale - 1;
            for (auto [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
                EXPECT_EQ(Pixel(image, x, y), 0xFFFF0000u) << x << "," << y;
            // One step beyond each side must be fully transparent, so a rectangle that is a pixel
            // too large or shifted fails here.
            for (auto [x, y] : {std::pair{left - 1, top}, {right + 1, top}, {left, top - 1}, {left, bottom + 1}})
                EXPECT_EQ(Pixel(image, x, y), 0u) << x << "," << y;
        }
    }
}

// The gradient has no direction of its own, so it runs left to right. Pixel 1 has its centre at
// 1.5% of the width, which leaves red at about 251, and pixel 50 at 50.5%, where red and blue are
// both near 128.
TEST_F(SvgPictureTest, GradientStopsGivenAsFractionsBlend) {
    auto picture = LoadText("gradient.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 10">
        <linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>
        </linearGradient><rect width="100" height="10" fill="url(#g)"/></svg>)svg");
    ASSERT_TRUE(picture);
    RasterImage image = picture->Render(1);
    ASSERT_EQ(image.width, 100);
    uint32_t left = Pixel(image, 1, 5), middle = Pixel(image, 50, 5), right = Pixel(image, 98, 5);
    EXPECT_GT(Channel(left, 16), 240);
    EXPECT_LT(Channel(left, 0), 15);
    EXPECT_GT(Channel(right, 0), 240);
    EXPECT_LT(Channel(right, 16), 15);
    EXPECT_NEAR(Channel(middle, 16), 128, 12);
    EXPECT_NEAR(Channel(middle, 0), 128, 12);
}

// A region's pixel must match the whole picture's pixel at the same place, found by adding the
// region's origin in pixels.
TEST_F(SvgPictureTest, RegionRenderIsTheCropOfTheWholeRender) {
    auto picture = LoadText("scene.svg", kScene);
    ASSERT_TRUE(picture);
    struct Case {
        float scale, x, y, w, h;
    };
    // Every origin times its scale is a whole number, such as 25 × 3 = 75 or 6 × 1.5 = 9. Both
    // renders therefore sample the picture at the same points and can be compared pixel by pixel.
    const Case cases[] = {
        {3, 25, 10, 40, 30},
        {1.5f, 10, 6, 50, 30},
        {2, 90, 60, 30, 20},    // the bottom-right corner
        {2, -10, -5, 40, 30},   // partly outside the picture: the outside stays transparent
        {0.5f, 0, 0, 120, 80},  // the whole picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        RasterImage whole = picture->Render(c.scale);
        RasterImage region = picture->RenderRegion(c.scale, c.x, c.y, c.w, c.h);
        // The size is rounded up, so a region that ends inside a pixel would still include that
        // pixel.
        ASSERT_EQ(region.width, int(std::ceil(c.w * c.scale)));
        ASSERT_EQ(region.height, int(std::ceil(c.h * c.scale)));
        int offsetX = int(std::lround(c.x * c.scale)), offsetY = int(std::lround(c.y * c.scale));
        // Collected over the whole region and checked once, so a bad render gives one failure and
        // not thousands.
        int worst = 0, outsideInk = 0;
        for (int y = 0; y < region.height; ++y) {
            for (int x = 0; x < region.width; ++x) {
                int wx = x + offsetX, wy = y + offsetY;
                // An origin of -10,-5 at scale 2 gives offsets of -20,-10, so the region's first
                // 20 columns and 10 rows have no counterpart in the whole picture.
                bool inside = wx >= 0 && wy >= 0 && wx < whole.width && wy < whole.height;
                if (inside) worst = std::max(worst, LargestChannelDifference(Pixel(region, x, y), Pixel(whole, wx, wy)));
                else if (Pixel(region, x, y) != 0) ++outsideInk;
            }
        }
        EXPECT_LE(worst, 4);  // gradients and curve edges may round differently at another origin
        EXPECT_EQ(outsideInk, 0);
    }
}

// Each failure must return null with a message that names the file, whether the file is missing,
// is not what its extension says, or states no size.
TEST_F(SvgPictureTest, BadFilesGiveNoPictureAndSayWhy) {
    struct Case {
        const char* name;
        std::optional<std::string> contents;  // nullopt: the file does not exist
    };
    const Case cases[] = {
        {"missing.svg", std::nullopt},
        {"prose.svg", "a wall, some paint"},
        {"truncated.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect)"},
        {"not-svg.svg", "<scene/>"},
        {"sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)"},
        {"missing.png", std::nullopt},
        {"fake.png", "not a png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without contents the path is only put together, so nothing exists there.
        std::string path = c.contents ? Write(c.name, *c.contents) : (dir_ / c.name).string();
        std::string error;
        EXPECT_EQ(SvgPicture::Load(path, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // More than two characters beyond the path, so the message carries a reason and not just
        // the file's name.
        EXPECT_GT(error.size(), path.size() + 2) << error;
        // The error pointer is optional, and the failure must come out the same without it.
        EXPECT_EQ(SvgPicture::Load(path, nullptr), nullptr);
    }
}

// Open reads the size from the root element where it is stated plainly and parses on the first
// render; whatever it does, the size and the pixels are Load's.
TEST_F(SvgPictureTest, OpenGivesLoadsSizeAndPixelsWithoutParsingFirst) {
    struct Case {
        const char* name;
        const char* svgOpen;
        bool deferred;  // the size is read without parsing
    };
    // Plain numbers, px and a viewBox can be read from the root's text, also behind an XML
    // declaration and a comment or in single quotes. Millimetres and percentages cannot, so for
    // those Open parses at once.
    const Case cases[] = {
        {"pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">)", true},
        {"px units", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120px" height='80px'>)", true},
        {"viewBox only, commas", R"(<?xml version="1.0"?><!-- art --><svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,60,40">)", true},
        {"millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30mm" height="20mm" viewBox="0 0 120 80">)", false},
        {"percentages fall back to the viewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 120 80">)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write("open.svg", std::string(c.svgOpen) +
                                                 R"(<rect x="10" y="10" width="30" height="20" fill="#ff0000" opacity="0.5"/>)"
                                                 R"(<circle cx="60" cy="30" r="12" fill="#00f"/></svg>)");
        std::string error;
        auto loaded = SvgPicture::Load(path, &error);
        ASSERT_TRUE(loaded) << error;
        auto opened = SvgPicture::Open(path, &error);
        ASSERT_TRUE(opened) << error;
        EXPECT_FLOAT_EQ(opened->Width(), loaded->Width());
        EXPECT_FLOAT_EQ(opened->Height(), loaded->Height());
        // Has to come before the first render, which parses the document in any case.
        EXPECT_EQ(opened->HoldsDocument(), !c.deferred);
        // The pixels are compared exactly, since parsing later must not change the drawing at all.
        RasterImage expected = loaded->Render(1.5f);
        EXPECT_EQ(opened->Render(1.5f).pixels, expected.pixels);
        EXPECT_TRUE(opened->HoldsDocument());
        // Dropped and parsed again by the next render: the same picture.
        opened->DropDocument();
        EXPECT_FALSE(opened->HoldsDocument());
        EXPECT_EQ(opened->Render(1.5f).pixels, expected.pixels);
        // Parsing again after the drop must not leave an error behind.
        EXPECT_EQ(opened->ParseError(), "");
    }

    // A file Open cannot size by itself is Load, failures included.
    for (const char* bad : {"a wall, some paint", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)"}) {
        std::string error;
        EXPECT_EQ(SvgPicture::Open(Write("bad.svg", bad), &error), nullptr) << bad;
        EXPECT_NE(error.find("bad.svg"), std::string::npos) << error;
    }
    // A root that states its size but a document that does not parse renders nothing, and says why.
    std::string path = Write("broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect)");
    std::string error;
    auto broken = SvgPicture::Open(path, &error);
    // Open succeeds because the root states 10 × 10. The broken rest is found only by the render,
    // when Open's error argument is out of reach, so the reason is kept in ParseError.
    ASSERT_TRUE(broken) << error;
    EXPECT_TRUE(broken->Render(1).pixels.empty());
    EXPECT_NE(broken->ParseError().find(path), std::string::npos) << broken->ParseError();
}

// Bad numbers must give an image of size zero, not a crash or a huge allocation.
TEST_F(SvgPictureTest, UnusableRenderArgumentsGiveAnEmptyImage) {
    auto picture = LoadText("scene.svg", kScene);
    ASSERT_TRUE(picture);
    // Comparisons with not-a-number are false, so a test such as scale <= 0 would let it through.
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        float scale, x, y, w, h;
    };
    // The last case asks for 120 × 300 = 36000 pixels across, more than the 32767 that a cairo
    // image surface can hold.
    const Case cases[] = {
        {"zero scale", 0, 0, 0, 120, 80},
        {"negative scale", -1, 0, 0, 120, 80},
        {"not-a-number scale", nan, 0, 0, 120, 80},
        {"not-a-number origin", 1, nan, 0, 120, 80},
        {"zero width", 1, 0, 0, 0, 80},
        {"negative height", 1, 0, 0, 120, -4},
        {"too wide for one image", 300, 0, 0, 120, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RasterImage image = picture->RenderRegion(c.scale, c.x, c.y, c.w, c.h);
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
    // The whole-picture call must refuse a zero scale in the same way.
    EXPECT_EQ(picture->Render(0).width, 0);
}

TEST_F(SvgPictureTest, PngKeepsItsPixelsAtScaleOneAndIsFilteredWhenScaled) {
    // 8 × 8 black-and-white checkerboard, one pixel per square.
    std::vector<uint32_t> checker(64);
    // An even x + y is black and an odd one white, both opaque, so the top-left pixel is black.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker[size_t(y * 8 + x)] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    std::string error;
    // The name ends in capitals, so a PNG has to be recognised whatever the case of its extension.
    auto picture = SvgPicture::Load(WritePng("checker.PNG", 8, 8, checker), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_FLOAT_EQ(picture->Width(), 8);
    EXPECT_FLOAT_EQ(picture->Height(), 8);

    // At scale 1 no filtering may touch the pixels, so they come back exactly.
    EXPECT_EQ(picture->Render(1).pixels, checker);

    // Halving averages each 2 × 2 block to grey; a point sampler would keep black or white.
    RasterImage half = picture->Render(0.5f);
    ASSERT_EQ(half.width, 4);
    // Two black and two white pixels average to 127.5, and the tolerance of 20 leaves room for the
    // filter's exact weights.
    for (uint32_t pixel : half.pixels) {
        EXPECT_EQ(Channel(pixel, 24), 255);
        EXPECT_NEAR(Channel(pixel, 16), 128, 20);
    }

    // Enlarged, the edges stay opaque rather than fading into the transparent outside.
    RasterImage big = picture->Render(4);
    ASSERT_EQ(big.width, 32);
    // The four corners and a point along the top edge, where a filter that reads past the picture
    // would lower the alpha.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {15, 0}})
        EXPECT_EQ(Channel(Pixel(big, x, y), 24), 255) << x << "," << y;
    EXPECT_EQ(Pixel(big, 0, 0), 0xFF000000u);

    // At scale 4 the origin 2,3 becomes 8,12 and the 4 × 4 units become 16 × 16 pixels. The match
    // must be exact up to the region's border, so the filter has to see the neighbours outside the
    // region as well.
    RasterImage region = picture->RenderRegion(4, 2, 3, 4, 4);
    ASSERT_EQ(region.width, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(Pixel(region, x, y), Pixel(big, x + 8, y + 12)) << x << "," << y;
}

TEST_F(SvgPictureTest, RendersOnSeveralThreadsMatchRendersOnOne) {
    std::vector<std::unique_ptr<SvgPicture>> pictures;
    for (int i = 0; i < 4; ++i) {
        std::string svg = kScene;
        // Each picture gets a white bar at its own x, 0, 10, 20 or 30, so a result that ends up
        // with the wrong picture shows. The bar goes in before the circle and is drawn over the
        // sky but under the other shapes.
        svg.insert(svg.find("<circle"), "<rect x=\"" + std::to_string(10 * i) + "\" y=\"5\" width=\"7\" height=\"60\" fill=\"#fff\"/>");
        pictures.push_back(LoadText("scene" + std::to_string(i) + ".svg", svg));
        ASSERT_TRUE(pictures.back());
    }
    // Rendered before any thread starts, as the reference for the parallel results.
    std::vector<RasterImage> serial;
    for (auto& picture : pictures) serial.push_back(picture->RenderRegion(2, 5, 5, 100, 60));

    // Two threads per picture: different pictures in parallel, and one picture shared.
    std::vector<RasterImage> parallel(8);
    {
        // Each thread writes only its own element of a vector that is already full size, so the
        // results need no lock. The index is captured by value because the loop moves on while the
        // threads run, and jthread joins when the block ends, before the results are read.
        std::vector<std::jthread> threads;
        for (size_t t = 0; t < parallel.size(); ++t)
            threads.emplace_back([&, t] { parallel[t] = pictures[t % 4]->RenderRegion(2, 5, 5, 100, 60); });
    }
    // Threads t and t + 4 shared one picture, so both are held against the same serial render.
    for (size_t t = 0; t < parallel.size(); ++t) EXPECT_EQ(parallel[t].pixels, serial[t % 4].pixels) << t;
}

}  // namespace
