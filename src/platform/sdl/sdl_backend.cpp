#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/runtime/pad_pointer.h"
#include "platform/runtime/scheduler.h"
#include "platform/sdl/memory_tuning.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/svg_raster.h"
#include "platform/sdl/window_renderer.h"

namespace {

constexpr double kLeadSeconds = 0.07;      // queued ahead of the device in a steady run
constexpr double kLeadStepSeconds = 0.02;  // added to the lead each time the queue ran dry
constexpr double kMaxLeadSeconds = 0.16;
constexpr double kLeadRecoverySeconds = 10;  // without running dry, before the lead shrinks a step
constexpr int kMixBlock = 4096;            // frames per Render call
constexpr float kMaxFrameSeconds = 0.1f;   // a stall does not teleport animations
constexpr int kMaxWindowSide = 16384;
constexpr double kStillSeconds = 10;       // without a frame drawn, before the walls passed go

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// An address as it can be shown in a diagnostic: control characters escaped, long ones cut.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
    }
}

float AxisValue(Sint16 value) { return std::max(-1.0f, float(value) / 32767.0f); }

std::optional<Key> GameKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
    }
}

}  // namespace

// ---- the screen ----------------------------------------------------------------------------------

bool SdlScreen::IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower((unsigned char)url[i]) != prefix[i]) return false;
        return true;
    };
    size_t rest = startsWith("https://") ? 8 : (startsWith("http://") ? 7 : 0);
    if (rest == 0) return false;
    std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    if (host.empty()) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void SdlScreen::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        backend_.Diagnose("screen", "refused to open \"" + Printable(url) + "\": only http:// and https:// addresses are opened");
        return;
    }
    std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        backend_.Diagnose("screen", "cannot open " + Printable(url) + ": " + SDL_GetError());
}

std::vector<std::string> SdlScreen::PreferredLanguages() const {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = locales; l && l->language; ++l) {
        std::string code(l->language);
        for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
        languages.push_back(std::move(code));
    }
    SDL_free(locales);
    return languages;
}

bool SdlScreen::FullScreen() const { return (SDL_GetWindowFlags(backend_.window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlScreen::SetResolution(int width, int height, bool fullScreen) {
    SDL_Window* window = backend_.window_;
    if (fullScreen) {
        if (!FullScreen()) SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
        // SDL takes a full-screen window to be the display's size from now on, but it is the window
        // manager that makes it so; with none (a bare X server, a kiosk) the window would keep its
        // size and show the corner of a picture drawn for the display, its clicks mapped for it too.
        // So the window is first made to cover the display itself.
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            backend_.Diagnose("screen", SdlError("cannot go full screen"));
    } else {
        if (width <= 0 || height <= 0 || width > kMaxWindowSide || height > kMaxWindowSide) {
            backend_.Diagnose("screen", "refused a window of " + std::to_string(width) + " x " + std::to_string(height));
            return;
        }
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        windowedWidth_ = width;
        windowedHeight_ = height;
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
    }
    backend_.UpdateOutputSize();
    backend_.redraw_ = true;
}

void SdlScreen::ToggleFullScreen() {
    if (FullScreen()) SetResolution(windowedWidth_, windowedHeight_, false);
    else SetResolution(0, 0, true);
}

// ---- the backend ---------------------------------------------------------------------------------

SdlBackend::SdlBackend(const Options& options) : leadSeconds_(kLeadSeconds) {
    // Touches are read as touches; SDL's mouse events made from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A windowed game should not switch the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SdlError("cannot open a window"));

    window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        std::string error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(error);
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    // Nothing in the game is typed: no input method, and no candidate window over the picture.
    SDL_StopTextInput();
    renderer_ = CreateWindowRenderer(window_);
    if (!renderer_) {
        std::string error = SdlError("cannot draw into the window");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(error);
    }
    UpdateOutputSize();
    UpdateRefreshRate();
    artDir_ = options.artDir;

    mix_.resize(size_t(kMixBlock) * 2);
    // Controllers are a bonus: without them the game is played with the mouse, keys or touch. The
    // ones already plugged in arrive as SDL_CONTROLLERDEVICEADDED with the first Poll.
    controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllerSubsystem_) Diagnose("input", SdlError("no game controllers"));
}

SdlBackend::~SdlBackend() {
    if (scene_) scene_->WaitIdle();
    scene_.reset();
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    for (Controller& c : controllers_) SDL_GameControllerClose(c.device);
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL's own helpers (its D-Bus connection) go only with SDL_Quit, once nothing else uses SDL.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlBackend::Show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    UpdateOutputSize();
    redraw_ = true;
}

void SdlBackend::PresentBlank() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    Drawing();  // its fonts and workers start now, behind the black frame
}

SceneRenderer& SdlBackend::Drawing() {
    if (!scene_) scene_ = std::make_unique<SceneRenderer>(renderer_, artDir_);
    return *scene_;
}

void SdlBackend::OpenAudio(int rate) {
    audioOpened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Diagnose("audio", SdlError("no audio, the game runs silent"));
        return;
    }
    audioSubsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;         // the device's own buffer, about 11 ms
    want.callback = nullptr;    // queued from the game thread: the mixer never runs on another
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (!audio_) Diagnose("audio", SdlError("no audio device, the game runs silent"));
}

