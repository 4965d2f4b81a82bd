// The roasted turkey and the pigeons around it: the knife opens the turkey and a live pigeon slides
// out of it; that pigeon pecks when clicked; the white pigeon freed by the gift game flies off when
// clicked; and the dead pigeon's heart is squeezed out by a click.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"

class RoastedTurkey final : public ViewComponent {
public:
    std::string itemString;              // the item that cuts; not used up
    SceneList<Ref<GameObject>> turkeys;  // [0] the whole roast, [1] the cut one
    float delayTime1 = 0;                // seconds from the cut to the pigeon
    Ref<GameObject> pigeon;              // slides out of the turkey to its rest place
    Ref<GameObject> seed;                // not to be taken while the pigeon slides
    float pigeonMoveTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("turkeys", turkeys).Exactly(2, "the whole roast and the cut one"); f("delayTime1", delayTime1);
        f("pigeon", pigeon); f("seed", seed).NeedsCollider(); f("pigeonMoveTime", pigeonMoveTime);
    }

    static constexpr int kCutSound = 5;

    void OnPointerClick() override;

private:
    Routine CutTurkey();
};

class TurkeyPigeon final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> pigeons;  // [0] at rest, [1] pecking
    float cockTime = 0;                  // seconds the pecking picture stays

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("pigeons", pigeons).Exactly(2, "the pigeon at rest and pecking"); f("cockTime", cockTime);
    }

    static constexpr int kPeckSound = 61;

    void OnPointerClick() override;

private:
    Routine Cock();
};

class Pigeon final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> pigeons;  // [0] at rest, [1] flying, [2] where it ends up
    float moveX = 0, moveY = 0, moveTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("pigeons", pigeons).Exactly(3, "the pigeon at rest, flying and after its flight");
        f("moveX", moveX); f("moveY", moveY); f("moveTime", moveTime);
    }

    static constexpr int kFlySound = 41;

    void OnPointerClick() override;

private:
    Routine Fly();
};

class PigeonCorpse final : public ViewComponent {
public:
    SceneList<Ref<GameObject>> pigeonHearts;  // [0] the heart that moves, [1] the heart at its end place
    float moveX = 0, moveY = 0, moveTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("pigeonHearts", pigeonHearts).Exactly(2, "the moving heart and the one to take");
        f("moveX", moveX); f("moveY", moveY); f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine MoveHeart();
};
