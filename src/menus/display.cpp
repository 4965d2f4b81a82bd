/*
 * Applies the chosen resolution and keeps the camera's picture in shape. The button and its cover
 * test the same object's flag, so a click acts only in the build where the cover goes away. The
 * camera part copies the scene's viewport once, and each later fit starts from that copy.
 */
#include "menus/display.h"

#include <algorithm>
#include <iterator>

#include "menus/menu_support.h"

void ChangeResolution::OnPointerClick() {
    if (!steamManager->ActiveSelf()) return;
    menus::ButtonSound();
    game::EngineOf(*this).GetScreen().SetResolution(resolutionX, resolutionY, fullScreen);
    check->SetLocalPosition(Object().LocalPosition());
}

void ChangeResolutionCover::OnFirstFrame() {
    if (steamManager->ActiveSelf()) Object().Hide();
}

namespace {
Camera& CameraOf(const GameObject& o) {
    Camera* camera = o.FindCamera();
    if (!camera) throw ContentError("object " + o.Path() + " has no camera");
    return *camera;
}
}  // namespace

void CameraResolution::OnCreated() {
    const Camera& camera = CameraOf(Object());
    std::copy(std::begin(camera.viewport), std::end(camera.viewport), sceneViewport_);
    const Screen& screen = game::EngineOf(*this).GetScreen();
    Fit(screen.Width(), screen.Height());
}

void CameraResolution::OnFrame() {
    const Screen& screen = game::EngineOf(*this).GetScreen();
    if (screen.Width() != fittedWidth_ || screen.Height() != fittedHeight_) Fit(screen.Width(), screen.Height());
}

void CameraResolution::Fit(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a window with no area (minimised) has no aspect
    // Stored only past the check above, so OnFrame calls again while the window has no area.
    fittedWidth_ = width;
    fittedHeight_ = height;
    float* viewport = CameraOf(Object()).viewport;  // x, y, width, height as fractions of the window
    std::copy(std::begin(sceneViewport_), std::end(sceneViewport_), viewport);
    // The screen's aspect relative to 16:9: below 1 it is narrower, above 1 wider.
    const float r = (float(width) / float(height)) / (16.0f / 9.0f);
    // At 1280 x 800, r is 0.9: height 0.9, y 0.05. At 2560 x 1080, r is 1.333: width 0.75, x
    // 0.125.
    if (r < 1) {
        viewport[3] = r;
        viewport[1] = (1 - r) / 2;
    } else {
        viewport[2] = 1 / r;
        viewport[0] = (1 - 1 / r) / 2;
    }
}
