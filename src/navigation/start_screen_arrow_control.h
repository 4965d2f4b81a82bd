// Sets the arrow mode once, delayTime seconds after the scene starts. The first set flag in the
// order bottom, top, middle, none names the mode; with none set nothing changes.
#pragma once

#include "platform/component.h"

class StartScreenArrowControl final : public Component {
public:
    bool bottom = false, top = false, middle = false, none = false;
    float delayTime = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("bottom", bottom);
        f("top", top);
        f("middle", middle);
        f("none", none);
        f("delayTime", delayTime);
    }

    void OnFirstFrame() override { StartRoutine("ArrowControl", ArrowControl()); }

private:
    Routine ArrowControl();
};
