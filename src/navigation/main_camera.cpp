#include "navigation/main_camera.h"

#include "navigation/navigation_support.h"
#include "platform/log.h"

namespace {
constexpr float kRingGrowth = 3;      // t per second: the ring lives a third of a second
constexpr double kRingLinger = 0.5;   // seconds the spent ring stays before it goes
}  // namespace

void MainCamera::OnFrame() {
    Engine& engine = Object().GetScene().GetEngine();
    const Input& input = engine.GetInput();
    if (!input.PointerWentDown()) return;
    const Vec2 pointer = input.PointerPosition();
    // The 2D ray from the camera through the pointer is a point test: the camera looks straight
    // along z, so the ray's direction has no x or y.
    GameObject* hit = engine.HitTestScreen(pointer);
    if (onClickEffect) ClickEffect(engine.ScreenToWorld(pointer, -Object().LocalPosition().z));
    Debug::Log(hit ? "대상: " + hit->Name() : std::string("대상 없음"));
}

void MainCamera::ClickEffect(Vec3 pos) { StartRoutine("clickEffectC", clickEffectC(pos)); }

Routine MainCamera::clickEffectC(Vec3 pos) {
    Scene& scene = Object().GetScene();
    GameObject& copy = scene.Copy(*clickEffect, nullptr);
    copy.SetPosition(pos);
    copy.SetLocalEuler({0, 0, 0});
    copy.Show();  // the template itself is kept hidden
    Ref<GameObject> ring(copy);
    float t = 0;
    do {
        t += kRingGrowth * Time::Delta();
        ring->SetLocalScale({10 + 15 * t, 10 + 15 * t, 1});
        ring->SetTint({1, 1, 1, 1 - t});
        co_await NextFrame{};
    } while (t < 1);
    scene.Destroy(*ring, kRingLinger);
}
