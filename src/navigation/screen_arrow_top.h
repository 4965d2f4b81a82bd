// The up control: from the attic, a long fade back down to the first wall. Escape or Up does the
// same as a click. Every other use fades and changes nothing.
#pragma once

#include "navigation/fade_arrow.h"

class ScreenArrow_Top final : public FadeArrow {
public:
    // cabinObjects is kept for the scene files' sake; the top arrow acts on none of them.
    template <class F> void Declare(F& f) {
        f("longFadePlace", longFadePlace);
        f("cabinObjects", cabinObjects);
    }

    ScreenArrow_Top() : FadeArrow(Key::Up, "TopFade") {}

private:
    void Work_1() override;
    void Work_015() override {}
};
