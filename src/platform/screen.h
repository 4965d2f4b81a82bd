// The window or virtual screen, as the game sees it through Engine::GetScreen(): its size, the
// resolution and full-screen requests, a web link, quitting and the system's preferred languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Screen {
public:
    virtual ~Screen() = default;
    virtual int Width() const = 0;   // pixels
    virtual int Height() const = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    virtual bool FullScreen() const = 0;
    // F11 or Alt+Enter: windowed, to full screen; in full screen, back to the window's size when
    // full screen was entered (the one a resolution button or the player's dragging gave it).
    virtual void ToggleFullScreen() = 0;
    // Opens a web address in the player's browser (never through a shell).
    virtual void OpenURL(std::string_view url) = 0;
    virtual void Quit() = 0;
    // The languages the player's system prefers, most preferred first, as ISO 639 codes in lower
    // case ("de", "ko"); empty when the system says nothing.
    virtual std::vector<std::string> PreferredLanguages() const { return {}; }
    virtual bool QuitRequested() const = 0;
};
