// The back-navigation table is the state machine of the game's views. The current position is
// compared with each row's in order; the first equal row is applied and the rest are skipped; a
// position in no row (null included) changes nothing. Within a row: the new position, the
// background, the colliders in the listed order, the other effects in the listed order, the arrow
// mode last; a few rows move their effects before the colliders or after the arrows.
#include "navigation/screen_arrow_bottom.h"

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "navigation/navigation_support.h"
#include "services/audio_manager.h"

// The table's vocabulary; only this file defines it.
namespace back_navigation {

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
    SpiderLeaves,        // GoatStatueSpider, once the ruby has released the spider
    PigeonCaught,        // CatchPigeon, once the freed pigeon perches
    Opaque,              // TransparencyOn(cabinObjects[index], false)
    OpaqueWithCollider,  // TransparencyOn(cabinObjects[index], true)
};

struct Step {
    Effect effect;
    int index = -1;  // cabinObjects entry of Opaque and OpaqueWithCollider
};

struct Row {
    const char* position;
    const char* newPosition;  // nullptr: the room overview
    Background background;
    std::vector<int> colliders;  // cabinObjects whose collider is enabled, in this order
    std::vector<Step> effects;   // in this order
    Arrows arrows;
    EffectsAt effectsAt = EffectsAt::AfterColliders;
};

}  // namespace back_navigation

namespace {

using namespace back_navigation;

Background Reset(int k) { return {Background::Kind::Reset, k}; }
Background Place(int k, Vec3 position, Vec3 scale) { return {Background::Kind::Place, k, position, scale}; }
// Views built elsewhere in the scene and reached by a camera move: the camera goes back n screens.
Background CameraBack(int n) { return {Background::Kind::CameraBack, 0, {}, {1, 1, 1}, n}; }

// The "Christmas Tree" framing the four ornament views return to.
const Background kTreeFraming = Place(1, {-1260.5f, 475, 0}, {2, 2, 1});

// cabinObjects indices of the story effects.
constexpr int kGoatSpider = 30;
constexpr int kLooseMouse = 31, kTrapBaited = 32, kTrapCaught = 33;
constexpr int kKnifeMask = 34, kCrossOnSanta = 35, kStuffedStockings = 36;
constexpr int kPerchedPigeon = 39, kCatchSpider = 40, kWrappedPigeon = 41, kCocoon = 42;

constexpr int kMouseCaughtSound = 54, kPigeonSound = 42;
constexpr int kMouseCaughtClock = 5;

constexpr const char* kOverview = nullptr;

const std::vector<Row>& BackTable() {
    using E = Effect;
    using enum Arrows;
    using enum EffectsAt;
    // clang-format off
    static const std::vector<Row> table = {
        // position                    new position             background         colliders  effects                                  arrows
        {"Tree Frame",                 kOverview,               Reset(0),          {0},       {},                                      Middle},
        {"Mouse Trap",                 kOverview,               Reset(0),          {1},       {{E::CatchMouse}},                       Middle, BeforeColliders},
        {"Christmas Wreath",           kOverview,               Reset(0),          {2},       {},                                      Middle},
        {"Pot",                        kOverview,               CameraBack(4),     {},        {},                                      Middle},
        {"Snow Globe",                 kOverview,               Reset(0),          {3},       {},                                      Middle},
        {"Snow Man",                   "Inside the Snow Globe", Place(4, {-240, 0, 0}, {1, 1, 1}), {44}, {},                           None},
        {"Fireplace",                  kOverview,               Reset(0),          {4, 37},   {{E::FillStockings}},                    Middle},
        {"Left Window",                kOverview,               Reset(0),          {5},       {},                                      Middle},
        {"Left Cupboard",              kOverview,               Reset(0),          {6},       {{E::OpaqueWithCollider, 55}},           Middle, BeforeColliders},
        {"Socks",                      kOverview,               Reset(0),          {20},      {{E::FillStockings}},                    Middle},
        {"Santa's gift bag",           "Fireplace",             CameraBack(7),     {},        {},                                      Bottom},
        {"Pigeon Corpse",              kOverview,               Reset(0),          {46},      {},                                      Middle},
        {"Left Eye",                   kOverview,               Reset(0),          {50},      {},                                      Middle},
        {"Cross",                      kOverview,               Reset(1),          {7},       {},                                      Middle},
        {"Christmas Tree Top",         kOverview,               Reset(1),          {21},      {},                                      Middle},
        {"Christmas Tree",             kOverview,               Reset(1),          {8},       {},                                      Middle},
        {"Ball (1)",                   "Christmas Tree",        kTreeFraming,      {22},      {},                                      Bottom},
        {"Ball (2)",                   "Christmas Tree",        kTreeFraming,      {23},      {},                                      Bottom},
        {"Ball (3)",                   "Christmas Tree",        kTreeFraming,      {24},      {},                                      Bottom},
        {"Ball (4)",                   "Christmas Tree",        kTreeFraming,      {25},      {{E::OpaqueWithCollider, 54}},           Bottom, BeforeColliders},
        {"Gift Box",                   kOverview,               Reset(1),          {38},      {{E::PigeonCaught}},                     Middle, AfterArrows},
        {"Sliding Puzzle Box Spider",  kOverview,               Reset(1),          {43},      {},                                      Middle},
        {"Sliding Puzzle",             kOverview,               CameraBack(7),     {},        {},                                      Middle},
        {"Gift Box Hand",              "Gift Box",              Place(1, {-1481.5f, 1495, 0}, {2.5f, 2.5f, 1}), {49}, {},              Bottom},
        {"Front Eye",                  kOverview,               Reset(1),          {51},      {},                                      Middle},
        {"Clock",                      kOverview,               Reset(2),          {9},       {},                                      Middle},
        {"Goat Statue",                kOverview,               Reset(2),          {10},      {{E::SpiderLeaves}},                     Middle},
        {"Axe Picture Frame",          kOverview,               Reset(2),          {11},      {},                                      Middle},
        {"Nutcracker",                 kOverview,               Reset(2),          {12},      {},                                      Middle},
        {"Christmas Bell",             kOverview,               Reset(2),          {13},      {},                                      Middle},
        {"Arm1",                       kOverview,               Reset(2),          {48},      {},                                      Middle},
        {"Right Eye",                  kOverview,               Reset(2),          {52},      {},                                      Middle},
        {"Back Cupboard",              kOverview,               Reset(3),          {14},      {},                                      Middle},
        {"Oven",                       kOverview,               Reset(3),          {15},      {{E::Opaque, 26}, {E::Opaque, 27}, {E::Opaque, 28}}, Middle},
        {"Oven Lever",                 kOverview,               Reset(3),          {29},      {},                                      Middle},
        {"Dolls",                      kOverview,               Reset(3),          {16},      {},                                      Middle},
        {"Table",                      kOverview,               Reset(3),          {17},      {},                                      Middle},
        {"Whizzer Board",              kOverview,               CameraBack(2),     {},        {},                                      Middle},
        {"Save",                       kOverview,               Reset(3),          {18},      {},                                      Middle},
        {"Mouse Hole",                 kOverview,               Reset(3),          {19},      {{E::Opaque, 26}, {E::Opaque, 45}},      Middle},
        {"Arm0",                       kOverview,               Reset(3),          {19, 47},  {{E::Opaque, 26}},                       Middle},
        {"Back Eye",                   kOverview,               Reset(3),          {53},      {},                                      Middle},
    };
    // clang-format on
    return table;
}

}  // namespace

