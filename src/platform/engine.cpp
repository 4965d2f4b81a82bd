/*
 * Drives the game one frame at a time and works out what the pointer touches. Frame() folds
 * controller input into a copy of the polled state, advances the clock, then sends pointer hooks,
 * component callbacks and routines before it frees what was destroyed. Hit testing turns a window
 * point into a world point through the main camera and picks one collider; clicks, hover, the
 * controller's target points and TargetAt all rest on that same test, so they agree on what is
 * covered. The hovered and pressed objects carry over from one frame to the next.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/io/backend.h"
#include "platform/io/scene_file.h"
#include "platform/runtime/pad_pointer.h"
#include "platform/runtime/scheduler.h"

namespace {
// Engines in creation order; the newest one still alive is the current one.
std::vector<Engine*>& Engines() {
    // A function-local static, so the list exists as soon as the first engine asks for it,
    // whatever the order of static construction.
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(Backend& backend, const ComponentRegistry& registry)
    : backend_(backend),
      registry_(registry),
      clock_(std::make_unique<FrameClock>()),
      mixer_(std::make_unique<AudioMixer>()),
      pad_(std::make_unique<PadPointer>()),
      scheduler_(std::make_unique<Scheduler>(
          *clock_, [this](Component& c, const std::string& what) { ReportContentError(c, what); })),
      scene_(*this),
      source_(std::make_unique<SceneSource>()) {
    // Registered last: while the members are being built, Current() still gives the previous
    // engine, if there is one.
    Engines().push_back(this);
}

// The engine leaves the list before its members are destroyed, so code run by the scene's teardown
// no longer finds it through Current().
Engine::~Engine() { std::erase(Engines(), this); }

Engine& Engine::Current() {
    assert(!Engines().empty() && "no engine: create a HeadlessGame or the desktop backend first");
    return *Engines().back();
}

Engine* Engine::CurrentOrNull() { return Engines().empty() ? nullptr : Engines().back(); }

Screen& Engine::GetScreen() { return backend_.GetScreen(); }
Storage& Engine::GetStorage() { return backend_.GetStorage(); }

void Engine::ReportContentError(Component& c, const std::string& what) {
    logs_.Diagnostic("scene", c.TypeName() + " on " + c.Object().Path() + ": " + what);
}

// Keeps its own copy of the source, because Reload() builds the scene from it again long after the
// caller's may be gone. A failed load is undone by AbortLoad() and the exception passed on.
void Engine::Load(const SceneSource& source) {
    *source_ = source;
    scene_.BeginLoad();
    try {
        LoadSceneSource(scene_, *source_, registry_);
    } catch (...) {
        scene_.AbortLoad();
        throw;
    }
    scene_.EndLoad();
    scene_.FreeDestroyed();
}

void Engine::Reload() {
    // Cleared first, so a request raised while the scene is being rebuilt stands for the next
    // frame.
    reloadRequested_ = false;
    // Forgotten before the objects go, so no exit, drag or click is carried over from the old
    // scene into the new one.
    hovered_ = nullptr;
    pressed_ = nullptr;
    scene_.DestroyNonPersistent();
    scene_.FreeDestroyed();
    scene_.CompactComponents();
    scene_.BeginLoad();
    try {
        LoadSceneSource(scene_, *source_, registry_);
    } catch (const SceneLoadError& e) {
        // The same files loaded at start-up; only a changed install can fail here.
        logs_.Diagnostic("scene", std::string("reload failed: ") + e.what());
    }
    // Reached after a failed load too: unlike Load(), a SceneLoadError here is logged and the game
    // runs on.
    scene_.EndLoad();
}

void Engine::Frame() {
    float delta = backend_.Poll(backendInput_);
    // The clock is left alone on this path, so the delta polled while away is dropped and the game
    // sees no jump on return.
    if (!backendInput_.focused && paused_) {
        backend_.Present(*this);
        return;
    }
    if (backendInput_.focused && paused_) Resume();
    // Worked on as a copy: the pad's moves and the forced release below must not leak into the
    // state the backend keeps between polls.
    InputState state = backendInput_;
    const Screen& screen = backend_.GetScreen();
    // The target points are passed as a callback because gathering them takes many hit tests; they
    // are worked out only if the pad asks.
    pad_->Apply(state, delta, {float(screen.Width()), float(screen.Height())}, [this] { return TargetPoints(); });
    focusGoing_ = !state.focused;
    if (focusGoing_) {
        // Whatever is held when the focus goes is let go now, as the game would never see it
        // come up otherwise; the pointer's release is no click.
        state.button = false;
        state.keys.fill(false);
        pad_->Reset();
    }
    input_.NextFrame(state);
    // Advanced before any callback, so a component activated during this frame is stamped with
    // this number and waits for the next one in RunFirstFrames().
    clock_->frame += 1;
    clock_->delta = delta;
    clock_->now += delta;

    if (input_.KeyWentDown(Key::FullScreen)) backend_.GetScreen().ToggleFullScreen();
    DispatchPointer();
    RunFirstFrames();
    RunFrames();
    scheduler_->RunPhase();
    scene_.DestroyDue(clock_->now);
    if (reloadRequested_) Reload();
    // Freed and compacted only after the callback loops, which walk the component list by index
    // and skip its null entries.
    scene_.FreeDestroyed();
    scene_.CompactComponents();
    // Pausing waits until here so that the release forced above has reached the game.
    if (focusGoing_) Pause();
    backend_.Present(*this);
}

void Engine::Pause() {
    paused_ = true;
    focusGoing_ = false;
    mixer_->SetPaused(true);
    logs_.Note("engine", "the window is away: the game's time stands still");
}

void Engine::Resume() {
    paused_ = false;
    mixer_->SetPaused(false);
    logs_.Note("engine", "the window is back: the game goes on");
}

void Engine::RunFirstFrames() {
    auto& list = scene_.ComponentsInCreationOrder();
    // The count is taken once and the list read by index: callbacks may add components, which then
    // wait for the next frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // A component activated in frame 5 is passed over in frame 5 and gets its first frame in
        // frame 6.
        if (!c || c->firstFrameDone_ || !c->shown_ || c->activatedFrame_ >= clock_->frame) continue;
        // Set before the call, so a first frame that ends in a ContentError is not tried again.
        c->firstFrameDone_ = true;
        Guard(*c, [&] { c->OnFirstFrame(); });
    }
}

// Runs right after RunFirstFrames(), so a component gets its first OnFrame in the same frame as
// its OnFirstFrame. One that faults is called again next frame.
void Engine::RunFrames() {
    auto& list = scene_.ComponentsInCreationOrder();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->firstFrameDone_ || !c->shown_) continue;
        Guard(*c, [&] { c->OnFrame(); });
    }
}

// ---- pointer -------------------------------------------------------------------------------------

namespace {
// The point of the object's local plane that lies under a world point (orthographic view along z).
bool LocalPoint(const GameObject& o, Vec2 world, Vec2& local) {
    // Inverts the 2x2 part of the matrix after taking off the translation in row 3. With scale 2
    // and translation (10, 0), world (14, 6) gives det 4 and local (2, 3). An object scaled flat
    // has no inverse and can't be hit.
    Mat4 m = o.WorldMatrix();
    float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    float px = world.x - m.m[3][0], py = world.y - m.m[3][1];
    local = {(d * px - b * py) / det, (-c * px + a * py) / det};
    return true;
}

// The nearest canvas at or above the object decides, ahead of the object's own sprite; with
// neither, the order is 0.
int DrawOrderOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p->FindCanvas()) return p->FindCanvas()->order;
    return o.FindSprite() ? o.FindSprite()->order : 0;
}
}  // namespace

GameObject* Engine::HitTest(Vec2 world) const {
    GameObject* best = nullptr;
    float bestZ = 0;
    int bestOrder = 0;
    for (GameObject* o : scene_.ColliderObjects()) {
        const Collider& col = *o->FindCollider();
        if (!col.enabled || !o->ActiveInHierarchy()) continue;
        Vec2 local;
        if (!LocalPoint(*o, world, local) || !col.Contains(local)) continue;
        float z = o->WorldMatrix().m[3][2];
        if (best) {
            // Smaller z wins outright: z 4 with order 0 beats z 5 with order 3. Order and
            // hierarchy count only when the z values are exactly equal, and then bestZ needs no
            // update.
            if (z > bestZ) continue;
            if (z == bestZ) {
                int order = DrawOrderOf(*o);
                if (order < bestOrder) continue;
                if (order == bestOrder && scene_.HierarchyBefore(*o, *best)) continue;
                best = o;
                bestOrder = order;
                continue;
            }
        }
        best = o;
        bestZ = z;
        bestOrder = DrawOrderOf(*o);
    }
    return best;
}

GameObject* Engine::HitTestScreen(Vec2 screenPoint) const {
    // The bars beside a fitted picture are no part of it. A point off the window altogether (a test's
    // click at the centre of a collider that reaches past the picture's edge) maps on as before.
    if (const GameObject* camObj = const_cast<Scene&>(scene_).MainCamera()) {
        const Screen& screen = const_cast<Backend&>(backend_).GetScreen();
        const float* v = camObj->FindCamera()->viewport;
        const float x = screenPoint.x / float(screen.Width()), y = screenPoint.y / float(screen.Height());
        const bool inWindow = x >= 0 && x <= 1 && y >= 0 && y <= 1;
        if (inWindow && (x < v[0] || x > v[0] + v[2] || y < v[1] || y > v[1] + v[3])) return nullptr;
    }
    Vec3 w = ScreenToWorld(screenPoint, 0);
    return HitTest({w.x, w.y});
}

Vec3 Engine::ScreenToWorld(Vec2 p, float depth) const {
    GameObject* camObj = const_cast<Scene&>(scene_).MainCamera();
    Screen& screen = const_cast<Backend&>(backend_).GetScreen();
    float sw = float(screen.Width()), sh = float(screen.Height());
    if (!camObj || sw <= 0 || sh <= 0) return {p.x, p.y, depth};
    const Camera& cam = *camObj->FindCamera();
    Vec3 c = camObj->Position();
    float vx = cam.viewport[0] * sw, vy = cam.viewport[1] * sh;
    float vw = cam.viewport[2] * sw, vh = cam.viewport[3] * sh;
    // Gives the offset from the viewport's centre, -0.5 to 0.5 inside it. At x 1200 in a full
    // 1600-wide viewport nx is 0.25, a quarter of the view width right of the camera. Window y
    // runs down and world y up, hence the minus on ny below.
    float nx = vw > 0 ? (p.x - vx) / vw - 0.5f : 0;
    float ny = vh > 0 ? (p.y - vy) / vh - 0.5f : 0;
    return {c.x + nx * Camera::kViewWidth, c.y - ny * Camera::kViewHeight, c.z + depth};
}

// The inverse of ScreenToWorld() for x and y; z plays no part in an orthographic view. The
// camera's own position lands at the centre of its viewport.
Vec2 Engine::WorldToScreen(Vec3 w) const {
    GameObject* camObj = const_cast<Scene&>(scene_).MainCamera();
    Screen& screen = const_cast<Backend&>(backend_).GetScreen();
    float sw = float(screen.Width()), sh = float(screen.Height());
    if (!camObj) return {w.x, w.y};
    const Camera& cam = *camObj->FindCamera();
    Vec3 c = camObj->Position();
    float nx = (w.x - c.x) / Camera::kViewWidth + 0.5f;
    float ny = 0.5f - (w.y - c.y) / Camera::kViewHeight;
    return {cam.viewport[0] * sw + nx * cam.viewport[2] * sw, cam.viewport[1] * sh + ny * cam.viewport[3] * sh};
}

bool Engine::TargetAt(Vec2 screenPoint) const {
    // Only the object hit is asked, so a collider that answers nothing still blocks the ones
    // behind it.
    const GameObject* hit = HitTestScreen(screenPoint);
    if (!hit) return false;
    for (int i = 0; i < hit->ComponentCount(); ++i) {
        const Component& c = hit->ComponentAt(i);
        if (c.shown_ && (c.Type().reactsToClicks || c.Type().reactsToPresses) && c.AnswersPointer()) return true;
    }
    return false;
}

std::optional<Engine::TargetSpot> Engine::TargetSpotOf(const GameObject& o) const {
    const Collider* collider = o.FindCollider();
    if (!collider) return std::nullopt;
    const Mat4 world = o.WorldMatrix();
    // Starts inside out, so the first point sets both ends. All four box corners are transformed
    // because a rotated box reaches beyond any two of them.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto extend = [&](Vec2 p) {
        const Vec3 w = world.TransformPoint({p.x, p.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    };
    if (collider->shape == Collider::Shape::Box) {
        const Vec2 h{collider->size.x / 2, collider->size.y / 2};
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
            extend(collider->offset + corner);
    } else {
        if (collider->points.empty()) return std::nullopt;
        for (Vec2 p : collider->points) extend(p);
    }
    Screen& screen = const_cast<Backend&>(backend_).GetScreen();
    const float w = float(screen.Width()), h = float(screen.Height());
    const Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, span{hi.x - lo.x, hi.y - lo.y};
    // The side points lie halfway from the centre to the edge of the extent: centre x 10 and span
    // 8 give 8 and 12. The first that passes is taken.
    for (Vec2 p : {centre, centre + Vec2{-span.x / 4, 0}, centre + Vec2{span.x / 4, 0}, centre + Vec2{0, span.y / 4},
                   centre + Vec2{0, -span.y / 4}}) {
        const Vec2 s = WorldToScreen({p.x, p.y, 0});
        if (s.x < 0 || s.x >= w || s.y < 0 || s.y >= h) continue;
        // Both tests are needed: the first rules out a nearer object covering this point, the
        // second an object with nothing that answers.
        if (HitTestScreen(s) == &o && TargetAt(s)) return TargetSpot{p, span};
    }
    return std::nullopt;
}

std::vector<Vec2> Engine::TargetPoints() const {
    std::vector<Vec2> points;
    for (GameObject* o : scene_.ColliderObjects()) {
        if (o->Destroyed() || !o->FindCollider()->enabled || !o->ActiveInHierarchy()) continue;
        if (const auto spot = TargetSpotOf(*o)) points.push_back(WorldToScreen({spot->at.x, spot->at.y, 0}));
    }
    return points;
}

// A callback may destroy or hide the target or change its components, so the reference, the active
// state and the count are read again before each call. Guard wraps each component alone, so a
// fault in one doesn't keep the hook from the next.
void Engine::SendPointer(GameObject* target, void (Component::*hook)()) {
    if (!target || target->Destroyed()) return;
    Ref<GameObject> keep(target);
    for (int i = 0; i < target->ComponentCount(); ++i) {
        if (!keep || !target->ActiveInHierarchy()) return;
        Component& c = target->ComponentAt(i);
        if (!c.shown_) continue;
        Guard(c, [&] { (c.*hook)(); });
    }
}

void Engine::DispatchPointer() {
    GameObject* hit = HitTestScreen(input_.PointerPosition());
    if (hit != hovered_.Get()) {
        GameObject* old = hovered_.Get();
        // Updated before the hooks go out, so PointerTarget() already gives the new object inside
        // them.
        hovered_ = hit;
        SendPointer(old, &Component::OnPointerExit);
        SendPointer(hit, &Component::OnPointerEnter);
    }
    if (input_.PointerWentDown()) {
        pressed_ = hit;
        SendPointer(hit, &Component::OnPointerDown);
    } else if (input_.PointerHeld()) {
        SendPointer(pressed_.Get(), &Component::OnPointerDrag);
    } else if (input_.PointerWentUp()) {
        GameObject* pressed = pressed_.Get();
        pressed_ = nullptr;
        // Pressed on A and let go over B: A gets the release but no click, and B gets neither. If
        // the click destroys A, SendPointer() drops the release.
        if (pressed && pressed == hovered_.Get() && !focusGoing_) SendPointer(pressed, &Component::OnPointerClick);
        SendPointer(pressed, &Component::OnPointerUp);
    }
}

// ---- facades -------------------------------------------------------------------------------------

namespace Time {
// These read the current engine's clock, so one must exist; the values hold still through all the
// callbacks of a frame.
float Delta() { return Engine::Current().Clock().delta; }
double Now() { return Engine::Current().Clock().now; }
long long Frame() { return Engine::Current().Clock().frame; }
}  // namespace Time
