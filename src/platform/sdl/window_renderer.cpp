/*
 * Looks for graphics device nodes: with none present and no driver chosen, a software renderer is
 * tried first; otherwise an accelerated one is, with software as the last resort.
 */
#include "platform/sdl/window_renderer.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool AnyEntryStartingWith(const fs::path& dir, std::string_view prefix) {
    std::error_code ec;
    // Construction and increment both take ec, so a missing or unreadable directory ends the loop
    // and counts as no match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) return true;
    return false;
}

}  // namespace

bool HasGraphicsHardware(const fs::path& devices) {
    return AnyEntryStartingWith(devices / "dri", "card") || AnyEntryStartingWith(devices / "dri", "renderD") ||
           AnyEntryStartingWith(devices, "nvidia");
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = nullptr;
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGraphicsHardware()) {
        // The window's own surface too, or SDL would present it through OpenGL all the same.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also reached when the software renderer above could not be made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}
