#include "platform/sdl/text_raster.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kSize = 32;  // pixels

// Pixels keep alpha in the top byte, then red, green and blue, whereas the colour passed to Render
// has its alpha in the lowest byte.
uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

long long TotalInk(const RasterImage& image) {
    long long sum = 0;
    for (uint32_t pixel : image.pixels) sum += Alpha(pixel);
    return sum;
}

// The first and last columns holding any ink; {-1, -1} for none.
std::pair<int, int> InkColumns(const RasterImage& image) {
    // Scans column by column. The break leaves a column at its first inked pixel, so last ends as
    // the rightmost such column and first is set once.
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y)
            if (Alpha(image.pixels[size_t(y) * size_t(image.width) + size_t(x)])) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// True when `part` appears in `whole` at column `x`, pixel for pixel.
bool ContainsAt(const RasterImage& whole, const RasterImage& part, int x) {
    // Heights must match because only the column can shift. The bounds check also keeps the reads
    // below inside their row instead of running on into the next one.
    if (part.height != whole.height || x < 0 || x + part.width > whole.width) return false;
    for (int y = 0; y < part.height; ++y)
        for (int px = 0; px < part.width; ++px)
            if (whole.pixels[size_t(y) * size_t(whole.width) + size_t(x + px)] !=
                part.pixels[size_t(y) * size_t(part.width) + size_t(px)])
                return false;
    return true;
}

TEST(TextRaster, FindsTheGameFamiliesWithoutAWindow) {
    TextRaster text;
    EXPECT_EQ(text.Error(), "");
}

TEST(TextRaster, EveryLanguageOfTheGameDrawsGlyphsOnOneLine) {
    TextRaster text;
    // The line height is taken from a Latin letter, and each label below must match it, so a
    // fallback font with taller glyphs may not change the height of a line.
    const int lineHeight = text.Render("A", kSize, kWhite, 0, 0).height;
    ASSERT_GT(lineHeight, kSize);
    for (const char* label : {"The door is locked.", "안녕하세요", "Grüße aus dem Keller", "Ça s'ouvre, n'est-ce pas ?",
                              "¿Dónde está la llave?", "Ключ под ковриком", "钥匙"}) {
        SCOPED_TRACE(label);
        RasterImage image = text.Render(label, kSize, kWhite, 0, 0);
        ASSERT_GT(image.width, 0);
        EXPECT_EQ(image.height, lineHeight);
        EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height));
        // As much ink as twenty fully opaque pixels, which an image of blank glyphs would not
        // reach.
        EXPECT_GT(TotalInk(image), 255 * 20);
    }
}

TEST(TextRaster, MixedLabelDrawsEachScriptFromItsOwnFont) {
    TextRaster text;
    RasterImage mixed = text.Render("Hi 안녕", kSize, kWhite, 0, 0);
    RasterImage latin = text.Render("Hi", kSize, kWhite, 0, 0);
    RasterImage hangul = text.Render("안녕", kSize, kWhite, 0, 0);
    ASSERT_GT(latin.width, 0);
    ASSERT_GT(hangul.width, 0);
    EXPECT_TRUE(ContainsAt(mixed, latin, 0));
    // The Hangul is located from the right edge, so the test need not know how wide the space is.
    EXPECT_TRUE(ContainsAt(mixed, hangul, mixed.width - hangul.width));
    EXPECT_GT(mixed.width, latin.width + hangul.width);  // the space between them

    // Without the Hangul family the same syllables come out as missing-glyph boxes.
    TextRaster latinOnly({"DejaVu Sans"});
    RasterImage boxes = latinOnly.Render("안녕", kSize, kWhite, 0, 0);
    // Missing-glyph boxes have width and ink too, so only comparing pixels shows that the first
    // raster drew real syllables.
    EXPECT_NE(boxes.pixels, hangul.pixels);
}

