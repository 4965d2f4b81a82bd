// The desktop backend: one resizable, high-DPI aware window over SDL2, its renderer, the audio
// device and the per-user data directory.
//
// Contract:
// - Poll turns SDL's events into the engine's input state at the edge: the pointer in output
//   pixels (the renderer's drawable, which is larger than the window on a high-DPI screen), mouse
//   or touch, the primary button, and Escape and the four arrows. A control that changes twice
//   within one frame is not lost: see InputQueue. F11 and Alt+Enter are Key::FullScreen, which the
//   engine turns into ToggleFullScreen;
//   closing the window (or SIGTERM) asks to quit. The frame's time is real time since the last
//   Poll, at most 0.1 s.
// - Game controllers (SDL's game controller API, with its built-in mapping database and
//   SDL_GAMECONTROLLERCONFIG): every controller plugged in, at start or later, is opened, and
//   closed when it goes, letting go of what it held. Their buttons go through the InputQueue like
//   keys (held while any controller holds them); the stick is the one last pushed. The engine turns
//   them into the pointer and keys; when that moves the pointer, Present moves the system's mouse
//   pointer there too (its echo is not taken for a mouse move).
// - The window's focus: losing it or being minimised (or hidden) lets go of everything held and
//   reports the window as away (InputState::focused) until it has the focus back and is restored;
//   the engine stops the game's time meanwhile.
// - Present sets a pointing hand as the mouse cursor wherever a click would reach something that
//   answers it (Engine::PointerOverTarget, the click's own hit test), the system's arrow elsewhere.
//   The hand is the art's ui/cursor_hand.svg (64 units drawn at 32 pixels, the fingertip at (21, 3)),
//   or the system's hand when that cannot be drawn.
// - Present draws through SceneRenderer only when something changed (the renderer says so, or the
//   window was exposed or resized), so a still screen costs next to nothing; after 10 s without a
//   frame drawn it lets the renderer give up the rasters a turn left behind; in any case it then
//   sleeps until the display's next refresh is due (60 Hz when the display does not say), since
//   vsync does not block on every system.
// - Audio is stereo float at the mixer's rate (48 kHz), queued from the game thread: each Present tops the device's
//   queue up to a lead of about 70 ms with the engine's mixer. When the queue ran dry (a long
//   frame), the lead grows by 20 ms (up to 160 ms), so the next long frame does not starve it
//   again; after 10 s without running dry it shrinks back a step at a time. Without an audio
//   device the mixer still runs at the frame's pace into a scratch buffer, so clips advance and end.
// - Storage lives in SDL_GetPrefPath("", "hollowmere") (it follows XDG_DATA_HOME), made only when
//   the game first uses it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/backend.h"
#include "platform/io/file_storage.h"
#include "platform/runtime/input_queue.h"

class SceneRenderer;
class SdlBackend;

class SdlScreen final : public Screen {
public:
    explicit SdlScreen(SdlBackend& backend) : backend_(backend) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The desktop modes of the options: full screen (the desktop's own size; the camera's viewport
    // keeps the picture 16:9) or a centred window of width × height pixels.
    void SetResolution(int width, int height, bool fullScreen) override;
    bool FullScreen() const override;
    void ToggleFullScreen() override;
    // Only http:// and https:// addresses are opened; anything else is refused with a diagnostic.
    void OpenURL(std::string_view url) override;
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    std::vector<std::string> PreferredLanguages() const override;

    // True for an http:// or https:// address with a host and no spaces or control characters.
    static bool IsWebAddress(std::string_view url);

private:
    friend class SdlBackend;
    SdlBackend& backend_;
    int width_ = 0, height_ = 0;  // output pixels
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the window's size before full screen, screen units
    bool quit_ = false;
};

class SdlBackend final : public Backend {
public:
    struct Options {
        std::filesystem::path artDir;  // content/art, for the scene renderer
        int width = 1920, height = 1080;
        const char* title = "Hollowmere";
    };
    // Opens the window (hidden until Show) and the renderer. Throws std::runtime_error when there
    // is no display or no renderer at all.
    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Shows the window: once the scene has loaded, so that a scene that fails to load leaves
    // nothing on the screen. The audio device is opened with the first frame, for the same reason.
    void Show();
    // Presents one black frame at once, so the window is not left empty while the first real
    // frame waits for its clips or pictures.
    void PresentBlank();

