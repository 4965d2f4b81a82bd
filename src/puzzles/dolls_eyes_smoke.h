// Three small animated props: the dolls on the shelf that hop in their fixed order, each singing its
// note when clicked (the bells' answer); an eye whose pupil, when clicked, looks from point to point
// (each eye hints at a puzzle); and the smoke that drifts up the chimney from the fire.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"
#include "puzzles/drifts.h"

class DollsMove final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> dolls;  // left, middle, right
    float dollMoveY = 0;               // height of a hop
    float dollMoveTime = 0;            // seconds of one hop, up and down

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("dolls", dolls).Exactly(3, "the three dolls of the fixed hop order");
        f("dollMoveY", dollMoveY); f("dollMoveTime", dollMoveTime);
    }

    // Doll n sings sound kFirstNote + n.
    static constexpr int kFirstNote = 44;
    static constexpr int kOrder[7] = {0, 2, 1, 2, 0, 1, 2};

    void OnPointerClick() override;

private:
    Routine MoveDolls();
    Routine Move(int dollNumber);
};

class EyePupil final : public ViewComponent {
public:
    SceneList<float> targetX, targetY;  // the local places looked at, in order
    float moveTime = 0;                 // seconds per look

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("targetX", targetX).AtLeast(1, "the places the pupil looks at");
        f("targetY", targetY).AtLeast(1, "one height per place");
        f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine MoveEye();
};

// Puffs of smoke without end, from the first time its object is shown until it is hidden: every
// smokeInterval seconds a batch of three to five, each drifting 350 units left and growing for its
// own life time.
class Smoke final : public DriftSource {
public:
    Ref<GameObject> smokeParent;
    Ref<GameObject> smokeOriginal;  // the template puff
    float smokeMoveMinTime = 0, smokeMoveMaxTime = 0;  // range of a puff's life, seconds
    float posXMin = 0, posXMax = 0, posYMin = 0, posYMax = 0;  // range of a puff's start
    float minSize = 0, maxSize = 0;  // range of a puff's starting scale
    float smokeInterval = 0;         // seconds between two batches

    template <class F> void Declare(F& f) {
        f("smokeParent", smokeParent); f("smokeOriginal", smokeOriginal);
        f("smokeMoveMinTime", smokeMoveMinTime); f("smokeMoveMaxTime", smokeMoveMaxTime);
        f("posXMin", posXMin); f("posXMax", posXMax); f("posYMin", posYMin); f("posYMax", posYMax);
        f("minSize", minSize); f("maxSize", maxSize); f("smokeInterval", smokeInterval);
    }

    void OnFirstFrame() override { StartRoutine("Snow", Snow()); }
    void MakeSnow();

private:
    Routine Snow();
};
