// The three glass bottles on the kitchen table, holding 3, 8 and 5 measures. A click lifts a bottle,
// a click on another pours into it until the source is empty or the target full, and the puzzle is
// done when the 8-measure bottle holds exactly 4. The bottles keep no counts of their own: what a
// bottle holds is which of its level objects is shown, and the lifted bottle is the one that does
// not stand at its resting height.
#pragma once

#include <optional>
#include <string>

#include "behaviours/actions.h"
#include "platform/component.h"

class GlassBottlePuzzle final : public Component {
public:
    std::optional<std::string> nowPosition;  // where the bottles answer clicks
    int bottleNumber = 0;                    // 0 the 3-measure bottle, 1 the 8, 2 the 5
    ObjectList bottles;                      // the three bottles by number
    SceneList<float> bottlePosY;             // each bottle's local y when it stands on the table
    ObjectList waters3, waters8, waters5;    // level objects: element i shows i measures
    float bottleUpY = 0;                     // how far a lifted bottle is raised
    int selectSfxNumber = 0, waterSfxNumber = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("bottleNumber", bottleNumber);
        f("bottles", bottles).Exactly(3, "one bottle per bottle number");
        f("bottlePosY", bottlePosY).Exactly(3, "one resting height per bottle");
        f("waters3", waters3).Exactly(4, "the 3-measure bottle's levels 0 to 3");
        f("waters8", waters8).Exactly(9, "the 8-measure bottle's levels 0 to 8; level 4 is the answer");
        f("waters5", waters5).Exactly(6, "the 5-measure bottle's levels 0 to 5");
        f("bottleUpY", bottleUpY);
        f("selectSfxNumber", selectSfxNumber).Sound();
        f("waterSfxNumber", waterSfxNumber).Sound();
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

    // The capacity that goes with a bottle number: 3, 8 and 5 for 0, 1 and 2, else 0.
    static int Capacity(int bottle);
    int ReturnSelectBottlesNumber() const;  // the lifted bottle, or -1
    int ReturnWaterNumber(int bottle) const;

private:
    const ObjectList* Levels(int bottle) const;
    bool AlreadyFull() const;
    static void ChangeWaterPosSchale(GameObject& oldLevel, GameObject& newLevel);
    void MovingWater();
    void Lift(GameObject& bottle) const;
    void PutDown(GameObject& bottle) const;
};

// One water level of a bottle: when it is shown it settles from wherever the level before it had got
// to onto its own height and scale. The settling runs on the level itself, so a further pour, which
// hides it, stops it where it was.
class GlassBottleWater final : public Component {
public:
    float targetPosY = 0;    // local y at rest
    float targetScaleY = 0;  // local scale y at rest
    float waterTime = 0;     // seconds to settle

    template <class F> void Declare(F& f) {
        f("targetPosY", targetPosY); f("targetScaleY", targetScaleY); f("waterTime", waterTime);
    }

    void OnShown() override;
};
