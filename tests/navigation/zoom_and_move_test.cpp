/*
 * Checks the components that change what the player sees: zooming into a view, moving to another
 * screen, the ring left by a press, and the delayed choice of arrows, as well as their loading
 * from scene text. A test loads or adds a component to a new fixture, steps a frame so that it
 * starts, sends input and then samples the state around the moment the fade is black. The zoom and
 * the move share gm().nowPosition: a click counts when the component's own setting matches it, and
 * the action then writes the new name there. No value in it means the room overview.
 */
#include <gtest/gtest.h>

#include <string>

#include "navigation/camera_move.h"
#include "navigation/camera_zoom.h"
#include "navigation/main_camera.h"
#include "navigation/scroll_arrows.h"
#include "navigation/start_screen_arrow_control.h"
#include "navigation_fixture.h"

namespace {

// The clock on the third wall and the objects its zoom switches, each set up so that the zoom's
// step order shows: "Twice" is shown then hidden, "Both" made opaque then transparent, "Switched"
// enabled then disabled.
constexpr const char* kClockView = R"([
  {"name": "Views", "position": [7680, 0, 0], "children": [
    {"name": "Clock", "position": [512, 300, -1], "sprite": {}, "collider": {"box": [260, 540]},
     "components": [{"type": "CameraZoom", "nowPosition": "", "changePosition": "Clock", "backGround": "/Cabin/Wall2",
       "moveX": -980, "moveY": -310, "zoomX": 3, "zoomY": 3, "arrowNuber_Bottom1_Middle2_Top3_None4": 1,
       "onObjects": ["../Shown", "../Twice"], "offObjects": ["../Hidden", "../Twice"],
       "transparencyOnObjects": ["../Opaque", "../Both"], "transparencyOffObjects": ["../Both"],
       "colliderOnObjects": ["../Clickable", "../Switched"], "colliderOffObjects": ["../Switched"]}]},
    {"name": "Shown", "active": false, "position": [0, -5000]},
    {"name": "Hidden", "position": [0, -5000]},
    {"name": "Twice", "active": false, "position": [0, -5000]},
    {"name": "Opaque", "position": [0, -5000], "sprite": {"color": [1, 0, 0, 0]}, "collider": {"box": [10, 10], "enabled": false}},
    {"name": "Both", "position": [0, -5000], "sprite": {}},
    {"name": "Clickable", "position": [0, -5000], "collider": {"box": [10, 10], "enabled": false}},
    {"name": "Switched", "position": [0, -5000], "collider": {"box": [10, 10]}}]}
])";

struct ClockView : NavigationFixture {
    ClockView() {
        // The depth 4 and depth scale 2 differ from the defaults, so the checks can tell a zoom
        // that keeps them from one that overwrites them.
        Obj("/Cabin/Wall2").SetLocalPosition({7680, 0, 4});
        Obj("/Cabin/Wall2").SetLocalScale({1, 1, 2});
        game.LoadText(kClockView, "clock.json");
        // Entry 9 is overwritten in place, so the fixture must have filled the list at least that
        // far before this runs.
        bottom->cabinObjects[9] = Ref<GameObject>(Obj("/Views/Clock"));
        // The clock hangs at x 7680 + 512, so the camera has to stand on this wall for a click to
        // land on it.
        PlaceCamera(7680);
        game.Step();
    }
    // The result is dereferenced unchecked, so this needs the scene text to be loaded already.
    CameraZoom& Zoom() { return *Obj("/Views/Clock").FindComponent<CameraZoom>(); }
};