Storage& SdlBackend::GetStorage() {
    if (!storage_) {
        std::filesystem::path dir;
        if (char* pref = SDL_GetPrefPath("", "hollowmere")) {
            dir = pref;
            SDL_free(pref);
        } else {
            dir = std::filesystem::temp_directory_path() / "hollowmere";
            Diagnose("storage", SdlError("no per-user data directory") + "; using " + dir.string());
        }
        storage_ = std::make_unique<FileStorage>(dir);
    }
    return *storage_;
}

void SdlBackend::Diagnose(std::string_view subsystem, std::string_view text) const {
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetLogs().Diagnostic(subsystem, text);
    else std::fprintf(stderr, "%.*s: %.*s\n", int(subsystem.size()), subsystem.data(), int(text.size()), text.data());
}

// ---- input ---------------------------------------------------------------------------------------

float SdlBackend::Poll(InputState& input) {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = lastPoll_ ? double(now - lastPoll_) / double(SDL_GetPerformanceFrequency()) : refreshSeconds_;
    lastPoll_ = now;

    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, input);
    UpdateOutputSize();
    queue_.NextFrame(input);
    input.pad.stick = {};
    for (const Controller& c : controllers_)
        if (c.id == stickFrom_) input.pad.stick = c.stick;
    reportedPointer_ = input.pointer;
    return std::clamp(float(seconds), 0.0f, kMaxFrameSeconds);
}

Vec2 SdlBackend::OutputToWindow(Vec2 p) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (screen_.width_ <= 0 || screen_.height_ <= 0) return p;
    return {p.x * float(w) / float(screen_.width_), p.y * float(h) / float(screen_.height_)};
}

void SdlBackend::FollowPointer(Vec2 output) {
    // The engine moved the pointer (a controller): the mouse's goes there too, so that the hand
    // shows where a click would land.
    if (output == reportedPointer_ || output == followed_ || !hasFocus_ || minimized_) return;
    followed_ = output;
    const Vec2 w = OutputToWindow(output);
    warpedX_ = int(std::lround(w.x));
    warpedY_ = int(std::lround(w.y));
    warped_ = true;
    SDL_WarpMouseInWindow(window_, warpedX_, warpedY_);
}

Vec2 SdlBackend::WindowToOutput(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return {x, y};
    return {x * float(screen_.width_) / float(w), y * float(screen_.height_) / float(h)};
}

