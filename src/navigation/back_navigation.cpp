/*
 * Holds the views that the bottom arrow can leave as rows of plain data and looks them up by
 * position name. ScreenArrow_Bottom::Work_015 passes the current position to FindRow and hands the
 * row it gets to Apply, which carries it out. A nested view is left one step at a time, because a
 * row's new position can itself be the position of another row. ObjectsOf lists the objects that
 * the story effects work on, since the rows name only the effect. None of this data changes at run
 * time, so the pointers and spans handed out stay valid.
 */
#include "navigation/back_navigation.h"

namespace back_navigation {

namespace {

// Apply hands backGround_Cabin[k] to ResetBackGround. Position, scale and screens keep their
// defaults, which are not read for this kind.
Background Reset(int k) { return {Background::Kind::Reset, k}; }
// Apply writes all three components of both vectors, so a row has to give a fitting z as well.
// CameraZoom::Zoom differs here: it keeps the background's own z.
Background Place(int k, Vec3 position, Vec3 scale) { return {Background::Kind::Place, k, position, scale}; }
// Views built elsewhere in the scene and reached by a camera move: the camera goes back n screens.
Background CameraBack(int n) { return {Background::Kind::CameraBack, 0, {}, {1, 1, 1}, n}; }

// The "Christmas Tree" framing the four ornament views return to.
const Background kTreeFraming = Place(1, {-1260.5f, 475, 0}, {2, 2, 1});

// Apply tests for this null and clears the controller's position, which is how the overview is
// represented. An empty string would not do: it would set a position that is present but empty,
// and that does not equal a cleared one.
constexpr const char* kOverview = nullptr;

}  // namespace

// The table is built on the first call and lives to the end of the program. Take "Ball (4)": the
// position becomes "Christmas Tree", background 1 gets kTreeFraming, TinselGarland is made opaque,
// the collider of Ball4Hotspot is enabled and the arrows go to Bottom. The next press finds the
// row "Christmas Tree", resets background 1 and ends at the overview with the Middle arrows. A new
// position must therefore be spelled exactly like the row that is to follow it.
const std::vector<Row>& Table() {
    using E = Effect;
    using enum Arrows;
    using enum EffectsAt;
    // clang-format off
    static const std::vector<Row> table = {
        // position                    new position             background         colliders  effects                                  arrows
        {"Tree Frame",                 kOverview,               Reset(0),          {TreeFrameHotspot},       {},                                      Middle},
        {"Mouse Trap",                 kOverview,               Reset(0),          {MouseTrapHotspot},       {{E::CatchMouse}},                       Middle, BeforeColliders},
        {"Christmas Wreath",           kOverview,               Reset(0),          {WreathHotspot},       {},                                      Middle},
        {"Pot",                        kOverview,               CameraBack(4),     {},        {},                                      Middle},
        {"Snow Globe",                 kOverview,               Reset(0),          {SnowGlobeHotspot},       {},                                      Middle},
        {"Snow Man",                   "Inside the Snow Globe", Place(4, {-240, 0, 0}, {1, 1, 1}), {SnowManHotspot}, {},                           None},
        {"Fireplace",                  kOverview,               Reset(0),          {FireplaceHotspotA, FireplaceHotspotB},   {{E::FillStockings}},                    Middle},
        {"Left Window",                kOverview,               Reset(0),          {LeftWindowHotspot},       {},                                      Middle},
        {"Left Cupboard",              kOverview,               Reset(0),          {LeftCupboardHotspot},       {{E::OpaqueWithCollider, RockingChair}},           Middle, BeforeColliders},
        {"Socks",                      kOverview,               Reset(0),          {SocksHotspot},      {{E::FillStockings}},                    Middle},
        {"Santa's gift bag",           "Fireplace",             CameraBack(7),     {},        {},                                      Bottom},
        {"Pigeon Corpse",              kOverview,               Reset(0),          {PigeonCorpseHotspot},      {},                                      Middle},
        {"Left Eye",                   kOverview,               Reset(0),          {LeftEyeHotspot},      {},                                      Middle},
        {"Cross",                      kOverview,               Reset(1),          {CrossHotspot},       {},                                      Middle},
        {"Christmas Tree Top",         kOverview,               Reset(1),          {TreeTopHotspot},      {},                                      Middle},
        {"Christmas Tree",             kOverview,               Reset(1),          {ChristmasTreeHotspot},       {},                                      Middle},
        {"Ball (1)",                   "Christmas Tree",        kTreeFraming,      {Ball1Hotspot},      {},                                      Bottom},
        {"Ball (2)",                   "Christmas Tree",        kTreeFraming,      {Ball2Hotspot},      {},                                      Bottom},
        {"Ball (3)",                   "Christmas Tree",        kTreeFraming,      {Ball3Hotspot},      {},                                      Bottom},
        {"Ball (4)",                   "Christmas Tree",        kTreeFraming,      {Ball4Hotspot},      {{E::OpaqueWithCollider, TinselGarland}},           Bottom, BeforeColliders},
        {"Gift Box",                   kOverview,               Reset(1),          {GiftBoxHotspot},      {{E::PigeonCaught}},                     Middle, AfterArrows},
        {"Sliding Puzzle Box Spider",  kOverview,               Reset(1),          {WardrobeTopHotspot},      {},                                      Middle},
        {"Sliding Puzzle",             kOverview,               CameraBack(7),     {},        {},                                      Middle},
        {"Gift Box Hand",              "Gift Box",              Place(1, {-1481.5f, 1495, 0}, {2.5f, 2.5f, 1}), {GiftBoxHandHotspot}, {},              Bottom},
        {"Front Eye",                  kOverview,               Reset(1),          {FrontEyeHotspot},      {},                                      Middle},
        {"Clock",                      kOverview,               Reset(2),          {ClockHotspot},       {},                                      Middle},
        {"Goat Statue",                kOverview,               Reset(2),          {GoatStatueHotspot},      {{E::SpiderLeaves}},                     Middle},
        {"Axe Picture Frame",          kOverview,               Reset(2),          {AxePictureHotspot},      {},                                      Middle},
        {"Nutcracker",                 kOverview,               Reset(2),          {NutcrackerHotspot},      {},                                      Middle},
        {"Christmas Bell",             kOverview,               Reset(2),          {BellHotspot},      {},                                      Middle},
        {"Arm1",                       kOverview,               Reset(2),          {Arm1Hotspot},      {},                                      Middle},
        {"Right Eye",                  kOverview,               Reset(2),          {RightEyeHotspot},      {},                                      Middle},
        {"Back Cupboard",              kOverview,               Reset(3),          {BackCupboardHotspot},      {},                                      Middle},
        {"Oven",                       kOverview,               Reset(3),          {OvenHotspot},      {{E::Opaque, KitchenChair}, {E::Opaque, OvenMitt}, {E::Opaque, HangingLadle}}, Middle},
        {"Oven Lever",                 kOverview,               Reset(3),          {OvenLeverHotspot},      {},                                      Middle},
        {"Dolls",                      kOverview,               Reset(3),          {DollsHotspot},      {},                                      Middle},
        {"Table",                      kOverview,               Reset(3),          {TableHotspot},      {},                                      Middle},
        {"Whizzer Board",              kOverview,               CameraBack(2),     {},        {},                                      Middle},
        {"Save",                       kOverview,               Reset(3),          {SaveHotspot},      {},                                      Middle},
        {"Mouse Hole",                 kOverview,               Reset(3),          {MouseHoleHotspot},      {{E::Opaque, KitchenChair}, {E::Opaque, Broom}},      Middle},
        {"Arm0",                       kOverview,               Reset(3),          {MouseHoleHotspot, Arm0Hotspot},  {{E::Opaque, KitchenChair}},                       Middle},
        {"Back Eye",                   kOverview,               Reset(3),          {BackEyeHotspot},      {},                                      Middle},
    };
    // clang-format on
    return table;
}

// The result points into the static table, so the caller may keep it and must not free it. The
// search is linear, which is enough for one lookup per press of the arrow.
const Row* FindRow(std::string_view position) {
    // Whole strings are compared, so case, spaces and brackets count. "Sliding Puzzle" passes over
    // the earlier row "Sliding Puzzle Box Spider" and finds its own.
    for (const Row& row : Table())
        if (row.position == position) return &row;
    // "Inside the Snow Globe", where the "Snow Man" row leads, has no row of its own: a lookup of
    // it ends here, and Work_015 then does nothing.
    return nullptr;
}

// The lists mirror the cabinObjects entries used by the ScreenArrow_Bottom methods, so a method
// that starts to use another object needs it added here too. The arrays are static because the
// span only points at them and has to outlive the call.
std::span<const Cabin> ObjectsOf(Effect effect) {
    // CatchMouse tests the first two, then hides TrapBaited and shows TrapCaught; it leaves
    // LooseMouse as it is.
    static constexpr Cabin mouse[] = {LooseMouse, TrapBaited, TrapCaught};
    // FillStockings tests the first two, then swaps KnifeMask for StuffedStockings.
    static constexpr Cabin stockings[] = {KnifeMask, CrossOnSanta, StuffedStockings};
    static constexpr Cabin spider[] = {GoatSpider};
    // The first is tested before CatchPigeon starts; the routine then moves, shows or hides all
    // four.
    static constexpr Cabin pigeon[] = {PerchedPigeon, CatchSpider, WrappedPigeon, Cocoon};
    switch (effect) {
    case Effect::CatchMouse: return mouse;
    case Effect::FillStockings: return stockings;
    case Effect::SpiderLeaves: return spider;
    case Effect::PigeonCaught: return pigeon;
    // These two act on the object named in their own Step, so there is no fixed list to give.
    case Effect::Opaque:
    case Effect::OpaqueWithCollider: break;
    }
    return {};
}

}  // namespace back_navigation
