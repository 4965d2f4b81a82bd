// Behaviours that act once, before their object's first frame: at scene load for an object shown
// then, or when a hidden object is first shown. Showing the object again does not repeat them. Each
// waits its delay and then plays music or a sound, switches colliders, shows or hides objects, swaps
// one object for another, or starts one of the controller's timed moves and fades on a target (two
// more drop an object into place: placement_bounce.h). None of them looks at the current position:
// they act whatever the view is.
//
// Offsets are in local-position units, angles in degrees, times in seconds; sound numbers index the
// audio manager's sound effect list and music numbers its music list.
#pragma once

#include "behaviours/actions.h"
#include "behaviours/delayed_behaviour.h"
#include "platform/routine.h"

// ---- shared with the click-triggered members -----------------------------------------------------

// After delayTime seconds, moves moveObject by (moveX, moveY) over moveTime seconds: smooth step if
// move_SmoothStep is set (it wins over move_SpeedUp), else speeding up, else linear. With
// colliderOff its collider is off from the trigger until the move has ended.
template <Trigger trigger>
class DelayedMove : public DelayedBehaviour<DelayedMove<trigger>, trigger> {
public:
    static constexpr const char* kRoutine = "Move";
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    Ref<GameObject> moveObject;
    float moveX = 0, moveY = 0;  // added to the local position
    float moveTime = 0, delayTime = 0;

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff);  f("move_SmoothStep", move_SmoothStep);
        f("move_SpeedUp", move_SpeedUp); f("moveObject", moveObject);
        f("moveX", moveX); f("moveY", moveY); f("moveTime", moveTime); f("delayTime", delayTime);
    }

    void AtOnce();
    void AfterDelay();
};

// After delayTime seconds, plays sound effect sfxNumber; 0 plays effect 0 like any other number.
// With colliderOff, colliderOffObject's collider is off from the trigger until
// colliderOffTimeControl seconds before the sound ends.
template <Trigger trigger>
class DelayedSFX : public DelayedBehaviour<DelayedSFX<trigger>, trigger> {
public:
    static constexpr const char* kRoutine = "SFX";
    bool colliderOff = false;
    Ref<GameObject> colliderOffObject;
    int sfxNumber = 0;
    float delayTime = 0;
    float colliderOffTimeControl = 0;  // seconds; positive gives the collider back before the sound ends

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("colliderOffObject", colliderOffObject).NeedsCollider().UsedWhen("colliderOff"); f("sfxNumber", sfxNumber).Sound();
        f("delayTime", delayTime); f("colliderOffTimeControl", colliderOffTimeControl);
    }

    void AtOnce();
    void AfterDelay();

private:
    Routine PlaySFX();  // the sound, then the collider back
};

// ---- the start-triggered members ------------------------------------------------------------------

// After delayTime seconds, plays music bgmNumber.
class StartBGM final : public DelayedBehaviour<StartBGM, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "PlaySFX";
    int bgmNumber = 0;
    float delayTime = 0;

    template <class F> void Declare(F& f) { f("bgmNumber", bgmNumber).Music(); f("delayTime", delayTime); }
    void AfterDelay();
};

// After delayTime seconds, disables the collider of each of colliderOffObjects.
class StartColliderOff final : public DelayedBehaviour<StartColliderOff, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "OffCollider";
    ObjectList colliderOffObjects;
    float delayTime = 0;

    template <class F> void Declare(F& f) { f("colliderOffObjects", colliderOffObjects).NeedsCollider(); f("delayTime", delayTime); }
    void AfterDelay();
};

// The settings of the two members that switch colliderObjects' colliders one way at once and the
// other way after delayTime seconds.
template <class Self> class StartColliderFlip : public DelayedBehaviour<Self, Trigger::FirstFrame> {
public:
    ObjectList colliderObjects;
    float delayTime = 0;

    template <class F> void Declare(F& f) { f("colliderObjects", colliderObjects).NeedsCollider(); f("delayTime", delayTime); }
};

// Disables the collider of each of colliderObjects at once and enables them after delayTime seconds.
class StartColliderOff_On final : public StartColliderFlip<StartColliderOff_On> {
public:
    static constexpr const char* kRoutine = "ColliderOn";
    void AtOnce();
    void AfterDelay();
};

// After delayTime seconds, DISABLES the collider of each of colliderOnObjects, the same as
// StartColliderOff does. The scenes are laid out around that, so it stays as its name does not say.
class StartColliderOn final : public DelayedBehaviour<StartColliderOn, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "OnCollider";
    ObjectList colliderOnObjects;
    float delayTime = 0;

    template <class F> void Declare(F& f) { f("colliderOnObjects", colliderOnObjects).NeedsCollider(); f("delayTime", delayTime); }
    void AfterDelay();
};