void SdlBackend::HandleEvent(const SDL_Event& e, InputState& input) {
    switch (e.type) {
    case SDL_QUIT: screen_.Quit(); break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
            else minimized_ = true;
            // Keys, the button and a finger held when the focus goes would otherwise stay held:
            // their release goes to whichever window has the focus now.
            queue_.ReleaseAll(input);
            fingerDown_ = false;
            ForgetControllers();
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus_ = true;
            // The sticks may have moved while away, unseen; the buttons wait to be pressed again.
            for (Controller& c : controllers_)
                c.stick = {AxisValue(SDL_GameControllerGetAxis(c.device, SDL_CONTROLLER_AXIS_LEFTX)),
                           AxisValue(SDL_GameControllerGetAxis(c.device, SDL_CONTROLLER_AXIS_LEFTY))};
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
        default: break;
        }
        input.focused = hasFocus_ && !minimized_;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (warped_ && e.motion.x == warpedX_ && e.motion.y == warpedY_) {
            warped_ = false;  // the echo of following the controller's pointer
            break;
        }
        queue_.PointerMoved(WindowToOutput(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            queue_.Button(e.type == SDL_MOUSEBUTTONDOWN, WindowToOutput(float(e.button.x), float(e.button.y)));
        break;
    // Touch positions are fractions of the window; the first finger down acts as the pointer. A
    // touch pad's fingers are no window positions (the pad moves the mouse, which is read as such).
    case SDL_FINGERDOWN:
        if (!fingerDown_ && SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            queue_.Button(true, {e.tfinger.x * float(screen_.width_), e.tfinger.y * float(screen_.height_)});
        }
        break;
    case SDL_FINGERMOTION:
        if (fingerDown_ && e.tfinger.fingerId == finger_)
            queue_.PointerMoved({e.tfinger.x * float(screen_.width_), e.tfinger.y * float(screen_.height_)});
        break;
    case SDL_FINGERUP:
        if (fingerDown_ && e.tfinger.fingerId == finger_) {
            fingerDown_ = false;
            queue_.Button(false, {e.tfinger.x * float(screen_.width_), e.tfinger.y * float(screen_.height_)});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode sym = e.key.keysym.sym;
        if (e.key.repeat) break;
        const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
        // Alt+Enter goes down with the Alt held, and comes up whether or not it still is.
        if (sym == SDLK_F11 || (enter && (!down || (e.key.keysym.mod & KMOD_ALT)))) {
            queue_.KeyChanged(Key::FullScreen, down);
            break;
        }
        if (auto key = GameKey(sym)) queue_.KeyChanged(*key, down);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: HandleControllerEvent(e); break;
    default: break;
    }
}

void SdlBackend::HandleControllerEvent(const SDL_Event& e) {
    auto find = [this](SDL_JoystickID id) {
        return std::find_if(controllers_.begin(), controllers_.end(), [id](const Controller& c) { return c.id == id; });
    };
    // A button counts as held while any controller holds it; the queue hears of it going down or up.
    auto set = [&](Controller& c, PadButton b, bool down) {
        auto anyHolds = [&] {
            return std::any_of(controllers_.begin(), controllers_.end(), [b](const Controller& o) { return o.held[size_t(b)]; });
        };
        const bool before = anyHolds();
        c.held[size_t(b)] = down;
        if (anyHolds() != before) queue_.PadChanged(b, down);
    };
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // `which` is a device index here, an instance id in every other controller event.
        SDL_GameController* device = SDL_GameControllerOpen(e.cdevice.which);
        if (!device) {
            Diagnose("input", SdlError("cannot open a game controller"));
            break;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
        if (find(id) != controllers_.end()) {  // already open: SDL reports those at start-up too
            SDL_GameControllerClose(device);
            break;
        }
        controllers_.push_back({device, id, {}, {}});
        const char* name = SDL_GameControllerName(device);
        if (Engine* engine = Engine::CurrentOrNull()) engine->GetLogs().Note("input", std::string("game controller: ") + (name ? name : "unnamed"));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = find(e.cdevice.which);
        if (it == controllers_.end()) break;
        for (size_t b = 0; b < size_t(PadButton::Count); ++b)
            if (it->held[b]) set(*it, PadButton(b), false);
        SDL_GameControllerClose(it->device);
        controllers_.erase(it);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = find(e.cbutton.which);
        auto button = PadButtonOf(e.cbutton.button);
        if (it != controllers_.end() && button) set(*it, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = find(e.caxis.which);
        if (it == controllers_.end()) break;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) it->stick.x = AxisValue(e.caxis.value);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) it->stick.y = AxisValue(e.caxis.value);
        else break;
        // A resting stick's drift on a second controller does not take over from one being held.
        if (std::hypot(it->stick.x, it->stick.y) > PadPointer::kDeadZone) stickFrom_ = it->id;
        break;
    }
    default: break;
    }
}

void SdlBackend::ForgetControllers() {
    for (Controller& c : controllers_) {
        c.held = {};
        c.stick = {};
    }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; break;
    case SDL_WINDOWEVENT_MOVED:
#if SDL_VERSION_ATLEAST(2, 0, 18)
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
#endif
        UpdateRefreshRate();
        break;
    default: break;
    }
}

void SdlBackend::UpdateOutputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (w != screen_.width_ || h != screen_.height_) redraw_ = true;
    screen_.width_ = w;
    screen_.height_ = h;
}

void SdlBackend::UpdateRefreshRate() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    refreshSeconds_ = 1.0 / (known ? mode.refresh_rate : 60);
}

// ---- output --------------------------------------------------------------------------------------