    // For measuring tools: the scene renderer (whether every picture is in), a redraw of the next
    // frame whether or not anything changed, and the refresh the loop is paced to (0: no pacing).
    SceneRenderer& Drawing();
    void RequestRedraw() { redraw_ = true; }
    double& FramePacingSeconds() { return refreshSeconds_; }

    float Poll(InputState& input) override;
    void Present(Engine& engine) override;
    Screen& GetScreen() override { return screen_; }
    Storage& GetStorage() override;

    bool HasAudio() const { return audio_ != 0; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    friend class SdlScreen;
    void HandleEvent(const SDL_Event& e, InputState& input);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void HandleControllerEvent(const SDL_Event& e);
    void ForgetControllers();
    Vec2 OutputToWindow(Vec2 output) const;
    void FollowPointer(Vec2 output);
    void UpdateOutputSize();
    void UpdateRefreshRate();
    Vec2 WindowToOutput(float x, float y) const;
    void OpenAudio(int rate);
    void FeedAudio(Engine& engine, float delta);
    void PaceFrame();
    void Diagnose(std::string_view subsystem, std::string_view text) const;
    void UpdateCursor(bool overTarget);
    SDL_Cursor* MakeHandCursor() const;

    SdlScreen screen_{*this};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Made after the first blank frame (its fonts and workers are not needed for that one).
    std::unique_ptr<SceneRenderer> scene_;
    std::filesystem::path artDir_;
    std::unique_ptr<FileStorage> storage_;
    InputQueue queue_;
    bool redraw_ = true;          // the window was exposed or resized since the last draw
    bool rasteringBefore_ = false;  // the scene renderer had work pending at the last Present
    uint64_t lastDraw_ = 0;       // performance counter at the last frame drawn
    bool farReleased_ = true;     // the scene renderer gave up what is far since that frame

    uint64_t lastPoll_ = 0;       // performance counter at the last Poll (the frame's start); 0 before the first
    double refreshSeconds_ = 1.0 / 60;

    SDL_AudioDeviceID audio_ = 0;
    double leadSeconds_;          // how far ahead of the device the queue is kept
    bool audioOpened_ = false;    // tried; audio_ stays 0 when there is no device
    bool audioSubsystem_ = false; // SDL's audio part is initialised
    bool audioStarted_ = false;
    uint64_t lastFeed_ = 0;       // performance counter at the last top-up
    uint64_t lastDry_ = 0;        // performance counter when the queue last ran dry or the lead shrank
    double silentDebt_ = 0;       // audio frames owed to the scratch buffer when there is no device
    std::vector<float> mix_;      // one block of interleaved stereo for the mixer

    SDL_Cursor* handCursor_ = nullptr;   // made the first time the pointer is over a target
    SDL_Cursor* arrowCursor_ = nullptr;
    bool handShown_ = false;

    SDL_FingerID finger_ = 0;     // the touch that acts as the pointer
    bool fingerDown_ = false;
    // The window counts as having the focus until it is told otherwise: without a window manager
    // (a kiosk, a bare X server) no focus event ever comes.
    bool hasFocus_ = true;
    bool minimized_ = false;

    struct Controller {
        SDL_GameController* device = nullptr;
        SDL_JoystickID id = -1;
        std::array<bool, size_t(PadButton::Count)> held{};
        Vec2 stick{};
    };
    std::vector<Controller> controllers_;
    SDL_JoystickID stickFrom_ = -1;  // the controller whose stick moved last
    bool controllerSubsystem_ = false;
    Vec2 reportedPointer_{};         // the pointer as the last Poll left it, output pixels
    Vec2 followed_{-1, -1};          // where the mouse was last moved to follow the pointer, output pixels
    bool warped_ = false;            // the mouse was moved to follow the pointer ...
    int warpedX_ = 0, warpedY_ = 0;  // ... to here (window units); that motion event is ours
};
