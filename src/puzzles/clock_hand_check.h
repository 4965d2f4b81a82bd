// The alarm dial's check: each time the player lets go of a hand, after delayTime the angles of
// all hands are compared with the answer; when every hand is within `gap` of its own, a sound plays
// and sets of objects are shown and hidden. It sits on each object whose release should test.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

class ClockClearCheck final : public Component {
public:
    puzzles::Objects hands;
    SceneList<float> answerZ;  // degrees, local z Euler angle in [0, 360), one per hand; no wrap at 360
    float delayTime = 0;       // seconds from the release to the test
    float gap = 0;             // degrees either side, bounds included
    puzzles::Objects clearOnObjects, clearOffObjects;
    Ref<GameObject> lockClear;  // may be none; while set and hidden, releases are ignored

    template <class F> void Declare(F& f) {
        f("hands", hands).AtLeast(1, "the clock's hands"); f("answerZ", answerZ).AtLeast(1, "one answer angle per hand");
        f("delayTime", delayTime); f("gap", gap);
        f("clearOnObjects", clearOnObjects); f("clearOffObjects", clearOffObjects);
        f("lockClear", lockClear).MayBeEmpty();
    }

    void OnPointerUp() override;

private:
    Routine ClearCheck();
};
