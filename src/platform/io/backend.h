// What the engine needs from a backend (the SDL desktop one or the headless test one).
#pragma once

#include "platform/input.h"
#include "platform/screen.h"

class Engine;
class Storage;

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
