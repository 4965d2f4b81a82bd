#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/achievement_props.h"
#include "puzzles/bookshelf.h"
#include "puzzles/clock_hand_check.h"
#include "puzzles/dial_lock.h"
#include "puzzles/door_handle.h"
#include "puzzles/hand_model.h"
#include "puzzles/jigsaw.h"
#include "puzzles/mouse_hole.h"
#include "puzzles/papers.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    (void)r;

    // ---- Locks, jigsaw and props -------------------------------------------------------------------
    r.Add<MatchPasswordArrow>("MatchPasswordArrow").Sound(4, "the lock opens");
    r.Add<MatchPasswordArrow_Zoom>("MatchPasswordArrow_Zoom").Sound(4, "the lock opens");
    r.Add<MatchPasswordClear_Zoom>("MatchPasswordClear_Zoom");
    r.Add<JigsawPuzzleFrame>("JigsawPuzzleFrame").Sound(5, "a piece laid in the frame");
    r.Add<JigsawPuzzlePiece>("JigsawPuzzlePiece");
    r.Add<JigsawPuzzleClear>("JigsawPuzzleClear");
    r.Add<HandModel>("HandModel").Sound(11, "a finger bent");
    r.Add<MouseHole>("MouseHole");
    r.Add<MouseHoleHand>("MouseHoleHand").Sound(5, "an item given to the hand");
    r.Add<BookshelfGame>("BookshelfGame").Sound(1, "a book selected, swapped or put back");
    r.Add<ClockClearCheck>("ClockClearCheck").Sound(67, "the hands point to the answer");
    r.Add<LockDoorHandle>("LockDoorHandle");
    r.Add<PaperFlip>("PaperFlip");
    r.Add<PaperZoomToggle>("PaperZoomToggle");
    r.Add<BlindfoldHand>("BlindfoldHand").Sound(74, "the hands close over the eyes");
    r.Add<BloodMoon>("BloodMoon").Sound(88, "a click on the moon");
    r.Add<SnowGlobeMoon>("SnowGlobeMoon");
    r.Add<Rabbit>("Rabbit");
    r.Add<WhatTimeIsItNow>("WhatTimeIsItNow");


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------

}
