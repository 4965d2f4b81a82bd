// The wardrobe's box: a web that an item cuts so the box falls, a lid carrying a sliding-tile puzzle,
// and the box lid that screams once before it opens on the star.
//
// The grid lives in the hierarchy: a tile is the child of the cell it sits in, and the empty cell is
// the one without a child. A click on a cell next to the empty one hands its tile over to that cell
// (keeping it where it is on screen), and the tile eases into its new cell's centre.
#pragma once

#include <optional>
#include <string>

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"

class SlidingPuzzle final : public Component {
public:
    std::optional<std::string> nowPosition;
    ObjectList movableObjects;  // the cells next to this one
    ObjectList places;          // the cells filled when solved
    ObjectList pieces;          // the tile that belongs in each of places
    Ref<GameObject> antiClick;  // over the grid once it is solved
    float clearDelayTime = 0;   // before the puzzle lid shrinks (half a second more)
    ObjectList lids;            // [0] the puzzle lid that shrinks away, [1] what shows in its place
    float lidSchaleChangeTime = 0;

    static constexpr int kSlideSound = 33, kLidSound = 3;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("movableObjects", movableObjects);
        f("places", places);
        f("pieces", pieces);
        f("antiClick", antiClick).NeedsCollider();
        f("clearDelayTime", clearDelayTime);
        f("lids", lids).Exactly(2, "the puzzle lid and what replaces it");
        f("lidSchaleChangeTime", lidSchaleChangeTime);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

    // The highest-listed neighbour without a tile, or -1.
    int ReturnMovableObjectNumber() const;
    bool ClearCheck() const;

private:
    static int ReturnChildCount(const GameObject& targetObject) { return targetObject.ChildCount(); }
    void MoveChild(GameObject& targetObject);
    Routine Clear();
};

// A tile: each time it is shown (at the start too) it eases into the centre of its cell.
class SlidingPuzzlePiece final : public Component {
public:
    float moveTime = 0;

    template <class F> void Declare(F& f) { f("moveTime", moveTime); }

    void OnShown() override;

private:
    Routine Move();
};

// The box lid once the puzzle is gone: the first click shows the horror for horrorTime, the next opens
// the box on the star.
class SlidingPuzzleLid final : public Component {
public:
    std::optional<std::string> nowPosition;
    ObjectList lids;  // [0] closed, [1] the horror, [2] closed after it, [3] hidden and [4] shown on opening
    float horrorTime = 0;
    Ref<GameObject> starDecoration;

    static constexpr int kScreamSound = 80, kOpenSound = 21;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("lids", lids).Exactly(5, "closed, horror, after, the closed box and the open one");
        f("horrorTime", horrorTime);
        f("starDecoration", starDecoration);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine Lid();
};

// The web holding the box on the wardrobe: the right item selected cuts it, and the box drops. The
// item is kept.
class SlidingPuzzleBoxSpiderWeb final : public Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;  // the key of the item that cuts the web
    Ref<GameObject> dropBox;

    static constexpr int kCutSound = 5;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("itemString", itemString).ItemKey();
        f("dropBox", dropBox);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
};
