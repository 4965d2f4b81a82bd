// The back-navigation table: the state machine of the game's views. The bottom arrow compares the
// current position with each row's in order; the first equal row is applied and the rest are
// skipped; a position in no row (null included) changes nothing. Within a row: the new position, the
// background, the colliders in the listed order, the other effects in the listed order, the arrow
// mode last; a few rows move their effects before the colliders or after the arrows.
//
// The table is data, read by the bottom arrow and by the content checker alike; the objects it names
// are entries of the arrows' `cabinObjects`, each known by the object's name below.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace back_navigation {

// The entries of `cabinObjects`, by the names of the objects they must hold. Append only: the index
// is what the table and the scene files use.
#define HM_CABIN_OBJECTS(X)                                                                                  \
    X(TreeFrameHotspot) X(MouseTrapHotspot) X(WreathHotspot) X(SnowGlobeHotspot) X(FireplaceHotspotA)      \
    X(LeftWindowHotspot) X(LeftCupboardHotspot) X(CrossHotspot) X(ChristmasTreeHotspot) X(ClockHotspot)    \
    X(GoatStatueHotspot) X(AxePictureHotspot) X(NutcrackerHotspot) X(BellHotspot) X(BackCupboardHotspot)   \
    X(OvenHotspot) X(DollsHotspot) X(TableHotspot) X(SaveHotspot) X(MouseHoleHotspot) X(SocksHotspot)      \
    X(TreeTopHotspot) X(Ball1Hotspot) X(Ball2Hotspot) X(Ball3Hotspot) X(Ball4Hotspot) X(KitchenChair)      \
    X(OvenMitt) X(HangingLadle) X(OvenLeverHotspot) X(GoatSpider) X(LooseMouse) X(TrapBaited)              \
    X(TrapCaught) X(KnifeMask) X(CrossOnSanta) X(StuffedStockings) X(FireplaceHotspotB) X(GiftBoxHotspot)  \
    X(PerchedPigeon) X(CatchSpider) X(WrappedPigeon) X(Cocoon) X(WardrobeTopHotspot) X(SnowManHotspot)     \
    X(Broom) X(PigeonCorpseHotspot) X(Arm0Hotspot) X(Arm1Hotspot) X(GiftBoxHandHotspot) X(LeftEyeHotspot)  \
    X(FrontEyeHotspot) X(RightEyeHotspot) X(BackEyeHotspot) X(TinselGarland) X(RockingChair)

enum Cabin : int {
#define HM_CABIN_ENUM(name) name,
    HM_CABIN_OBJECTS(HM_CABIN_ENUM)
#undef HM_CABIN_ENUM
    kCabinObjectCount
};

inline constexpr std::array<std::string_view, kCabinObjectCount> kCabinObjectNames = {
#define HM_CABIN_NAME(name) #name,
    HM_CABIN_OBJECTS(HM_CABIN_NAME)
#undef HM_CABIN_NAME
};

enum class Arrows { Middle, Bottom, None };
enum class EffectsAt { AfterColliders, BeforeColliders, AfterArrows };

// What a row does with the room's backgrounds (backGround_Cabin) or the camera.
struct Background {
    enum class Kind { Reset, Place, CameraBack } kind;
    int index = 0;                    // backGround_Cabin entry
    Vec3 position{}, scale{1, 1, 1};  // Place: the outer view's framing
    int screens = 0;                  // CameraBack: screens to the left
};

enum class Effect {
    CatchMouse,          // the baited trap catches the loose mouse
    FillStockings,       // the stockings fill once the cross lies on Santa
    SpiderLeaves,        // the spider climbs away, once the ruby has released it
    PigeonCaught,        // the spider catches the freed pigeon, once it perches
    Opaque,              // TransparencyOn(cabinObjects[object], false)
    OpaqueWithCollider,  // TransparencyOn(cabinObjects[object], true)
};

struct Step {
    Effect effect;
    Cabin object = kCabinObjectCount;  // Opaque and OpaqueWithCollider
};

struct Row {
    const char* position;
    const char* newPosition;  // nullptr: the room overview
    Background background;
    std::vector<Cabin> colliders;  // whose collider is enabled, in this order
    std::vector<Step> effects;     // in this order
    Arrows arrows;
    EffectsAt effectsAt = EffectsAt::AfterColliders;
};

const std::vector<Row>& Table();
const Row* FindRow(std::string_view position);

// The objects a story effect tests and switches (they need no parts); none for Opaque ones.
std::span<const Cabin> ObjectsOf(Effect effect);

// The story effects' fixed numbers.
inline constexpr int kMouseCaughtSound = 54, kPigeonSound = 42;
inline constexpr int kMouseCaughtClock = 5;  // the clock state the caught mouse sets

}  // namespace back_navigation
