#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "navigation_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60;

enum class Mode { Middle, Bottom, None, Top };
enum class Story { None, Mouse, Stockings, Spider, Pigeon };

// What a row does with the backgrounds or the camera.
struct Back {
    enum Kind { Reset, Place, Camera } kind;
    int index = 0;  // backGround_Cabin entry, or the origin wall's camera x for Camera
    Vec3 position{}, scale{1, 1, 1};
    int screens = 0;
};
Back Resets(int k) { return {Back::Reset, k}; }
Back Places(int k, Vec3 p, Vec3 s) { return {Back::Place, k, p, s}; }
Back CameraFrom(int originX, int screens) { return {Back::Camera, originX, {}, {1, 1, 1}, screens}; }
const Back kTree = Places(1, {-1260.5f, 475, 0}, {2, 2, 1});

struct Case {
    const char* position;
    std::optional<std::string> to;
    Back back;
    std::vector<int> colliders;  // every cabin object whose collider ends enabled
    std::vector<int> opaque;     // every cabin object that ends opaque
    Mode arrows;
    Story story = Story::None;
};

const std::optional<std::string> kOverview;

// The game's back-navigation table, written out as the player sees its effects.
const std::vector<Case>& Table() {
    using enum Mode;
    static const std::vector<Case> table = {
        {"Tree Frame", kOverview, Resets(0), {0}, {}, Middle},
        {"Mouse Trap", kOverview, Resets(0), {1}, {}, Middle, Story::Mouse},
        {"Christmas Wreath", kOverview, Resets(0), {2}, {}, Middle},
        {"Pot", kOverview, CameraFrom(0, 4), {}, {}, Middle},
        {"Snow Globe", kOverview, Resets(0), {3}, {}, Middle},
        {"Snow Man", "Inside the Snow Globe", Places(4, {-240, 0, 0}, {1, 1, 1}), {44}, {}, None},
        {"Fireplace", kOverview, Resets(0), {4, 37}, {}, Middle, Story::Stockings},
        {"Left Window", kOverview, Resets(0), {5}, {}, Middle},
        {"Left Cupboard", kOverview, Resets(0), {6, 55}, {55}, Middle},
        {"Socks", kOverview, Resets(0), {20}, {}, Middle, Story::Stockings},
        {"Santa's gift bag", "Fireplace", CameraFrom(0, 7), {}, {}, Bottom},
        {"Pigeon Corpse", kOverview, Resets(0), {46}, {}, Middle},
        {"Left Eye", kOverview, Resets(0), {50}, {}, Middle},
        {"Cross", kOverview, Resets(1), {7}, {}, Middle},
        {"Christmas Tree Top", kOverview, Resets(1), {21}, {}, Middle},
        {"Christmas Tree", kOverview, Resets(1), {8}, {}, Middle},
        {"Ball (1)", "Christmas Tree", kTree, {22}, {}, Bottom},
        {"Ball (2)", "Christmas Tree", kTree, {23}, {}, Bottom},
        {"Ball (3)", "Christmas Tree", kTree, {24}, {}, Bottom},
        {"Ball (4)", "Christmas Tree", kTree, {25, 54}, {54}, Bottom},
        {"Gift Box", kOverview, Resets(1), {38}, {}, Middle, Story::Pigeon},
        {"Sliding Puzzle Box Spider", kOverview, Resets(1), {43}, {}, Middle},
        {"Sliding Puzzle", kOverview, CameraFrom(3840, 7), {}, {}, Middle},
        {"Gift Box Hand", "Gift Box", Places(1, {-1481.5f, 1495, 0}, {2.5f, 2.5f, 1}), {49}, {}, Bottom},
        {"Front Eye", kOverview, Resets(1), {51}, {}, Middle},
        {"Clock", kOverview, Resets(2), {9}, {}, Middle},
        {"Goat Statue", kOverview, Resets(2), {10}, {}, Middle, Story::Spider},
        {"Axe Picture Frame", kOverview, Resets(2), {11}, {}, Middle},
        {"Nutcracker", kOverview, Resets(2), {12}, {}, Middle},
        {"Christmas Bell", kOverview, Resets(2), {13}, {}, Middle},
        {"Arm1", kOverview, Resets(2), {48}, {}, Middle},
        {"Right Eye", kOverview, Resets(2), {52}, {}, Middle},
        {"Back Cupboard", kOverview, Resets(3), {14}, {}, Middle},
        {"Oven", kOverview, Resets(3), {15}, {26, 27, 28}, Middle},
        {"Oven Lever", kOverview, Resets(3), {29}, {}, Middle},
        {"Dolls", kOverview, Resets(3), {16}, {}, Middle},
        {"Table", kOverview, Resets(3), {17}, {}, Middle},
        {"Whizzer Board", kOverview, CameraFrom(11520, 2), {}, {}, Middle},
        {"Save", kOverview, Resets(3), {18}, {}, Middle},
        {"Mouse Hole", kOverview, Resets(3), {19}, {26, 45}, Middle},
        {"Arm0", kOverview, Resets(3), {19, 47}, {26}, Middle},
        {"Back Eye", kOverview, Resets(3), {53}, {}, Middle},
    };
    return table;
}

