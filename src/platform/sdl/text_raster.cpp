/*
 * Turns UTF-8 strings into premultiplied ARGB images, with font fallback, wrapping, shrink-to-fit
 * and an optional dark backing. Render answers from a least-recently-used cache where it can.
 * Otherwise Rasterise decodes the text, has Layout settle the size and lines, draws line by line
 * and lays the backing last. Measure runs the same Layout without drawing, so its result agrees
 * with a render. Both share the open fonts, and both trim them once the work is done, because the
 * font pointers handed around in between belong to that table. The cache and the font table change
 * without a lock here, so calls on one object must not overlap.
 */
#include "platform/sdl/text_raster.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kMaxPixelSize = 2048;
constexpr int kMaxSide = 32767;  // pixels, as for pictures

// --- UTF-8 -------------------------------------------------------------------------------

// Tabs become spaces and other control characters are dropped here, so that nothing below
// sees a code point SDL_ttf would take for the end of a C string.
std::u32string Decode(std::string_view utf8) {
    // Rejects overlong forms: C0 80 has one trailing byte and yields 0, below 0x80, so it becomes
    // U+FFFD and no hidden NUL gets through.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // by trailing bytes
    auto byte = [&](size_t at) { return static_cast<unsigned char>(utf8[at]); };
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = byte(i);
        // A stray continuation byte (0x80 to 0xBF) or a lead from 0xF8 up gives -1. It is consumed
        // alone and becomes one U+FFFD.
        int trailing = lead < 0x80            ? 0
                       : (lead & 0xE0) == 0xC0 ? 1
                       : (lead & 0xF0) == 0xE0 ? 2
                       : (lead & 0xF8) == 0xF0 ? 3
                                               : -1;
        char32_t c = 0xFFFD;
        size_t length = 1;
        if (trailing == 0) {
            c = lead;
        } else if (trailing > 0) {
            // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
            // trailing bytes. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            char32_t value = lead & (0x3F >> trailing);
            size_t k = 1;
            for (; k <= size_t(trailing) && i + k < utf8.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
                value = (value << 6) | (byte(i + k) & 0x3F);
            length = k;  // a broken sequence is one U+FFFD; reading resumes at the byte that broke it
            bool complete = k == size_t(trailing) + 1;
            // Surrogates and values past U+10FFFF are refused as well, which lets AppendUtf8
            // encode whatever comes out of here without checks of its own.
            bool valid = value >= kSmallest[trailing] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
            if (complete && valid) c = value;
        }
        i += length;
        if (c == U'\t') c = U' ';
        // The newline survives because Lines splits on it. A carriage return is dropped, so "\r\n"
        // counts as one break.
        if (c == U'\n' || (c >= 0x20 && c != 0x7F)) out.push_back(c);
    }
    return out;
}

