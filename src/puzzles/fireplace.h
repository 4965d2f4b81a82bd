// The fireplace and what comes down it. The frame piece in the grate lit with the matches starts the
// fall: the fire roars, the view pulls back from the grate, the reindeer head screams, and Santa drops
// into the fire in a white flash. His body takes a cross and, once the stockings bulge with presents,
// leads to his sack. The votive burner under the wall's cross lights, takes the icicle's beaker and
// boils it in a puff of steam; the firebox logs of the range light too.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"

// On the grate: the lighting and Santa's fall.
class FramePiece final : public ViewComponent {
public:
    std::string itemString;  // the item that lights the fire; not used up
    int sfxNumber1 = 0;      // the lighting
    Ref<GameObject> fire;
    float delayTime1 = 0;    // seconds from the lighting to the zoom
    float zoomMoveX = 0, zoomMoveY = 0, zoomTime = 0, zoomDelayTime = 0;
    SceneList<Ref<GameObject>> rudolfs;  // [0] hidden and [1] shown as Santa falls
    int sfxNumber2 = 0;      // just before the fall
    float delayTime2 = 0;
    SceneList<Ref<GameObject>> santa;  // [0] falling, [1] lying in the fire
    float santaMoveY = 0, santaMoveTime = 0;
    Ref<GameObject> whiteFade;  // a white overlay over the view for the flash
    int sfxNumber3 = 0;         // the landing
    Ref<GameObject> framePiece; // must lie in the grate; burnt in the flash
    SceneList<Ref<GameObject>> zooms;  // [0] hidden, [1] shown with its collider off

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("sfxNumber1", sfxNumber1).Sound(); f("fire", fire); f("delayTime1", delayTime1);
        f("zoomMoveX", zoomMoveX); f("zoomMoveY", zoomMoveY); f("zoomTime", zoomTime); f("zoomDelayTime", zoomDelayTime);
        f("rudolfs", rudolfs).Exactly(2, "the reindeer head before and screaming");
        f("sfxNumber2", sfxNumber2).Sound(); f("delayTime2", delayTime2);
        f("santa", santa).Exactly(2, "Santa falling and lying in the fire");
        f("santaMoveY", santaMoveY); f("santaMoveTime", santaMoveTime);
        f("whiteFade", whiteFade).NeedsSprite(); f("sfxNumber3", sfxNumber3).Sound(); f("framePiece", framePiece);
        f("zooms", zooms).Exactly(2, "the fireplace's zoom before and after").NeedsCollider();
    }

    static constexpr int kSantaClock = 10;

    void OnPointerClick() override;

private:
    Routine Fire();
};

// Logs that light with an item.
class Firewood final : public ViewComponent {
public:
    std::string itemString;
    int sfxNumber = 0;
    Ref<GameObject> fire;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("sfxNumber", sfxNumber).Sound(); f("fire", fire);
    }

    void OnPointerClick() override;
};

// Santa lying in the fire: with presents about, he leads to his sack; otherwise he takes the cross.
class SantaBody final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> gifts;
    std::optional<std::string> changePosition;  // where he leads
    std::string itemString;                     // the cross
    Ref<GameObject> cross;                      // the cross lying on him

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("gifts", gifts);
        f("changePosition", changePosition).LeadsTo(); f("itemString", itemString).ItemKey(); f("cross", cross);
    }

    static constexpr int kCrossSound = 5;

    void OnPointerClick() override;
    int ReturnActiveOnGifts() const;
};

// The votive burner: lit with one item, given the beaker with another, then boiling it.
class SantaCross final : public ViewComponent {
public:
    SceneList<std::string> itemString;         // [0] lights the fire, [1] places the beaker
    Ref<GameObject> fire;
    SceneList<Ref<GameObject>> glassBottles;   // [0] with the water, [1] boiled
    int sfxNumber = 0;                         // the boiling
    Ref<GameObject> smoke;                     // the puff of steam

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("itemString", itemString).ItemKey().Exactly(2, "the item that lights and the one that places the beaker");
        f("fire", fire); f("glassBottles", glassBottles).Exactly(2, "the beaker with water and boiled");
        f("sfxNumber", sfxNumber).Sound(); f("smoke", smoke);
    }

    static constexpr int kLightSound = 56, kPlaceSound = 5;

    void OnPointerClick() override;
};

// A puff of steam, once, the first time it is shown: it rises and grows, fades and is gone.
class SantaWaterSmoke final : public Component {
public:
    float moveY = 0, moveTime = 0;
    float changeShcale = 0;  // growth of its scale in x and y

    template <class F> void Declare(F& f) { f("moveY", moveY); f("moveTime", moveTime); f("changeShcale", changeShcale); }

    void OnFirstFrame() override { StartRoutine("Smoke", Smoke()); }

private:
    Routine Smoke();
};
