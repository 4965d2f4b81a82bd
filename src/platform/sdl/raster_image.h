#pragma once

#include <cstdint>
#include <vector>

// A rasterised picture or label, ready to upload into an SDL_PIXELFORMAT_ARGB8888 texture:
// each pixel is one 32-bit value 0xAARRGGBB with the colour premultiplied by alpha, rows top to
// bottom with no padding (pixels.size() == width * height). An empty image (0 × 0) means
// "nothing to draw" or a size the rasteriser refused.
struct RasterImage {
    int width = 0, height = 0;  // pixels
    std::vector<uint32_t> pixels;
};
