#pragma once

#include "platform/sdl/raster_image.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// Draws the game's text labels into premultiplied ARGB images, over SDL_ttf, with the fonts
// found by family name through fontconfig.
//
// Contract:
// - Each code point is drawn from the first family (in the order given) whose font has its
//   glyph, so Latin, Hangul and CJK mix within one label; a code point no family has is drawn
//   as the first family's missing-glyph box. Lines are spaced and their baselines placed by
//   the first family that was found.
// - "\n" breaks a line ("\r" is ignored). With a box width, lines also break at spaces (the
//   spaces at a break are dropped), and a word wider than the box breaks between code points.
//   A tab is a space, other control characters are skipped, invalid UTF-8 bytes draw as U+FFFD.
// - The image is boxWidth wide when a box is given, else as wide as the widest line, and
//   lines × line height tall; an image with no area, or over 32767 pixels a side, is empty.
// - A bold request uses the family's bold face, or emboldens its regular face if it has none.
// - Fitting (a style's minPixelSize between 1 and the pixel size): the largest size down to
//   minPixelSize at which every word fits the box's width and the wrapped lines its height (when
//   given); at minPixelSize when none does. The image keeps the box's width either way.
// - A backing pads the image by BackingMargin on every side (so the text stays centred where it
//   was) and lays a dark outline with a soft shadow below it under the glyphs.
// - Needs no window and no SDL video. One TextRaster is used from one thread at a time.
class TextRaster {
public:
    struct Style {
        int boxWidth = 0;      // pixels; 0 for no wrapping
        int boxHeight = 0;     // pixels; the lines' limit when fitting, 0 for none
        int align = 0;         // 0 left, 1 centre, 2 right (others: left)
        bool bold = false;
        int minPixelSize = 0;  // fit the box, shrinking no further than this; 0 for no fitting
        bool backing = false;
        bool operator==(const Style&) const = default;
    };
    // What fitting chose.
    struct Fit {
        int pixelSize = 0;
        int lines = 0;
        int width = 0;      // the widest line, pixels
        int height = 0;     // lines × line height
        bool fits = false;  // every word within the box's width and the lines within its height
    };
    // The outline and shadow's reach round the glyphs, in pixels, for a pixel size.
    static int BackingMargin(int pixelSize) { return pixelSize < 1 ? 0 : 2 + pixelSize * 45 / 100; }

    // The game's families: Latin and Cyrillic first, then Hangul and CJK.
    static std::vector<std::string> DefaultFamilies() { return {"DejaVu Sans", "WenQuanYi Micro Hei"}; }

    // cacheCapacity: how many finished labels are kept (least recently used goes first).
    explicit TextRaster(std::vector<std::string> families = DefaultFamilies(), size_t cacheCapacity = 64);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Empty when every family was found; otherwise names what is missing. Rendering goes on
    // with the families that were found, and draws nothing when none was.
    const std::string& Error() const { return error_; }

    // pixelSize: the font's em size in pixels, 1 to 2048 (others draw nothing). rgba: 0xRRGGBBAA.
    // boxWidth: pixels, 0 for no wrapping. align: 0 left, 1 centre, 2 right (others: left),
    // within the image's width; a line wider than the box starts at its left edge.
    RasterImage Render(std::string_view utf8, int pixelSize, uint32_t rgba, int boxWidth, int align,
                       bool bold = false) {
        return Render(utf8, pixelSize, rgba, Style{boxWidth, 0, align, bold, 0, false});
    }
    RasterImage Render(std::string_view utf8, int pixelSize, uint32_t rgba, const Style& style);
    // The size and lines the text gets with this style, without drawing it (not cached).
    Fit Measure(std::string_view utf8, int pixelSize, const Style& style);

    // How many labels were actually rasterised; a cache hit does not count.
    int RenderCount() const { return renderCount_; }

private:
    struct Face {
        std::string file;
        long index = 0;          // face inside a collection file (.ttc)
        bool emboldened = false;  // no bold face: SDL_ttf emboldens the regular one
    };
    struct Family {
        std::string name;
        Face regular, bold;
    };
    struct Key {
        std::string text;
        int pixelSize = 0;
        uint32_t rgba = 0;
        Style style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Cached {
        Key key;
        RasterImage image;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };

    static constexpr size_t kOpenFontLimit = 24;  // open TTF_Font objects kept

    RasterImage Rasterise(std::string_view utf8, int pixelSize, uint32_t rgba, const Style& style);
    // Lays the text out at the size fitting chooses: its fonts, lines and their widths.
    Fit Layout(const std::u32string& text, int pixelSize, const Style& style, std::vector<TTF_Font*>& fonts,
               std::vector<std::u32string>& lines, std::vector<int>& widths);
    void Lines(const std::vector<TTF_Font*>& fonts, const std::u32string& text, int boxWidth,
               std::vector<std::u32string>& lines) const;
    int WidestWord(const std::vector<TTF_Font*>& fonts, const std::u32string& text) const;
    std::vector<TTF_Font*> FontsFor(int pixelSize, bool bold);
    void WrapParagraph(const std::vector<TTF_Font*>& fonts, const std::u32string& paragraph, int boxWidth,
                       std::vector<std::u32string>& lines) const;
    void DrawLine(const std::vector<TTF_Font*>& fonts, const std::u32string& line, int x, int top,
                  uint32_t rgba, RasterImage& image) const;
    void CloseUnusedFonts();

    std::vector<Family> families_;  // the families that were found, in order
    std::string error_;
    bool ttfReady_ = false;
    int renderCount_ = 0;
    uint64_t useClock_ = 0;  // stamps font uses, for closing the least recently used
    std::map<std::tuple<size_t, bool, int>, OpenFont> openFonts_;  // (family, bold, size)

    size_t cacheCapacity_ = 64;
    std::list<Cached> cache_;  // most recently used first
    std::unordered_map<Key, std::list<Cached>::iterator, KeyHash> cacheIndex_;
};