TEST(TextRaster, LinesBreakAtNewlinesAtSpacesAndInsideLongWords) {
    TextRaster text;
    // Measures a label on one unwrapped line. The boxes below are built from these widths plus one
    // pixel, so they hold exactly the words named whatever the font's metrics.
    auto widthOf = [&](const char* s) { return text.Render(s, kSize, kWhite, 0, 0).width; };
    const int lineHeight = text.Render("A", kSize, kWhite, 0, 0).height;
    struct Case {
        const char* text;
        // Zero means no box: lines then break only at newlines.
        int boxWidth;
        int lines;
    };
    // The empty line between two newlines counts, giving four lines in the second case. Ten
    // letters in a box for three split as 3 + 3 + 3 + 1, also four lines.
    const Case cases[] = {
        {"mmmm mmmm mmmm mmmm mmmm", 0, 1},
        {"first line\nsecond line\n\nfourth", 0, 4},
        // Two words fit a line; the spaces at each break are dropped, or the later lines
        // would not fit two words.
        {"mmmm mmmm mmmm mmmm mmmm", widthOf("mmmm mmmm") + 1, 3},
        {"mmmm    mmmm mmmm", widthOf("mmmm mmmm") + 1, 2},
        {"하하하 하하하 하하하", widthOf("하하하 하하하") + 1, 2},
        {"mmmmmmmmmm", widthOf("mmm") + 1, 4},     // cut after the last letter that fits
        {"mmmmmmmmmm", 1, 10},                    // at least one letter per line
        {"mmm\nmmmm mmm", widthOf("mmmm") + 1, 3},  // newlines and wrapping together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.boxWidth));
        RasterImage image = text.Render(c.text, kSize, kWhite, c.boxWidth, 0);
        EXPECT_EQ(image.height, c.lines * lineHeight);
        // Without a box the image is as wide as its text, so there is no fixed width to expect.
        // With one, the box decides, even at 1 pixel, where each letter is wider than its line.
        if (c.boxWidth > 0) {
            EXPECT_EQ(image.width, c.boxWidth);
        }
    }
}

TEST(TextRaster, AlignmentPlacesEachLineInTheBox) {
    TextRaster text;
    const int box = 400;
    auto [leftFirst, leftLast] = InkColumns(text.Render("Hi", kSize, kWhite, box, 0));
    auto [centreFirst, centreLast] = InkColumns(text.Render("Hi", kSize, kWhite, box, 1));
    auto [rightFirst, rightLast] = InkColumns(text.Render("Hi", kSize, kWhite, box, 2));
    EXPECT_LT(leftFirst, 6);
    // The middle of the ink should be near column 200. The few pixels of tolerance allow for the
    // blank margins that glyphs have on either side.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, box / 2.0, 4);
    // Mirrors the left check: ink may start in columns 0 to 5 and must here end in columns 394 to
    // 399.
    EXPECT_GT(rightLast, box - 7);
    EXPECT_EQ(leftLast - leftFirst, rightLast - rightFirst);

    // Each wrapped line is aligned on its own: a short last line ends at the right edge too.
    RasterImage two = text.Render("mmmm mmmm m", kSize, kWhite, text.Render("mmmm mmmm", kSize, kWhite, 0, 0).width + 1, 2);
    // The box holds two words, so the single m wraps to a second line. Rows are stored from the
    // top down, which makes the second half of the pixels that line.
    RasterImage lastLine;
    lastLine.width = two.width;
    lastLine.height = two.height / 2;
    lastLine.pixels.assign(two.pixels.begin() + long(two.pixels.size() / 2), two.pixels.end());
    // Ink starting beyond the middle shows that this is the short line, pushed right by itself and
    // not along with the longer one above.
    EXPECT_GT(InkColumns(lastLine).first, two.width / 2);
    EXPECT_GT(InkColumns(lastLine).second, two.width - 7);
}

TEST(TextRaster, ColourIsPremultipliedAndBoldIsHeavier) {
    TextRaster text;
    RasterImage image = text.Render("Hollowmere", kSize, 0x3366CC80, 0, 0);
    uint32_t strongest = 0;
    for (uint32_t pixel : image.pixels) {
        uint32_t a = Alpha(pixel);
        strongest = std::max(strongest, a);
        // A premultiplied channel can never exceed its alpha, and this holds at the soft edges of
        // glyphs too.
        ASSERT_LE((pixel >> 16) & 0xFF, a);
        ASSERT_LE((pixel >> 8) & 0xFF, a);
        ASSERT_LE(pixel & 0xFF, a);
        // Only fully covered pixels carry the requested alpha unchanged. Red is then 51 * 128 /
        // 255, about 25.6, and the tolerance of 1 accepts either rounding.
        if (a == 0x80) {
            EXPECT_NEAR(int((pixel >> 16) & 0xFF), 0x33 * 0x80 / 255, 1);
            EXPECT_NEAR(int((pixel >> 8) & 0xFF), 0x66 * 0x80 / 255, 1);
            EXPECT_NEAR(int(pixel & 0xFF), 0xCC * 0x80 / 255, 1);
        }
    }
    EXPECT_EQ(strongest, 0x80u);

    for (const char* label : {"Hollowmere", "안녕하세요"}) {  // a real bold face, and an emboldened one
        SCOPED_TRACE(label);
        // Bold must add more than a tenth to the ink, so a tiny difference in rasterising does not
        // count as bold.
        EXPECT_GT(TotalInk(text.Render(label, kSize, kWhite, 0, 0, true)),
                  TotalInk(text.Render(label, kSize, kWhite, 0, 0, false)) * 11 / 10);
    }
}

