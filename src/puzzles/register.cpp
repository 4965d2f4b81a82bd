#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/bottles.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    (void)r;

    // ---- Locks, jigsaw and props -------------------------------------------------------------------


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------
    r.Add<GlassBottlePuzzle>("GlassBottlePuzzle");
    r.Add<GlassBottleWater>("GlassBottleWater");


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------

}
