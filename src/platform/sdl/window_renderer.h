// The renderer a game window draws with.
//
// Without graphics hardware, OpenGL is a software rasteriser of its own (a shader compiler and a
// tile renderer inside the process), which costs some 80 MiB and a slower first frame for
// nothing: SDL's own software renderer draws the same rasters, and faster. So the accelerated
// renderer is asked for only where a graphics device exists, unless the player chose a driver
// through SDL's SDL_RENDER_DRIVER.
#pragma once

#include <filesystem>

struct SDL_Renderer;
struct SDL_Window;

// True when `devices` (normally /dev) holds a DRM node (dri/card*, dri/renderD*) or a vendor's
// own device node (nvidia*).
bool HasGraphicsHardware(const std::filesystem::path& devices = "/dev");

// The renderer for `window` by the rule above, falling back to software when the accelerated one
// cannot be made; null (SDL_GetError says why) when neither can.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);
