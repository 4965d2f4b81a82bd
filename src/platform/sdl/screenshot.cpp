/*
 * Renders one scene into memory and encodes it as a PNG, in two steps joined by a RasterImage. The
 * capture step copies the drawn surface into tightly packed 32-bit rows with alpha on top; the
 * writing step hands those rows to cairo in the same layout. No state outlives a call, and
 * failures travel back through the return value plus an optional message.
 */
#include "platform/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <cstring>

#include "platform/sdl/scene_renderer.h"

namespace {

constexpr int kMaxSide = 16384;

// Returns false so that a bool function can fail in one statement; CaptureScene ignores the result
// and returns nullopt itself.
bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

}  // namespace

std::optional<RasterImage> CaptureScene(Engine& engine, const std::filesystem::path& artDir, int width, int height,
                                        std::string* error) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Fail(error, "screenshot size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Fail(error, std::string("cannot make a surface: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Fail(error, std::string("cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    {
        // The inner scope destroys the scene, with its textures and workers, while the SDL
        // renderer still exists. The flush runs SDL's batched draw commands, so the surface holds
        // the picture before its pixels are read.
        SceneRenderer scene(renderer, artDir);
        scene.DrawWhenReady(engine, width, height);
        SDL_RenderFlush(renderer);
    }
    RasterImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so the row is found by byte offset
        // before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        uint32_t* out = image.pixels.data() + size_t(y) * size_t(width);
        // Alpha is the top byte of ARGB8888: 0x00336699 becomes 0xFF336699.
        for (int x = 0; x < width; ++x) out[x] = row[x] | 0xFF000000u;
    }
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return image;
}

bool WritePng(const RasterImage& image, const std::filesystem::path& png, std::string* error) {
    // The copy below reads width * height pixels, so a mismatched buffer is turned away here.
    if (image.width < 1 || image.height < 1 || image.pixels.size() != size_t(image.width) * size_t(image.height))
        return Fail(error, "no picture to write");
    // RGB24 still takes 32 bits a pixel and ignores the top byte, so whole rows can be copied
    // unchanged.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return Fail(error, "cannot make a picture of that size");
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), image.pixels.data() + size_t(y) * size_t(image.width),
                    size_t(image.width) * 4);
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, png.string().c_str());
    // Destroyed before the status is examined, so success and failure both release it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write " + png.string() + ": " + cairo_status_to_string(status));
    return true;
}

bool SaveScreenshot(Engine& engine, const std::filesystem::path& artDir, int width, int height,
                    const std::filesystem::path& png, std::string* error) {
    std::optional<RasterImage> image = CaptureScene(engine, artDir, width, height, error);
    // A failed capture stops here, keeping its own error message and leaving the file untouched.
    return image && WritePng(*image, png, error);
}
