#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/bottles.h"
#include "puzzles/oven.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    (void)r;

    // ---- Locks, jigsaw and props -------------------------------------------------------------------


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------
    r.Add<GlassBottlePuzzle>("GlassBottlePuzzle");
    r.Add<GlassBottleWater>("GlassBottleWater");
    r.Add<OvenLever>("OvenLever")
        .Sound(OvenLever::kLeverSound, "a lever's turn and its jam")
        .Sound(OvenLever::kLightSound, "the oven's light comes on")
        .Sound(OvenLever::kClockSound, "the kitchen clock's close-up")
        .Sound(OvenLever::kDoneSound, "the roast is done")
        .Message(OvenLever::kEmptyMessage, "a lever turned with the oven empty")
        .Message(OvenLever::kDoorOpenMessage, "a lever turned with the door open");


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------

}
