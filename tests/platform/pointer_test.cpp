#include <gtest/gtest.h>

#include "probes.h"

using Events = std::vector<std::string>;

namespace {
// Camera at the origin, so a world point (x, y) is window pixel (960 + x/2, 540 − y/2) at 1920 × 1080.
const char* kBoard = R"([
  {"name": "Camera", "position": [0, 0, -1000], "camera": {}},
  {"name": "Back", "position": [0, 0, 10], "collider": {"box": [1000, 1000]}, "components": [{"type": "Recorder"}]},
  {"name": "Front", "position": [100, 0, 5], "collider": {"box": [200, 200]}, "components": [{"type": "Recorder"}]},
  {"name": "LowOrder", "position": [-300, 0, 0], "sprite": {"order": 1}, "collider": {"box": [100, 100]},
   "components": [{"type": "Recorder"}]},
  {"name": "HighOrder", "position": [-300, 0, 0], "sprite": {"order": 2}, "collider": {"box": [100, 100]},
   "components": [{"type": "Recorder"}]},
  {"name": "Early", "position": [300, 300, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "Late", "position": [300, 300, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "Turned", "position": [-300, 700, 0], "rotation": 45,
   "collider": {"polygon": [[-50, -50], [50, -50], [50, 50], [-50, 50]]}, "components": [{"type": "Recorder"}]}
])";

HeadlessGame Board() {
    HeadlessGame game;
    game.registry().Add<Recorder>("Recorder");
    game.LoadText(kBoard);
    // Gets every FirstFrame call out of the way, so a test that clears the recorder next sees only
    // what its own input causes.
    game.Step();
    return game;
}

// Gives the empty string when nothing is hit, so a miss can sit in the same table as the names.
std::string HitName(HeadlessGame& game, Vec2 world) {
    GameObject* o = game.engine().HitTest(world);
    return o ? o->Name() : "";
}
}  // namespace

// Back spans ±500 and lies behind the first five points, so the expected names also show that
// nearer objects win over it. For the turned square, (-345, 745) is 45 left of and 45 above its
// centre: inside ±50 unturned, but 45 + 45 = 90 is beyond the 70.7 that the turned edges allow.
TEST(Pointer, HitTestPicksNearestThenHigherOrderThenLaterInHierarchy) {
    HeadlessGame game = Board();
    struct Case { Vec2 at; const char* hit; };
    const Case cases[] = {
        {{100, 0}, "Front"},       // smaller z wins
        {{-400, -400}, "Back"},
        {{-300, 0}, "HighOrder"},  // same z: higher draw order
        {{300, 300}, "Late"},      // same z and order: later in hierarchy
        {{-300, 760}, "Turned"},   // inside the turned square's corner (it reaches 70.7 up)
        {{-345, 745}, ""},         // outside it, though inside its unturned box
        {{2000, 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(game, c.at), c.hit) << c.at.x << "," << c.at.y;

    // A disabled collider lets the hit fall through to what lies behind, though Front itself is
    // still shown.
    game.Object("/Front").SetColliderEnabled(false);
    EXPECT_EQ(HitName(game, {100, 0}), "Back");
    game.Object("/Back").Hide();
    EXPECT_EQ(HitName(game, {100, 0}), "");
}

TEST(Pointer, PressDragEveryFrameThenClickAndReleaseInTheSameFrame) {
    RecorderSink rec;
    HeadlessGame game = Board();
    rec.Clear();
    game.PointerToWorld({100, 0});
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Front:Enter"}));
    rec.Clear();
    game.PointerDown();
    game.Step();
    // Drag comes once for each frame after the press frame while the button is held, so these two
    // steps give two. The release frame adds Click and then Up, but no further Drag.
    game.Step(2);
    game.PointerUp();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Front:Down", "Front:Drag", "Front:Drag", "Front:Click", "Front:Up"}));
}

TEST(Pointer, AReleaseOffThePressedObjectGivesNoClickButStillAReleaseToIt) {
    RecorderSink rec;
    HeadlessGame game = Board();
    rec.Clear();
    game.PointerToWorld({100, 0});
    game.PointerDown();
    game.Step();
    // The press stays with Front: Back gets Enter as the pointer arrives, yet Drag and the later
    // Up still go to Front.
    game.PointerToWorld({-400, -400});
    game.Step();
    game.PointerUp();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Front:Enter", "Front:Down", "Front:Exit", "Back:Enter", "Front:Drag", "Front:Up"}));
}

TEST(Pointer, ClickHelperReachesTheColliderCentreThroughTheCamera) {
    RecorderSink rec;
    HeadlessGame game = Board();
    rec.Clear();
    // With the camera moved, Far is 500 right of it and 200 up, which is window pixel (1210, 440).
    game.scene().Find("/Camera")->SetLocalPosition({3840, 0, -1000});
    GameObject& far = game.scene().Create("/Far");
    far.SetLocalPosition({3840 + 500, 200, 0});
    far.AddBoxCollider({50, 50});
    far.AddComponent<Recorder>();
    // The helper steps the game itself: FirstFrame falls between Down and Click, so press and
    // release are in different frames.
    game.Click("/Far");
    EXPECT_EQ(rec.events,
              (Events{"Far:Created", "Far:Shown", "Far:Enter", "Far:Down", "Far:FirstFrame", "Far:Click", "Far:Up"}));
    // The second argument is the distance from the camera, so 1000 from z = -1000 lands on z = 0.
    Vec3 w = game.engine().ScreenToWorld(game.ScreenPointOf("/Far"), 1000);
    EXPECT_NEAR(w.x, 4340, 0.01);
    EXPECT_NEAR(w.y, 200, 0.01);
    EXPECT_NEAR(w.z, 0, 0.01);
}

TEST(Pointer, ViewportMapsScreenPointsInsideItsRectangle) {
    // The viewport is 1600 × 900 pixels with 150 left free above and below. Its 900 rows cover
    // 2160 world units, or 2.4 a pixel, so the left edge is 800 × 2.4 = 1920 from the centre.
    HeadlessGame game(HeadlessGame::Options{.width = 1600, .height = 1200});
    game.LoadText(R"([{"name": "Camera", "position": [0, 0, -1000], "camera": {"viewport": [0, 0.125, 1, 0.75]}}])");
    // The centre of the window is the camera's position; the viewport's top edge is y = 1080.
    Vec3 centre = game.engine().ScreenToWorld({800, 600}, 0);
    Vec3 top = game.engine().ScreenToWorld({0, 150}, 0);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    EXPECT_NEAR(top.x, -1920, 1e-3);
    EXPECT_NEAR(top.y, 1080, 1e-3);
}

namespace {
// Components that answer the pointer in each way it can be answered, or say they do not.
class Clicked : public Component {
public:
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};
class Pressed : public Component {
public:
    void OnPointerDown() override {}
};
class Hovered : public Component {
public:
    void OnPointerEnter() override {}
    void OnPointerExit() override {}
};
class NoAddress : public Component {
public:
    void OnPointerClick() override {}
    bool AnswersPointer() const override { return false; }
};

// Camera at the origin on a 16:10 window (1920 x 1200), so the picture has bars of 60 pixels above
// and below and a world point (x, y) is window pixel (960 + x/2, 600 - y/2).
const char* kTargets = R"([
  {"name": "Camera", "position": [0, 0, -1000], "camera": {"viewport": [0, 0.05, 1, 0.9]}},
  {"name": "Button", "position": [-600, 0, 0], "collider": {"box": [200, 200]}, "components": [{"type": "Clicked"}]},
  {"name": "Knob", "position": [-300, 0, 0], "collider": {"box": [200, 200]}, "components": [{"type": "Pressed"}]},
  {"name": "Glow", "position": [0, 0, 0], "collider": {"box": [200, 200]}, "components": [{"type": "Hovered"}]},
  {"name": "Link", "position": [300, 0, 0], "collider": {"box": [200, 200]}, "components": [{"type": "NoAddress"}]},
  {"name": "Off", "position": [600, 0, 0], "collider": {"box": [200, 200], "enabled": false},
   "components": [{"type": "Clicked"}]},
  {"name": "Hidden", "active": false, "position": [900, 0, 0], "collider": {"box": [200, 200]},
   "components": [{"type": "Clicked"}]},
  {"name": "Covered", "position": [-600, 600, 5], "collider": {"box": [200, 200]}, "components": [{"type": "Clicked"}]},
  {"name": "Pane", "position": [-600, 600, 0], "collider": {"box": [400, 400]}},
  {"name": "Edge", "position": [0, 1080, 0], "collider": {"box": [3840, 200]}, "components": [{"type": "Clicked"}]}
])";
}  // namespace

