// The screen: the options panel's resolution buttons (the desktop store build only) and the main
// camera's fit to a 16:9 picture on any screen.
//
// The four resolution buttons stand at local x -450.5, -153.5, 76.5 and 306.5 and give 1920 x 1080
// full screen, 1920 x 1080, 1600 x 900 and 1280 x 720 windowed. The options file stores the marker's
// x and names the resolution by it (services/data_manager.cpp), so buttons and table must agree.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// A resolution button: in the desktop build a click sets its screen mode and moves the marker onto it.
class ChangeResolution final : public Component {
public:
    Ref<GameObject> steamManager;  // shown only in the desktop store build
    Ref<GameObject> check;         // the resolution marker (DataManager.resolutionCheck)
    int resolutionX = 0, resolutionY = 0;  // pixels
    bool fullScreen = false;

    template <class F> void Declare(F& f) {
        f("steamManager", steamManager);
        f("check", check);
        f("resolutionX", resolutionX);
        f("resolutionY", resolutionY);
        f("fullScreen", fullScreen);
    }

    void OnPointerClick() override;
};

// Lies over the resolution buttons; it goes in the desktop build and stays, taking their clicks, in
// the phone build.
class ChangeResolutionCover final : public Component {
public:
    Ref<GameObject> steamManager;

    template <class F> void Declare(F& f) { f("steamManager", steamManager); }

    void OnFirstFrame() override;
};

// On the main camera: fits its viewport so that the picture keeps 16:9, with black bars above and
// below on a narrower screen, left and right on a wider one. Only the height and y, or the width and
// x, change; the other two stay as the scene set them. It fits when created, and again whenever the
// screen's size in pixels changes: the desktop's full screen takes the monitor's own size, which need
// not be 16:9 (a 16:10 laptop), and a picture fitted only to the window the game opened in would be
// stretched there.
class CameraResolution final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fit(int width, int height);

    float sceneViewport_[4] = {0, 0, 1, 1};  // the viewport as the scene set it
    int fittedWidth_ = 0, fittedHeight_ = 0;  // pixels
};