// The reverse of Decode, for handing runs back to SDL_ttf. It expects a valid code point and does
// not check.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// U+3000 is the full-width space of CJK text. A no-break space is not listed, so it holds its
// neighbours together when wrapping.
bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Marks that sit on the previous letter, and spaces, stay in the previous letter's font when it
// has them, so that "e" + U+0301 and "Hi 안녕" do not split into needless runs.
bool FollowsPrevious(char32_t c) {
    // Apart from the space, these are Unicode's blocks of combining marks.
    return c == U' ' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// --- Runs of one font --------------------------------------------------------------------

struct Run {
    size_t font = 0;  // index into the fonts of this render
    std::string utf8;
};

// Picks a font for each code point, the first in family order that has the glyph, and merges
// neighbours with the same font into one run. `fonts` must not be empty, since index 0 is the
// fallback. An empty range gives no runs.
std::vector<Run> SplitRuns(const std::vector<TTF_Font*>& fonts, const std::u32string& text, size_t begin,
                           size_t end) {
    std::vector<Run> runs;
    for (size_t i = begin; i < end; ++i) {
        char32_t c = text[i];
        // fonts.size() stands for "not chosen yet"; the search below stops as soon as this
        // changes.
        size_t chosen = fonts.size();
        if (!runs.empty() && FollowsPrevious(c) && TTF_GlyphIsProvided32(fonts[runs.back().font], c))
            chosen = runs.back().font;
        for (size_t f = 0; f < fonts.size() && chosen == fonts.size(); ++f)
            if (TTF_GlyphIsProvided32(fonts[f], c)) chosen = f;
        if (chosen == fonts.size()) chosen = 0;  // nobody has it: the first font's missing-glyph box
        if (runs.empty() || runs.back().font != chosen) runs.push_back({chosen, {}});
        AppendUtf8(runs.back().utf8, c);
    }
    return runs;
}

// Empty text and a failed measurement both count as zero width, so a bad run takes no room instead
// of stopping the layout.
int RunWidth(TTF_Font* font, const std::string& utf8) {
    int w = 0, h = 0;
    if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Splits and adds up just as DrawLine does when it advances its pen, so measured widths match
// where the runs land. A change to one must be made in the other.
int MeasureRange(const std::vector<TTF_Font*>& fonts, const std::u32string& text, size_t begin, size_t end) {
    int width = 0;
    for (const Run& run : SplitRuns(fonts, text, begin, end)) width += RunWidth(fonts[run.font], run.utf8);
    return width;
}

// --- Pixels ------------------------------------------------------------------------------

uint32_t MulDiv255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

// Source-over of one premultiplied pixel onto another.
uint32_t Over(uint32_t src, uint32_t dst) {
    // Both pixels must be premultiplied. Half-covered white (128 in each channel) over opaque
    // white keeps 127 of 255 below it, and 128 + 127 gives 255 again.
    uint32_t keep = 255 - (src >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t channel = ((src >> shift) & 0xFF) + MulDiv255((dst >> shift) & 0xFF, keep);
        // The clamp stops a channel above 255 from carrying into the next one.
        out |= std::min<uint32_t>(channel, 255) << shift;
    }
    return out;
}

// --- Backing ---------------------------------------------------------------------------

// A dark outline hugging the glyphs and a soft shadow a little below them, both from the
// distance to the nearest inked pixel (a two-pass chamfer), laid under the glyphs.
void LayBacking(RasterImage& image, int pixelSize) {
    const int w = image.width, h = image.height;
    // kFar means "no ink reached". An image without ink keeps distances of about this size, and
    // both the outline and the shadow come out as zero.
    constexpr float kFar = 1e9f, kDiagonal = 1.41421356f;
    std::vector<float> distance(size_t(w) * size_t(h), kFar);
    auto at = [&](int x, int y) -> float& { return distance[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A faintly covered pixel counts as a fraction of a pixel away: alpha 64 gives about
            // 0.75. This keeps the outline as smooth as the glyph's antialiased edge.
            uint32_t a = image.pixels[size_t(y) * size_t(w) + size_t(x)] >> 24;
            if (a >= 128) at(x, y) = 0;
            else if (a > 0) at(x, y) = 1.0f - float(a) / 255.0f;
        }
    // The first pass carries distances right and down. It reads only neighbours it has already
    // visited, so the scan direction and the neighbours chosen belong together.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& d = at(x, y);
            if (x > 0) d = std::min(d, at(x - 1, y) + 1);
            if (y > 0) {
                d = std::min(d, at(x, y - 1) + 1);
                if (x > 0) d = std::min(d, at(x - 1, y - 1) + kDiagonal);
                if (x + 1 < w) d = std::min(d, at(x + 1, y - 1) + kDiagonal);
            }
        }
    // The second pass runs backwards and brings in ink lying to the right or below, which the
    // first could not see.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& d = at(x, y);
            if (x + 1 < w) d = std::min(d, at(x + 1, y) + 1);
            if (y + 1 < h) {
                d = std::min(d, at(x, y + 1) + 1);
                if (x + 1 < w) d = std::min(d, at(x + 1, y + 1) + kDiagonal);
                if (x > 0) d = std::min(d, at(x - 1, y + 1) + kDiagonal);
            }
        }
    // At pixel size 20 the outline is 1.6 pixels, the shadow fades over a further 6 and is shifted
    // down by 1. The minimums keep the backing visible for tiny text.
    const float outline = std::max(1.0f, float(pixelSize) * 0.08f);
    const float soft = std::max(2.0f, float(pixelSize) * 0.3f);
    const int drop = std::max(1, pixelSize / 20);
    constexpr uint32_t kInk[3] = {0x0B, 0x0B, 0x10};  // the art's outline colour
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Full strength up to half a pixel inside the outline's width, gone half a pixel
            // beyond it: for 1.6 that is a ramp from 1.1 to 2.1 pixels.
            float edge = std::clamp(outline + 0.5f - at(x, y), 0.0f, 1.0f) * 0.92f;
            float shadow = 0;
            // Looking up the distance `drop` rows higher is what moves the shadow down. The
            // topmost rows have nothing above to look up and get no shadow.
            if (y >= drop) {
                // Squaring makes the fade soft at its outer end: halfway out t is 0.5 and the
                // shadow 0.2, against 0.8 at the ink.
                float t = std::clamp(1.0f - at(x, y - drop) / (outline + soft), 0.0f, 1.0f);
                shadow = 0.8f * t * t;
            }
            // The stronger of the two wins; adding them would darken the band where they overlap.
            uint32_t a = uint32_t(std::lround(std::max(edge, shadow) * 255.0f));
            if (a == 0) continue;
            uint32_t under = a << 24 | MulDiv255(kInk[0], a) << 16 | MulDiv255(kInk[1], a) << 8 | MulDiv255(kInk[2], a);
            uint32_t& pixel = image.pixels[size_t(y) * size_t(w) + size_t(x)];
            // The existing pixel goes on top, so glyphs keep their colour. The distances were
            // finished before this loop, so the backing written here does not feed back into them.
            pixel = Over(pixel, under);
        }
}