bool Has(const std::vector<int>& list, int i) { return std::find(list.begin(), list.end(), i) != list.end(); }

Vec3 DisplacedPosition(int k) { return {100.0f + float(k), 200.0f + float(k), 0}; }
constexpr Vec3 kDisplacedScale{3, 3, 1};
constexpr float kWallCamera = 7680;  // where the camera stands for the rows that do not move it

// Every cabin object transparent and unclickable, every background displaced, the story objects
// set so that each story condition holds (or fails), the view `position` with the bottom arrow.
void Arrange(NavigationFixture& f, const Case& c, bool storyHolds) {
    for (int i = 0; i < NavigationFixture::kCabinObjects; ++i) GameManager::TransparencyOff(Ref<GameObject>(f.Cabin(i)), true);
    for (int k = 0; k < 5; ++k) {
        f.gm().backGround_Cabin[k]->SetLocalPosition(DisplacedPosition(k));
        f.gm().backGround_Cabin[k]->SetLocalScale(kDisplacedScale);
    }
    const bool holds = storyHolds;
    f.Cabin(30).SetActive(holds);  // the goat's spider is still there
    f.Cabin(31).SetActive(true);   // the mouse is loose...
    f.Cabin(32).SetActive(holds);  // ...and the trap baited
    f.Cabin(34).SetActive(true);   // the knife mask still hangs...
    f.Cabin(35).SetActive(holds);  // ...and the cross lies on Santa
    f.Cabin(39).SetActive(holds);  // the pigeon perches on the lintel
    for (int i : {33, 36, 40, 41, 42}) f.Cabin(i).Hide();
    f.PlaceCamera(c.back.kind == Back::Camera ? float(c.back.index + c.back.screens * 3840) : kWallCamera);
    f.gm().nowPosition = c.position;
    f.gm().ScreenArrowBottom();
}

void ExpectMode(NavigationFixture& f, Mode mode) {
    const bool on[4][6] = {{false, false, true, true, false, false},
                           {false, true, false, false, false, false},
                           {false, false, false, false, false, false},
                           {true, false, false, false, false, false}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Arrow(i).Tint().a, on[int(mode)][i] ? 1.0f : 0.0f) << "arrow " << i;
        EXPECT_EQ(f.Arrow(i).ColliderEnabled(), on[int(mode)][i]) << "arrow " << i;
    }
}

