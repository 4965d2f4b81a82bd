#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/raster_image.h"

class Engine;

// Pictures of the current scene without a window: drawn by SceneRenderer through SDL's software
// renderer into a memory surface (no SDL video, no display), after every raster the frame wants
// has arrived.

// The scene as width × height opaque pixels (alpha 255). Fails, with *error filled when error is
// not null, for a size outside 1..16384 or when SDL cannot make the surface or renderer.
std::optional<RasterImage> CaptureScene(Engine& engine, const std::filesystem::path& artDir, int width, int height,
                                        std::string* error);

// Writes opaque pixels as a PNG (through cairo, which the SVG renderer already brings).
bool WritePng(const RasterImage& image, const std::filesystem::path& png, std::string* error);

// CaptureScene, then WritePng.
bool SaveScreenshot(Engine& engine, const std::filesystem::path& artDir, int width, int height,
                    const std::filesystem::path& png, std::string* error);
