// The headless driver the tests and tools use: an engine over the headless backend with helpers to
// step frames, advance time, move and press the pointer and press keys.
//
//     HeadlessGame game;                  // fixed 1/60 s, 1920 × 1080, temporary storage
//     game.registry().Add<Probe>("Probe");
//     game.LoadText(R"([{"name": "Box", ...}])");
//     game.Click("/Box");                 // press and release at the collider's centre
//     game.Advance(0.5);                  // frames until 0.5 s have passed
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/io/scene_file.h"

class HeadlessGame {
public:
    struct Options {
        float step = 1.0f / 60;
        int width = 1920, height = 1080;
        std::filesystem::path dataDir{};  // empty: a temporary one
        uint64_t seed = 1;
        bool echoLogs = false;           // copy the logs to standard error
    };
    HeadlessGame();
    explicit HeadlessGame(Options options);
    HeadlessGame(HeadlessGame&&) noexcept;
    HeadlessGame& operator=(HeadlessGame&&) noexcept;
    ~HeadlessGame();

    ComponentRegistry& registry() { return *registry_; }
    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->GetScene(); }
    Logs& log() { return engine_->GetLogs(); }
    AudioMixer& audio() { return engine_->Mixer(); }
    HeadlessBackend& backend() { return *backend_; }
    HeadlessScreen& screen() { return backend_->VirtualScreen(); }
    Storage& storage() { return backend_->GetStorage(); }
    GameObject& Object(std::string_view path) { return scene().Get(path); }

    // True when a clip of that name started playing since the start (or the last ClearHistory).
    bool Played(std::string_view clipName) const;
    // Adds a clip of `seconds` of quiet noise to the clip library, for fixtures.
    ClipPtr AddClip(std::string name, double seconds);

    void Load(const SceneSource& source) { engine_->Load(source); }
    void LoadText(const std::string& json, std::string name = "test.json") {
        Load(SceneSource::FromText(std::move(name), json));
    }

    void Step(int frames = 1);
    // Frames until `seconds` have passed (rounded to whole frames).
    void Advance(double seconds);

    // Pointer, in window pixels, world units, or at the centre of an object's collider.
    void PointerTo(Vec2 screen);
    void PointerToWorld(Vec2 world);
    void PointerToObject(std::string_view path);
    Vec2 ScreenPointOf(std::string_view path);
    void PointerDown() { backend_->next.button = true; }
    void PointerUp() { backend_->next.button = false; }
    // Press this frame, release the next (two frames in all).
    void Click(std::string_view path);
    void ClickWorld(Vec2 world);
    void ClickScreen(Vec2 screen);
    void Press(std::string_view path);   // move there, button down, one frame
    void Release();                      // button up, one frame

    void KeyDown(::Key k) { backend_->next.keys[size_t(k)] = true; }
    void KeyUp(::Key k) { backend_->next.keys[size_t(k)] = false; }
    // Down for one frame, up in the next.
    void Key(::Key k);

    // The window losing the input focus (or being minimised) and getting it back, from the next
    // frame on. Losing it lets go of the button, the keys and the controller, as the desktop does.
    void FocusLost();
    void FocusBack() { backend_->next.focused = true; }

    // A game controller: its left stick (each axis in [-1, 1], y down) and buttons.
    void Stick(Vec2 tilt) { backend_->next.pad.stick = tilt; }
    void PadDown(PadButton b) { backend_->next.pad.buttons[size_t(b)] = true; }
    void PadUp(PadButton b) { backend_->next.pad.buttons[size_t(b)] = false; }
    // Down for one frame, up in the next.
    void Pad(PadButton b);

private:
    Options options_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
};