void ExpectRowApplied(NavigationFixture& f, const Case& c, bool storyHolds) {
    const bool pigeon = c.story == Story::Pigeon && storyHolds;
    // The pigeon's catch takes over at once: a position at which nothing reacts, and no arrows.
    EXPECT_EQ(f.gm().nowPosition, pigeon ? std::optional<std::string>("ChtachPigeon") : c.to);
    ExpectMode(f, pigeon ? Mode::None : c.arrows);

    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("background " + std::to_string(k));
        GameObject& bg = *f.gm().backGround_Cabin[k];
        const bool touched = c.back.kind != Back::Camera && c.back.index == k;
        const Vec3 position = !touched ? DisplacedPosition(k) : c.back.position;
        const Vec3 scale = !touched ? kDisplacedScale : c.back.scale;
        EXPECT_EQ(bg.LocalPosition(), position);
        EXPECT_EQ(bg.LocalScale(), scale);
    }
    EXPECT_EQ(f.Camera().LocalPosition(),
              (Vec3{c.back.kind == Back::Camera ? float(c.back.index) : kWallCamera, 0, -1000}));

    for (int i = 0; i < NavigationFixture::kCabinObjects; ++i) {
        EXPECT_EQ(f.Cabin(i).ColliderEnabled(), Has(c.colliders, i)) << "collider of " << i;
        EXPECT_EQ(f.Cabin(i).Tint().a, Has(c.opaque, i) ? 1.0f : 0.0f) << "opacity of " << i;
    }

    const bool mouse = c.story == Story::Mouse && storyHolds;
    EXPECT_EQ(f.game.Played("sfx/54"), mouse);
    EXPECT_EQ(f.Cabin(32).ActiveSelf(), storyHolds && !mouse);
    EXPECT_EQ(f.Cabin(33).ActiveSelf(), mouse);
    EXPECT_EQ(f.Obj("/Cabin/Clock/Hands0").ActiveSelf(), !mouse);
    EXPECT_EQ(f.Obj("/Cabin/Clock/Hands5").ActiveSelf(), mouse);

    const bool stockings = c.story == Story::Stockings && storyHolds;
    EXPECT_EQ(f.Cabin(34).ActiveSelf(), !stockings);
    EXPECT_EQ(f.Cabin(36).ActiveSelf(), stockings);

    EXPECT_EQ(f.bottom->RunningRoutines("GoatStatueSpider"), c.story == Story::Spider && storyHolds ? 1 : 0);
    EXPECT_EQ(f.bottom->RunningRoutines("CatchPigeon"), pigeon ? 1 : 0);
    EXPECT_EQ(f.game.Played("sfx/42"), pigeon);
}

}  // namespace

TEST(BackNavigation, EveryRowRestoresItsViewWhileTheScreenIsBlackAndItsStoryEffectsOnlyWhenTheyHold) {
    ASSERT_EQ(Table().size(), 42u);
    for (const Case& c : Table()) {
        for (bool storyHolds : {true, false}) {
            if (!storyHolds && c.story == Story::None) continue;
            SCOPED_TRACE(std::string(c.position) + (storyHolds ? "" : ", story condition not met"));
            NavigationFixture f;
            Arrange(f, c, storyHolds);
            f.game.Key(Key::Escape);
            EXPECT_TRUE(f.Fade().ActiveSelf());
            // Applied in the first frame 0.15 s after the key's frame (Key stepped that one and the next).
            const int frames = f.StepUntil([&] { return f.gm().nowPosition != c.position; }, 30);
            EXPECT_EQ(1 + frames, 9);
            ExpectRowApplied(f, c, storyHolds);
            f.game.Advance(0.2);
            EXPECT_FALSE(f.Fade().ActiveSelf());  // and back
        }
    }
}

TEST(BackNavigation, EffectsRunBeforeTheCollidersOrAfterTheArrowsWhereTheRowSaysSo) {
    // A missing story object ends the step there, so what the row did before it shows the order.
    struct Order {
        const char* position;
        int missing;       // the cabin object the row's effect needs
        int collider;
        bool colliderOn;   // the colliders came before the effect
        Mode arrows;       // Bottom: the effect came before the arrow mode
    };
    const Order orders[] = {
        {"Mouse Trap", 31, 1, false, Mode::Bottom},     // effects first
        {"Left Cupboard", 55, 6, false, Mode::Bottom},  // effects first
        {"Ball (4)", 54, 25, false, Mode::Bottom},      // effects first
        {"Fireplace", 34, 4, true, Mode::Bottom},       // colliders, effects, arrows
        {"Goat Statue", 30, 10, true, Mode::Bottom},
        {"Gift Box", 39, 38, true, Mode::Middle},       // the arrows before the pigeon's test
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.position);
        NavigationFixture f;
        const Case& c = *std::find_if(Table().begin(), Table().end(),
                                      [&](const Case& row) { return std::string(row.position) == o.position; });
        Arrange(f, c, true);
        f.game.scene().Destroy(f.Cabin(o.missing));
        f.game.Key(Key::Escape);
        f.game.Advance(0.15);
        EXPECT_EQ(f.gm().nowPosition, c.to);  // the position is the first step
        EXPECT_EQ(f.Cabin(o.collider).ColliderEnabled(), o.colliderOn);
        ExpectMode(f, o.arrows);
        EXPECT_TRUE(f.game.log().DiagnosticContains("ScreenArrow_Bottom"));
    }
}