// The pointing hand shows exactly where a click would reach something that answers it: the click's
// own hit test, then a component that answers a click or a press and does not say otherwise. Where
// it shows over a clickable thing, the click arrives; where it does not, none does.
TEST(Pointer, TheHandShowsWhereAClickWouldReachSomethingThatAnswersIt) {
    HeadlessGame game(HeadlessGame::Options{.width = 1920, .height = 1200});
    game.registry().Add<Clicked>("Clicked");
    game.registry().Add<Pressed>("Pressed");
    game.registry().Add<Hovered>("Hovered");
    game.registry().Add<NoAddress>("NoAddress");
    game.LoadText(kTargets);
    game.Step(2);
    struct Case { const char* what; Vec2 pixel; bool hand; const char* clicked; };
    const Case cases[] = {
        {"a button", {660, 600}, true, "/Button"},
        {"a knob to drag", {810, 600}, true, nullptr},
        {"something that only lights up", {960, 600}, false, nullptr},
        {"a link with no address", {1110, 600}, false, nullptr},
        {"a button whose collider is off", {1260, 600}, false, "/Off"},
        {"a hidden button", {1410, 600}, false, "/Hidden"},
        {"a button behind a pane", {660, 300}, false, "/Covered"},
        {"nothing", {960, 900}, false, nullptr},
        // The edge of the world lies behind the bar above the picture, and takes no clicks there.
        {"the bar over the picture's top edge", {960, 30}, false, "/Edge"},
        {"the picture's top edge", {960, 80}, true, "/Edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.PointerTo(c.pixel);
        game.Step();
        EXPECT_EQ(game.engine().PointerOverTarget(), c.hand);
        if (!c.clicked) continue;
        Clicked& target = game.Object(c.clicked).GetComponent<Clicked>();
        const int before = target.clicks;
        game.ClickScreen(c.pixel);
        EXPECT_EQ(target.clicks - before, c.hand ? 1 : 0) << "the hand and the click disagree";
    }
}

TEST(Keys, WentDownHeldAndWentUpAreSeenForOneFrameEach) {
    HeadlessGame game;
    game.KeyDown(Key::Left);
    game.Step();
    EXPECT_TRUE(game.engine().GetInput().KeyWentDown(Key::Left));
    // No new key event comes before this step, so the went-down state must lapse by itself while
    // held stays true.
    game.Step();
    EXPECT_FALSE(game.engine().GetInput().KeyWentDown(Key::Left));
    EXPECT_TRUE(game.engine().GetInput().KeyHeld(Key::Left));
    game.KeyUp(Key::Left);
    game.Step();
    EXPECT_TRUE(game.engine().GetInput().KeyWentUp(Key::Left));
    EXPECT_FALSE(game.engine().GetInput().KeyHeld(Key::Left));
}