TEST(TextRaster, AnUnchangedLabelComesFromTheCache) {
    TextRaster text;
    RasterImage first = text.Render("Hi 안녕", kSize, kWhite, 0, 0);
    ASSERT_EQ(text.RenderCount(), 1);
    RasterImage again = text.Render("Hi 안녕", kSize, kWhite, 0, 0);
    EXPECT_EQ(text.RenderCount(), 1);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.pixels, first.pixels);

    // Every part of the request is part of the key.
    struct Change {
        const char* what;
        std::string_view label;
        int size;
        uint32_t rgba;
        int box, align;
        bool bold;
    };
    const Change changes[] = {
        {"text", "Hi 안녕!", kSize, kWhite, 0, 0, false},   {"size", "Hi 안녕", kSize + 1, kWhite, 0, 0, false},
        {"colour", "Hi 안녕", kSize, 0xFF0000FF, 0, 0, false}, {"box", "Hi 안녕", kSize, kWhite, 300, 0, false},
        {"align", "Hi 안녕", kSize, kWhite, 300, 2, false},    {"bold", "Hi 안녕", kSize, kWhite, 0, 0, true},
    };
    // Each row must miss the cache and add one render. The align row keeps the box at 300, so it
    // differs from the box row before it in alignment alone.
    int expected = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        text.Render(c.label, c.size, c.rgba, c.box, c.align, c.bold);
        EXPECT_EQ(text.RenderCount(), ++expected);
    }

    // Bounded, least recently used first: with room for two, B goes when C comes after A.
    TextRaster small(TextRaster::DefaultFamilies(), 2);
    for (const char* label : {"A", "B", "A", "C", "A", "B"}) small.Render(label, kSize, kWhite, 0, 0);
    // Dropping the oldest entry instead of the least recently used would lose A when C arrives,
    // and the count would be 5.
    EXPECT_EQ(small.RenderCount(), 4);  // A, B, C, then B again
}

TEST(TextRaster, MissingFamiliesAreReportedAndTheOthersStillDraw) {
    TextRaster none({"Hollowmere Missing Sans"});
    EXPECT_NE(none.Error().find("Hollowmere Missing Sans"), std::string::npos) << none.Error();
    EXPECT_EQ(none.Render("Hi", kSize, kWhite, 0, 0).width, 0);

    TextRaster some({"Hollowmere Missing Sans", "DejaVu Sans"});
    EXPECT_NE(some.Error().find("Hollowmere Missing Sans"), std::string::npos);
    // Only the families that were not found are named, so one missing font does not put the others
    // in doubt.
    EXPECT_EQ(some.Error().find("DejaVu"), std::string::npos);
    EXPECT_GT(TotalInk(some.Render("Hi", kSize, kWhite, 0, 0)), 0);
}

TEST(TextRaster, BrokenBytesAndControlCharactersDoNotBreakALabel) {
    TextRaster text;
    RasterImage plain = text.Render("ab", kSize, kWhite, 0, 0);
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The control characters leave neither a glyph nor a gap.
    EXPECT_EQ(text.Render(std::string_view("a\0\x01\rb", 5), kSize, kWhite, 0, 0).pixels, plain.pixels);
    // Each broken sequence draws one replacement character between the letters.
    for (std::string_view broken : {"a\xFF" "b", "a\xE4\xB8" "b", "a\xC0\xAF" "b", "a\xED\xA0\x80" "b"}) {
        // In order: a byte UTF-8 never uses, a three-byte sequence cut short, an overlong slash
        // and an encoded surrogate. The literals are split because a following b would be read as
        // another hex digit.
        RasterImage image = text.Render(broken, kSize, kWhite, 0, 0);
        EXPECT_GT(image.width, plain.width);
        EXPECT_EQ(image.height, plain.height);
    }
    EXPECT_EQ(text.Render("", kSize, kWhite, 0, 0).width, 0);
    EXPECT_EQ(text.Render("Hi", 0, kWhite, 0, 0).width, 0);
}

