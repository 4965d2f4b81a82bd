// The engine: one scene, its scheduler and clock, input and pointer dispatch, the audio mixer,
// logs and random source, over a backend. Game code reaches it through the small facades at the
// bottom (Time, Debug, Random) and through its objects and components.
//
// One frame (Frame()):
//   1. Poll the backend: events, pointer, keys, frame time. A game controller's stick and buttons
//      become pointer moves and keys (runtime/pad_pointer.h). Key::FullScreen going down toggles
//      the screen's full screen here, before anything reads the screen's size.
//      When the window loses the focus or is minimised, that frame still runs, with the button and
//      every key let go (a release without a click); from the next frame on the game's time stands
//      still (no pointer dispatch, callbacks, routines or delayed calls; the clock does not move)
//      and the mixer fades everything down and holds it. The first frame with the focus back goes
//      on from there, and the mixer fades back up.
//   2. Pointer dispatch: the nearest enabled collider under the pointer (smallest world z; ties go to
//      the higher draw order, then to the later object in hierarchy order) is the hit object. Enter
//      and leave when it changes; press when the button went down (the hit object becomes the pressed
//      object); drag every frame after the press while the button is held; when the button comes up,
//      click if the pressed object is still the hit object, then release in any case.
//   3. OnFirstFrame for every component that became active in an earlier frame and had none yet.
//   4. OnFrame on every component of an active object that has had its first frame, in creation order.
//   5. Routines and delayed calls, in the order they were started.
//   6. Delayed destructions that are due; a requested scene reload.
//   7. Present (draw and feed the audio device).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/storage.h"

// The engine's own parts, held here but not shown to the game (docs/engine.md, "Layout").
class AudioMixer;
class Backend;
class PadPointer;
class Scheduler;
struct FrameClock;
struct SceneSource;

class Engine {
public:
    Engine(Backend& backend, const ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine in use (the most recently created one that still exists).
    static Engine& Current();
    static Engine* CurrentOrNull();

    Scene& GetScene() { return scene_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    const FrameClock& Clock() const { return *clock_; }
    const Input& GetInput() const { return input_; }
    AudioMixer& Mixer() { return *mixer_; }
    ClipLibrary& Clips() { return clips_; }
    Logs& GetLogs() { return logs_; }
    RandomSource& GetRandom() { return random_; }
    Screen& GetScreen();
    Storage& GetStorage();
    Backend& GetBackend() { return backend_; }
    const ComponentRegistry& Registry() const { return registry_; }

    // Loads the scene "Game" from its files; throws SceneLoadError (nothing is shown or written).
    void Load(const SceneSource& source);
    // Reloads the scene at the end of the current frame: every root that is not persistent is
    // destroyed and the scene files are loaded again.
    void RequestReload() { reloadRequested_ = true; }

    void Frame();
    bool QuitRequested() { return GetScreen().QuitRequested(); }

    // Pointer and camera helpers. A window point outside the main camera's viewport (on the bars
    // that keep the picture 16:9) hits nothing, though the world goes on beyond the picture's edge.
    GameObject* HitTest(Vec2 worldPoint) const;
    GameObject* HitTestScreen(Vec2 screenPoint) const;
    // A window point to the world at `depth` units in front of the main camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
    Vec2 WorldToScreen(Vec3 world) const;
    GameObject* PointerTarget() const { return hovered_.Get(); }
    // Whether a click at a window point would reach something that answers it: the click's own hit
    // test, then a shown component of the object hit whose class answers a click or a press and that
    // says it does. The backend shows the pointing hand where the pointer is over one.
    bool TargetAt(Vec2 screenPoint) const;
    bool PointerOverTarget() const { return TargetAt(input_.PointerPosition()); }
    // Where a click would reach `o` itself and something on it that answers (TargetAt), in world
    // units: its collider's centre, else one of four points around it (a hotspot partly covered by a
    // nearer one), only on the window; with the collider's world extent. None when no such point.
    struct TargetSpot {
        Vec2 at;
        Vec2 span;
    };
    std::optional<TargetSpot> TargetSpotOf(const GameObject& o) const;
    // The window points of the current view's hotspots: TargetSpotOf of every enabled collider shown.
    // The controller's d-pad moves among them; the hotspot reveal rings the same places.
    std::vector<Vec2> TargetPoints() const;

    // True while the window is away (focus lost or minimised): game time stands still.
    bool Paused() const { return paused_; }

    // Runs a callback of `c`, turning a ContentError into one diagnostic line.
    template <class F> void Guard(Component& c, F&& callback) {
        try {
            callback();
        } catch (const ContentError& fault) {
            ReportContentError(c, fault.what());
        }
    }
    void ReportContentError(Component& c, const std::string& what);

private:
    void DispatchPointer();
    void Pause();
    void Resume();
    void SendPointer(GameObject* target, void (Component::*hook)());
    void RunFirstFrames();
    void RunFrames();
    void Reload();

    Backend& backend_;
    const ComponentRegistry& registry_;
    // Made in this order and destroyed in reverse: the scene goes before the scheduler and the mixer
    // its components use. The parts behind pointers are the ones engine.h does not show.
    std::unique_ptr<FrameClock> clock_;
    Logs logs_;
    RandomSource random_;
    std::unique_ptr<AudioMixer> mixer_;
    ClipLibrary clips_;
    Input input_;
    InputState backendInput_;  // what the backend holds between frames, before the controller is folded in
    std::unique_ptr<PadPointer> pad_;
    bool paused_ = false;
    bool focusGoing_ = false;  // this frame lets go of everything because the focus went
    std::unique_ptr<Scheduler> scheduler_;
    Scene scene_;
    std::unique_ptr<SceneSource> source_;
    bool reloadRequested_ = false;
    Ref<GameObject> hovered_, pressed_;
};

namespace Time {
float Delta();        // this frame's delta time, seconds
double Now();         // seconds since start
long long Frame();    // 1 in the first frame
}  // namespace Time
