// Behaviours that act on a click on their own object's collider: move, turn, sound, print a message,
// switch sets of objects, or show a thought bubble when the wrong item is used. While the collider is
// disabled or the object hidden they get no clicks, which is how the scenes decide what can be
// clicked when. None of them looks at the current position. Those that start a routine start one
// more on every click; a scene that wants one at a time has the click take the collider away.
//
// Offsets are in local-position units, angles in degrees, times in seconds; sound numbers index the
// audio manager's sound effect list, and 0 means none unless said otherwise.
#pragma once

#include <string>

#include "behaviours/actions.h"
#include "behaviours/delayed_behaviour.h"
#include "behaviours/start_triggered.h"
#include "platform/component.h"
#include "platform/routine.h"

// A DelayedMove (start_triggered.h) on every click.
class OnClickMove final : public DelayedMove<Trigger::Click> {};

// Goes there and back on alternate clicks: by (moveX, moveY) with sound SoundNumber1, then by
// (−moveX, −moveY) with sound SoundNumber2. The sound plays at the click; the move starts after
// delayTime, like OnClickMove's.
class OnClickMove_ReturnTrip final : public Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    bool returnMove = false;  // the next click goes back; the scene's value is the first direction
    Ref<GameObject> moveObject;
    float moveX = 0, moveY = 0, moveTime = 0;
    int SoundNumber1 = 0, SoundNumber2 = 0;
    float delayTime = 0;

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("move_SmoothStep", move_SmoothStep); f("move_SpeedUp", move_SpeedUp);
        f("returnMove", returnMove); f("moveObject", moveObject);
        f("moveX", moveX); f("moveY", moveY); f("moveTime", moveTime);
        f("SoundNumber1", SoundNumber1).Sound(); f("SoundNumber2", SoundNumber2).Sound(); f("delayTime", delayTime);
    }

    void OnPointerClick() override;

private:
    Routine Move(float x, float y, float time);
};

// After delayTime seconds: shows activeOnObjects and hides activeOffObjects, enables the colliders of
// colliderOnObjects and disables those of colliderOffObjects, makes transparencyOnObjects opaque and
// transparencyOffObjects transparent (their colliders untouched), then plays sfxNumber.
class OnClickObjectOnOff final : public DelayedBehaviour<OnClickObjectOnOff, Trigger::Click> {
public:
    static constexpr const char* kRoutine = "Play";
    ObjectList activeOnObjects, activeOffObjects;
    ObjectList colliderOnObjects, colliderOffObjects;
    ObjectList transparencyOnObjects, transparencyOffObjects;
    int sfxNumber = 0;
    float delayTime = 0;

    template <class F> void Declare(F& f) {
        f("activeOnObjects", activeOnObjects); f("activeOffObjects", activeOffObjects);
        f("colliderOnObjects", colliderOnObjects).NeedsCollider(); f("colliderOffObjects", colliderOffObjects).NeedsCollider();
        f("transparencyOnObjects", transparencyOnObjects).NeedsSprite(); f("transparencyOffObjects", transparencyOffObjects).NeedsSprite();
        f("sfxNumber", sfxNumber).Sound(); f("delayTime", delayTime);
    }
    void AfterDelay();

private:
    void Active();
    void Collider();
    void Transparency();
};

// After delayTime seconds, turns rotateObject by (rotateX, rotateY, rotateZ) over rotateTime (smooth
// step with rotate_SmoothStep) and plays sfxNumber. With colliderOff its collider is off from the
// click until the turn has ended.
class OnClickRotate final : public DelayedBehaviour<OnClickRotate, Trigger::Click> {
public:
    static constexpr const char* kRoutine = "Rotate";
    bool colliderOff = false, rotate_SmoothStep = false;
    Ref<GameObject> rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0, rotateTime = 0, delayTime = 0;
    int sfxNumber = 0;

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("rotate_SmoothStep", rotate_SmoothStep); f("rotateObject", rotateObject);
        f("rotateX", rotateX); f("rotateY", rotateY); f("rotateZ", rotateZ);
        f("rotateTime", rotateTime); f("delayTime", delayTime); f("sfxNumber", sfxNumber).Sound();
    }
    void AtOnce();
    void AfterDelay();
};

// A key turned in its lock: the click takes rotateObject's collider away for good, turns it by
// (rotateX, rotateY, rotateZ) over rotateTime at once, and plays sfxNumber.
class OnClickRotate_Key final : public Component {
public:
    Ref<GameObject> rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0, rotateTime = 0;
    int sfxNumber = 0;

    template <class F> void Declare(F& f) {
        f("rotateObject", rotateObject); f("rotateX", rotateX); f("rotateY", rotateY); f("rotateZ", rotateZ);
        f("rotateTime", rotateTime); f("sfxNumber", sfxNumber).Sound();
    }

    void OnPointerClick() override;
};

// A DelayedSFX (start_triggered.h) on every click: sound 0 plays effect 0.
class OnClickSFX final : public DelayedSFX<Trigger::Click> {};

// Prints message textNumber of the current language in the message line for textTime seconds.
class OnClickTextPrint final : public Component {
public:
    int textNumber = 0;   // index into the message table
    float textTime = 0;   // seconds

    template <class F> void Declare(F& f) { f("textNumber", textNumber).Message(); f("textTime", textTime); }

    void OnPointerClick() override;
};

// A thought bubble for a click made without the item itemString selected (no selection counts as
// another item): the player's own bubble with picture selfBubbleImageNumber if `self` is set, else
// Bubbles[0] with the picture Bubbles[1]. Another component on the object handles the right item.
class ThoughtSpeechBubble final : public Component {
public:
    bool self = false;
    std::string itemString;  // an item key
    int selfBubbleImageNumber = 0;
    ObjectList Bubbles;  // the bubble, then its picture; further entries are not used

    template <class F> void Declare(F& f) {
        f("self", self); f("itemString", itemString).ItemKey(); f("selfBubbleImageNumber", selfBubbleImageNumber).BubbleImage().UsedWhen("self");
        f("Bubbles", Bubbles).UsedWhen("self", false).AtLeast(2, "a thought bubble and its picture");
    }

    void OnPointerClick() override { PlayBubble(); }

private:
    void PlayBubble();
};
