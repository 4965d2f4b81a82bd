/*
 * Adds the component classes of the puzzles and props to the registry it is given, pairing each
 * type with the string that scene files use for it. The chained calls list sounds, music and
 * messages that a class uses by a number fixed in code, with a text saying when. Numbers set in
 * the scene are left to the class's own Declare, as PaperFlip does with sfxNumber. A new class
 * needs both its include and its entry here. The string is separate from the type, so renaming a
 * class must not change it unless the scene files change too.
 */
#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/achievement_props.h"
#include "puzzles/axe_picture.h"
#include "puzzles/bells.h"
#include "puzzles/bookshelf.h"
#include "puzzles/bottles.h"
#include "puzzles/clock_hand_check.h"
#include "puzzles/dial_lock.h"
#include "puzzles/dolls_eyes_smoke.h"
#include "puzzles/door_handle.h"
#include "puzzles/fireplace.h"
#include "puzzles/gift_box.h"
#include "puzzles/goat_altar.h"
#include "puzzles/growing_plants.h"
#include "puzzles/hand_model.h"
#include "puzzles/jigsaw.h"
#include "puzzles/mouse_hole.h"
#include "puzzles/nutcrackers.h"
#include "puzzles/oven.h"
#include "puzzles/papers.h"
#include "puzzles/sliding_box.h"
#include "puzzles/snow_globe.h"
#include "puzzles/snowman.h"
#include "puzzles/socks.h"
#include "puzzles/spiders.h"
#include "puzzles/spirit_board.h"
#include "puzzles/tree_ornaments.h"
#include "puzzles/tree_top.h"
#include "puzzles/turkey_pigeons.h"
#include "puzzles/window_clock.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    // ---- Locks, jigsaw and props -------------------------------------------------------------------
    r.Add<MatchPasswordArrow>("MatchPasswordArrow").Sound(4, "the lock opens");
    r.Add<MatchPasswordArrow_Zoom>("MatchPasswordArrow_Zoom").Sound(4, "the lock opens");
    r.Add<MatchPasswordClear_Zoom>("MatchPasswordClear_Zoom");
    // The plain numbers in these entries do not follow the class: if the number it plays changes,
    // the one here has to be changed by hand. Entries that use a k constant follow by themselves.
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
    // A click does not change `on`, so one component either opens the paper or closes it. A paper
    // that can be put away again needs two, one with `on` set and one without.
    r.Add<PaperZoomToggle>("PaperZoomToggle");
    r.Add<BlindfoldHand>("BlindfoldHand").Sound(74, "the hands close over the eyes");
    r.Add<BloodMoon>("BloodMoon").Sound(88, "a click on the moon");
    r.Add<SnowGlobeMoon>("SnowGlobeMoon");
    r.Add<Rabbit>("Rabbit");
    r.Add<WhatTimeIsItNow>("WhatTimeIsItNow");


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------
    r.Add<GlassBottlePuzzle>("GlassBottlePuzzle");
    r.Add<GlassBottleWater>("GlassBottleWater");
    // One type serves both levers, told apart by the temperature and time flags, so these entries
    // cover the two of them.
    r.Add<OvenLever>("OvenLever")
        .Sound(OvenLever::kLeverSound, "a lever's turn and its jam")
        .Sound(OvenLever::kLightSound, "the oven's light comes on")
        .Sound(OvenLever::kClockSound, "the kitchen clock's close-up")
        .Sound(OvenLever::kDoneSound, "the roast is done")
        .Message(OvenLever::kEmptyMessage, "a lever turned with the oven empty")
        .Message(OvenLever::kDoorOpenMessage, "a lever turned with the door open");
    // The component sits on a cell, not on a tile. The lid sound comes clearDelayTime + 0.5
    // seconds after the solving move, so a clearDelayTime of 1 gives 1.5 seconds.
    r.Add<SlidingPuzzle>("SlidingPuzzle")
        .Sound(SlidingPuzzle::kSlideSound, "a tile slides")
        .Sound(SlidingPuzzle::kLidSound, "the solved puzzle lid shrinks away");
    // The tile's slide depends on SlidingPuzzle hiding and showing it after the change of parent,
    // since that is what runs OnShown. Move then waits a frame and shifts the tile by minus its
    // local position: from (120, 0) it moves by (-120, 0) to the cell's centre.
    r.Add<SlidingPuzzlePiece>("SlidingPuzzlePiece");
    // lids[0] is hidden before the first wait, so a click during the scream cannot start it again.
    // The collider then stays off for 0.25 seconds, which keeps a hurried click from opening the
    // box at once.
    r.Add<SlidingPuzzleLid>("SlidingPuzzleLid")
        .Sound(SlidingPuzzleLid::kScreamSound, "the face in the lid screams")
        .Sound(SlidingPuzzleLid::kOpenSound, "the box opens");
    // The sound is played only after both the position and the selected item have matched; a click
    // with the wrong item is silent.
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
    // The crackles are listed element by element, so a longer kCrackles needs a further entry
    // here.
    r.Add<StarDecoration>("StarDecoration")
        .Sound(StarDecoration::kPlaceSound, "the star set on the tree")
        .Sound(StarDecoration::kLightSound, "the star lights and dies")
        .Sound(StarDecoration::kCrackles[0], "the first crackle")
        .Sound(StarDecoration::kCrackles[1], "the second crackle")
        .Sound(StarDecoration::kCrackles[2], "the third crackle")
        .Music(StarDecoration::kShadowMusic, "the shadow's music");


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------
    r.Add<SnowGlobeNumber1>("SnowGlobeNumber1")
        .Sound(SnowGlobeWheel::kRollSound, "a wheel rolls").Sound(SnowGlobeNumber1::kUnlockSound, "the lock opens")
        .Music(SnowGlobeNumber1::kGlobeMusic, "the music box inside the globe");
    // The roll sound belongs to SnowGlobeWheel, which is not registered itself, so each wheel
    // class lists it. A roll goes from digit i to (i + 1) % 10, so 9 is followed by 0.
    r.Add<SnowGlobeNumber2>("SnowGlobeNumber2").Sound(SnowGlobeWheel::kRollSound, "a wheel rolls");
    // The unlock sound is SnowGlobeNumber1's constant, so changing it there changes both locks.
    // This lock swaps the globes without starting any music.
    r.Add<SnowGlobeNumber3>("SnowGlobeNumber3")
        .Sound(SnowGlobeWheel::kRollSound, "a wheel rolls").Sound(SnowGlobeNumber1::kUnlockSound, "the lock opens");
    // Its sound is breakSfxNumber, not a constant, so none is listed. The globes are swapped
    // between the two fades, and the bottom arrow returns after twice fadeTime.
    r.Add<SnowGlobeBreak>("SnowGlobeBreak");
    r.Add<SnowGlobeSnow>("SnowGlobeSnow");
    r.Add<ActivePlanchette>("ActivePlanchette").Sound(ActivePlanchette::kLaidSound, "the planchette is laid");
    r.Add<WhizzerBoard>("WhizzerBoard");
    r.Add<FramePiece>("FramePiece");
    r.Add<Firewood>("Firewood");
    r.Add<SantaBody>("SantaBody").Sound(SantaBody::kCrossSound, "the cross is laid on Santa");
    r.Add<SantaCross>("SantaCross")
        .Sound(SantaCross::kLightSound, "the burner lights").Sound(SantaCross::kPlaceSound, "the beaker is set on the burner");
    r.Add<SantaWaterSmoke>("SantaWaterSmoke");
    // The three notes are consecutive numbers, so moving kFirstNote moves them all.
    r.Add<DollsMove>("DollsMove")
        .Sound(DollsMove::kFirstNote, "the left doll sings").Sound(DollsMove::kFirstNote + 1, "the middle doll sings")
        .Sound(DollsMove::kFirstNote + 2, "the right doll sings");
    r.Add<EyePupil>("EyePupil");
    r.Add<Smoke>("Smoke");
    r.Add<GiftBoxLid>("GiftBoxLid").Sound(GiftBoxLid::kLidSound, "a lid lifts off");
    r.Add<GiftBox>("GiftBox");
    r.Add<Gift>("Gift").Sound(Gift::kDropSound, "the gift drops into a slot");
    r.Add<GiftBoxHand>("GiftBoxHand");
    r.Add<GrowPlant1>("GrowPlant1");
    r.Add<GrowPlant2>("GrowPlant2");
    r.Add<RoastedTurkey>("RoastedTurkey").Sound(RoastedTurkey::kCutSound, "the knife cuts the turkey");
    r.Add<TurkeyPigeon>("TurkeyPigeon").Sound(TurkeyPigeon::kPeckSound, "the pigeon in the turkey pecks");
    r.Add<Pigeon>("Pigeon").Sound(Pigeon::kFlySound, "the white pigeon flies off");
    r.Add<PigeonCorpse>("PigeonCorpse");
    r.Add<ChristmasTreeOrnament>("ChristmasTreeOrnament")
        .Sound(ChristmasTreeOrnament::kHangSound, "an ornament hangs")
        .Sound(ChristmasTreeOrnament::kBounceSound, "a present lands");


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------
    r.Add<Bell>("Bell").Sound(75, "the peal's chord").Sound(76, "the peal's chord").Sound(77, "the peal's chord");
    // The text describes what this class uses a sound for, not the sound itself: 67 is also listed
    // under ClockClearCheck and 15 under NutcrackerHeadDown.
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