// The end state shared by the faded and the immediate zoom. The objects listed twice in the scene
// text reveal the order of the steps, because the later step decides how they end.
void ExpectZoomedOnTheClock(ClockView& f) {
    EXPECT_EQ(f.gm().nowPosition, "Clock");
    // colliderOff is left out of the scene text and defaults to true, so the zoom switches off the
    // collider of the clock itself.
    EXPECT_FALSE(f.Obj("/Views/Clock").ColliderEnabled());
    EXPECT_EQ(f.Obj("/Cabin/Wall2").LocalPosition(), (Vec3{-980, -310, 4}));  // z kept
    EXPECT_EQ(f.Obj("/Cabin/Wall2").LocalScale(), (Vec3{3, 3, 2}));
    EXPECT_EQ(f.Arrow(1).Tint().a, 1.0f);  // Bottom
    EXPECT_EQ(f.Arrow(2).Tint().a, 0.0f);
    EXPECT_TRUE(f.Obj("/Views/Shown").ActiveSelf());
    EXPECT_FALSE(f.Obj("/Views/Hidden").ActiveSelf());
    // It began inactive and is in both lists: shown first and hidden second leaves it inactive,
    // while the reverse order would leave it active.
    EXPECT_FALSE(f.Obj("/Views/Twice").ActiveSelf());
    // It began as red with alpha 0, so white here shows that the whole colour is written and not
    // just the alpha.
    EXPECT_EQ(f.Obj("/Views/Opaque").Tint(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(f.Obj("/Views/Opaque").ColliderEnabled());  // the transparency switches leave colliders alone
    EXPECT_EQ(f.Obj("/Views/Both").Tint(), (Color{1, 1, 1, 0}));
    EXPECT_TRUE(f.Obj("/Views/Clickable").ColliderEnabled());
    // It began enabled, so the disabling step must have run, and after the enabling one.
    EXPECT_FALSE(f.Obj("/Views/Switched").ColliderEnabled());
}

}  // namespace

TEST(CameraZoom, ZoomsInBehindAShortFadeInItsStepOrderAndTheBottomArrowLeadsBack) {
    ClockView f;
    f.game.Click("/Views/Clock");
    EXPECT_TRUE(f.Fade().ActiveSelf());
    EXPECT_FALSE(f.gm().nowPosition);
    // The screen is black 0.15 s after the click, which is 9 frames: after 8 nothing has changed
    // yet, and the next one applies the whole zoom.
    f.game.Step(8);
    EXPECT_FALSE(f.gm().nowPosition);  // still fading to black
    f.game.Step();
    ExpectZoomedOnTheClock(f);
    f.game.Advance(0.2);
    EXPECT_FALSE(f.Fade().ActiveSelf());

    f.game.Key(Key::Escape);
    f.game.Advance(0.5);
    EXPECT_FALSE(f.gm().nowPosition);  // the room overview
    EXPECT_TRUE(f.Obj("/Views/Clock").ColliderEnabled());
    // Going back writes fixed values, depth included: z returns to 0 and the depth scale to 1, not
    // to the 4 and 2 that the fixture had set.
    EXPECT_EQ(f.Obj("/Cabin/Wall2").LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(f.Obj("/Cabin/Wall2").LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(f.Arrow(2).Tint().a, 1.0f);  // Middle
}

TEST(CameraZoom, ZoomWithoutAFadeAppliesAtOnce) {
    ClockView f;
    // No frame is stepped between the call and the checks, so the whole zoom has to be done when
    // Zoom returns.
    f.Zoom().Zoom();
    ExpectZoomedOnTheClock(f);
    EXPECT_FALSE(f.Fade().ActiveSelf());
}

TEST(CameraZoom, AClickCountsOnlyWhereTheSettingEqualsThePositionAndAnEmptySettingIsTheOverview) {
    struct Where {
        const char* setting;
        std::optional<std::string> now;
        bool zooms;
    };
    const Where cases[] = {
        {"", std::nullopt, true},
        {"", "Fireplace", false},
        {"", "", false},  // an empty current position is not the overview
        {"Clock", "Clock", true},
        {"Clock", std::nullopt, false},
        {"Clock", "clock", false},
    };
    for (const Where& c : cases) {
        // An absent position prints as null, which keeps it apart from the empty string in a
        // failure message.
        SCOPED_TRACE(std::string("setting \"") + c.setting + "\", now " + c.now.value_or("null"));
        ClockView f;
        f.Zoom().nowPosition = c.setting;
        f.Zoom().OnFirstFrame();  // the setting as the component's first frame leaves it
        f.gm().nowPosition = c.now;
        f.game.Click("/Views/Clock");
        EXPECT_EQ(f.Fade().ActiveSelf(), c.zooms);
        f.game.Advance(0.2);
        // 0.2 s is past the black point at 0.15 s, so an accepted click has been applied by now
        // and a refused one has had time to show that it was.
        EXPECT_EQ(f.Obj("/Cabin/Wall2").LocalScale() == (Vec3{3, 3, 2}), c.zooms);
    }
}

namespace {

// Builds the same hotspot twice over, differing only in the fade flag. The fadeTime of 0.5 stays
// in both, so the version without a fade also shows that the time is then ignored. A moveX of 4
// becomes a camera x of 15360, which is 4 × 3840, one wall's width per unit.
std::string PotHotspot(bool fade) {
    return R"([{"name": "PotHotspot", "position": [-600, 300, -1], "sprite": {}, "collider": {"box": [200, 200]},
      "components": [{"type": "CameraMove", "fade": )" + std::string(fade ? "true" : "false") + R"(, "fadeTime": 0.5,
        "bgmChange": true, "nowPosition": "", "changePosition": "Pot", "bgmNumber": 1, "moveX": 4, "moveY": 0,
        "Arrow_Bottom1_Middle2_Top3_None4": 1}]}])";
}

}  // namespace

