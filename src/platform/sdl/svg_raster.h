#pragma once

#include "platform/sdl/raster_image.h"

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
// - Render and RenderRegion may be called from any thread. Renders of different pictures run
//   in parallel; renders of one picture take turns, and so do pictures that contain SVG text,
//   whose font cache the SVG renderer does not guard across threads.
class SvgPicture {
public:
    // Loads an .svg file, or a .png file (by the name's ending, any case). Returns nullptr and
    // fills *error (when error is not null) for a missing or unreadable file, a document the
    // SVG parser rejects, or a picture without a usable size.
    static std::unique_ptr<SvgPicture> Load(const std::string& path, std::string* error);

    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    float Width() const { return width_; }    // picture units
    float Height() const { return height_; }  // picture units

    RasterImage Render(float scale) const;  // scale: pixels per picture unit
    RasterImage RenderRegion(float scale, float x, float y, float w, float h) const;

private:
    struct Source;  // the parsed SVG document or the decoded PNG

    explicit SvgPicture(std::unique_ptr<Source> source);

    float width_ = 0, height_ = 0;
    std::unique_ptr<Source> source_;
    mutable std::mutex renderMutex_;  // the parsed document is not safe to share between renders
};
