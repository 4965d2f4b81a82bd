#include "platform/sdl/svg_raster.h"

#include "platform/sdl/svg_opacity.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// cairo's image surfaces stop at 32767 pixels a side.
constexpr double kMaxSide = 32767;

// A size that is a whole number of pixels up to float noise (3840 · (1/3.f)) must not gain a
// transparent column or row; anything more than this over a whole pixel does.
constexpr double kSizeSnap = 1e-3;

// Parsing runs through libxml2 and GLib globals that we do not want to reason about from
// several threads; loading is rare and short next to rendering, so loads simply take turns.
std::mutex& ParseMutex() {
    static std::mutex m;
    return m;
}

// SVG text is drawn through the fontconfig/FreeType faces that cairo shares process-wide, and
// those crash when two threads rasterise glyphs at once. Pictures with text take turns.
std::mutex& SvgTextMutex() {
    static std::mutex m;
    return m;
}

bool HasPngName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) why = "read error";
    return !failed;
}

// True when the document has a <text> element (also as <svg:text>); <tspan> and <textPath> only
// live inside one. A false positive costs parallelism only.
bool MentionsText(const std::string& bytes) {
    for (size_t at = bytes.find("text"); at != std::string::npos; at = bytes.find("text", at + 4)) {
        if (at == 0 || at + 4 >= bytes.size()) continue;
        char before = bytes[at - 1], after = bytes[at + 4];
        bool opensTag = before == '<' || before == ':';
        bool endsName = after == '>' || after == '/' || std::isspace(static_cast<unsigned char>(after));
        if (opensTag && endsName) return true;
    }
    return false;
}

std::string TakeMessage(GError* error, const char* fallback) {
    std::string text = error && error->message ? error->message : fallback;
    if (error) g_error_free(error);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// A plain number, optionally in "px": what rsvg takes for user units at any dpi.
std::optional<double> PlainPixels(std::string_view text) {
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    if (text.empty() || text.size() > 32) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The picture's size from the attributes of the document's root <svg> element, as rsvg works it
// out (width and height when both are absolute, else the viewBox), when they say it plainly:
// both in pixels, or neither given and a viewBox. Anything else (other units, percentages, an
// entity, a root that is not a plain <svg>) is left to the parser.
std::optional<std::pair<double, double>> PlainRootSize(const std::string& bytes) {
    size_t at = 0;
    for (;;) {  // past the XML declaration, comments and a doctype
        at = bytes.find('<', at);
        if (at == std::string::npos || at + 1 >= bytes.size()) return std::nullopt;
        if (bytes[at + 1] == '?') at = bytes.find("?>", at);
        else if (bytes.compare(at, 4, "<!--") == 0) at = bytes.find("-->", at);
        else if (bytes[at + 1] == '!') at = bytes.find('>', at);
        else break;
        if (at == std::string::npos) return std::nullopt;
    }
    if (bytes.compare(at, 4, "<svg") != 0 || at + 4 >= bytes.size()) return std::nullopt;
    size_t end = bytes.find('>', at);
    if (end == std::string::npos) return std::nullopt;
    std::string_view tag(bytes.data() + at + 4, end - at - 4);
    if (!tag.empty() && !std::isspace(static_cast<unsigned char>(tag[0])) && tag[0] != '/') return std::nullopt;
    if (tag.find('&') != std::string_view::npos) return std::nullopt;
    std::optional<std::string_view> width, height, viewBox;
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/')) ++i;
        if (i >= tag.size()) break;
        size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') return std::nullopt;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        char quote = tag[i++];
        size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(i, close - i);
        i = close + 1;
        if (name == "width") width = value;
        else if (name == "height") height = value;
        else if (name == "viewBox") viewBox = value;
    }
    if (width && height) {
        auto w = PlainPixels(*width), h = PlainPixels(*height);
        if (w && h) return std::pair{*w, *h};
        return std::nullopt;
    }
    if (width || height || !viewBox) return std::nullopt;
    double box[4];
    std::string list(*viewBox);
    for (char& c : list)
        if (c == ',') c = ' ';
    const char* p = list.c_str();
    for (double& v : box) {
        char* next = nullptr;
        v = std::strtod(p, &next);
        if (next == p || !std::isfinite(v)) return std::nullopt;
        p = next;
    }
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p) return std::nullopt;
    return std::pair{box[2], box[3]};
}

