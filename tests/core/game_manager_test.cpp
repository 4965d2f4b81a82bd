/*
 * Drives the controller on a headless scene and checks what it leaves behind on the arrows, the
 * camera, the clock hands and the inventory. Each test builds its own game, so no scene state
 * carries over, although GameManager::instance and AudioManager::instance are reached globally.
 * The first two tests cover the controller's life: the values the scene gives it, the reset in its
 * first frame, and the handover on a reload. The later ones call one operation at a time and read
 * the result straight from the scene, mostly without stepping a frame. Table rows run on one
 * shared fixture, so each row first sets the state it depends on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controller_fixture.h"

namespace {

// Counts components, not objects: an object carrying two matching components adds two to the
// result.
int CountComponents(Scene& scene, auto predicate) {
    int n = 0;
    scene.ForEach([&](GameObject& o) {
        for (int i = 0; i < o.ComponentCount(); ++i)
            if (predicate(o.ComponentAt(i))) ++n;
    });
    return n;
}

// Has no end of its own, so a handle that stops running proves that something cut the routine
// short.
Routine Forever() {
    for (;;) co_await NextFrame{};
}

}  // namespace

// The game is built without a step, so the values from the scene can be read before the
// controller's first frame replaces them.
TEST(GameManager, TakesInstanceKeepsItsObjectAndStartsTheRunWithAnEmptyInventoryAndNoPosition) {
    HeadlessGame game = fixtures::ControllerGame();
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->Object().Persistent());
    EXPECT_TRUE(gm->activateOption);
    EXPECT_EQ(gm->nowPosition, "Clock");  // as the scene set it, until the first frame
    // Planted before the first frame so that the reset has something to clear; without it, a start
    // that left haveItem alone would pass too.
    gm->inventory.haveItem[3] = "Axe";

    game.Step();
    EXPECT_FALSE(gm->nowPosition);
    const Inventory& inv = gm->inventory;
    ASSERT_EQ(inv.haveItemNames.size(), 2);  // one row per language of textArr
    for (const auto& row : inv.haveItemNames) {
        ASSERT_EQ(row.size(), Inventory::kSlots);
        for (const auto& name : row) EXPECT_FALSE(name);
    }
    for (const auto& key : inv.haveItem) EXPECT_FALSE(key);
    EXPECT_EQ(inv.itemImages.size(), Inventory::kSlots);
    EXPECT_EQ(inv.inventorySelectInt, Inventory::kNoSelection);
    EXPECT_FALSE(inv.inventorySelectString);
    // The slots run from 0 to 9, so index 10 is the first one outside and must raise an error
    // instead of reading past the end.
    EXPECT_THROW(inv.haveItem[10], ContentError);
}

TEST(GameManager, AReloadHandsOverToTheNewControllerDestroysTheOldOneAndKeepsTheFirstAudioManager) {
    ControllerFixture f;
    // Kept only to compare addresses. The controller behind it is destroyed by the reload, so
    // whether it still exists is asked through firstObject, which turns false with its object.
    GameManager* first = GameManager::instance;
    AudioManager* audio = AudioManager::instance;
    Ref<GameObject> firstObject(first->Object());
    first->TextPrint("Before the reload", 5);  // a pending call on the old controller

    // A move from the library, started on a persistent host, does not depend on the controller.
    GameObject& keeper = f.game.scene().Create("/Keeper");
    keeper.MarkPersistent();
    auto& keeperHost = keeper.AddComponent<Host>();
    RoutineHandle move = keeperHost.StartRoutine(GameManager::Move(Ref<GameObject>(keeper), 100, 0, 1));

    f.game.engine().RequestReload();
    // The reload is only requested above; it is carried out within this frame.
    f.game.Step();
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_NE(GameManager::instance, first);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(AudioManager::instance, audio);
    Scene& scene = f.game.scene();
    // One of each kind rules out both an old controller left in the scene and a second audio
    // manager beside the first.
    EXPECT_EQ(CountComponents(scene, [](Component& c) { return dynamic_cast<GameManager*>(&c) != nullptr; }), 1);
    EXPECT_EQ(CountComponents(scene, [](Component& c) { return dynamic_cast<AudioManager*>(&c) != nullptr; }), 1);
    EXPECT_EQ(GameManager::instance->Object().Path(), "/GameManager");

    // Long enough for the one-second move to end, so the keeper must have gone the whole 100 units
    // even though the controller was replaced on the way.
    f.game.Advance(1.0);
    EXPECT_FALSE(keeperHost.IsRunning(move));
    EXPECT_FLOAT_EQ(keeper.LocalPosition().x, 100);
    EXPECT_FALSE(GameManager::instance->nowPosition);
    EXPECT_EQ(GameManager::instance->text->text, "");
    EXPECT_TRUE(f.game.log().Diagnostics().empty());  // the old controller touched nothing destroyed
}

TEST(GameManager, EveryArrowModeSetsTintThenColliderOfAllSixArrowsAndNeverHidesOne) {
    using Op = std::function<void(GameManager&)>;
    struct Row {
        const char* mode;
        Op apply;
        bool on[6];
    };
    // The flags follow the arrow index: 0 is lit by Top, 1 by Bottom, 2 and 3 by Middle, 4 and 5
    // by Scroll. One flag gives both expectations, opacity 1 or 0 and the collider on or off. The
    // numbered settings have their own order: 1 is Bottom, 2 Middle, 3 Top and 4 None.
    const Row rows[] = {
        {"Bottom", [](GameManager& g) { g.ScreenArrowBottom(); }, {false, true, false, false, false, false}},
        {"Top", [](GameManager& g) { g.ScreenArrowTop(); }, {true, false, false, false, false, false}},
        {"Middle", [](GameManager& g) { g.ScreenArrowMiddle(); }, {false, false, true, true, false, false}},
        {"Scroll", [](GameManager& g) { g.ScreenArrowScroll(); }, {false, false, false, false, true, true}},
        {"None", [](GameManager& g) { g.ScreenArrowNone(); }, {false, false, false, false, false, false}},
        {"setting 1", [](GameManager& g) { g.ScreenArrowByNumber(1); }, {false, true, false, false, false, false}},
        {"setting 2", [](GameManager& g) { g.ScreenArrowByNumber(2); }, {false, false, true, true, false, false}},
        {"setting 3", [](GameManager& g) { g.ScreenArrowByNumber(3); }, {true, false, false, false, false, false}},
        {"setting 4", [](GameManager& g) { g.ScreenArrowByNumber(4); }, {false, false, false, false, false, false}},
    };
    ControllerFixture f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        for (int i = 0; i < 6; ++i) {  // a colour tint and mixed colliders that every mode must overwrite
            // Colliders start on at 0, 2 and 4 and off at 1, 3 and 5. No mode wants that pattern,
            // so each one has to change some collider; Top, for example, must switch off 2 and 4.
            f.Arrow(i).SetTint({1, 0, 0, 0.5f});
            f.Arrow(i).SetColliderEnabled(i % 2 == 0);
        }
        row.apply(f.gm());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.Arrow(i).Tint(), (Color{1, 1, 1, row.on[i] ? 1.0f : 0.0f}));
            EXPECT_EQ(f.Arrow(i).ColliderEnabled(), row.on[i]);
            EXPECT_TRUE(f.Arrow(i).ActiveSelf());
        }
    }

    // Any other number leaves the arrows exactly as they were.
    f.gm().ScreenArrowMiddle();
    // Middle lights arrow 2 but not arrow 1, so a number wrongly taken for Bottom, Top or None
    // would show on arrow 2.
    for (int number : {0, 5, -1}) {
        f.gm().ScreenArrowByNumber(number);
        EXPECT_EQ(f.Arrow(2).Tint(), (Color{1, 1, 1, 1}));
        EXPECT_TRUE(f.Arrow(2).ColliderEnabled());
        EXPECT_FALSE(f.Arrow(1).ColliderEnabled());
    }
}

TEST(GameManager, TransparencySwitchesWriteWhiteAndTouchTheColliderOnlyWhenAsked) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    box.SetTint({1, 0, 0, 1});
    GameManager::TransparencyOff(f.Box(), false);
    EXPECT_EQ(box.Tint(), (Color{1, 1, 1, 0}));
    EXPECT_TRUE(box.ColliderEnabled());  // invisible but still clickable
    GameManager::TransparencyOff(f.Box(), true);
    EXPECT_FALSE(box.ColliderEnabled());
    // Neither white nor opaque, so the switch must write both the colour and the opacity, while
    // the collider stays off as the call above left it.
    box.SetTint({0, 1, 0, 0.2f});
    GameManager::TransparencyOn(f.Box(), false);
    EXPECT_EQ(box.Tint(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(box.ColliderEnabled());
    GameManager::TransparencyOn(f.Box(), true);
    EXPECT_TRUE(box.ColliderEnabled());

    // An object without a sprite: the collider part, done first, stays done.
    GameObject& hands = f.Obj("/Cabin/Clock/Hands0");
    EXPECT_THROW(GameManager::TransparencyOff(Ref<GameObject>(hands), false), ContentError);
    GameManager::ColliderOff(f.Box());
    EXPECT_THROW(GameManager::TransparencyOn(Ref<GameObject>(hands), false), ContentError);
}

TEST(GameManager, CameraSortSnapsOnlyWithinAHundredUnitsOfAWallView) {
    struct Row {
        float x, expected;
    };
    // Wall views stand 3840 apart from x = 0, and the limit is inclusive on both sides: 3740 is
    // exactly 100 short of 3840 and snaps, while 3941 is 101 past it and stays. Halfway between
    // two walls, 1920 is left alone.
    const Row rows[] = {{3900, 3840}, {3941, 3941}, {-100, 0}, {-101, -101}, {3740, 3840}, {7780, 7680},
                        {11620, 11520}, {11621, 11621}, {1920, 1920}, {15360, 15360}};
    ControllerFixture f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        // The odd y of 50 shows that a snap changes x and keeps the other two coordinates.
        f.Camera().SetLocalPosition({row.x, 50, -1000});
        f.gm().CameraSort();
        EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{row.expected, 50, -1000}));
    }
}

TEST(GameManager, CameraMoveSnapsFirstThenMovesByWholeScreens) {
    struct Row {
        Vec3 from;
        float x, y;
        Vec3 expected;
    };
    // A whole screen is 3840 by 2160. From 3850 the camera snaps to 3840 and then adds 3840,
    // giving 7680; without the snap it would end at 7690. From 7700 it snaps to 7680, and two
    // screens left bring it to 0.
    const Row rows[] = {
        {{3850, 0, -1000}, 1, 0, {7680, 0, -1000}},      // the snap to 3840 comes first
        {{0, 0, -1000}, 0.5f, 0, {1920, 0, -1000}},      // not snapped afterwards
        {{1920, 0, -1000}, 0, 0, {1920, 0, -1000}},      // and a later sort leaves it there
        {{7700, 0, -1000}, -2, -1, {0, -2160, -1000}},
        {{5000, 2160, -1000}, 0, 1, {5000, 4320, -1000}},  // a zoomed screen away from the walls
    };
    ControllerFixture f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from.x);
        f.Camera().SetLocalPosition(row.from);
        f.gm().CameraMove(row.x, row.y);
        EXPECT_EQ(f.Camera().LocalPosition(), row.expected);
    }
}

TEST(GameManager, CameraSortCutsShortTheWallArrowsAnimationsOnly) {
    ControllerFixture f;
    // Arrow 2 is one of the pair that Middle lights, and arrow 0 belongs to Top, so one routine
    // should be stopped and the other should survive the same call.
    auto& wallHost = f.Arrow(2).AddComponent<Host>();
    auto& topHost = f.Arrow(0).AddComponent<Host>();
    RoutineHandle press = wallHost.StartRoutine(Forever());
    RoutineHandle other = topHost.StartRoutine(Forever());
    f.gm().CameraSort();
    EXPECT_FALSE(wallHost.IsRunning(press));
    EXPECT_TRUE(topHost.IsRunning(other));
    // Hiding an object stops its routines too, so this makes sure that neither wall arrow was left
    // hidden.
    EXPECT_TRUE(f.Arrow(2).ActiveSelf());
    EXPECT_TRUE(f.Arrow(3).ActiveSelf());
    // The surviving routine would go on without end, so the test stops it itself.
    topHost.StopAllRoutines();
}

TEST(GameManager, ChangeClockShowsExactlyOneStateAndABadStateLeavesTheHandsHidden) {
    ControllerFixture f;
    // Writes one digit for each set of hands in order, 1 for shown, so "001" means that only state
    // 2 is visible.
    auto shown = [&] {
        std::string s;
        for (auto& hands : f.gm().clockHands) s += hands->ActiveSelf() ? '1' : '0';
        return s;
    };
    f.gm().ChangeClock(2);
    EXPECT_EQ(shown(), "001");
    // Asking for the current state again must leave it shown, not toggle it off.
    f.gm().ChangeClock(2);
    EXPECT_EQ(shown(), "001");
    f.gm().ChangeClock(0);
    EXPECT_EQ(shown(), "100");
    // There are three states, 0 to 2. The hands shown for state 0 are already hidden when state 3
    // turns out not to exist, hence the "000" below.
    EXPECT_THROW(f.gm().ChangeClock(3), ContentError);
    EXPECT_EQ(shown(), "000");  // what it did before the fault stays done
}

TEST(GameManager, ResetBackGroundPutsABackgroundBackInPlace) {
    ControllerFixture f;
    GameObject& wall = *f.gm().backGround_Cabin[2];
    // Both the offset and the scale start away from their rest values, so resetting just one of
    // them would fail.
    wall.SetLocalPosition({-2940, -930, 0});
    wall.SetLocalScale({3, 3, 1});
    GameManager::ResetBackGround(f.gm().backGround_Cabin[2]);
    EXPECT_EQ(wall.LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(wall.LocalScale(), (Vec3{1, 1, 1}));
}
