#include "puzzles/register.h"

#include "platform/component_type.h"
#include "puzzles/dolls_eyes_smoke.h"
#include "puzzles/fireplace.h"
#include "puzzles/gift_box.h"
#include "puzzles/growing_plants.h"
#include "puzzles/snow_globe.h"
#include "puzzles/spirit_board.h"
#include "puzzles/tree_ornaments.h"
#include "puzzles/turkey_pigeons.h"

// One line per class, grouped by the file that holds it (one file per puzzle or prop group).
void RegisterPuzzles(ComponentRegistry& r) {
    (void)r;

    // ---- Locks, jigsaw and props -------------------------------------------------------------------


    // ---- Kitchen, tree-top and wardrobe ------------------------------------------------------------


    // ---- Tree, fireplace, globe and board ----------------------------------------------------------
    r.Add<SnowGlobeNumber1>("SnowGlobeNumber1").Sound(33, "a wheel rolls").Sound(4, "the lock opens").Music(0, "the music box inside the globe");
    r.Add<SnowGlobeNumber2>("SnowGlobeNumber2").Sound(33, "a wheel rolls");
    r.Add<SnowGlobeNumber3>("SnowGlobeNumber3").Sound(33, "a wheel rolls").Sound(4, "the lock opens");
    r.Add<SnowGlobeBreak>("SnowGlobeBreak");
    r.Add<SnowGlobeSnow>("SnowGlobeSnow");
    r.Add<ActivePlanchette>("ActivePlanchette").Sound(5, "the planchette is laid");
    r.Add<WhizzerBoard>("WhizzerBoard");
    r.Add<FramePiece>("FramePiece");
    r.Add<Firewood>("Firewood");
    r.Add<SantaBody>("SantaBody").Sound(5, "the cross is laid on Santa");
    r.Add<SantaCross>("SantaCross").Sound(56, "the burner lights").Sound(5, "the beaker is set on the burner");
    r.Add<SantaWaterSmoke>("SantaWaterSmoke");
    r.Add<DollsMove>("DollsMove").Sound(44, "the left doll sings").Sound(45, "the middle doll sings").Sound(46, "the right doll sings");
    r.Add<EyePupil>("EyePupil");
    r.Add<Smoke>("Smoke");
    r.Add<GiftBoxLid>("GiftBoxLid").Sound(33, "a lid lifts off");
    r.Add<GiftBox>("GiftBox");
    r.Add<Gift>("Gift").Sound(5, "the gift drops into a slot");
    r.Add<GiftBoxHand>("GiftBoxHand");
    r.Add<GrowPlant1>("GrowPlant1");
    r.Add<GrowPlant2>("GrowPlant2");
    r.Add<RoastedTurkey>("RoastedTurkey").Sound(5, "the knife cuts the turkey");
    r.Add<TurkeyPigeon>("TurkeyPigeon").Sound(61, "the pigeon in the turkey pecks");
    r.Add<Pigeon>("Pigeon").Sound(41, "the white pigeon flies off");
    r.Add<PigeonCorpse>("PigeonCorpse");
    r.Add<ChristmasTreeOrnament>("ChristmasTreeOrnament").Sound(5, "an ornament hangs").Sound(81, "a present lands");


    // ---- Altar, bells and nutcrackers --------------------------------------------------------------

}