// --- fontconfig --------------------------------------------------------------------------

bool SameFamily(FcPattern* match, const std::string& family) {
    // A font may list several family names, for instance one per language, so they are tried by
    // index until fontconfig has no more.
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    return false;
}

// fontconfig always answers with some font; a different family than asked means "not installed".
template <class Face>
bool FindFace(FcConfig* config, const std::string& family, bool bold, Face& face) {
    // Asks fontconfig for an upright face in the wanted weight and fills `face` only when the
    // family really matches; on false it is left untouched.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The configuration's rules may add substitute families to the pattern, one reason why the
    // match has to be checked by name afterwards.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;

    bool found = false;
    FcChar8* file = nullptr;
    if (SameFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // These defaults stand when the match lacks a property, as the results of the three
        // lookups are not checked.
        int index = 0, weight = FC_WEIGHT_REGULAR;
        FcBool synthetic = FcFalse;  // the stock configuration asks for this when no bold face exists
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &synthetic);
        // `file` points into `match`, so it has to be stored before the pattern is destroyed
        // below.
        face.file = reinterpret_cast<const char*>(file);
        face.index = index;
        // Bold is synthesised when it was asked for and the match is lighter than demibold, as
        // when a family ships a regular face only. A real bold face is left as it is, unless the
        // configuration asks for emboldening.
        face.emboldened = bold && (synthetic == FcTrue || weight < FC_WEIGHT_DEMIBOLD);
        found = true;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

// Each part is mixed with shifted copies of the hash so far, so position matters: a box of 100 by
// 0 and one of 0 by 100 are mixed differently. Fields that take no part in key equality must stay
// out, or equal keys could hash apart.
size_t TextRaster::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    const Style& st = key.style;
    for (size_t part : {size_t(key.pixelSize), size_t(key.rgba), size_t(st.boxWidth), size_t(st.boxHeight),
                        size_t(st.align), size_t(st.bold), size_t(st.minPixelSize), size_t(st.backing)})
        h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// The order of `families` is the fallback order for glyphs. Problems are collected in error_
// rather than thrown, and a missing family does not stop the others from being used.
TextRaster::TextRaster(std::vector<std::string> families, size_t cacheCapacity) : cacheCapacity_(cacheCapacity) {
    std::vector<std::string> missing;
    // A private configuration, dropped once the files are known, leaves fontconfig's global
    // state to whoever else uses it (the SVG renderer does).
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        for (const std::string& name : families) {
            Family family{name, {}, {}};
            if (!FindFace(config, name, false, family.regular)) {
                missing.push_back(name);
                continue;
            }
            if (!FindFace(config, name, true, family.bold)) {
                // Without a bold match the regular file is reused with synthetic bold, so bold
                // text stays in the same family.
                family.bold = family.regular;
                family.bold.emboldened = true;
            }
            families_.push_back(std::move(family));
        }
        FcConfigDestroy(config);
    } else {
        // families_ is still empty here, which makes Render and Measure return empty results.
        error_ = "fontconfig could not load its configuration";
        return;
    }
    for (const std::string& name : missing)
        error_ += (error_.empty() ? "" : "; ") + ("font family \"" + name + "\" is not installed");

    ttfReady_ = TTF_Init() == 0;  // counted by SDL_ttf, so it pairs with the TTF_Quit below
    if (!ttfReady_) error_ += (error_.empty() ? "" : "; ") + std::string("SDL_ttf: ") + TTF_GetError();
}