// Enables the collider of each of colliderObjects at once and disables them after delayTime seconds.
class StartColliderOn_Off final : public StartColliderFlip<StartColliderOn_Off> {
public:
    static constexpr const char* kRoutine = "ColliderOff";
    void AtOnce();
    void AfterDelay();
};

// A DelayedMove (above) before its object's first frame.
class StartMove final : public DelayedMove<Trigger::FirstFrame> {};

// After delayTime seconds, plays sound effect sfxNumber (0: none), shows changeObject and hides its
// own object: one object gives way to another.
class StartObjectChange final : public DelayedBehaviour<StartObjectChange, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "ChangeObject";
    Ref<GameObject> changeObject;
    int sfxNumber = 0;
    float delayTime = 0;

    template <class F> void Declare(F& f) {
        f("changeObject", changeObject); f("sfxNumber", sfxNumber).Sound(); f("delayTime", delayTime);
    }
    void AfterDelay();
};

// After delayTime seconds, plays sound effect sfxNumber (0: none) and fades fadeObject out (fadeOut)
// or in over fadeTime seconds, smooth-step with smoothStep. With colliderOff its collider is off
// from the start until the fade has ended. Notes the chosen fade in the debug log.
class StartObjectFadeInOut final : public DelayedBehaviour<StartObjectFadeInOut, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "ChangeObject";
    bool fadeOut = false, colliderOff = false, smoothStep = false;
    Ref<GameObject> fadeObject;
    float fadeTime = 0;
    int sfxNumber = 0;
    float delayTime = 0;

    template <class F> void Declare(F& f) {
        f("fadeOut", fadeOut); f("colliderOff", colliderOff); f("smoothStep", smoothStep);
        f("fadeObject", fadeObject).NeedsSprite(); f("fadeTime", fadeTime); f("sfxNumber", sfxNumber).Sound(); f("delayTime", delayTime);
    }
    void AtOnce();
    void AfterDelay();
};

// After delayTime seconds, hides each of offObjects, then shows each of onObjects: an object in both
// lists ends shown.
class StartObjectOnOff final : public DelayedBehaviour<StartObjectOnOff, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "ObjectOnOff";
    ObjectList onObjects, offObjects;
    float delayTime = 0;

    template <class F> void Declare(F& f) { f("onObjects", onObjects); f("offObjects", offObjects); f("delayTime", delayTime); }
    void AfterDelay();
};

// After delayTime seconds, turns rotateObject by (rotateX, rotateY, rotateZ) degrees over rotateTime,
// smooth-step with rotate_SmoothStep. With colliderOff its collider is off from the start until the
// turn has ended.
class StartRotate final : public DelayedBehaviour<StartRotate, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "Move";
    bool colliderOff = false, rotate_SmoothStep = false;
    Ref<GameObject> rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees added to each Euler angle
    float rotateTime = 0, delayTime = 0;

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("rotate_SmoothStep", rotate_SmoothStep); f("rotateObject", rotateObject);
        f("rotateX", rotateX); f("rotateY", rotateY); f("rotateZ", rotateZ);
        f("rotateTime", rotateTime); f("delayTime", delayTime);
    }
    void AtOnce();
    void AfterDelay();
};

// After delayTime seconds, grows schaleChangeObject's local scale by (changeX, changeY) over
// changeTime. With colliderOff its collider is off only during the delay: it comes back as the
// change begins, not when it ends.
class StartScaleChange final : public DelayedBehaviour<StartScaleChange, Trigger::FirstFrame> {
public:
    static constexpr const char* kRoutine = "Move";
    bool colliderOff = false;
    Ref<GameObject> schaleChangeObject;
    float changeX = 0, changeY = 0;  // added to the local scale
    float changeTime = 0, delayTime = 0;

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("schaleChangeObject", schaleChangeObject);
        f("changeX", changeX); f("changeY", changeY); f("changeTime", changeTime); f("delayTime", delayTime);
    }
    void AtOnce();
    void AfterDelay();
};

// A DelayedSFX (above) before its object's first frame.
class StartSFX final : public DelayedSFX<Trigger::FirstFrame> {};

// Shakes shakeObject within ±shakeX, ±shakeY, a jolt every shakeCycle seconds: once for shakeTime
// seconds, or with loop a fresh shakeTime-long shake back to back until the object is hidden.
// It has no delay.
class StartShake final : public Component {
public:
    bool loop = false;
    Ref<GameObject> shakeObject;
    float shakeX = 0, shakeY = 0;  // amplitude, local-position units
    float shakeCycle = 0;          // seconds per jolt
    float shakeTime = 0;           // seconds per shake

    template <class F> void Declare(F& f) {
        f("loop", loop); f("shakeObject", shakeObject); f("shakeX", shakeX); f("shakeY", shakeY);
        f("shakeCycle", shakeCycle); f("shakeTime", shakeTime);
    }

    void OnFirstFrame() override;

private:
    Routine Shake();  // one shake of shakeTime seconds
    Routine Loop();
};