void ScreenArrow_Bottom::Work_015() {
    const std::optional<std::string>& position = navigation::Controller().nowPosition;
    if (!position) return;
    for (const Row& row : BackTable())
        if (*position == row.position) {
            Apply(row);
            return;
        }
}

void ScreenArrow_Bottom::Apply(const back_navigation::Row& row) {
    GameManager& gm = navigation::Controller();
    if (row.newPosition) gm.nowPosition = row.newPosition;
    else gm.nowPosition.reset();

    const Background& b = row.background;
    switch (b.kind) {
    case Background::Kind::Reset: GameManager::ResetBackGround(gm.backGround_Cabin[b.index]); break;
    case Background::Kind::Place:
        gm.backGround_Cabin[b.index]->SetLocalPosition(b.position);
        gm.backGround_Cabin[b.index]->SetLocalScale(b.scale);
        break;
    case Background::Kind::CameraBack: gm.CameraMove(float(-b.screens), 0); break;
    }

    if (row.effectsAt == EffectsAt::BeforeColliders) RunEffects(row);
    for (int i : row.colliders) GameManager::ColliderOn(cabinObjects[i]);
    if (row.effectsAt == EffectsAt::AfterColliders) RunEffects(row);

    switch (row.arrows) {
    case Arrows::Middle: gm.ScreenArrowMiddle(); break;
    case Arrows::Bottom: gm.ScreenArrowBottom(); break;
    case Arrows::None: gm.ScreenArrowNone(); break;
    }
    if (row.effectsAt == EffectsAt::AfterArrows) RunEffects(row);
}