TEST(CameraMove, MovesAtOnceOrBehindItsFadeButNamesTheNewPositionAndChangesTheMusicAtTheClick) {
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "behind a fade" : "at once");
        NavigationFixture f;
        f.game.LoadText(PotHotspot(fade), "pot.json");
        f.game.Step();
        f.game.Click("/PotHotspot");
        // Name and music are checked in the click's own frame, while the faded version still has
        // its camera at 0. Code that reads the position during the fade therefore sees the new
        // name already.
        EXPECT_EQ(f.gm().nowPosition, "Pot");
        EXPECT_TRUE(f.game.Played("bgm/1"));
        EXPECT_EQ(f.Fade().ActiveSelf(), fade);
        EXPECT_EQ(f.CameraX(), fade ? 0 : 15360);
        EXPECT_EQ(f.Arrow(2).Tint().a, 1.0f);  // the arrows are still Middle
        if (!fade) continue;
        // 0.45 s falls just short of the 0.5 s fade, and the 0.1 s after it crosses the black
        // point, so the jump is pinned to between the two.
        f.game.Advance(0.45);
        EXPECT_EQ(f.CameraX(), 0);
        f.game.Advance(0.1);
        EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{15360, 0, -1000}));
        EXPECT_EQ(f.Arrow(1).Tint().a, 1.0f);  // Bottom, set behind the fade
        EXPECT_EQ(f.Arrow(2).Tint().a, 0.0f);
        f.game.Advance(0.5);
        EXPECT_FALSE(f.Fade().ActiveSelf());
    }

    NavigationFixture f;  // elsewhere than its position, the hotspot does nothing
    f.game.LoadText(PotHotspot(false), "pot.json");
    f.game.Step();
    f.gm().nowPosition = "Clock";
    f.game.Click("/PotHotspot");
    EXPECT_EQ(f.CameraX(), 0);
    EXPECT_EQ(f.gm().nowPosition, "Clock");
    EXPECT_FALSE(f.game.Played("bgm/1"));
}

