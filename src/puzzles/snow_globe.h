// The snow globe on the mantel: its two digit-wheel locks, the flash in which it bursts and the snow
// that falls inside it.
//
// A lock is a group of wheels. A click rolls a wheel on by one digit (9 wraps to 0); the lock's
// rightmost wheel also tests the whole lock after its own roll, so the lock opens only when that
// wheel is turned last. The first lock, with the planchette lying on the spirit board, plunges the
// view into the globe; the second, once the shadow has risen behind the tree, drops away and the
// globe bursts.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/view_component.h"
#include "puzzles/drifts.h"

// One wheel: exactly one of its ten digits is shown.
class SnowGlobeWheel : public ViewComponent {
public:
    SceneList<Ref<GameObject>> numbers;  // the digits 0 to 9
    float moveY = 30.25f;                // how far a new digit rolls up into place
    float moveTime = 0.3f;               // seconds of the roll

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("numbers", numbers).Exactly(10, "the digits 0 to 9");
        f("moveY", moveY); f("moveTime", moveTime);
    }

    static constexpr int kRollSound = 33;

    void OnPointerClick() override;

    // The highest digit shown; 0 when none is.
    int ReturnActiveOnNumber() const;
    // Hides `afterNumber` and rolls `beforeNumber` up into its place.
    void Move(Ref<GameObject> afterNumber, Ref<GameObject> beforeNumber);

protected:
    virtual void ClearCheck() {}
    static bool AllShown(const SceneList<Ref<GameObject>>& objects);
};

// A wheel without a test of its own.
class SnowGlobeNumber2 final : public SnowGlobeWheel {};

// The first lock's testing wheel: the answer with the planchette on the board takes the player into
// the globe, with the music box.
class SnowGlobeNumber1 final : public SnowGlobeWheel {
public:
    SceneList<Ref<GameObject>> answers;  // the digits, of every wheel of the lock, that must show
    SceneList<Ref<GameObject>> buttons;  // the wheels, disabled when the lock opens
    float clearDelayTime = 0;            // seconds from the unlock sound to the zoom
    float zoomTime = 0;                  // seconds of the zoom into the globe
    float fadeInTime = 0;                // seconds of the fade to black that ends the zoom
    float zoomDelayTime = 0;             // seconds the screen stays black
    std::optional<std::string> changeNowPosition;  // the position inside the globe
    float fadeOutTime = 0;
    Ref<GameObject> planchette;          // must be shown for the lock to open

    template <class F> void Declare(F& f) {
        SnowGlobeWheel::Declare(f);
        f("answers", answers).AtLeast(1, "the lock's answer");
        f("buttons", buttons).NeedsCollider();
        f("clearDelayTime", clearDelayTime); f("zoomTime", zoomTime); f("fadeInTime", fadeInTime);
        f("zoomDelayTime", zoomDelayTime); f("changeNowPosition", changeNowPosition).LeadsTo();
        f("fadeOutTime", fadeOutTime); f("planchette", planchette);
    }

    static constexpr int kUnlockSound = 4;
    static constexpr int kGlobeMusic = 0;

protected:
    void ClearCheck() override;

private:
    Routine Clear();
};

// The second lock's testing wheel: the answer with the shadow risen swaps the globe for its next
// state (the lock drops away, the flash begins).
class SnowGlobeNumber3 final : public SnowGlobeWheel {
public:
    SceneList<Ref<GameObject>> answers;
    SceneList<Ref<GameObject>> buttons;
    float clearDelayTime = 0;                // seconds from the unlock sound to the swap
    SceneList<Ref<GameObject>> snowGlobes;   // [0] hidden and [1] shown on opening
    Ref<GameObject> shadow;                  // must be shown for the lock to open

    template <class F> void Declare(F& f) {
        SnowGlobeWheel::Declare(f);
        f("answers", answers).AtLeast(1, "the lock's answer");
        f("buttons", buttons).NeedsCollider();
        f("clearDelayTime", clearDelayTime);
        f("snowGlobes", snowGlobes).Exactly(2, "the state hidden and the one shown on opening");
        f("shadow", shadow);
    }

protected:
    void ClearCheck() override;

private:
    Routine Clear();
};

// The globe bursting: a white glow swells over it, the intact globe gives way to the broken one with
// the sound of the break, and the glow fades. Once, the first time its object is shown.
class SnowGlobeBreak final : public Component {
public:
    SceneList<Ref<GameObject>> snowGlobes;  // [0] hidden and [1] shown at the break
    int breakSfxNumber = 0;
    float fadeTime = 0;                     // seconds of each half of the flash

    template <class F> void Declare(F& f) {
        f("snowGlobes", snowGlobes).Exactly(2, "the intact globe and the broken one");
        f("breakSfxNumber", breakSfxNumber).Sound(); f("fadeTime", fadeTime);
    }

    void OnFirstFrame() override { StartRoutine("Break", Break()); }

private:
    Routine Break();
};

// Snow falling in the globe without end, from the first time its object is shown until it is hidden:
// one flake every snowInterval seconds, from a random place across the top, falling 153 units.
class SnowGlobeSnow final : public DriftSource {
public:
    Ref<GameObject> snowParent;    // the flakes' parent
    Ref<GameObject> snowOriginal;  // the template flake
    float snowMoveMinTime = 0, snowMoveMaxTime = 0;  // range of a flake's fall, seconds
    float snowInterval = 0;                          // seconds between two flakes

    template <class F> void Declare(F& f) {
        f("snowParent", snowParent); f("snowOriginal", snowOriginal);
        f("snowMoveMinTime", snowMoveMinTime); f("snowMoveMaxTime", snowMoveMaxTime);
        f("snowInterval", snowInterval);
    }

    void OnFirstFrame() override { StartRoutine("Snow", Snow()); }
    void MakeSnow();

private:
    Routine Snow();
};
