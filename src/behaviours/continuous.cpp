/*
 * Runs endless turning loops as routines, entered from the first frame or from a click depending
 * on the start flag. Each pass starts a separate rotation and then waits out its duration, so the
 * loop's own timer keeps the turns end to end.
 */
#include "behaviours/continuous.h"

#include "behaviours/actions.h"

// ---- KeepRotate ---------------------------------------------------------------------------------

void KeepRotate::OnFirstFrame() {
    if (startRotate) StartRoutine("Rotate", Rotate());
}

void KeepRotate::OnPointerClick() {
    if (!startRotate) StartRoutine("Rotate", Rotate());
}

Routine KeepRotate::Rotate() {
    for (;;) {
        StartRoutine(ChosenRotate(rotateObject, 0, 0, rotateZ, rotateCycle, smoothStep));
        co_await Seconds(rotateCycle);
    }
}

// ---- KeepShakeRotate ----------------------------------------------------------------------------

void KeepShakeRotate::OnFirstFrame() {
    if (startShake) StartSwing();
}

void KeepShakeRotate::OnPointerClick() {
    if (!startShake) StartSwing();
}

// Reads smoothStep once per swing loop, whereas KeepRotate reads it again on every cycle.
void KeepShakeRotate::StartSwing() {
    if (smoothStep) StartRoutine("ShakeSmoothStep", ShakeSmoothStep());
    else StartRoutine("Shake", Shake());
}

Routine KeepShakeRotate::Shake() { return Swing(false); }
Routine KeepShakeRotate::ShakeSmoothStep() { return Swing(true); }

Routine KeepShakeRotate::Swing(bool eased) {
    co_await Seconds(delayTime);
    StartRoutine(ChosenRotate(rotateObject, 0, 0, moveZ, 0.5f * time, eased));
    co_await Seconds(0.5f * time);
    // Each turn is relative, so full swings need twice moveZ. With moveZ 10 and time 2, the object
    // reaches +10 after 1 s, -10 at 3 s and +10 at 5 s.
    for (;;) {
        StartRoutine(ChosenRotate(rotateObject, 0, 0, -2 * moveZ, time, eased));
        co_await Seconds(time);
        StartRoutine(ChosenRotate(rotateObject, 0, 0, 2 * moveZ, time, eased));
        co_await Seconds(time);
    }
}