void ScreenArrow_Bottom::RunEffects(const back_navigation::Row& row) {
    for (const Step& step : row.effects) {
        switch (step.effect) {
        case Effect::CatchMouse: CatchMouse(); break;
        case Effect::FillStockings: FillStockings(); break;
        case Effect::SpiderLeaves:
            if (cabinObjects[kGoatSpider]->ActiveSelf()) StartRoutine("GoatStatueSpider", GoatStatueSpider());
            break;
        case Effect::PigeonCaught:
            if (cabinObjects[kPerchedPigeon]->ActiveSelf()) StartRoutine("CatchPigeon", CatchPigeon());
            break;
        case Effect::Opaque: GameManager::TransparencyOn(cabinObjects[step.index], false); break;
        case Effect::OpaqueWithCollider: GameManager::TransparencyOn(cabinObjects[step.index], true); break;
        }
    }
}

void ScreenArrow_Bottom::CatchMouse() {
    if (!cabinObjects[kLooseMouse]->ActiveSelf() || !cabinObjects[kTrapBaited]->ActiveSelf()) return;
    AudioManager::Instance().SFXPlay(kMouseCaughtSound);
    GameManager::ActiveOff(cabinObjects[kTrapBaited]);
    GameManager::ActiveOn(cabinObjects[kTrapCaught]);
    navigation::Controller().ChangeClock(kMouseCaughtClock);
}

void ScreenArrow_Bottom::FillStockings() {
    if (!cabinObjects[kKnifeMask]->ActiveSelf() || !cabinObjects[kCrossOnSanta]->ActiveSelf()) return;
    GameManager::ActiveOff(cabinObjects[kKnifeMask]);
    GameManager::ActiveOn(cabinObjects[kStuffedStockings]);
}

// The spider climbs out of sight above the goat statue.
Routine ScreenArrow_Bottom::GoatStatueSpider() {
    constexpr float kClimb = 525, kClimbTime = 1.3f;
    StartRoutine(GameManager::Move(cabinObjects[kGoatSpider], 0, kClimb, kClimbTime));
    co_await Seconds(kClimbTime);
    GameManager::ActiveOff(cabinObjects[kGoatSpider]);
}

// The pigeon flies up to the lintel, the spider drops onto it and climbs back with it wrapped, and
// a cocoon is lowered into view. For about 6.1 s the position "ChtachPigeon", at which nothing
// reacts, and arrow mode None keep the player where they are.
Routine ScreenArrow_Bottom::CatchPigeon() {
    constexpr float kPigeonTime = 1.42f;  // seconds of the pigeon's flight
    constexpr float kSpiderDrop = -805, kSpiderTime = 0.4f, kBoxDelay = 1.25f, kBoxTime = 3;
    GameManager& gm = navigation::Controller();
    gm.nowPosition = "ChtachPigeon";
    gm.ScreenArrowNone();
    StartRoutine(GameManager::Move(cabinObjects[kPerchedPigeon], -668.5f, 485, kPigeonTime));
    AudioManager::Instance().SFXPlay(kPigeonSound);
    co_await Seconds(kPigeonTime - kSpiderTime);  // the spider meets the pigeon as it lands

    GameManager::ActiveOn(cabinObjects[kCatchSpider]);
    StartRoutine(GameManager::Move(cabinObjects[kCatchSpider], 0, kSpiderDrop, kSpiderTime));
    co_await Seconds(kSpiderTime);

    GameManager::ActiveOn(cabinObjects[kWrappedPigeon]);
    GameManager::ActiveOff(cabinObjects[kPerchedPigeon]);
    StartRoutine(GameManager::Move(cabinObjects[kCatchSpider], 0, -kSpiderDrop, kSpiderTime));
    co_await Seconds(kSpiderTime + kBoxDelay);

    cabinObjects[kCocoon]->SetLocalPosition({0, 1180, -2});
    GameManager::ActiveOn(cabinObjects[kCocoon]);
    StartRoutine(GameManager::Move_SmoothStep(cabinObjects[kCocoon], 0, -700, kBoxTime));
    co_await Seconds(kBoxTime);

    GameManager& after = navigation::Controller();
    after.nowPosition.reset();
    after.ScreenArrowMiddle();
}