TEST(BackNavigation, TheBottomArrowActsOnlyWhenVisibleAndNoFadeRunsAndLongFadePlacesChangeNothing) {
    NavigationFixture f;
    f.gm().nowPosition = "Clock";

    // Mode Middle: the bottom arrow is invisible, so neither Escape nor Down does anything.
    f.game.Key(Key::Escape);
    f.game.Key(Key::Down);
    EXPECT_FALSE(f.Fade().ActiveSelf());
    EXPECT_EQ(f.gm().nowPosition, "Clock");

    // Down works as Escape does; a second press while the fade runs is ignored.
    f.gm().ScreenArrowBottom();
    f.game.Key(Key::Down);
    EXPECT_TRUE(f.Fade().ActiveSelf());
    f.game.Key(Key::Escape);
    EXPECT_EQ(f.bottom->RunningRoutines("BottomFade"), 1);
    f.game.Advance(0.5);
    EXPECT_FALSE(f.gm().nowPosition);
    EXPECT_TRUE(f.Cabin(9).ColliderEnabled());

    // A position in no row fades out and back in over 0.15 s and changes nothing.
    f.gm().nowPosition = "Somewhere Else";
    f.gm().ScreenArrowBottom();
    f.game.Click("/Main Camera/Arrows/Bottom");
    f.game.Advance(0.15);
    EXPECT_EQ(f.gm().nowPosition, "Somewhere Else");
    f.game.Advance(0.2);
    EXPECT_FALSE(f.Fade().ActiveSelf());
    ExpectMode(f, Mode::Bottom);

    // The long-fade place: 1 s to black, nothing changed, 1 s back.
    f.gm().nowPosition = "Inside the Snow Globe";
    f.gm().backGround_Cabin[4]->SetLocalPosition({-240, 0, 0});
    f.game.Key(Key::Escape);
    f.game.Advance(0.9);
    EXPECT_TRUE(f.Fade().ActiveSelf());
    EXPECT_LT(f.Fade().Tint().a, 1.0f);
    f.game.Advance(1.0);
    EXPECT_TRUE(f.Fade().ActiveSelf());
    f.game.Advance(0.2);
    EXPECT_FALSE(f.Fade().ActiveSelf());
    EXPECT_EQ(f.gm().nowPosition, "Inside the Snow Globe");
    EXPECT_EQ(f.gm().backGround_Cabin[4]->LocalPosition(), (Vec3{-240, 0, 0}));
    ExpectMode(f, Mode::Bottom);
}

