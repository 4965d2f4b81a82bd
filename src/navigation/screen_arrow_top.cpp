#include "navigation/screen_arrow_top.h"

#include "navigation/navigation_support.h"

// The attic lies one screen above the first wall; only a long fade (its longFadePlace) reaches it.
void ScreenArrow_Top::Work_1() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != kAttic) return;
    gm.nowPosition.reset();
    gm.CameraMove(0, -1);
    gm.ScreenArrowMiddle();
}
