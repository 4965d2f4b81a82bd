/*
 * Drives an engine by editing the backend's pending input and then running frames. The pointer,
 * button and focus setters run no frame themselves, while presses, clicks and key taps step for
 * you. Input stays as set between frames, so a button put down is held until something lets it go.
 */
#include "platform/headless/headless_game.h"

#include <cmath>

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(Options options)
    : options_(options),
      registry_(std::make_unique<ComponentRegistry>()),
      backend_(std::make_unique<HeadlessBackend>(options.width, options.height, options.step, options.dataDir)) {
    // The engine is constructed on references to the backend and registry, so both must exist
    // first.
    engine_ = std::make_unique<Engine>(*backend_, *registry_);
    // Seeded before any frame runs, so equal seeds start from the same random state.
    engine_->GetRandom().Seed(options.seed);
    engine_->GetLogs().SetEcho(options.echoLogs);
    engine_->GetLogs().SetVerbose(options.echoLogs);
}

HeadlessGame::HeadlessGame(HeadlessGame&&) noexcept = default;
HeadlessGame& HeadlessGame::operator=(HeadlessGame&&) noexcept = default;

HeadlessGame::~HeadlessGame() {
    engine_.reset();  // before the backend and registry it stands on
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

void HeadlessGame::Advance(double seconds) {
    // Rounds because the float step is slightly above 1/60: 0.5 s divides to about 29.9999984,
    // which truncation would make 29 frames instead of 30. The step is read from the backend, as
    // SetStep may have changed it.
    int frames = int(std::llround(seconds / double(backend_->Step())));
    Step(frames);
}

void HeadlessGame::PointerTo(Vec2 screen) { backend_->next.pointer = screen; }

void HeadlessGame::PointerToWorld(Vec2 world) { backend_->next.pointer = engine_->WorldToScreen({world.x, world.y, 0}); }

Vec2 HeadlessGame::ScreenPointOf(std::string_view path) {
    GameObject& o = Object(path);
    Vec2 c = o.GetCollider().Centre();
    // The collider's centre is in the object's own space. The resulting point is a snapshot, so
    // ask again after the object or the view moves.
    Vec3 w = o.WorldMatrix().TransformPoint({c.x, c.y, 0});
    return engine_->WorldToScreen(w);
}

void HeadlessGame::PointerToObject(std::string_view path) { PointerTo(ScreenPointOf(path)); }

void HeadlessGame::Press(std::string_view path) {
    PointerToObject(path);
    PointerDown();
    Step();
}

void HeadlessGame::Release() {
    PointerUp();
    Step();
}

void HeadlessGame::Click(std::string_view path) {
    Press(path);
    Release();
}

void HeadlessGame::ClickWorld(Vec2 world) {
    PointerToWorld(world);
    PointerDown();
    Step();
    Release();
}

void HeadlessGame::ClickScreen(Vec2 screen) {
    PointerTo(screen);
    PointerDown();
    Step();
    Release();
}

// Inside the class, Key names this method, so the type needs the leading ::.
void HeadlessGame::Key(::Key k) {
    KeyDown(k);
    Step();
    KeyUp(k);
    Step();
}

// FocusBack restores only the flag; keys, button and stick must be set again.
void HeadlessGame::FocusLost() {
    InputState& next = backend_->next;
    next.focused = false;
    next.button = false;
    next.keys.fill(false);
    next.pad = {};
}

void HeadlessGame::Pad(PadButton b) {
    PadDown(b);
    Step();
    PadUp(b);
    Step();
}

bool HeadlessGame::Played(std::string_view clipName) const {
    for (auto& r : engine_->Mixer().History())
        if (r.clip == clipName) return true;
    return false;
}

ClipPtr HeadlessGame::AddClip(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 48000;
    clip->channels = 1;
    clip->samples.resize(size_t(seconds * clip->sampleRate));
    // A repeatable pattern from -0.125 to 0.12375: sample 0 is -0.125, sample 1 is 0.25 * 119 /
    // 200 - 0.125 = 0.02375, and it repeats every 200 samples.
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = 0.25f * float((i * 7919) % 200) / 200 - 0.125f;
    engine_->Clips().Add(clip);
    return clip;
}