// Reads and parses an SVG file, shape opacity folded; null and `why` on failure.
RsvgHandle* ParseSvg(const std::string& path, bool& drawsText, std::string& why) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, why)) return nullptr;
    FoldShapeOpacity(bytes);  // translucent shapes without a layer each: the same pixels, far sooner

    std::lock_guard parsing(ParseMutex());
    GInputStream* stream = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()),
                                                               nullptr);
    GFile* base = g_file_new_for_path(path.c_str());  // resolves the picture's relative hrefs
    GError* parseError = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &parseError);
    g_object_unref(base);
    g_object_unref(stream);
    if (!svg) {
        why = "not a valid SVG: " + TakeMessage(parseError, "unknown error");
        return nullptr;
    }
    if (parseError) g_error_free(parseError);
    rsvg_handle_set_dpi(svg, 96);  // the CSS pixel, so that mm and pt convert as in a browser
    drawsText = MentionsText(bytes);
    return svg;
}

}  // namespace

struct SvgPicture::Source {
    RsvgHandle* svg = nullptr;      // set for SVG pictures while their document is parsed
    cairo_surface_t* png = nullptr;  // set for PNG pictures
    bool drawsText = false;
    std::string parseError;          // the last parse on rendering failed

    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (svg) g_object_unref(svg);
        if (png) cairo_surface_destroy(png);
    }
};

SvgPicture::SvgPicture(std::unique_ptr<Source> source) : source_(std::move(source)) {}

SvgPicture::~SvgPicture() = default;

std::unique_ptr<SvgPicture> SvgPicture::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return std::unique_ptr<SvgPicture>();
    };
    auto source = std::make_unique<Source>();
    double width = 0, height = 0;

    if (HasPngName(path)) {
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        cairo_status_t status = cairo_surface_status(png);
        if (status != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(png);
            if (status == CAIRO_STATUS_FILE_NOT_FOUND) return fail("no such file");
            return fail(std::string("not a readable PNG (") + cairo_status_to_string(status) + ")");
        }
        source->png = png;
        width = cairo_image_surface_get_width(png);
        height = cairo_image_surface_get_height(png);
    } else {
        std::string why;
        source->svg = ParseSvg(path, source->drawsText, why);
        if (!source->svg) return fail(why);
        if (!rsvg_handle_get_intrinsic_size_in_pixels(source->svg, &width, &height)) {
            gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
            RsvgLength lengthW{}, lengthH{};
            RsvgRectangle viewBox{};
            rsvg_handle_get_intrinsic_dimensions(source->svg, &hasWidth, &lengthW, &hasHeight, &lengthH,
                                                 &hasViewBox, &viewBox);
            width = hasViewBox ? viewBox.width : 0;
            height = hasViewBox ? viewBox.height : 0;
        }
    }

    bool usable = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    if (!usable) return fail("the picture has no size (give the svg element width and height, or a viewBox)");

    auto picture = std::unique_ptr<SvgPicture>(new SvgPicture(std::move(source)));
    picture->width_ = static_cast<float>(width);
    picture->height_ = static_cast<float>(height);
    picture->path_ = path;
    return picture;
}

