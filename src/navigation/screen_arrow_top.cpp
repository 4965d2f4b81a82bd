#include "navigation/screen_arrow_top.h"

#include "navigation/navigation_support.h"

namespace {
// The attic, one screen above the first wall; only a long fade (its longFadePlace) reaches here.
constexpr const char* kAttic = "엘렐ㄹ렐레레레";
}  // namespace

void ScreenArrow_Top::Work_1() {
    GameManager& gm = navigation::Controller();
    if (gm.nowPosition != kAttic) return;
    gm.nowPosition.reset();
    gm.CameraMove(0, -1);
    gm.ScreenArrowMiddle();
}
