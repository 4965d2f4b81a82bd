// Behaviours that act every time their object is shown (the first time included, at scene load for
// an object shown then) or hidden. The show-triggered ones work after a delay; hiding the object
// before it has passed drops the rest, and the next show starts over with the whole delay. The
// scenes use them to chain effects: an object a puzzle reveals becomes clickable only after its
// entrance, or fades another object in. None of them looks at the current position.
#pragma once

#include "behaviours/actions.h"
#include "behaviours/delayed_behaviour.h"
#include "platform/component.h"

// The settings of the three members that switch colliderObject's collider on each show.
template <class Self> class OnEnableCollider : public DelayedBehaviour<Self, Trigger::Shown> {
public:
    Ref<GameObject> colliderObject;
    float delayTime = 0;  // seconds

    template <class F> void Declare(F& f) { f("colliderObject", colliderObject).NeedsCollider(); f("delayTime", delayTime); }
};

// delayTime seconds after each show, disables colliderObject's collider.
class OnEnableColliderOff final : public OnEnableCollider<OnEnableColliderOff> {
public:
    static constexpr const char* kRoutine = "ColliderOff";
    void AfterDelay();
};

// On each show, disables colliderObject's collider for delayTime seconds.
class OnEnableColliderOff_On final : public OnEnableCollider<OnEnableColliderOff_On> {
public:
    static constexpr const char* kRoutine = "ColliderOn";
    void AtOnce();
    void AfterDelay();
};

// delayTime seconds after each show, enables colliderObject's collider.
class OnEnableColliderOn final : public OnEnableCollider<OnEnableColliderOn> {
public:
    static constexpr const char* kRoutine = "ColliderOn";
    void AfterDelay();
};

// delayTime seconds after each show, fades fadeObject over fadeTime seconds: in if fadeIn is set,
// else out if fadeOut is set, else out easing if fadeOut_SmoothStep is set, else not at all.
class OnEnableObjectFadeInOut final : public DelayedBehaviour<OnEnableObjectFadeInOut, Trigger::Shown> {
public:
    static constexpr const char* kRoutine = "FadeInOut";
    bool fadeIn = false, fadeOut = false, fadeOut_SmoothStep = false;
    Ref<GameObject> fadeObject;
    float fadeTime = 0, delayTime = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("fadeIn", fadeIn); f("fadeOut", fadeOut); f("fadeOut_SmoothStep", fadeOut_SmoothStep);
        f("fadeObject", fadeObject).NeedsSprite(); f("fadeTime", fadeTime); f("delayTime", delayTime);
    }
    void AfterDelay();
};

// delayTime seconds after each show, shows each of onObjects, then hides each of offObjects: an
// object in both lists ends hidden.
class OnEnableObjectOnOff final : public DelayedBehaviour<OnEnableObjectOnOff, Trigger::Shown> {
public:
    static constexpr const char* kRoutine = "OnOff";
    ObjectList onObjects, offObjects;
    float delayTime = 0;  // seconds

    template <class F> void Declare(F& f) { f("onObjects", onObjects); f("offObjects", offObjects); f("delayTime", delayTime); }
    void AfterDelay();
};

// Each time its object is hidden, shows each of onObjects, then hides each of offObjects.
class OnDisableActiveOnOff final : public Component {
public:
    ObjectList onObjects, offObjects;

    template <class F> void Declare(F& f) { f("onObjects", onObjects); f("offObjects", offObjects); }

    void OnHidden() override;
};

// Each time its object is hidden, enables colliderObject's collider.
class OnDisableColliderOn final : public Component {
public:
    Ref<GameObject> colliderObject;

    template <class F> void Declare(F& f) { f("colliderObject", colliderObject).NeedsCollider(); }

    void OnHidden() override;
};
