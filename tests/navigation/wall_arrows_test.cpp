#include <gtest/gtest.h>

#include <cmath>

#include "navigation_fixture.h"

namespace {

constexpr const char* kLeft = "/Main Camera/Arrows/WallLeft";
constexpr const char* kRight = "/Main Camera/Arrows/WallRight";
constexpr float kS = NavigationFixture::kSmoothMove;

// A window point with nothing under it.
constexpr Vec2 kNowhere{960, 200};

}  // namespace

TEST(WallArrows, AClickJumpsShortOfTheNextWallBehindTheFadeAndGlidesOntoItWrappingAtTheEnds) {
    struct Turn {
        const char* arrow;
        float fromX, landsAt, endsAt;
    };
    const Turn turns[] = {
        {kLeft, 0, 11520 + kS, 11520},  // the first wall's left is the fourth
        {kLeft, 7680, 3840 + kS, 3840},
        {kRight, 11520, -kS, 0},        // the fourth wall's right is the first
        {kRight, 3840, 7680 - kS, 7680},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.arrow) + " from " + std::to_string(int(t.fromX)));
        NavigationFixture f;
        f.PlaceCamera(t.fromX);
        f.game.Click(t.arrow);
        EXPECT_TRUE(f.Fade().ActiveSelf());
        // The camera leans towards the arrow until the screen is black, then jumps 0.15 s after the
        // click (the release frame Click ended on).
        const float leanSign = t.arrow == kLeft ? -1.0f : 1.0f;
        EXPECT_GT((f.CameraX() - t.fromX) * leanSign, 0);
        const int frames = f.StepUntil([&] { return std::abs(f.CameraX() - t.fromX) > 1000; }, 30);
        EXPECT_EQ(frames, 9);
        EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{t.landsAt, 0, -1000}));
        // One frame later the glide begins: fast at first, slow at the end, exactly on the wall after 1 s.
        f.game.Step(2);
        const float firstSteps = std::abs(f.CameraX() - t.landsAt);
        EXPECT_GT(firstSteps, 0);
        f.game.Advance(0.5);
        EXPECT_GT(std::abs(f.CameraX() - t.landsAt), 0.6f * kS);
        EXPECT_NE(f.CameraX(), t.endsAt);
        f.game.Advance(0.55);
        EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{t.endsAt, 0, -1000}));
        EXPECT_FALSE(f.Fade().ActiveSelf());
        EXPECT_FALSE(f.gm().nowPosition);
        EXPECT_EQ(f.Arrow(2).Tint().a, 1.0f);
        EXPECT_EQ(f.Arrow(3).Tint().a, 1.0f);
    }
}

TEST(WallArrows, APressHeldLeansBy100AndReleasedOffTheArrowGlidesBackWithoutATurn) {
    NavigationFixture f;
    f.PlaceCamera(3840);
    f.game.Press(kRight);
    f.game.Advance(1.5);
    EXPECT_EQ(f.CameraX(), 3840 + 100);  // leaned, and held there
    f.game.PointerTo(kNowhere);
    f.game.Step();
    f.game.Release();
    EXPECT_FALSE(f.Fade().ActiveSelf());
    EXPECT_LT(f.CameraX(), 3940);
    f.game.Advance(1.1);
    EXPECT_EQ(f.CameraX(), 3840);
    EXPECT_FALSE(f.Fade().ActiveSelf());
    EXPECT_EQ(f.right->RunningRoutines(), 0);
}

TEST(WallArrows, APressOrKeyOnOneArrowEndsTheGlideStillRunningOnTheOther) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Right key" : "press on the right arrow");
        NavigationFixture f;
        f.PlaceCamera(3840);
        f.game.Click(kLeft);  // lands at 300, glides towards 0
        f.game.Advance(0.15 + 0.3);
        ASSERT_EQ(f.left->RunningRoutines("smoothMouseUpAs"), 1);
        const float midGlide = f.CameraX();
        ASSERT_GT(midGlide, 0);
        ASSERT_LT(midGlide, kS);
        if (byKey) f.game.Key(Key::Right);
        else f.game.Press(kRight);
        EXPECT_EQ(f.left->RunningRoutines(), 0);
        f.game.Advance(1.2);
        // The right arrow has the camera from where the left glide stopped: leaning to the first
        // wall + 100 while pressed, or turned onto the second wall by the key.
        EXPECT_EQ(f.CameraX(), byKey ? 3840 : 100);
        if (!byKey) f.game.Release();
    }
}

TEST(WallArrows, TheKeysTurnLikeAClickButNotDuringAFadeOrWhileTheArrowIsInvisible) {
    struct KeyCase {
        const char* what;
        Key key;
        int mode;     // arrow setting: 2 Middle, 1 Bottom
        bool fading;  // a screen fade runs when the key goes down
        float endsAt;
    };
    const KeyCase cases[] = {
        {"Left in the overview", Key::Left, 2, false, 11520},
        {"Right in the overview", Key::Right, 2, false, 3840},
        {"Left during a fade", Key::Left, 2, true, 0},
        {"Right in a zoomed view", Key::Right, 1, false, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavigationFixture f;
        f.gm().ScreenArrowByNumber(c.mode);
        if (c.fading) f.host->StartRoutine(f.gm().FadeIn(0.5f));
        f.game.Key(c.key);
        if (!c.fading) {
            EXPECT_EQ(f.Fade().ActiveSelf(), c.endsAt != 0);
        }
        f.game.Advance(1.5);
        EXPECT_EQ(f.Camera().LocalPosition(), (Vec3{c.endsAt, 0, -1000}));
        EXPECT_FALSE(f.gm().nowPosition);
    }
}

TEST(WallArrows, AwayFromEveryWallNeitherTheLeanNorTheTurnMovesTheCamera) {
    NavigationFixture f;
    f.PlaceCamera(15360);  // a screen reached by a camera move
    f.game.Press(kLeft);
    f.game.Advance(0.5);
    EXPECT_EQ(f.CameraX(), 15360);
    f.game.Release();
    f.game.Advance(1.5);
    EXPECT_EQ(f.CameraX(), 15360);
    EXPECT_FALSE(f.Fade().ActiveSelf());
}
