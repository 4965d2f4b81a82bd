// The up control: from the attic, a long fade back down to the first wall. Escape or Up does the
// same as a click. Every other use fades and changes nothing.
#pragma once

#include <string_view>

#include "navigation/back_navigation.h"
#include "navigation/fade_arrow.h"

class ScreenArrow_Top final : public FadeArrow {
public:
    // The attic's position, the one the top arrow leads back down from.
    static constexpr std::string_view kAttic = "엘렐ㄹ렐레레레";

    // cabinObjects is kept for the scene files' sake; the top arrow acts on none of them.
    template <class F> void Declare(F& f) {
        f("longFadePlace", longFadePlace).TestsPosition();
        f("cabinObjects", cabinObjects)
            .MayBeEmpty()
            .AtLeast(back_navigation::kCabinObjectCount, "it is the bottom arrow's list, which needs entries up to 55");
    }

    ScreenArrow_Top() : FadeArrow(Key::Up, "TopFade") {}

private:
    void Work_1() override;
    void Work_015() override {}
};
