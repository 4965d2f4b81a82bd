// The back control of every zoomed view. While it is black, the screen fade looks the current
// position up in the back-navigation table and restores the view it was reached from: the room
// overview or an outer zoomed view, its background, the clickable objects the zoom switched off and
// the arrows, with a few story effects on the way out. Escape or Down does the same as a click.
#pragma once

#include "navigation/back_navigation.h"
#include "navigation/fade_arrow.h"

class ScreenArrow_Bottom final : public FadeArrow {
public:
    // cabinObjects: the objects the back-navigation table names, by index.
    template <class F> void Declare(F& f) {
        f("longFadePlace", longFadePlace).TestsPosition();
        f("cabinObjects", cabinObjects).AtLeast(back_navigation::kCabinObjectCount, "the back-navigation table uses entries up to 55");
    }

    ScreenArrow_Bottom() : FadeArrow(Key::Down, "BottomFade") {}

private:
    void Work_1() override {}  // the long fade changes nothing
    void Work_015() override;
    void Apply(const back_navigation::Row& row);
    void RunEffects(const back_navigation::Row& row);

    // Story effects of single rows.
    void CatchMouse();
    void FillStockings();
    Routine GoatStatueSpider();
    Routine CatchPigeon();
};
