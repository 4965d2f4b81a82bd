// Behaviours that keep an object turning or swinging for as long as their object stays shown, from
// the start or from a click. Their loops stop when the object is hidden and are not started again
// when it is shown again (the start acts once); a click on a member without its start flag starts
// one more loop each time, running alongside the others.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// Does nothing: the scenes still carry it on some objects.
class KeepMove final : public Component {};

// Turns rotateObject about z by rotateZ degrees every rotateCycle seconds without end: steadily, or
// easing in and out on every cycle with smoothStep. Starts before the first frame with startRotate,
// otherwise on each click.
class KeepRotate final : public Component {
public:
    bool startRotate = false, smoothStep = false;
    Ref<GameObject> rotateObject;
    float rotateZ = 0;      // degrees per cycle
    float rotateCycle = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("startRotate", startRotate); f("smoothStep", smoothStep); f("rotateObject", rotateObject);
        f("rotateZ", rotateZ); f("rotateCycle", rotateCycle);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine Rotate();
};

// Swings rotateObject about z to and fro between its starting angle + moveZ and − moveZ, one swing
// each way every `time` seconds, after delayTime: first up to + moveZ in half that time. Easing with
// smoothStep. Starts before the first frame with startShake, otherwise on each click.
class KeepShakeRotate final : public Component {
public:
    bool startShake = false, smoothStep = false;
    Ref<GameObject> rotateObject;
    float time = 0;       // seconds per swing
    float moveZ = 0;      // degrees either side
    float delayTime = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("startShake", startShake); f("smoothStep", smoothStep); f("rotateObject", rotateObject);
        f("time", time); f("moveZ", moveZ); f("delayTime", delayTime);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    void StartSwing();
    Routine Shake();
    Routine ShakeSmoothStep();
    Routine Swing(bool eased);
};
