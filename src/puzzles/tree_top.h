// The top of the Christmas tree. The star from the box goes on it; a click lights it, and the night
// turns: back in the room the light crackles three times and dies, the goat-headed shadow rises
// behind the tree (the second piece of music), three bloody palm prints appear one after another,
// the cross swings and turns upside down, and the hand in the mouse hole, the burner and the red snow
// are there. The game saves once all of it is in place.
#pragma once

#include <optional>
#include <string>

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"

class StarDecoration final : public Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;  // the key of the star
    Ref<GameObject> starDecoration;
    ObjectList starLights;  // two light images; the crackle alternates them
    Ref<GameObject> christmasTreeTopCollider;
    float starLightDelayTime = 0, reductionDelayTime = 0, lightChangeTime = 0;
    float cracklingDelayTime1 = 0, cracklingDelayTime2 = 0, cracklingDelayTime3 = 0;
    Ref<GameObject> shadow;
    float palmPrintDelayTime = 0;
    ObjectList palmPrints;
    int palmPrintSfxNumber = 0;
    float palmPrintTime = 0, crossDelayTime = 0;
    ObjectList cross;  // [0] the one that swings and turns, [1] its final picture
    float crossRotateZ1 = 0, crossRotateZ2 = 0, crossRotateTime1 = 0, crossRotateDelayTime = 0, crossRotateTime2 = 0;
    ObjectList onObjects, offObjects;
    Ref<GameObject> mouseHole;

    static constexpr int kPlaceSound = 5, kLightSound = 17, kShadowMusic = 2;
    static constexpr int kCrackles[3] = {82, 83, 84};

    template <class F> void Declare(F& f);

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine OnStarDecoration();
    Routine StartStar();
    Routine Crackling(float lightChangeTime, float cracklingTime);
    void OnOffObjects();
};

template <class F> void StarDecoration::Declare(F& f) {
    f("nowPosition", nowPosition).TestsPosition();
    f("itemString", itemString).ItemKey();
    f("starDecoration", starDecoration);
    f("starLights", starLights).Exactly(2, "the crackle alternates two lights");
    f("christmasTreeTopCollider", christmasTreeTopCollider).NeedsCollider();
    f("starLightDelayTime", starLightDelayTime); f("reductionDelayTime", reductionDelayTime);
    f("lightChangeTime", lightChangeTime);
    f("cracklingDelayTime1", cracklingDelayTime1); f("cracklingDelayTime2", cracklingDelayTime2);
    f("cracklingDelayTime3", cracklingDelayTime3);
    f("shadow", shadow);
    f("palmPrintDelayTime", palmPrintDelayTime);
    f("palmPrints", palmPrints).MayBeEmpty();
    f("palmPrintSfxNumber", palmPrintSfxNumber).Sound();
    f("palmPrintTime", palmPrintTime); f("crossDelayTime", crossDelayTime);
    f("cross", cross).Exactly(2, "the cross that turns and its final picture");
    f("crossRotateZ1", crossRotateZ1); f("crossRotateZ2", crossRotateZ2); f("crossRotateTime1", crossRotateTime1);
    f("crossRotateDelayTime", crossRotateDelayTime); f("crossRotateTime2", crossRotateTime2);
    f("onObjects", onObjects).MayBeEmpty();
    f("offObjects", offObjects).MayBeEmpty();
    f("mouseHole", mouseHole).NeedsCollider();
}
