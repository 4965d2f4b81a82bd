// Papers and photos the player examines: PaperFlip turns a paper over with a card flip (the side
// shown narrows to nothing, the other widens from nothing), PaperZoomToggle opens a paper full
// screen with the arrows off and closes it again. Neither looks at the current position.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

// A click flips the paper away from the side shown at that moment, also half-way through a flip.
class PaperFlip final : public Component {
public:
    puzzles::Objects photos;  // side 0 and side 1, at full scale; exactly one is shown
    float delayTime = 0;      // seconds from the click to the flip
    float flipTime = 0;       // seconds for each half of a full flip
    int sfxNumber = 0;        // played on every click; 0 is a sound like any other here

    template <class F> void Declare(F& f) {
        f("photos", photos).Exactly(2, "the paper's two sides"); f("delayTime", delayTime);
        f("flipTime", flipTime); f("sfxNumber", sfxNumber).Sound();
    }

    void OnPointerClick() override;

private:
    Routine Flip(Ref<GameObject> onPhoto, Ref<GameObject> offPhoto);
    RoutineHandle flip_;  // the flip under way, if any
};

// With `on` set a click opens zoomPapaer and turns the arrows off; without it a click closes it and
// sets the arrow mode offArrowNumber_1Bottom_2Middle_3Top_4None names.
class PaperZoomToggle final : public Component {
public:
    bool on = false;
    Ref<GameObject> zoomPapaer;  // the full-screen view of the paper
    int offArrowNumber_1Bottom_2Middle_3Top_4None = 0;  // any other number leaves the arrows as they are
    int sfxNumber = 0;

    template <class F> void Declare(F& f) {
        f("on", on); f("zoomPapaer", zoomPapaer);
        f("offArrowNumber_1Bottom_2Middle_3Top_4None", offArrowNumber_1Bottom_2Middle_3Top_4None).UsedWhen("on", false);
        f("sfxNumber", sfxNumber).Sound();
    }

    void OnPointerClick() override;
};