// Shrinking to fit: the largest size at which every word fits the box's width and the lines its
// height, never below the smallest allowed; the image keeps the box's width.
TEST(TextRaster, AFittedLabelShrinksUntilItFitsItsBox) {
    TextRaster text;
    const int wide = text.Render("1920×1080", kSize, kWhite, 0, 0).width;
    const int lineHeight = text.Render("A", kSize, kWhite, 0, 0).height;
    struct Case {
        const char* label;
        int boxWidth, boxHeight, minPixelSize;
        bool shrinks, fits;
        int lines;
    } cases[] = {
        {"1920×1080", wide + 4, lineHeight, kSize / 2, false, true, 1},      // fits as it is
        {"1920×1080", wide * 3 / 4, lineHeight, kSize / 2, true, true, 1},   // one word, narrower box
        {"Spielstand löschen", wide, lineHeight, kSize / 2, true, true, 1},  // one line asked for
        {"Spielstand löschen", wide, 2 * lineHeight, kSize / 2, false, true, 2},  // two lines allowed
        {"1920×1080", wide / 4, lineHeight, kSize * 3 / 4, true, false, 2},  // not even at the smallest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::string(" in ") + std::to_string(c.boxWidth) + " × " + std::to_string(c.boxHeight));
        TextRaster::Style style{c.boxWidth, c.boxHeight, 1, false, c.minPixelSize, false};
        TextRaster::Fit fit = text.Measure(c.label, kSize, style);
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_EQ(fit.pixelSize < kSize, c.shrinks);
        EXPECT_GE(fit.pixelSize, c.minPixelSize);
        if (c.fits) {
            EXPECT_LE(fit.width, c.boxWidth);
            EXPECT_LE(fit.height, c.boxHeight);
            EXPECT_EQ(fit.lines, c.lines);
            // The largest such size: one pixel more does not fit.
            if (c.shrinks) {
                TextRaster::Style bigger = style;
                bigger.minPixelSize = 0;
                EXPECT_FALSE(text.Measure(c.label, fit.pixelSize + 1, bigger).fits);
            }
        } else {
            EXPECT_EQ(fit.pixelSize, c.minPixelSize);
        }
        RasterImage image = text.Render(c.label, kSize, kWhite, style);
        EXPECT_EQ(image.width, c.boxWidth);
        EXPECT_EQ(image.height, fit.height);
    }
    // Without a smallest size nothing shrinks, and the fault still shows in the measure.
    TextRaster::Fit plain = text.Measure("1920×1080", kSize, {wide / 2, lineHeight, 1, false, 0, false});
    EXPECT_EQ(plain.pixelSize, kSize);
    EXPECT_FALSE(plain.fits);
}

// A backing pads the image evenly and lays dark ink round the glyphs, with the glyphs themselves
// still white on top, so the label reads over white as over black.
TEST(TextRaster, ABackingOutlinesTheGlyphsInDarkInk) {
    TextRaster text;
    TextRaster::Style style{0, 0, 0, false, 0, false};
    RasterImage plain = text.Render("Ask", kSize, kWhite, style);
    style.backing = true;
    RasterImage backed = text.Render("Ask", kSize, kWhite, style);
    const int margin = TextRaster::BackingMargin(kSize);
    ASSERT_GT(margin, 0);
    ASSERT_EQ(backed.width, plain.width + 2 * margin);
    ASSERT_EQ(backed.height, plain.height + 2 * margin);
    int whiteKept = 0, darkAdded = 0, inked = 0;
    for (int y = 0; y < backed.height; ++y)
        for (int x = 0; x < backed.width; ++x) {
            uint32_t b = backed.pixels[size_t(y) * size_t(backed.width) + size_t(x)];
            int px = x - margin, py = y - margin;
            bool inside = px >= 0 && py >= 0 && px < plain.width && py < plain.height;
            uint32_t p = inside ? plain.pixels[size_t(py) * size_t(plain.width) + size_t(px)] : 0;
            if (Alpha(p) == 255) {
                ++inked;
                whiteKept += b == 0xFFFFFFFF;
            } else if (Alpha(p) == 0 && Alpha(b) > 128) {
                ++darkAdded;
                EXPECT_LT(b & 0xFF, 0x20u) << "at " << x << ", " << y;  // dark, not grey or white
            }
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(whiteKept, inked);  // the glyphs are drawn over the backing, unchanged
    EXPECT_GT(darkAdded, inked / 2);
    // The outermost rows and columns stay clear: the backing fits its margin.
    for (int x = 0; x < backed.width; ++x) {
        EXPECT_EQ(Alpha(backed.pixels[size_t(x)]), 0u);
        EXPECT_EQ(Alpha(backed.pixels[size_t(backed.height - 1) * size_t(backed.width) + size_t(x)]), 0u);
    }
}

}  // namespace
