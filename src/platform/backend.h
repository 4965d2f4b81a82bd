// What the engine needs from a backend (the SDL desktop one or the headless test one).
#pragma once

#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/math.h"

class Engine;
class Storage;

// The window or virtual screen.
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
    virtual bool QuitRequested() const = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Reads window events, pointer and keys into `input`; returns this frame's delta time in seconds.
    virtual float Poll(InputState& input) = 0;
    // After the frame's logic: draw (when anything changed) and feed the audio device.
    virtual void Present(Engine& engine) = 0;
    virtual Screen& GetScreen() = 0;
    virtual Storage& GetStorage() = 0;
};