TextRaster::~TextRaster() {
    // Fonts must be closed before TTF_Quit shuts the library down. Entries whose face failed to
    // open hold null and are skipped.
    for (auto& [key, open] : openFonts_)
        if (open.font) TTF_CloseFont(open.font);
    if (ttfReady_) TTF_Quit();
}

RasterImage TextRaster::Render(std::string_view utf8, int pixelSize, uint32_t rgba, const Style& style) {
    if (!ttfReady_ || families_.empty() || pixelSize < 1 || pixelSize > kMaxPixelSize) return {};
    Style st = style;
    // Done before the key is built, so that -5 and 0, which both mean "no wrapping", share one
    // cache entry.
    st.boxWidth = std::max(st.boxWidth, 0);

    Key key{std::string(utf8), pixelSize, rgba, st};
    if (auto hit = cacheIndex_.find(key); hit != cacheIndex_.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so the index
        // needs no update.
        cache_.splice(cache_.begin(), cache_, hit->second);
        return hit->second->image;
    }

    RasterImage image = Rasterise(utf8, pixelSize, rgba, st);
    // Counts rasterisations; cache hits return earlier and are not included.
    ++renderCount_;
    // Must come after Rasterise, which works with font pointers that this may close.
    CloseUnusedFonts();
    if (cacheCapacity_ == 0) return image;

    // The list keeps its own copy of the key, needed to find the index entry on eviction. The
    // index then takes the original by move, so this line has to come first. Empty images from
    // failed renders are cached too.
    cache_.push_front({key, image});
    cacheIndex_.emplace(std::move(key), cache_.begin());
    while (cache_.size() > cacheCapacity_) {
        // The index entry goes first, because its key is read from the list node that is about to
        // be popped.
        cacheIndex_.erase(cache_.back().key);
        cache_.pop_back();
    }
    return image;
}

// The width returned is that of the widest line, without the box's spare room or the backing's
// margin. Results are not cached, so each call lays the text out again.
TextRaster::Fit TextRaster::Measure(std::string_view utf8, int pixelSize, const Style& style) {
    if (!ttfReady_ || families_.empty() || pixelSize < 1 || pixelSize > kMaxPixelSize) return {};
    Style st = style;
    st.boxWidth = std::max(st.boxWidth, 0);
    std::vector<TTF_Font*> fonts;
    std::vector<std::u32string> lines;
    std::vector<int> widths;
    Fit fit = Layout(Decode(utf8), pixelSize, st, fonts, lines, widths);
    CloseUnusedFonts();
    return fit;
}

