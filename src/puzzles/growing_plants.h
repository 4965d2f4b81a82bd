// The two pots that grow when they get what they want. Each growth is a scripted sequence that
// starts by itself the first time its object is shown.
//   GrowPlant1, the clay pot on the table: the seed sinks, the water soaks away, the soil settles and
//     a moonflower grows through a few images. It sits on both the seed and the poured water, so the
//     one of them shown second runs it; the first finds the other missing and does nothing.
//   GrowPlant2, the frozen pot: the boiling water soaks into it, the screen goes black, the view
//     returns to the room while the pot bursts into its next state, and the screen comes back.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

class GrowPlant1 final : public Component {
public:
    Ref<GameObject> seedParent;  // the placed seed's parent
    Ref<GameObject> seed;        // the seed that sinks
    Ref<GameObject> water;       // the poured water
    Ref<GameObject> soil;        // the soil that settles
    float seedDelayTime = 0, seedMoveY = 0, seedMoveTime = 0;
    float waterDelayTime = 0;    // extra seconds before the water soaks away
    float waterMoveX = 0, waterMoveY = 0, waterChangeScaleTime = 0;
    float growDelayTime = 0;     // extra seconds before the plant shows
    SceneList<Ref<GameObject>> plants;  // the growth images, one after another
    float growTime = 0;          // seconds of the whole growth
    Ref<GameObject> potPlant;    // the grown plant in its pot

    template <class F> void Declare(F& f) {
        f("seedParent", seedParent); f("seed", seed); f("water", water); f("soil", soil);
        f("seedDelayTime", seedDelayTime); f("seedMoveY", seedMoveY); f("seedMoveTime", seedMoveTime);
        f("waterDelayTime", waterDelayTime); f("waterMoveX", waterMoveX); f("waterMoveY", waterMoveY);
        f("waterChangeScaleTime", waterChangeScaleTime); f("growDelayTime", growDelayTime);
        f("plants", plants).AtLeast(1, "the growth shows at least one image"); f("growTime", growTime);
        f("potPlant", potPlant);
    }

    static constexpr int kGrownClock = 2;

    void OnFirstFrame() override { StartRoutine("Grow", Grow()); }

private:
    Routine Grow();
};

class GrowPlant2 final : public Component {
public:
    float delayTime1 = 0;
    Ref<GameObject> water;
    float waterMoveX = 0, waterMoveY = 0, waterChangeScaleTime = 0;
    float delayTime2 = 0, fadeInTime = 0, delayTime3 = 0;
    int sfxNumber = 0;             // played with the swap; its clip's length is waited for
    float sfxDelayTime = 0;        // extra seconds after that sound
    SceneList<Ref<GameObject>> pot;  // [0] hidden and [1] shown
    float fadeOutTime = 0;

    template <class F> void Declare(F& f) {
        f("delayTime1", delayTime1); f("water", water); f("waterMoveX", waterMoveX); f("waterMoveY", waterMoveY);
        f("waterChangeScaleTime", waterChangeScaleTime); f("delayTime2", delayTime2); f("fadeInTime", fadeInTime);
        f("delayTime3", delayTime3); f("sfxNumber", sfxNumber).Sound(); f("sfxDelayTime", sfxDelayTime);
        f("pot", pot).Exactly(2, "the pot before and after"); f("fadeOutTime", fadeOutTime);
    }

    void OnFirstFrame() override { StartRoutine("Grow", Grow()); }

private:
    Routine Grow();
};
