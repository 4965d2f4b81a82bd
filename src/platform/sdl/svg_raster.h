#pragma once

#include "platform/sdl/raster_image.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

// One picture from content/art, loaded once and rasterised at whatever scale it is shown at.
//
// Contract:
// - The picture's size is in SVG user units, one SVG pixel being one world unit: width/height
//   when both are absolute lengths (other units converted at 96 dpi), otherwise the viewBox.
//   A PNG's size is its size in pixels.
// - Render(scale) draws the whole picture into ceil(Width·scale) × ceil(Height·scale) pixels;
//   RenderRegion draws only the rectangle (x, y, w, h) of picture units, so a zoomed-in
//   background costs the visible part only. A pixel of a region render is the same pixel of
//   a whole render at that scale, offset by (x·scale, y·scale). Parts of the region outside
//   the picture stay transparent.
// - Non-positive or non-finite arguments, and results wider or taller than 32767 pixels, give
//   an empty image.
// - DropDocument frees the parsed SVG document (the bulk of a loaded picture's memory) until the
//   next render, which parses the file again and draws the same pixels; the size stays known. A
//   picture that is only drawn now and then need not hold its document in between. PNG pictures
//   keep their pixels.
// - Render, RenderRegion and DropDocument may be called from any thread. Renders of different pictures run
//   in parallel; renders of one picture take turns, and so do pictures that contain SVG text,
//   whose font cache the SVG renderer does not guard across threads.
class SvgPicture {
public:
    // Loads an .svg file, or a .png file (by the name's ending, any case). Returns nullptr and
    // fills *error (when error is not null) for a missing or unreadable file, a document the
    // SVG parser rejects, or a picture without a usable size.
    static std::unique_ptr<SvgPicture> Load(const std::string& path, std::string* error);
    // The same size as Load gives, read from the root element when it states it plainly (width and
    // height in pixels, or only a viewBox), with the parsing left to the first render; otherwise
    // (other units, a file it cannot read that way, a PNG) exactly Load. A document that then fails
    // to parse renders empty images, and ParseError says why.
    static std::unique_ptr<SvgPicture> Open(const std::string& path, std::string* error);

    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    float Width() const { return width_; }    // picture units
    float Height() const { return height_; }  // picture units
    // The file's size in bytes when Open read it whole, else 0 (unknown).
    size_t FileBytes() const { return fileBytes_; }

    RasterImage Render(float scale) const;  // scale: pixels per picture unit
    RasterImage RenderRegion(float scale, float x, float y, float w, float h) const;
    void DropDocument();
    bool HoldsDocument() const;  // parsed and not dropped since (always true for a PNG)
    // Why the last parse on rendering failed ("path: not a valid SVG: ..."); empty when it did not.
    std::string ParseError() const;

private:
    struct Source;  // the parsed SVG document or the decoded PNG

    explicit SvgPicture(std::unique_ptr<Source> source);

    float width_ = 0, height_ = 0;
    size_t fileBytes_ = 0;
    std::string path_;  // parsed again from here after DropDocument
    std::unique_ptr<Source> source_;
    // The parsed document is not safe to share between renders; also guards dropping and
    // parsing it again.
    mutable std::mutex renderMutex_;
};