// Splits at newlines and keeps empty lines: "a\n" gives "a" and an empty line. Even empty text
// gives one line, which Layout relies on when it takes the maximum width.
void TextRaster::Lines(const std::vector<TTF_Font*>& fonts, const std::u32string& text, int boxWidth,
                       std::vector<std::u32string>& lines) const {
    for (size_t start = 0;;) {
        size_t stop = std::min(text.find(U'\n', start), text.size());
        std::u32string paragraph = text.substr(start, stop - start);
        if (boxWidth > 0) WrapParagraph(fonts, paragraph, boxWidth, lines);
        else lines.push_back(std::move(paragraph));
        if (stop == text.size()) break;
        start = stop + 1;
    }
}

// Words end at a break space or newline. Repeated spaces produce empty words, which are passed
// over.
int TextRaster::WidestWord(const std::vector<TTF_Font*>& fonts, const std::u32string& text) const {
    int widest = 0;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = begin;
        while (end < text.size() && !IsBreakSpace(text[end]) && text[end] != U'\n') ++end;
        if (end > begin) widest = std::max(widest, MeasureRange(fonts, text, begin, end));
        begin = end + 1;
    }
    return widest;
}

// Finds the size to draw at and leaves the matching fonts, lines and widths in the output vectors.
TextRaster::Fit TextRaster::Layout(const std::u32string& text, int pixelSize, const Style& style,
                                   std::vector<TTF_Font*>& fonts, std::vector<std::u32string>& lines,
                                   std::vector<int>& widths) {
    // Each attempt overwrites the three output vectors, so the caller sees those of the last one
    // made. The faces opened on the way stay open until CloseUnusedFonts runs.
    auto attempt = [&](int size) {
        Fit fit;
        lines.clear();
        widths.clear();
        fonts = FontsFor(size, style.bold);
        if (fonts.empty()) return fit;
        Lines(fonts, text, style.boxWidth, lines);
        for (const std::u32string& line : lines) widths.push_back(MeasureRange(fonts, line, 0, line.size()));
        fit.pixelSize = size;
        fit.lines = int(lines.size());
        fit.width = *std::max_element(widths.begin(), widths.end());
        // Line spacing comes from the first font alone; fallback glyphs do not change it.
        fit.height = fit.lines * TTF_FontLineSkip(fonts[0]);
        // Line widths would not show an overlong word, because WrapParagraph cuts it to the box.
        // The widest whole word is measured instead. A limit of zero or less does not restrict.
        fit.fits = (style.boxWidth <= 0 || WidestWord(fonts, text) <= style.boxWidth) &&
                   (style.boxHeight <= 0 || fit.height <= style.boxHeight);
        return fit;
    };
    Fit fit = attempt(pixelSize);
    // A minimum below 1 turns shrinking off, and one above the requested size is lowered to it.
    const int smallest = style.minPixelSize >= 1 ? std::min(style.minPixelSize, pixelSize) : pixelSize;
    if (fit.fits || smallest == pixelSize) return fit;
    // The largest size that fits, between the smallest allowed and the one that did not.
    int lo = smallest, hi = pixelSize - 1, best = 0;
    // Binary search, taking it that whatever fits at one size also fits at smaller ones. With a
    // minimum of 10, a request of 20 and 17 as the largest fit, it tries 15, 18 and 17.
    while (lo <= hi) {
        int mid = (lo + hi + 1) / 2;
        if (attempt(mid).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The last size tried need not be the best, so the layout is made once more to refill the
    // vectors. If nothing fitted, the smallest size is used and `fits` stays false.
    return attempt(best > 0 ? best : smallest);
}

RasterImage TextRaster::Rasterise(std::string_view utf8, int pixelSize, uint32_t rgba, const Style& style) {
    std::vector<TTF_Font*> fonts;
    std::vector<std::u32string> lines;
    std::vector<int> widths;
    Fit fit = Layout(Decode(utf8), pixelSize, style, fonts, lines, widths);
    if (fonts.empty()) return {};

    const int lineHeight = TTF_FontLineSkip(fonts[0]);
    // Margin and backing both take the requested size, even when Layout shrank the text, and so
    // stay in step with each other.
    const int margin = style.backing ? BackingMargin(pixelSize) : 0;
    // Boxed text gets an image as wide as the box even if its lines are shorter; alignment works
    // within that width.
    const int textWidth = style.boxWidth > 0 ? style.boxWidth : fit.width;
    // 64-bit sums, so that a huge box width is caught by the limit below instead of overflowing an
    // int.
    const long long width = textWidth + 2LL * margin, height = static_cast<long long>(fit.height) + 2LL * margin;
    if (textWidth <= 0 || fit.height <= 0 || width > kMaxSide || height > kMaxSide) return {};

    RasterImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line wider than the box starts at the left edge rather than at a negative offset.
        int spare = std::max(0, textWidth - widths[i]);
        // With 39 pixels to spare, align 1 (centred) starts at 19, align 2 (right) at 39, and
        // other values at 0.
        int x = style.align == 1 ? spare / 2 : style.align == 2 ? spare : 0;
        DrawLine(fonts, lines[i], margin + x, margin + static_cast<int>(i) * lineHeight, rgba, image);
    }
    // Waits until the lines are drawn, since the outline is worked out from the ink of the whole
    // image.
    if (style.backing) LayBacking(image, pixelSize);
    return image;
}

// The fonts of every found family at this size, in family order. A face that fails to open is
// remembered as such and left out.
std::vector<TTF_Font*> TextRaster::FontsFor(int pixelSize, bool bold) {
    std::vector<TTF_Font*> fonts;
    // One tick per call: the faces fetched together share a lastUse and age together.
    ++useClock_;
    for (size_t f = 0; f < families_.size(); ++f) {
        // A new entry starts without a font. If opening fails it stays that way, and the file is
        // not tried again until the entry is evicted.
        auto [slot, fresh] = openFonts_.try_emplace({f, bold, pixelSize});
        if (fresh) {
            const Face& face = bold ? families_[f].bold : families_[f].regular;
            // SDL_ttf sizes in points at 72 dpi, so a point is a pixel here.
            slot->second.font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
            if (slot->second.font && face.emboldened) TTF_SetFontStyle(slot->second.font, TTF_STYLE_BOLD);
        }
        slot->second.lastUse = useClock_;
        // Failed faces leave no gap, so positions in the result may differ from those in
        // families_. Run::font indexes this vector.
        if (slot->second.font) fonts.push_back(slot->second.font);
    }
    return fonts;
}

// Greedy: as many whole words as fit, then the next line. Spaces at a break are dropped; a word
// that alone is wider than the box is cut after the last code point that fits (at least one).
void TextRaster::WrapParagraph(const std::vector<TTF_Font*>& fonts, const std::u32string& paragraph, int boxWidth,
                               std::vector<std::u32string>& lines) const {
    // Keeps a blank line between paragraphs, which the loop below would lose.
    if (paragraph.empty()) {
        lines.emplace_back();
        return;
    }
    size_t begin = 0;
    while (begin < paragraph.size()) {
        // `fits` is the end of the text accepted for this line, `next` the point from which
        // another word is tried.
        size_t fits = begin, next = begin;
        while (next < paragraph.size()) {
            size_t wordEnd = next;
            while (wordEnd < paragraph.size() && IsBreakSpace(paragraph[wordEnd])) ++wordEnd;
            while (wordEnd < paragraph.size() && !IsBreakSpace(paragraph[wordEnd])) ++wordEnd;
            // Measured from the line's start, including the spaces before the new word. With room
            // for 8 equal-width characters, "aaa bbb ccc" accepts 3, then 7, refuses 11, and
            // breaks into "aaa bbb" and "ccc".
            if (MeasureRange(fonts, paragraph, begin, wordEnd) > boxWidth) break;
            fits = next = wordEnd;
        }
        if (fits == begin) {
            // Taking one code point unmeasured guarantees progress, even in a box narrower than a
            // single glyph.
            fits = begin + 1;
            while (fits < paragraph.size() && !IsBreakSpace(paragraph[fits]) &&
                   MeasureRange(fonts, paragraph, begin, fits + 1) <= boxWidth)
                ++fits;
        }
        lines.push_back(paragraph.substr(begin, fits - begin));
        begin = fits;
        while (begin < paragraph.size() && IsBreakSpace(paragraph[begin])) ++begin;
    }
}

// Each run is rendered white by SDL_ttf and used as coverage for the label's colour. Runs are
// placed on the first font's baseline; a run's image is its font's height with its own
// baseline at its own ascent.
void TextRaster::DrawLine(const std::vector<TTF_Font*>& fonts, const std::u32string& line, int x, int top,
                          uint32_t rgba, RasterImage& image) const {
    // The colour is packed as 0xRRGGBBAA, while the image holds ARGB.
    uint32_t red = rgba >> 24, green = (rgba >> 16) & 0xFF, blue = (rgba >> 8) & 0xFF, alpha = rgba & 0xFF;
    int baseline = top + TTF_FontAscent(fonts[0]);
    for (const Run& run : SplitRuns(fonts, line, 0, line.size())) {
        TTF_Font* font = fonts[run.font];
        int advance = RunWidth(font, run.utf8);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        // Conversion puts alpha in the top byte, where the loop reads it. If no conversion is
        // needed both pointers name the same surface, hence the comparison before freeing.
        SDL_Surface* argb = drawn && drawn->format->format != SDL_PIXELFORMAT_ARGB8888
                                ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0)
                                : drawn;
        if (argb && SDL_LockSurface(argb) == 0) {
            // With the shared baseline at 30, a run whose font has an ascent of 24 starts at row
            // 6.
            int runTop = baseline - TTF_FontAscent(font);
            for (int sy = 0; sy < argb->h; ++sy) {
                int dy = runTop + sy;
                // Rows and columns outside the image are skipped, as a tall fallback font or an
                // overlong line may reach past its edges.
                if (dy < 0 || dy >= image.height) continue;
                // Rows are stepped by pitch, in bytes, because a surface may pad them beyond four
                // bytes per pixel.
                auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                              size_t(sy) * size_t(argb->pitch));
                for (int sx = 0; sx < argb->w; ++sx) {
                    int dx = x + sx;
                    uint32_t coverage = row[sx] >> 24;
                    if (coverage == 0 || dx < 0 || dx >= image.width) continue;
                    // Coverage times the label's alpha gives the final alpha, by which the colour
                    // is premultiplied as Over expects: coverage 128 with opaque red gives alpha
                    // 128 and red 128.
                    uint32_t a = MulDiv255(coverage, alpha);
                    uint32_t src = a << 24 | MulDiv255(red, a) << 16 | MulDiv255(green, a) << 8 | MulDiv255(blue, a);
                    uint32_t& dst = image.pixels[size_t(dy) * size_t(image.width) + size_t(dx)];
                    dst = Over(src, dst);
                }
            }
            SDL_UnlockSurface(argb);
        }
        if (argb && argb != drawn) SDL_FreeSurface(argb);
        if (drawn) SDL_FreeSurface(drawn);
        // Advances even when the run could not be drawn, so later runs keep the places they were
        // measured for.
        x += advance;
    }
}

// Evicts the entries unused for longest until the limit holds. The fonts are closed here, so no
// caller may still hold pointers from FontsFor. Entries for failed faces count towards the limit
// too.
void TextRaster::CloseUnusedFonts() {
    while (openFonts_.size() > kOpenFontLimit) {
        auto oldest = std::min_element(openFonts_.begin(), openFonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        openFonts_.erase(oldest);
    }
}
