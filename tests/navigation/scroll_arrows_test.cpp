/*
 * Drives two kinds of on-screen scroll arrow with simulated pointer and key input, then reads back
 * the camera, the objects that travel with it and the routines still running. The fixtures attach
 * a left and a right component to arrows 4 and 5, set their limits, switch the arrows to Scroll
 * mode and step one frame, all of which has to happen before any input. Time passes only as a test
 * steps frames, 60 to the second, so a distance follows from speed and frame count. The hold
 * arrows move while pressed; the step arrows run one timed move, during which further input is
 * dropped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "navigation/scroll_arrows.h"
#include "navigation_fixture.h"

namespace {

constexpr const char* kScrollLeft = "/Main Camera/Arrows/ScrollLeft";
constexpr const char* kScrollRight = "/Main Camera/Arrows/ScrollRight";
constexpr float kSpeed = 600;  // units per second

// Hold-to-scroll arrows on screen arrows 4 and 5, a companion object, mode Scroll.
struct HoldScroll : NavigationFixture {
    ScreenArrowScroll_Left* scrollLeft = nullptr;
    ScreenArrowScroll_Right* scrollRight = nullptr;

    HoldScroll() {
        GameObject& companion = game.scene().Create("/Cabin/Companion");
        companion.SetLocalPosition({0, 500, 3});
        scrollLeft = &Arrow(4).AddComponent<ScreenArrowScroll_Left>();
        scrollRight = &Arrow(5).AddComponent<ScreenArrowScroll_Right>();
        // The casts give the braced list a single element type; pointers to two different classes
        // would not deduce one.
        for (HoldScrollArrow* a : {static_cast<HoldScrollArrow*>(scrollLeft), static_cast<HoldScrollArrow*>(scrollRight)}) {
            a->moveObject = Ref<GameObject>(companion);
            a->minX = -1200;
            a->maxX = 1200;
        }
        // The sign of the speed carries the direction, so both arrows can share the same minX and
        // maxX.
        scrollLeft->moveSpeed = -kSpeed;
        scrollRight->moveSpeed = kSpeed;
        gm().ScreenArrowScroll();
        game.Step();
    }
    GameObject& Companion() { return game.Object("/Cabin/Companion"); }
    // Summed over both arrows, so a routine started on the wrong side is counted too.
    int Scrolling() { return scrollLeft->RunningRoutines() + scrollRight->RunningRoutines(); }
};

enum class Act { PointerDown, PointerUp, KeyDown, KeyUp };

}  // namespace

TEST(HoldScrollArrows, PointerAndKeyShareOneScrollThatStopsOnlyWhenNeitherHoldsIt) {
    struct Script {
        const char* what;
        std::vector<std::pair<Act, bool>> steps;  // an action, then whether the view scrolls
    };
    const Script scripts[] = {
        {"the key pressed and released under a held pointer",
         {{Act::PointerDown, true}, {Act::KeyDown, true}, {Act::KeyUp, true}, {Act::PointerUp, false}}},
        {"the pointer pressed and released under a held key",
         {{Act::KeyDown, true}, {Act::PointerDown, true}, {Act::PointerUp, true}, {Act::KeyUp, false}}},
        {"the pointer released while the key is held: the key takes over",
         {{Act::PointerDown, true}, {Act::KeyDown, true}, {Act::PointerUp, true}, {Act::KeyUp, false}}},
    };
    for (bool rightward : {false, true}) {
        for (const Script& s : scripts) {
            SCOPED_TRACE(std::string(s.what) + (rightward ? ", right" : ", left"));
            HoldScroll f;
            const Key key = rightward ? Key::Right : Key::Left;
            const float sign = rightward ? 1.0f : -1.0f;
            for (const auto& [act, scrolls] : s.steps) {
                switch (act) {
                case Act::PointerDown: f.game.PointerToObject(rightward ? kScrollRight : kScrollLeft); f.game.PointerDown(); break;
                case Act::PointerUp: f.game.PointerUp(); break;
                case Act::KeyDown: f.game.KeyDown(key); break;
                case Act::KeyUp: f.game.KeyUp(key); break;
                }
                f.game.Step();
                // Read one frame after the input, so the action's own frame is left out. The next
                // three frames then give 600 × 3 / 60 = 30 units, negative to the left, or 0 when
                // nothing holds the arrow.
                const float before = f.CameraX();
                f.game.Step(3);
                // One routine at a time: exactly the speed, never twice it.
                EXPECT_NEAR(f.CameraX() - before, scrolls ? sign * kSpeed * 3 / 60 : 0, 1e-3) << int(act);
                EXPECT_EQ(f.Scrolling(), scrolls ? 1 : 0) << int(act);
                // The companion takes the camera's x but keeps the y 500 and z 3 it was created
                // with.
                EXPECT_EQ(f.Companion().LocalPosition(), (Vec3{f.CameraX(), 500, 3}));
            }
        }
    }
}

TEST(HoldScrollArrows, TheScrollHoldsTheCameraAtItsLimitAndIgnoresAnInactiveArrow) {
    HoldScroll f;
    f.game.Press(kScrollLeft);
    // Unchecked, 2.5 s at 600 units per second would reach -1500, well past the limit.
    f.game.Advance(2.5);
    EXPECT_EQ(f.CameraX(), -1200);  // 600 units per second, stopped at minX
    EXPECT_EQ(f.Scrolling(), 1);    // and still running
    f.game.Release();
    EXPECT_EQ(f.Scrolling(), 0);

    // Invisible in another arrow mode, or behind a running screen fade, the arrows ignore their keys.
    f.gm().ScreenArrowNone();
    f.game.KeyDown(Key::Right);
    f.game.Step(10);
    EXPECT_EQ(f.Scrolling(), 0);
    // The key is let go before the mode returns to Scroll, so the next KeyDown is a fresh press
    // and not a hold carried over.
    f.game.KeyUp(Key::Right);
    f.game.Step();
    f.gm().ScreenArrowScroll();
    f.host->StartRoutine(f.gm().FadeIn(0.15f));
    f.game.KeyDown(Key::Right);
    f.game.Step(10);
    EXPECT_EQ(f.Scrolling(), 0);
    // The camera still stands where the left scroll left it, so neither of the two ignored presses
    // moved it right.
    EXPECT_EQ(f.CameraX(), -1200);
}

namespace {

// Step-scroll arrows on screen arrows 4 and 5 over a view from x -3000 to 0, 1000 units a step.
struct StepScroll : NavigationFixture {
    ScreenArrowScroll_Left_ver2* stepLeft = nullptr;
    ScreenArrowScroll_Right_ver2* stepRight = nullptr;

    StepScroll() {
        GameObject& shadow = game.scene().Create("/Cabin/ScrollShadow");
        // An x of 40 tells following by offset from copying the camera: halfway through a step the
        // shadow belongs at -460, not -500.
        shadow.SetLocalPosition({40, 0, 2});
        GameObject& blocker = game.scene().Create("/Main Camera/ScrollFade");
        // Hidden at the start, so that its active state shows whether a step is running.
        blocker.Hide();
        stepLeft = &Arrow(4).AddComponent<ScreenArrowScroll_Left_ver2>();
        stepRight = &Arrow(5).AddComponent<ScreenArrowScroll_Right_ver2>();
        // Each step arrow has one limit, the end it moves towards: the left one stops at -3000,
        // the right one at 0.
        stepLeft->limitX = -3000;
        stepLeft->moveX = -1000;
        stepRight->limitX = 0;
        stepRight->moveX = 1000;
        for (StepScrollArrow* a : {static_cast<StepScrollArrow*>(stepLeft), static_cast<StepScrollArrow*>(stepRight)}) {
            a->moveTime = 0.5f;
            a->scrollShadow = Ref<GameObject>(shadow);
            a->scrollFade = Ref<GameObject>(blocker);
        }
        stepLeft->anotherArrow = Ref<GameObject>(Arrow(5));
        stepRight->anotherArrow = Ref<GameObject>(Arrow(4));
        gm().ScreenArrowScroll();
        game.Step();
    }
    GameObject& Shadow() { return game.Object("/Cabin/ScrollShadow"); }
    GameObject& Blocker() { return game.Object("/Main Camera/ScrollFade"); }
};

}  // namespace

TEST(StepScrollArrows, AStepEasesAlongTheCubicSmoothStepAndBlocksEveryOtherStepWhileItRuns) {
    StepScroll f;
    f.game.Click(kScrollLeft);  // the step's first frame is the click's
    EXPECT_TRUE(f.Blocker().ActiveSelf());
    f.game.Step(14);            // 15 of 30 frames: u = 1/2, u² × (3 − 2u) = 1/2
    EXPECT_NEAR(f.CameraX(), -500, 0.01);
    EXPECT_NEAR(f.Shadow().LocalPosition().x, 40 - 500, 0.01);
    // Both inputs arrive at the step's midpoint. The half second after them covers the 15 frames
    // left, and would also show a restarted or queued step as a wrong final position.
    f.game.Click(kScrollLeft);
    f.game.Key(Key::Left);
    f.game.Advance(0.5);
    EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{-1000, 0, -1000}));  // one step, not three
    EXPECT_EQ(f.Shadow().LocalPosition(), (Vec3{40 - 1000, 0, 2}));
    EXPECT_FALSE(f.Blocker().ActiveSelf());
}

TEST(StepScrollArrows, AnArrowGoesAfterTheStepThatReachesItsEndAndTheOtherStepBringsItBack) {
    StepScroll f;
    f.game.Click(kScrollRight);  // at maxX already: nothing
    f.game.Step();
    EXPECT_FALSE(f.Blocker().ActiveSelf());
    EXPECT_EQ(f.CameraX(), 0);

    f.game.Key(Key::Left);
    // A step takes 0.5 s, so 0.6 s lets it finish before the next input, which would otherwise be
    // dropped.
    f.game.Advance(0.6);
    f.game.Click(kScrollLeft);
    f.game.Advance(0.6);
    EXPECT_EQ(f.CameraX(), -2000);
    EXPECT_EQ(f.Arrow(4).Tint().a, 1.0f);

    f.game.Key(Key::Left);  // this step reaches minX: the arrow fades at once and goes at the end
    EXPECT_EQ(f.Arrow(4).Tint().a, 0.0f);
    EXPECT_TRUE(f.Arrow(4).ActiveSelf());
    f.game.Advance(0.6);
    EXPECT_EQ(f.CameraX(), -3000);
    EXPECT_FALSE(f.Arrow(4).ActiveSelf());
    EXPECT_TRUE(f.Arrow(5).ActiveSelf());
    EXPECT_EQ(f.Arrow(5).Tint().a, 1.0f);
    // The arrow is inactive now, so its key has no effect; another step would have ended at -4000.
    f.game.Key(Key::Left);
    f.game.Advance(0.6);
    EXPECT_EQ(f.CameraX(), -3000);

    f.game.Key(Key::Right);  // the opposite step shows the left arrow again, opaque
    EXPECT_TRUE(f.Arrow(4).ActiveSelf());
    // The whole colour is compared, since the fade had taken the alpha to 0 and the arrow has to
    // come back fully visible.
    EXPECT_EQ(f.Arrow(4).Tint(), (Color{1, 1, 1, 1}));
    f.game.Advance(0.6);
    EXPECT_EQ(f.CameraX(), -2000);
    EXPECT_TRUE(f.Arrow(5).ActiveSelf());
    EXPECT_EQ(f.Arrow(5).Tint().a, 1.0f);
}