TEST(MainCamera, EveryPressLogsItsTargetAndLeavesAGrowingFadingRingThatGoesHalfASecondAfter) {
    NavigationFixture f;
    GameObject& ring = f.game.scene().Create("/Effects/Ring");
    ring.AddSprite("ui/ring.svg");
    // The template stays hidden throughout. A press shows a copy of it, which sits at the root of
    // the scene with "(Clone)" added to the name.
    ring.Hide();
    auto& camera = f.Camera().AddComponent<MainCamera>();
    camera.onClickEffect = true;
    camera.clickEffect = Ref<GameObject>(ring);
    f.game.Step();

    f.game.PointerToObject("/Cabin/Box");
    f.game.PointerDown();
    f.game.Step();
    GameObject* copy = f.game.scene().Find("/Ring(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_NEAR(copy->Position().x, 200, 0.01);  // at the pointer, on the plane z 0
    EXPECT_NEAR(copy->Position().y, 0, 0.01);
    EXPECT_NEAR(copy->Position().z, 0, 0.01);
    // One frame gives t = 3 / 60 = 0.05, hence a scale of 10.75 and an alpha of 1 - 0.05.
    EXPECT_NEAR(copy->LocalScale().x, 10 + 15 * 0.05f, 1e-4);  // t grows three times the frame time
    EXPECT_NEAR(copy->Tint().a, 0.95f, 1e-4);
    // The reference turns false once the object is destroyed. The plain pointer gives no such sign
    // and must not be used after that.
    Ref<GameObject> first(copy);
    // Ten frames in all bring t to 0.5: the scale is 17.5 and the alpha one half.
    f.game.Step(9);
    EXPECT_NEAR(copy->LocalScale().x, 10 + 15 * 0.5f, 1e-3);
    EXPECT_NEAR(copy->Tint().a, 0.5f, 1e-3);

    f.game.PointerUp();
    f.game.PointerTo({960, 150});  // nothing there
    f.game.Step();
    f.game.PointerDown();
    f.game.Step();
    f.game.PointerUp();
    f.game.Step();
    EXPECT_EQ(f.game.log().DebugLines(), (std::vector<std::string>{"대상: Box", "대상 없음"}));

    // 13 frames have passed since the first press, and 36 more make 49. The ring needs about 20 to
    // fade and 30 to wait, so it is invisible here but not yet destroyed.
    f.game.Advance(0.6);  // the first ring: a third of a second, then half a second more
    EXPECT_TRUE(first);
    EXPECT_LE(first->Tint().a, 0.0f);
    f.game.Advance(0.3);
    EXPECT_FALSE(first);
    f.game.Advance(0.2);
    // The second ring started 11 frames after the first and has the same name, so finding nothing
    // shows that both are gone.
    EXPECT_EQ(f.game.scene().Find("/Ring(Clone)"), nullptr);
    EXPECT_FALSE(ring.ActiveSelf());

    camera.onClickEffect = false;  // the log goes on without the ring
    f.game.PointerDown();
    f.game.Step();
    EXPECT_EQ(f.game.scene().Find("/Ring(Clone)"), nullptr);
    EXPECT_EQ(f.game.log().DebugLines().back(), "대상 없음");
}

TEST(StartScreenArrowControl, SetsTheFirstFlaggedModeAfterItsDelayOrNothingWithoutAFlag) {
    struct Flags {
        bool bottom, top, middle, none;
        int litArrow;  // the arrow that ends visible; -1 none, 4 for an unchanged Scroll mode
    };
    // Row by row one more flag is dropped from the front, which shows the order of precedence:
    // bottom, top, middle, none.
    const Flags cases[] = {
        {true, true, true, true, 1}, {false, true, true, true, 0}, {false, false, true, true, 2},
        {false, false, false, true, -1}, {false, false, false, false, 4},
    };
    for (const Flags& c : cases) {
        SCOPED_TRACE(c.litArrow);
        NavigationFixture f;
        // Starting from Scroll keeps arrows 4 and 5 lit until the delay is over, and leaves them
        // lit when no flag is set.
        f.gm().ScreenArrowScroll();
        auto& control = f.Obj("/Cabin/Box").AddComponent<StartScreenArrowControl>();
        control.bottom = c.bottom;
        control.top = c.top;
        control.middle = c.middle;
        control.none = c.none;
        control.delayTime = 0.5f;
        f.game.Step();  // its first frame
        f.game.Advance(0.45);
        EXPECT_EQ(f.Arrow(4).Tint().a, 1.0f);
        f.game.Advance(0.1);
        for (int i = 0; i < 6; ++i) {
            // Middle lights the pair 2 and 3 and Scroll the pair 4 and 5, while bottom and top
            // light a single arrow.
            const bool lit = i == c.litArrow || (c.litArrow == 2 && i == 3) || (c.litArrow == 4 && i == 5);
            EXPECT_EQ(f.Arrow(i).Tint().a, lit ? 1.0f : 0.0f) << "arrow " << i;
        }
    }
}

TEST(NavigationSettings, EveryComponentLoadsFromTheSceneFilesUnderItsSettingNames) {
    NavigationFixture f;
    // A and B name each other, so a reference has to resolve even when its target comes later in
    // the text. Paths with "../" start from the object that owns the component.
    f.game.LoadText(R"([{"name": "Loaded", "position": [0, -9000], "children": [
      {"name": "A", "sprite": {}, "collider": {"box": [10, 10]}, "components": [
        {"type": "ScreenArrow_Bottom", "longFadePlace": ["Inside the Snow Globe"], "cabinObjects": ["../B", "../C"]},
        {"type": "ScreenArrow_Left", "smoothMove": 300, "RightArrow": "../B"},
        {"type": "ScreenArrowScroll_Left", "moveObject": "../C", "moveSpeed": -600, "maxX": 10, "minX": -10},
        {"type": "ScreenArrowScroll_Left_ver2", "minX": -3000, "moveX": -1000, "moveTime": 0.5,
         "scrollShadow": "../C", "scrollFade": "../C", "anotherArrow": "../B"},
        {"type": "MainCamera", "onClickEffect": true, "clickEffect": "../C"},
        {"type": "CameraZoom"}]},
      {"name": "B", "sprite": {}, "collider": {"box": [10, 10]}, "components": [
        {"type": "ScreenArrow_Top", "longFadePlace": ["엘렐ㄹ렐레레레"], "cabinObjects": []},
        {"type": "ScreenArrow_Right", "smoothMove": 250, "leftArrow": "../A"},
        {"type": "ScreenArrowScroll_Right", "moveObject": "../C", "moveSpeed": 600, "maxX": 10, "minX": -10},
        {"type": "ScreenArrowScroll_Right_ver2", "maxX": 3000, "moveX": 1000, "moveTime": 0.5,
         "scrollShadow": "../C", "scrollFade": "../C", "anotherArrow": "../A"},
        {"type": "CameraMove"},
        {"type": "StartScreenArrowControl", "bottom": false, "top": false, "middle": false, "none": false, "delayTime": 9}]},
      {"name": "C", "active": false, "sprite": {}}]}])", "loaded.json");
    GameObject& a = f.Obj("/Loaded/A");
    GameObject& b = f.Obj("/Loaded/B");
    EXPECT_EQ(a.GetComponent<ScreenArrow_Bottom>().cabinObjects.size(), 2);
    // RightArrow on one side and leftArrow on the other both fill the same field, oppositeArrow.
    EXPECT_EQ(a.GetComponent<ScreenArrow_Left>().oppositeArrow, &b);
    EXPECT_EQ(b.GetComponent<ScreenArrow_Right>().oppositeArrow, &a);
    EXPECT_EQ(b.GetComponent<ScreenArrow_Right>().smoothMove, 250);
    // The setting is called minX on the left arrow and maxX on the right one, but both end up in
    // limitX.
    EXPECT_EQ(a.GetComponent<ScreenArrowScroll_Left_ver2>().limitX, -3000);
    EXPECT_EQ(b.GetComponent<ScreenArrowScroll_Right_ver2>().limitX, 3000);
    EXPECT_TRUE(a.GetComponent<CameraZoom>().colliderOff);  // true unless the scene says otherwise
    EXPECT_TRUE(b.GetComponent<CameraMove>().fade);
}
