/*
 * Waits out the delay, then makes at most one arrow-mode call on the controller, fetched after the
 * wait.
 */
#include "navigation/start_screen_arrow_control.h"

#include "navigation/navigation_support.h"

Routine StartScreenArrowControl::ArrowControl() {
    co_await Seconds(delayTime);
    GameManager& gm = game::Controller();
    if (bottom) gm.ScreenArrowBottom();
    else if (top) gm.ScreenArrowTop();
    else if (middle) gm.ScreenArrowMiddle();
    else if (none) gm.ScreenArrowNone();
}
