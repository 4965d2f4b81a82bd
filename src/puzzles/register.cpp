#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/axe_picture.h"
#include "puzzles/bells.h"
#include "puzzles/goat_altar.h"
#include "puzzles/nutcrackers.h"
#include "puzzles/window_clock.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    (void)r;

    // ---- Locks, jigsaw and props -------------------------------------------------------------------


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------
    r.Add<Bell>("Bell").Sound(75, "the peal's chord").Sound(76, "the peal's chord").Sound(77, "the peal's chord");
    r.Add<NutcrackerHeadUp>("NutcrackerHeadUp").Sound(15, "the bite").Sound(67, "a head that will not bite");
    r.Add<NutcrackerHeadDown>("NutcrackerHeadDown").Sound(15, "the head cocked back");
    r.Add<NutcrackerItem>("NutcrackerItem");
    r.Add<Rudolf>("Rudolf").Sound(81, "the axe lands on the mantel");
    r.Add<AxePicture>("AxePicture").Sound(5, "the blade set in").Sound(48, "the frame cracks").Sound(49, "the piece lands");
    r.Add<AxePicturePiece>("AxePicturePiece").Sound(11, "the picture made whole");
    r.Add<GoatStatueBowl>("GoatStatueBowl")
        .Sound(5, "the heart or the ear laid in the bowl").Sound(28, "the blood poured").Sound(74, "the zoom onto the ghost")
        .Music(1, "the ending screen");
    r.Add<GoatStatueRuby>("GoatStatueRuby").Sound(5, "the ruby set in").Sound(58, "the mouse lands");
    r.Add<GoatStatueEye>("GoatStatueEye");
    r.Add<GoatStatueBloodyTears>("GoatStatueBloodyTears");
    r.Add<GhostFace>("GhostFace");
    r.Add<GhostArm>("GhostArm");
    r.Add<ShadowChangeSnowColor>("ShadowChangeSnowColor");
    r.Add<WindowClap>("WindowClap").Sound(85, "clap tone 0").Sound(86, "clap tone 1").Sound(87, "clap tone 2");
    r.Add<WindowSnow>("WindowSnow");
    r.Add<ClockTextPrint>("ClockTextPrint");

}
