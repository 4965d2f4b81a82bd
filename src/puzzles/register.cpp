#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/bottles.h"
#include "puzzles/oven.h"
#include "puzzles/sliding_box.h"
#include "puzzles/snowman.h"
#include "puzzles/socks.h"
#include "puzzles/spiders.h"
#include "puzzles/tree_top.h"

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
    r.Add<SlidingPuzzle>("SlidingPuzzle")
        .Sound(SlidingPuzzle::kSlideSound, "a tile slides")
        .Sound(SlidingPuzzle::kLidSound, "the solved puzzle lid shrinks away");
    r.Add<SlidingPuzzlePiece>("SlidingPuzzlePiece");
    r.Add<SlidingPuzzleLid>("SlidingPuzzleLid")
        .Sound(SlidingPuzzleLid::kScreamSound, "the face in the lid screams")
        .Sound(SlidingPuzzleLid::kOpenSound, "the box opens");
    r.Add<SlidingPuzzleBoxSpiderWeb>("SlidingPuzzleBoxSpiderWeb").Sound(SlidingPuzzleBoxSpiderWeb::kCutSound, "the web is cut");
    r.Add<SnowMan>("SnowMan")
        .Sound(SnowMan::kClickSound, "a feature changed")
        .Sound(SnowMan::kSleighSound, "the sleigh heard before it is seen")
        .Music(SnowMan::kRoomMusic, "back in the cabin after the snowman");
    r.Add<SnowmanParts>("SnowmanParts");
    r.Add<SocksPuzzle>("SocksPuzzle").Sound(SocksPuzzle::kSwapSound, "two stockings swap places");
    r.Add<StartSpiderPuzzle>("StartSpiderPuzzle");
    r.Add<SpiderPuzzle>("SpiderPuzzle")
        .Sound(SpiderPuzzle::kStepSound, "a spider's step")
        .Sound(SpiderPuzzle::kLandSound, "the cocoon lands");
    r.Add<SpiderPuzzlePigeon>("SpiderPuzzlePigeon").Sound(SpiderPuzzlePigeon::kResetSound, "the spiders sent down");
    r.Add<StarDecoration>("StarDecoration")
        .Sound(StarDecoration::kPlaceSound, "the star set on the tree")
        .Sound(StarDecoration::kLightSound, "the star lights and dies")
        .Sound(StarDecoration::kCrackles[0], "the first crackle")
        .Sound(StarDecoration::kCrackles[1], "the second crackle")
        .Sound(StarDecoration::kCrackles[2], "the third crackle")
        .Music(StarDecoration::kShadowMusic, "the shadow's music");


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------

}
