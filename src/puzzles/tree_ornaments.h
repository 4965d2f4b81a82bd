// The Christmas tree takes the ornaments the player has gathered, one per click with the ornament
// selected, each on its hook. When every ornament of the answer hangs, the reindeer head becomes a
// rabbit's, the view returns to the room, four presents drop from the branches one after another,
// bounce and come to rest under the tree, and the game saves.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"
#include "services/data_manager.h"

class ChristmasTreeOrnament final : public ViewComponent, public FollowsSavedFlags {
public:
    SceneList<std::string> itemStrings;       // the ornament items
    SceneList<Ref<GameObject>> ornaments;     // the ornament hung for each item, index for index
    SceneList<Ref<GameObject>> answers;       // all of these must hang
    Ref<GameObject> treeZoom;                 // its collider comes back on when solved
    Ref<GameObject> antiClick;                // shown when solved, and left shown
    float clearDelayTime = 0;                 // seconds from the solution to the fade
    float giftBoxDropDelayTime = 0;           // extra seconds before the first drop
    // [0] the falling boxes' group, [1] the boxes at rest, [2] to [5] the four falling boxes.
    SceneList<Ref<GameObject>> giftBoxs;
    float giftBoxMoveY1 = 0, giftBoxMoveTime1 = 0;  // each fall
    float giftBoxMoveY2 = 0, giftBoxMoveTime2 = 0;  // the bounce's height and each half's seconds
    Ref<GameObject> rudolf;
    Ref<GameObject> rabbit;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("itemStrings", itemStrings).ItemKey(); f("ornaments", ornaments);
        f("answers", answers).AtLeast(1, "the ornaments of the solution");
        f("treeZoom", treeZoom).NeedsCollider(); f("antiClick", antiClick);
        f("clearDelayTime", clearDelayTime); f("giftBoxDropDelayTime", giftBoxDropDelayTime);
        f("giftBoxs", giftBoxs).Exactly(6, "the falling group, the boxes at rest and the four falling boxes");
        f("giftBoxMoveY1", giftBoxMoveY1); f("giftBoxMoveTime1", giftBoxMoveTime1);
        f("giftBoxMoveY2", giftBoxMoveY2); f("giftBoxMoveTime2", giftBoxMoveTime2);
        f("rudolf", rudolf); f("rabbit", rabbit);
    }

    static constexpr int kHangSound = 5, kBounceSound = 81, kSolvedClock = 11;

    void OnPointerClick() override;
    // Dressed before the save (every answer hangs): the cover over the hooks is back.
    void AfterLoad() override;

private:
    bool Dressed() const;  // every ornament of the answer hangs
    void ClearCheck();
    Routine Clear();
    Routine DropBox(int boxNumber);
};