SDL_Cursor* SdlBackend::MakeHandCursor() const {
    constexpr float kScale = 0.5f;       // pixels per picture unit: 64 units, 32 pixels
    constexpr int kTipX = 21, kTipY = 3;  // the click's point, picture units
    std::string error;
    auto picture = SvgPicture::Load((artDir_ / "ui" / "cursor_hand.svg").string(), &error);
    RasterImage image = picture ? picture->Render(kScale) : RasterImage{};
    SDL_Surface* surface =
        image.width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (!surface) {
        if (!error.empty()) Diagnose("assets", error + "; the pointer uses the system's hand");
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    // The raster is premultiplied; a cursor's surface is not.
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            const uint32_t a = p >> 24;
            auto straight = [&](int shift) { return a ? std::min<uint32_t>(255, ((p >> shift) & 255) * 255 / a) : 0; };
            row[x] = (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0);
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, int(kTipX * kScale), int(kTipY * kScale));
    SDL_FreeSurface(surface);
    return cursor ? cursor : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

void SdlBackend::UpdateCursor(bool overTarget) {
    if (overTarget == handShown_) return;
    if (!handCursor_) handCursor_ = MakeHandCursor();
    if (!arrowCursor_) arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* cursor = overTarget ? handCursor_ : arrowCursor_;
    if (cursor) SDL_SetCursor(cursor);
    handShown_ = overTarget;
}

void SdlBackend::Present(Engine& engine) {
    FollowPointer(engine.GetInput().PointerPosition());
    UpdateCursor(engine.PointerOverTarget());
    bool minimized = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    SceneRenderer& scene = Drawing();
    const uint64_t now = SDL_GetPerformanceCounter();
    if (!minimized && (redraw_ || scene.NeedsRedraw(engine, screen_.width_, screen_.height_))) {
        redraw_ = false;
        scene.Draw(engine, screen_.width_, screen_.height_);
        SDL_RenderPresent(renderer_);
        lastDraw_ = now;
        farReleased_ = false;
    }
    // A burst of rasterising just ended: what its buffers and parsing left free goes back.
    bool rastering = scene.Busy();
    if (!farReleased_ && !rastering &&
        double(now - lastDraw_) / double(SDL_GetPerformanceFrequency()) > kStillSeconds) {
        // Still for a while: the walls a turn passed need not stay sharp.
        scene.ReleaseFarRasters();
        ReturnFreedMemory();
        farReleased_ = true;
    }
    if (rasteringBefore_ && !rastering) ReturnFreedMemory();
    rasteringBefore_ = rastering;
    // After the draw: the first one (fonts, first uploads) is slow, and the device starts only
    // once it is done.
    FeedAudio(engine, engine.Clock().delta);
    PaceFrame();
}

void SdlBackend::FeedAudio(Engine& engine, float delta) {
    AudioMixer& mixer = engine.Mixer();
    // Opened with the first frame, after the scene loaded, at the mixer's own rate.
    if (!audioOpened_) OpenAudio(mixer.OutputRate());
    int owed = 0;
    if (!audio_) {
        // No device: mix at the frame's pace into the scratch buffer and let it go.
        double frames = double(delta) * mixer.OutputRate() + silentDebt_;
        owed = int(std::floor(frames));
        silentDebt_ = frames - owed;
    } else {
        const int frameBytes = int(2 * sizeof(float));
        int queued = int(SDL_GetQueuedAudioSize(audio_) / frameBytes);
        uint64_t now = SDL_GetPerformanceCounter();
        double frequency = double(SDL_GetPerformanceFrequency());
        if (audioStarted_ && queued == 0) {
            lastDry_ = now;
            if (leadSeconds_ < kMaxLeadSeconds) {
                leadSeconds_ = std::min(leadSeconds_ + kLeadStepSeconds, kMaxLeadSeconds);
                double gap = double(now - lastFeed_) / frequency;
                Diagnose("audio", "the queue ran dry (" + std::to_string(std::lround(gap * 1000)) +
                                      " ms since it was topped up); now keeping " +
                                      std::to_string(std::lround(leadSeconds_ * 1000)) + " ms ahead");
            }
        } else if (leadSeconds_ > kLeadSeconds && double(now - lastDry_) / frequency > kLeadRecoverySeconds) {
            // A long quiet run since: win back the latency a step at a time (the queue just drains).
            leadSeconds_ = std::max(leadSeconds_ - kLeadStepSeconds, kLeadSeconds);
            lastDry_ = now;
        }
        lastFeed_ = now;
        owed = int(leadSeconds_ * mixer.OutputRate()) - queued;
    }
    while (owed > 0) {
        int n = std::min(owed, kMixBlock);
        mixer.Render(mix_.data(), n);
        if (audio_ && SDL_QueueAudio(audio_, mix_.data(), Uint32(n * 2 * sizeof(float))) != 0) break;
        owed -= n;
    }
    if (audio_ && !audioStarted_) {
        SDL_PauseAudioDevice(audio_, 0);
        audioStarted_ = true;
    }
}

void SdlBackend::PaceFrame() {
    // Vsync does not block everywhere (a virtual display has none), so the loop keeps the
    // display's pace itself; where vsync did wait, the frame is already due and this returns.
    double frequency = double(SDL_GetPerformanceFrequency());
    double elapsed = double(SDL_GetPerformanceCounter() - lastPoll_) / frequency;
    double left = refreshSeconds_ - elapsed;
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}
