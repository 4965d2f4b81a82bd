// A click on an object of the current view zooms in on it: the screen fades to black for 0.15 s,
// the position changes, a room background is moved and scaled so that the object fills the screen,
// the arrows and a set of objects are switched, and the screen fades back. The bottom arrow's
// back-navigation table undoes it by position name.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class CameraZoom final : public Component {
public:
    bool colliderOff = true;                     // disable this object's own collider on zooming in
    std::optional<std::string> nowPosition;      // where a click is accepted; empty is the overview
    std::optional<std::string> changePosition;   // the position after zooming in; empty is the overview
    Ref<GameObject> backGround;                  // the room background that is moved and scaled
    float moveX = 0, moveY = 0;                  // the background's new local x and y
    float zoomX = 0, zoomY = 0;                  // the background's new local scale x and y
    int arrowNuber_Bottom1_Middle2_Top3_None4 = 0;  // any other number leaves the arrows alone
    SceneList<Ref<GameObject>> onObjects;               // shown on zooming in
    SceneList<Ref<GameObject>> offObjects;              // hidden
    SceneList<Ref<GameObject>> transparencyOnObjects;   // made opaque (colliders left alone)
    SceneList<Ref<GameObject>> transparencyOffObjects;  // made transparent (colliders left alone)
    SceneList<Ref<GameObject>> colliderOnObjects;
    SceneList<Ref<GameObject>> colliderOffObjects;

    template <class F> void Declare(F& f);

    void OnFirstFrame() override;
    void OnPointerClick() override;
    bool AnswersPointer() const override;

    // The zoom at once, without a fade.
    void Zoom();

private:
    Routine ZoomC();
};

template <class F> void CameraZoom::Declare(F& f) {
    f("colliderOff", colliderOff);
    f("nowPosition", nowPosition).TestsPosition();
    f("changePosition", changePosition).LeadsTo();
    f("backGround", backGround);
    f("moveX", moveX);
    f("moveY", moveY);
    f("zoomX", zoomX);
    f("zoomY", zoomY);
    f("arrowNuber_Bottom1_Middle2_Top3_None4", arrowNuber_Bottom1_Middle2_Top3_None4);
    f("onObjects", onObjects);
    f("offObjects", offObjects);
    f("transparencyOnObjects", transparencyOnObjects).NeedsSprite();
    f("transparencyOffObjects", transparencyOffObjects).NeedsSprite();
    f("colliderOnObjects", colliderOnObjects).NeedsCollider();
    f("colliderOffObjects", colliderOffObjects).NeedsCollider();
}
