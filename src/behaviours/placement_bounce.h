// Two start-triggered members that drop an object into place with one small rebound, before its
// object's first frame: the object is raised at once, falls back speeding up, rises a little and
// falls again, ending exactly where it was. With colliderOff its collider is off for the whole drop.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// The drop both members make, each with its own object, heights and times.
class Bouncer : public Component {
protected:
    // Raises `target` by `drop` (local y), falls it back over dropTime, then rises by `rebound` over
    // reboundTime and falls back as long again.
    Routine Bounce(Ref<GameObject> target, bool colliderOff, float drop, float dropTime, float rebound,
                   float reboundTime);
};

// Drops bounceObject from bounceY above its place in bounceTime, with a rebound a quarter as high
// taking as long again; 2 × bounceTime in all.
class PlacementBounce final : public Bouncer {
public:
    bool colliderOff = false;
    Ref<GameObject> bounceObject;
    float bounceY = 0;        // drop height, local-position units
    float bounceTime = 0.3f;  // seconds of the fall

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("bounceObject", bounceObject); f("bounceY", bounceY);
        f("bounceTime", bounceTime);
    }

    void OnFirstFrame() override;
};

// Drops its own object from bounceY1 in bounceTime1, then rebounds by bounceY2, up in bounceTime2
// and down as long again.
class PlacementBounceCustom final : public Bouncer {
public:
    bool colliderOff = false;
    float bounceY1 = 0, bounceY2 = 0;        // local-position units
    float bounceTime1 = 0, bounceTime2 = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("colliderOff", colliderOff); f("bounceY1", bounceY1); f("bounceY2", bounceY2);
        f("bounceTime1", bounceTime1); f("bounceTime2", bounceTime2);
    }

    void OnFirstFrame() override;
};
