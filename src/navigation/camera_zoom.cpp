/*
 * Answers an accepted click with a short fade and makes the whole change of view in one call to
 * Zoom while the screen is black, so no half-changed view is seen.
 */
#include "navigation/camera_zoom.h"

#include "core/game_manager.h"
#include "navigation/navigation_support.h"

namespace {
constexpr float kZoomFade = 0.15f;  // seconds to black and as long back
}  // namespace

// The overview is a cleared position, so an empty string from the scene has to become null to
// compare equal to it.
void CameraZoom::OnFirstFrame() {
    game::NullIfEmpty(nowPosition);
    game::NullIfEmpty(changePosition);
}

bool CameraZoom::AnswersPointer() const { return navigation::AcceptsClicksAt(nowPosition); }

void CameraZoom::OnPointerClick() {
    if (game::Controller().nowPosition == nowPosition) StartRoutine("ZoomC", ZoomC());
}

Routine CameraZoom::ZoomC() {
    StartRoutine(game::Controller().FadeIn(kZoomFade));
    co_await Seconds(kZoomFade);
    Zoom();
    StartRoutine(game::Controller().FadeOut(kZoomFade));
}

void CameraZoom::Zoom() {
    GameManager& gm = game::Controller();
    if (colliderOff) GameManager::ColliderOff(Ref<GameObject>(Object()));
    gm.nowPosition = changePosition;
    // The current z is read and written back, so the background keeps its depth.
    const Vec3 position = backGround->LocalPosition();
    backGround->SetLocalPosition({moveX, moveY, position.z});
    const Vec3 scale = backGround->LocalScale();
    backGround->SetLocalScale({zoomX, zoomY, scale.z});
    gm.ScreenArrowByNumber(arrowNuber_Bottom1_Middle2_Top3_None4);
    for (auto& o : onObjects) GameManager::ActiveOn(o);
    for (auto& o : offObjects) GameManager::ActiveOff(o);
    for (auto& o : transparencyOnObjects) GameManager::TransparencyOn(o, false);
    for (auto& o : transparencyOffObjects) GameManager::TransparencyOff(o, false);
    // The lists run after colliderOff, so they have the last word on this object's collider; an
    // object in both lists ends with its collider off.
    for (auto& o : colliderOnObjects) GameManager::ColliderOn(o);
    for (auto& o : colliderOffObjects) GameManager::ColliderOff(o);
}