TEST(BackNavigation, AnOrnamentViewLeadsBackToTheTreeAndASecondStepToTheOverview) {
    NavigationFixture f;
    f.gm().nowPosition = "Ball (3)";
    f.gm().ScreenArrowBottom();
    f.game.Key(Key::Escape);
    f.game.Advance(0.5);
    EXPECT_EQ(f.gm().nowPosition, "Christmas Tree");
    ExpectMode(f, Mode::Bottom);
    f.game.Key(Key::Escape);
    f.game.Advance(0.5);
    EXPECT_FALSE(f.gm().nowPosition);
    ExpectMode(f, Mode::Middle);
    EXPECT_EQ(f.gm().backGround_Cabin[1]->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(f.Cabin(24).ColliderEnabled());
    EXPECT_TRUE(f.Cabin(8).ColliderEnabled());
}

namespace {

// Steps until `done` holds and returns the seconds that took.
double SecondsUntil(NavigationFixture& f, const std::function<bool()>& done) {
    const int frames = f.StepUntil(done);
    EXPECT_GT(frames, 0);
    return frames * double(kStep);
}

// The view `position` left by Escape, stepped up to the frame in which the table was applied.
void LeaveView(NavigationFixture& f, const char* position) {
    f.gm().nowPosition = position;
    f.gm().ScreenArrowBottom();
    f.game.Key(Key::Escape);
    ASSERT_GT(f.StepUntil([&] { return f.gm().nowPosition != position; }), 0);
}

}  // namespace

TEST(BackNavigation, TheGoatsSpiderClimbs525In1Point3SecondsAndIsThenHidden) {
    NavigationFixture f;
    const Vec3 start = f.Cabin(30).LocalPosition();
    LeaveView(f, "Goat Statue");
    const double seconds = SecondsUntil(f, [&] { return !f.Cabin(30).ActiveSelf(); });
    EXPECT_GE(seconds, 1.3 - 1e-6);
    EXPECT_LT(seconds, 1.3 + kStep);
    EXPECT_EQ(f.Cabin(30).LocalPosition(), (Vec3{start.x, start.y + 525, start.z}));
    ExpectMode(f, Mode::Middle);
}

TEST(BackNavigation, TheSpiderCatchesThePigeonInFourTimedStepsAndThenHandsTheViewBack) {
    NavigationFixture f;
    const Vec3 pigeon = f.Cabin(39).LocalPosition();
    const Vec3 spider = f.Cabin(40).LocalPosition();
    for (int i : {40, 41, 42}) f.Cabin(i).Hide();
    LeaveView(f, "Gift Box");
    EXPECT_EQ(f.gm().nowPosition, "ChtachPigeon");
    ExpectMode(f, Mode::None);
    EXPECT_TRUE(f.game.Played("sfx/42"));

    // Each step begins in the first frame at or after its time, counted from the back step.
    double elapsed = SecondsUntil(f, [&] { return f.Cabin(40).ActiveSelf(); });
    EXPECT_GE(elapsed, 1.02 - 1e-6);
    EXPECT_LT(elapsed, 1.02 + kStep);
    EXPECT_EQ(f.gm().nowPosition, "ChtachPigeon");

    elapsed += SecondsUntil(f, [&] { return f.Cabin(41).ActiveSelf(); });
    EXPECT_GE(elapsed, 1.42 - 1e-6);
    EXPECT_LT(elapsed, 1.42 + kStep);
    EXPECT_FALSE(f.Cabin(39).ActiveSelf());
    EXPECT_EQ(f.Cabin(39).LocalPosition(), (Vec3{pigeon.x - 668.5f, pigeon.y + 485, pigeon.z}));
    EXPECT_LT(f.Cabin(40).LocalPosition().y, spider.y - 700);  // at the bottom of its drop, turning back

    elapsed += SecondsUntil(f, [&] { return f.Cabin(42).ActiveSelf(); });
    EXPECT_GE(elapsed, 3.07 - 1e-6);
    EXPECT_LT(elapsed, 3.07 + kStep);
    EXPECT_EQ(f.Cabin(40).LocalPosition(), spider);  // climbed back with the pigeon
    EXPECT_NEAR(f.Cabin(42).LocalPosition().y, 1180, 10);  // placed, and lowered by one frame
    EXPECT_EQ(f.Cabin(42).LocalPosition().z, -2);

    elapsed += SecondsUntil(f, [&] { return !f.gm().nowPosition; });
    EXPECT_GE(elapsed, 6.07 - 1e-6);
    EXPECT_LT(elapsed, 6.07 + kStep);
    ExpectMode(f, Mode::Middle);
    EXPECT_EQ(f.Cabin(42).LocalPosition(), (Vec3{0, 480, -2}));
}

TEST(UpNavigation, TheTopArrowLeavesTheAtticOnlyWithItsLongFadeAndOnlyWhenVisible) {
    NavigationFixture f;
    f.PlaceCamera(0, 2160);
    f.gm().nowPosition = "엘렐ㄹ렐레레레";

    f.game.Key(Key::Up);  // mode Middle: the top arrow is invisible
    EXPECT_FALSE(f.Fade().ActiveSelf());

    f.gm().ScreenArrowTop();
    f.game.Key(Key::Up);
    f.game.Advance(0.9);
    EXPECT_EQ(f.gm().nowPosition, "엘렐ㄹ렐레레레");  // still fading to black
    f.game.Advance(0.2);
    EXPECT_FALSE(f.gm().nowPosition);
    EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{0, 0, -1000}));
    ExpectMode(f, Mode::Middle);
    f.game.Advance(1.0);
    EXPECT_FALSE(f.Fade().ActiveSelf());

    // Not among its long-fade places, the attic is left alone: a short fade and nothing else. The
    // Escape key reaches the top arrow as well.
    f.top->longFadePlace.clear();
    f.PlaceCamera(0, 2160);
    f.gm().nowPosition = "엘렐ㄹ렐레레레";
    f.gm().ScreenArrowTop();
    f.game.Key(Key::Escape);
    EXPECT_TRUE(f.Fade().ActiveSelf());
    f.game.Advance(0.5);
    EXPECT_FALSE(f.Fade().ActiveSelf());
    EXPECT_EQ(f.gm().nowPosition, "엘렐ㄹ렐레레레");
    EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{0, 2160, -1000}));
    ExpectMode(f, Mode::Top);
}