std::unique_ptr<SvgPicture> SvgPicture::Open(const std::string& path, std::string* error) {
    if (HasPngName(path)) return Load(path, error);
    std::string bytes, why;
    if (!ReadWholeFile(path, bytes, why)) return Load(path, error);
    auto size = PlainRootSize(bytes);
    if (!size || !(size->first > 0) || !(size->second > 0)) return Load(path, error);
    auto source = std::make_unique<Source>();
    source->drawsText = MentionsText(bytes);
    auto picture = std::unique_ptr<SvgPicture>(new SvgPicture(std::move(source)));
    picture->width_ = static_cast<float>(size->first);
    picture->height_ = static_cast<float>(size->second);
    picture->fileBytes_ = bytes.size();
    picture->path_ = path;
    return picture;
}

std::string SvgPicture::ParseError() const {
    std::lock_guard turn(renderMutex_);
    return source_->parseError;
}

void SvgPicture::DropDocument() {
    RsvgHandle* svg = nullptr;
    {
        std::lock_guard turn(renderMutex_);
        if (source_->png) return;
        svg = std::exchange(source_->svg, nullptr);
    }
    if (!svg) return;
    std::lock_guard parsing(ParseMutex());  // freeing goes through the same libraries as parsing
    g_object_unref(svg);
}

bool SvgPicture::HoldsDocument() const {
    std::lock_guard turn(renderMutex_);
    return source_->png || source_->svg;
}

RasterImage SvgPicture::Render(float scale) const {
    return RenderRegion(scale, 0, 0, width_, height_);
}

RasterImage SvgPicture::RenderRegion(float scale, float x, float y, float w, float h) const {
    bool finite = std::isfinite(scale) && std::isfinite(x) && std::isfinite(y) && std::isfinite(w) &&
                  std::isfinite(h);
    if (!finite || scale <= 0 || w <= 0 || h <= 0) return {};
    double pixelsW = std::max(1.0, std::ceil(double(w) * scale - kSizeSnap));
    double pixelsH = std::max(1.0, std::ceil(double(h) * scale - kSizeSnap));
    if (pixelsW > kMaxSide || pixelsH > kMaxSide) return {};

    RasterImage image;
    image.width = static_cast<int>(pixelsW);
    image.height = static_cast<int>(pixelsH);
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);

    // cairo's ARGB32 is exactly our layout: native-endian 32-bit values, premultiplied, and its
    // stride for this format is 4 · width, so it draws straight into the vector.
    int stride = image.width * 4;
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
        image.height, stride);
    cairo_t* cr = cairo_create(target);

    bool drawn = false;
    {
        std::unique_lock textTurn(SvgTextMutex(), std::defer_lock);  // always before renderMutex_
        if (source_->drawsText) textTurn.lock();
        std::lock_guard turn(renderMutex_);
        if (!source_->png && !source_->svg) {
            // Dropped since the last render. The file was readable then; if it is not now, the
            // picture draws nothing, like any failed render.
            bool drawsText = false;
            std::string why;
            source_->svg = ParseSvg(path_, drawsText, why);
            source_->parseError = source_->svg ? std::string() : path_ + ": " + why;
        }

        if (source_->svg) {
            RsvgRectangle viewport{-double(x) * scale, -double(y) * scale, double(width_) * scale,
                                   double(height_) * scale};
            GError* renderError = nullptr;
            drawn = rsvg_handle_render_document(source_->svg, cr, &viewport, &renderError) != FALSE;
            if (renderError) g_error_free(renderError);
        } else if (source_->png) {
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -double(x), -double(y));
            cairo_set_source_surface(cr, source_->png, 0, 0);
            // GOOD is a box filter when shrinking and bilinear when enlarging; PAD keeps the
            // picture's edges opaque instead of fading them into the transparent outside.
            cairo_pattern_t* pattern = cairo_get_source(cr);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
            cairo_rectangle(cr, 0, 0, width_, height_);
            cairo_fill(cr);
            drawn = true;
        }
        drawn = drawn && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }

    cairo_destroy(cr);
    cairo_surface_finish(target);
    cairo_surface_destroy(target);
    if (!drawn) return {};
    return image;
}
