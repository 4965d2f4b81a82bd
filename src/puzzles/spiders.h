// The spiders in wall 1's corner and the pigeon they wrapped. Each spider hangs at the bottom, middle
// or top of its thread (one of its three pose objects is shown); a click moves a group of spiders one
// step round bottom -> middle -> top -> bottom, and the cocoon hangs lower the more weight is low (2 for
// a spider at the bottom, 1 in the middle). With every spider at the top the cocoon drops; a click on
// the cocoon sends them all back down. The puzzle is there only while its parent is shown, so none of
// these tests the position.
#pragma once

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"

// On the cocoon: the first click shows the puzzle and lets the spiders, then the cocoon, come down.
class StartSpiderPuzzle final : public Component {
public:
    Ref<GameObject> puzzleParent;
    ObjectList spiders;
    float spiderInitPosY = 0;
    SceneList<float> spiderTargetPosY;
    float delayTime1 = 0, spiderMoveTime = 0, delayTime2 = 0;
    Ref<GameObject> pigeon;
    float pigeonInitPosY = 0, pigeonTargetPosY = 0, pigeonMoveTime = 0;

    template <class F> void Declare(F& f) {
        f("puzzleParent", puzzleParent);
        f("spiders", spiders).NeedsCollider().AtLeast(1, "the first spider being shown means the puzzle is open");
        f("spiderInitPosY", spiderInitPosY);
        f("spiderTargetPosY", spiderTargetPosY);
        f("delayTime1", delayTime1); f("spiderMoveTime", spiderMoveTime); f("delayTime2", delayTime2);
        f("pigeon", pigeon).NeedsCollider();
        f("pigeonInitPosY", pigeonInitPosY); f("pigeonTargetPosY", pigeonTargetPosY); f("pigeonMoveTime", pigeonMoveTime);
    }

    void OnPointerClick() override;

private:
    Routine StartPuzzle();
};

class SpiderPuzzle final : public Component {
public:
    static constexpr float moveTopTarget = 1080;  // a spider's local y at the top of its thread
    static constexpr int kStepSound = 5, kLandSound = 58;

    Ref<GameObject> pigeon;
    ObjectList allSpiders, allSpidersBottom, allSpidersMiddle;
    SceneList<float> pigeonY;  // the cocoon's local y for each weight 0 .. 2 x spiders
    ObjectList spiders;        // the group a click on this spider moves
    ObjectList topSpiders, middleSpiders, bottomSpiders;  // their pose objects, index for index
    SceneList<float> moveBottomTargets;                   // their local y at the bottom
    float moveTime = 0;
    ObjectList clearPigeons;  // [0] the falling cocoon, [1] what lies in the corner afterwards
    Ref<GameObject> puzzleParent;

    template <class F> void Declare(F& f) {
        f("pigeon", pigeon).NeedsCollider();
        f("allSpiders", allSpiders).NeedsCollider();
        f("allSpidersBottom", allSpidersBottom);
        f("allSpidersMiddle", allSpidersMiddle);
        f("pigeonY", pigeonY).AtLeast(1, "one height for every weight");
        f("spiders", spiders);
        f("topSpiders", topSpiders); f("middleSpiders", middleSpiders); f("bottomSpiders", bottomSpiders);
        f("moveBottomTargets", moveBottomTargets);
        f("moveTime", moveTime);
        f("clearPigeons", clearPigeons).Exactly(2, "the falling cocoon and what it leaves");
        f("puzzleParent", puzzleParent);
    }

    void OnPointerClick() override;

    int ReturnPigoenTargetPos() const;

private:
    Routine SpiderMove();
    int ReturnOnAllSpidersBottom() const;
    int ReturnOnAllSpidersMiddle() const;
    void PuzzleColliderOff() const;
    void PuzzleColliderOn() const;
};

// On the cocoon: a click sends every spider back to the bottom (unless they all are, or the puzzle
// is solved).
class SpiderPuzzlePigeon final : public Component {
public:
    static constexpr float kRestY = 80;  // the cocoon's height with every spider at the bottom
    static constexpr int kResetSound = 5;

    ObjectList spiders, topSpiders, middleSpiders, bottomSpiders;
    SceneList<float> spiderY;  // each spider's local y at the bottom
    float moveTime = 0;

    template <class F> void Declare(F& f) {
        f("spiders", spiders).NeedsCollider();
        f("topSpiders", topSpiders); f("middleSpiders", middleSpiders); f("bottomSpiders", bottomSpiders);
        f("spiderY", spiderY);
        f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine Reset();
    int ReturnActiveOnTopSpiders() const;
    int ReturnActiveOnBottomSpiders() const;
    void SpiderCOlliderOff() const { ColliderOffEach(spiders); }
    void SpiderCOlliderOn() const { ColliderOnEach(spiders); }
};
