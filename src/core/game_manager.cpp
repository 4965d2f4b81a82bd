// The controller's core: its life across scene reloads, the object switches, the arrow modes, the
// camera operations, the background reset and the cabin clock. Nothing here checks its arguments: a
// missing object, part or list entry is a content error that ends the operation where it stands.
#include "core/game_manager.h"

#include "platform/engine.h"

namespace {
constexpr float kScreenWidth = 3840, kScreenHeight = 2160;  // world units per screen
constexpr float kWallSnap = 100;  // CameraSort snaps a camera within this many units of a wall view
constexpr int kWallViews = 4;     // the walls' camera x: 0, 3840, 7680, 11520
constexpr Color kOpaque{1, 1, 1, 1}, kTransparent{1, 1, 1, 0};
}  // namespace

GameManager::~GameManager() {
    // A scene torn down without lifecycle calls (the engine going away) still leaves no stale instance.
    if (instance == this) instance = nullptr;
}

void GameManager::OnCreated() {
    GameManager* older = instance;
    instance = this;
    Object().MarkPersistent();
    // A reload of the scene brings a new controller that takes over. The older one would live on as a
    // persistent object whose references point at destroyed objects; nothing uses it any more, so it
    // goes, and with it its routines and pending calls.
    if (older && older != this && !older->Object().Destroyed()) older->Object().GetScene().Destroy(older->Object());
}

void GameManager::OnFirstFrame() {
    inventory = Inventory(textArr.size());
    nowPosition.reset();
}

void GameManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

// ---- object switches -----------------------------------------------------------------------------

void GameManager::ColliderOn(Ref<GameObject> onObject) { onObject->SetColliderEnabled(true); }
void GameManager::ColliderOff(Ref<GameObject> offObject) { offObject->SetColliderEnabled(false); }
void GameManager::ActiveOn(Ref<GameObject> onObject) { onObject->Show(); }
void GameManager::ActiveOff(Ref<GameObject> offObject) { offObject->Hide(); }

void GameManager::TransparencyOn(Ref<GameObject> onObject, bool colliderOn) {
    if (colliderOn) onObject->SetColliderEnabled(true);
    onObject->SetTint(kOpaque);
}

void GameManager::TransparencyOff(Ref<GameObject> offObject, bool colliderOff) {
    if (colliderOff) offObject->SetColliderEnabled(false);
    offObject->SetTint(kTransparent);
}

// ---- arrow modes ---------------------------------------------------------------------------------

// Tints of the arrows turned off first, then their colliders, then each arrow turned on (tint and
// collider), so a content fault part way leaves the same partial state every time.
void GameManager::ApplyArrowMode(const Arrow (&mode)[6]) {
    for (int i = 0; i < 6; ++i)
        if (mode[i] == Arrow::Off) screenArrow[i]->SetTint(kTransparent);
    for (int i = 0; i < 6; ++i)
        if (mode[i] == Arrow::Off) screenArrow[i]->SetColliderEnabled(false);
    for (int i = 0; i < 6; ++i)
        if (mode[i] == Arrow::On) {
            screenArrow[i]->SetTint(kOpaque);
            screenArrow[i]->SetColliderEnabled(true);
        }
}

void GameManager::ScreenArrowBottom() {
    static constexpr Arrow mode[6] = {Arrow::Off, Arrow::On, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off};
    ApplyArrowMode(mode);
}

void GameManager::ScreenArrowTop() {
    static constexpr Arrow mode[6] = {Arrow::On, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off};
    ApplyArrowMode(mode);
}

void GameManager::ScreenArrowMiddle() {
    static constexpr Arrow mode[6] = {Arrow::Off, Arrow::Off, Arrow::On, Arrow::On, Arrow::Off, Arrow::Off};
    ApplyArrowMode(mode);
}

void GameManager::ScreenArrowScroll() {
    static constexpr Arrow mode[6] = {Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::On, Arrow::On};
    ApplyArrowMode(mode);
}

void GameManager::ScreenArrowNone() {
    static constexpr Arrow mode[6] = {Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off, Arrow::Off};
    ApplyArrowMode(mode);
}

void GameManager::ScreenArrowByNumber(int arrowNumber) {
    switch (arrowNumber) {
    case 1: ScreenArrowBottom(); break;
    case 2: ScreenArrowMiddle(); break;
    case 3: ScreenArrowTop(); break;
    case 4: ScreenArrowNone(); break;
    default: break;  // Scroll has no number; anything else leaves the arrows alone
    }
}

// ---- camera, backgrounds, clock ------------------------------------------------------------------

GameObject& GameManager::MainCamera() const {
    GameObject* camera = Object().GetScene().MainCamera();
    if (!camera) throw ContentError("no main camera in the scene");
    return *camera;
}

void GameManager::CameraSort() {
    // Hiding a wall arrow stops its press and release animations; it comes straight back.
    screenArrow[2]->Hide();
    screenArrow[3]->Hide();
    screenArrow[2]->Show();
    screenArrow[3]->Show();
    GameObject& camera = MainCamera();
    const Vec3 p = camera.LocalPosition();
    for (int i = 0; i < kWallViews; ++i) {
        const float w = kScreenWidth * float(i);
        const float x = camera.LocalPosition().x;
        if (x >= w - kWallSnap && x <= w + kWallSnap) camera.SetLocalPosition({w, p.y, p.z});
    }
}

void GameManager::CameraMove(float x, float y) {
    CameraSort();
    GameObject& camera = MainCamera();
    const Vec3 p = camera.Position();
    camera.SetPosition({p.x + kScreenWidth * x, p.y + kScreenHeight * y, p.z});
}

void GameManager::ResetBackGround(Ref<GameObject> backGround) {
    backGround->SetLocalPosition({0, 0, 0});
    backGround->SetLocalScale({1, 1, 1});
}

void GameManager::ChangeClock(int timeNumber) {
    for (auto& hands : clockHands) hands->Hide();
    clockHands[timeNumber]->Show();
}
