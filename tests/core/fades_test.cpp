#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "controller_fixture.h"

namespace {

float BgmDecibels(HeadlessGame& game) {
    float db = 1234;
    game.audio().GetFloat("BGMVolume", db);
    return db;
}

}  // namespace

TEST(ScreenFade, FadeInBlocksClicksAndStaysBlackAndFadeOutsOverlayIsHiddenOnTimeEvenIfItsHostGoes) {
    ControllerFixture f;
    GameObject& fade = f.Obj("/Main Camera/Fade");
    fade.SetColliderEnabled(false);
    RoutineHandle in = f.host->StartRoutine(f.gm().FadeIn(0.15f));
    EXPECT_TRUE(fade.ActiveSelf());
    EXPECT_TRUE(fade.ColliderEnabled());
    EXPECT_NEAR(fade.Tint().a, 1.0f / 9, 1e-4);
    f.game.Step(fixtures::StepsToReach(0.15f));
    EXPECT_FALSE(f.host->IsRunning(in));
    EXPECT_GE(fade.Tint().a, 1.0f);
    EXPECT_TRUE(fade.ActiveSelf());

    f.host->StartRoutine(f.gm().FadeOut(0.15f));
    EXPECT_NEAR(fade.Tint().a, 1 - 1.0f / 9, 1e-4);
    f.Obj("/Cabin/Box").Hide();  // stops the fade routine; the screen must come back all the same
    f.game.Step(8);
    EXPECT_TRUE(fade.ActiveSelf());
    f.game.Step();
    EXPECT_FALSE(fade.ActiveSelf());
}

TEST(ScreenFade, ZeroLengthFades) {
    ControllerFixture f;
    GameObject& fade = f.Obj("/Main Camera/Fade");
    RoutineHandle h = f.host->StartRoutine(f.gm().FadeIn(0));
    EXPECT_FALSE(f.host->IsRunning(h));
    EXPECT_EQ(fade.Tint(), (Color{1, 1, 1, 0}));  // the screen stays visible, but clicks are blocked
    EXPECT_TRUE(fade.ActiveSelf());
    EXPECT_TRUE(fade.ColliderEnabled());
    f.game.Step(5);
    EXPECT_TRUE(fade.ActiveSelf());

    h = f.host->StartRoutine(f.gm().FadeOut(0));
    EXPECT_FALSE(f.host->IsRunning(h));
    EXPECT_EQ(fade.Tint(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(fade.ActiveSelf());
    f.game.Step();  // the hide, due at once, runs in the next routine phase
    EXPECT_FALSE(fade.ActiveSelf());
}

TEST(ScreenFade, CameraMoveBehindAFadeMovesWhileTheScreenIsBlack) {
    ControllerFixture f;
    GameObject& fade = f.Obj("/Main Camera/Fade");
    f.gm().CameraMove(1, 0, 0.15f);
    EXPECT_TRUE(fade.ActiveSelf());
    EXPECT_TRUE(fade.ColliderEnabled());
    f.game.Step(8);
    EXPECT_EQ(f.Camera().LocalPosition().x, 0);
    EXPECT_GT(fade.Tint().a, 0.85f);
    f.game.Step();
    EXPECT_EQ(f.Camera().LocalPosition().x, 3840);
    f.game.Advance(0.2);
    EXPECT_FALSE(fade.ActiveSelf());
    EXPECT_EQ(f.gm().RunningRoutines(), 0);
}

TEST(ObjectFades, LinearFadesWriteWhiteSmoothOnesKeepTheColourAndEachEndsAsItShould) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* what;
        std::function<Routine(Ref<GameObject>)> make;
        Color before;
        bool colliderOff;  // the collider is off while it runs and on again after
        Vec3 rgbAfter;
        float alphaLow, alphaHigh;
        float alphaHalfWay;  // after 0.25 s; NaN: not checked
    };
    const Row rows[] = {
        {"ObjectFadeIn", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn(o, 0.5f); }, {1, 0, 0, 1}, false,
         {1, 1, 1}, 1, 1.04f, 0.5f},
        {"ObjectFadeIn colliderOff", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn(o, 0.5f, true); },
         {1, 0, 0, 1}, true, {1, 1, 1}, 1, 1.04f, nan},
        {"ObjectFadeOut", [](Ref<GameObject> o) { return GameManager::ObjectFadeOut(o, 0.5f); }, {0, 0, 1, 0.2f},
         false, {1, 1, 1}, -0.04f, 0, 0.5f},
        {"ObjectFadeOut colliderOff", [](Ref<GameObject> o) { return GameManager::ObjectFadeOut(o, 0.5f, true); },
         {0, 0, 1, 0.2f}, true, {1, 1, 1}, -0.04f, 0, nan},
        {"ObjectFadeIn_ControlAlpa", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn_ControlAlpa(o, 0.5f, 0.5f); },
         {1, 0, 0, 1}, false, {1, 1, 1}, 0.5f, 0.52f, 0.25f},
        {"ObjectFadeIn_ControlAlpa colliderOff",
         [](Ref<GameObject> o) { return GameManager::ObjectFadeIn_ControlAlpa(o, 0.5f, 0.5f, true); }, {1, 0, 0, 1},
         true, {1, 1, 1}, 0.5f, 0.52f, nan},
        {"ObjectFadeIn_SmoothStep", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn_SmoothStep(o, 0.5f, true); },
         {1, 0, 0, 0.3f}, true, {1, 0, 0}, 1, 1, 0.5f},
        {"ObjectFadeOut_SmoothStep", [](Ref<GameObject> o) { return GameManager::ObjectFadeOut_SmoothStep(o, 0.5f); },
         {0, 1, 0, 0.6f}, false, {0, 1, 0}, 0, 0, 0.3f},  // from the opacity it finds
        {"ObjectFadeOut_SmoothStep colliderOff",
         [](Ref<GameObject> o) { return GameManager::ObjectFadeOut_SmoothStep(o, 0.5f, true); }, {0, 1, 0, 0.6f},
         true, {0, 1, 0}, 0, 0, nan},
        // Zero lengths: the linear ones end on their start value, the smooth ones jump to the end.
        {"ObjectFadeIn 0", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn(o, 0); }, {1, 0, 0, 1}, false,
         {1, 1, 1}, 0, 0, nan},
        {"ObjectFadeOut 0", [](Ref<GameObject> o) { return GameManager::ObjectFadeOut(o, 0); }, {1, 0, 0, 0}, false,
         {1, 1, 1}, 1, 1, nan},
        {"ObjectFadeIn_SmoothStep 0", [](Ref<GameObject> o) { return GameManager::ObjectFadeIn_SmoothStep(o, 0, false); },
         {1, 0, 0, 0}, false, {1, 0, 0}, 1, 1, nan},
        // A negative length is over at once too, instead of holding the start colour for ever.
        {"ObjectFadeOut_SmoothStep -1", [](Ref<GameObject> o) { return GameManager::ObjectFadeOut_SmoothStep(o, -1); },
         {1, 0, 0, 1}, false, {1, 0, 0}, 0, 0, nan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ControllerFixture f;
        GameObject& box = f.Obj("/Cabin/Box");
        box.SetTint(row.before);
        RoutineHandle h = f.host->StartRoutine(row.make(f.Box()));
        EXPECT_EQ(box.ColliderEnabled(), !row.colliderOff);
        f.game.Step(14);  // 15 frames with the first step: a quarter of a second
        if (!std::isnan(row.alphaHalfWay)) { EXPECT_NEAR(box.Tint().a, row.alphaHalfWay, 0.002); }
        f.game.Advance(0.5);
        EXPECT_FALSE(f.host->IsRunning(h));
        EXPECT_TRUE(box.ColliderEnabled());
        const Color c = box.Tint();
        EXPECT_EQ((Vec3{c.r, c.g, c.b}), row.rgbAfter);
        EXPECT_GE(c.a, row.alphaLow);
        EXPECT_LE(c.a, row.alphaHigh);
    }
}

TEST(MusicFades, LevelsFollowTheVolumeScaleFromTheLevelTheyFindAndSilenceStaysSilent) {
    using Make = std::function<Routine()>;
    struct Sample {
        int frame;  // frames after the start
        float decibels;
    };
    struct Row {
        const char* what;
        float volume;  // the music volume before the fade, on the volume scale
        Make make;
        std::vector<Sample> samples;
    };
    const Row rows[] = {
        {"BGMFadeInOut from full", 0, [] { return GameManager::BGMFadeInOut(1, 2, 1); },
         {{29, -20}, {70, -80}, {170, -80}, {260, 0}}},
        // -10 dB reads as -5 on the scale; the ramps run between -5 and silence.
        {"BGMFadeInOut from -5", -5, [] { return GameManager::BGMFadeInOut(1, 2, 1); },
         {{29, -25}, {70, -80}, {170, -80}, {260, -10}}},
        // Silence (-80 dB) reads as the bottom of the scale, so nothing on the way is audible.
        {"BGMFadeInOut from silence", -20, [] { return GameManager::BGMFadeInOut(1, 2, 1); },
         {{0, -80}, {29, -80}, {59, -80}, {170, -80}, {190, -80}, {230, -80}, {260, -80}}},
        {"BGMFadeOut", 0, [] { return GameManager::BGMFadeOut(1, 0.5f); }, {{29, -20}, {70, -80}, {100, 0}}},
        {"BGMFadeIn", -5, [] { return GameManager::BGMFadeIn(1); }, {{0, -39.5f}, {29, -25}, {70, -10}}},
        {"BGMFadeIn of no length", -5, [] { return GameManager::BGMFadeIn(-1); }, {{0, -10}, {1, -10}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ControllerFixture f;
        f.audio().BGMSoundVolume(row.volume);
        RoutineHandle h = f.host->StartRoutine(row.make());
        int frame = 0;
        for (const Sample& s : row.samples) {
            f.game.Step(s.frame - frame);
            frame = s.frame;
            EXPECT_NEAR(BgmDecibels(f.game), s.decibels, 0.01) << "frame " << s.frame;
        }
        f.game.Step(2);
        EXPECT_FALSE(f.host->IsRunning(h));
    }
}

TEST(ClearEffects, TheFlashPlaysItsSoundHoldsWhiteThenFadesAndHidesItsOverlay) {
    ControllerFixture f;
    GameObject& flash = f.Obj("/Main Camera/ClearFlash");
    f.gm().ClearEffect();
    EXPECT_TRUE(f.game.Played("sfx/29"));
    EXPECT_TRUE(flash.ActiveSelf());
    f.game.Step(17);  // 0.28 s
    EXPECT_EQ(flash.Tint(), (Color{1, 1, 1, 1}));
    f.game.Step(12);  // 0.48 s
    EXPECT_LT(flash.Tint().a, 1.0f);
    EXPECT_GT(flash.Tint().a, 0.99f);  // 1 - t³ starts slowly
    f.game.Step(87);  // 1.93 s
    EXPECT_TRUE(flash.ActiveSelf());
    f.game.Step(6);  // 2.03 s
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_EQ(f.gm().RunningRoutines(), 0);
}

TEST(ClearEffects, TheDarkEffectDarkensToAQuarterOfBlackAndBack) {
    ControllerFixture f;
    GameObject& dark = f.Obj("/Main Camera/ClearDark");
    f.gm().ClearEffectDark();
    EXPECT_TRUE(f.game.Played("sfx/30"));
    float peak = 0;
    for (int i = 0; i < 114; ++i) {  // 1.9 s
        f.game.Step();
        const Color c = dark.Tint();
        ASSERT_EQ((Vec3{c.r, c.g, c.b}), (Vec3{0, 0, 0}));  // black whatever the overlay's art
        peak = std::max(peak, c.a);
        if (i == 58) { EXPECT_NEAR(c.a, 0.25f, 0.005); }
    }
    EXPECT_NEAR(peak, 0.25f, 0.005);
    EXPECT_TRUE(dark.ActiveSelf());
    f.game.Advance(0.15);
    EXPECT_FALSE(dark.ActiveSelf());
}

TEST(ThoughtBubbles, ANewBubbleCutsShortOnlyTheBubbleBeforeItAndAClearFlashStillEnds) {
    ControllerFixture f;
    GameManager& gm = f.gm();
    GameObject& flash = f.Obj("/Main Camera/ClearFlash");
    GameObject& self = f.Obj("/Main Camera/Bubbles/SelfBubble");
    GameObject& question = f.Obj("/Main Camera/Bubbles/Question");
    GameObject& flame = f.Obj("/Main Camera/Bubbles/Flame");
    GameObject& wall = f.Obj("/Main Camera/Bubbles/WallBubble");
    GameObject& wallImage = f.Obj("/Main Camera/Bubbles/WallBubbleImage");

    gm.ClearEffect();  // a solved puzzle...
    f.game.Advance(0.5);
    gm.SelfThoughtSpeechBubble(0);  // ...and a bubble clicked during its flash
    EXPECT_TRUE(self.ActiveSelf());
    EXPECT_TRUE(question.ActiveSelf());
    EXPECT_NEAR(self.Tint().a, 1.0f / 60, 1e-4);  // from transparent, first step taken
    f.game.Advance(0.5);

    gm.ThoughtSpeechBubble(Ref<GameObject>(wall), Ref<GameObject>(wallImage));  // a second bubble
    const Color frozen = self.Tint();
    EXPECT_GT(frozen.a, 0.4f);
    f.game.Advance(1.2);  // 2.2 s after the flash began
    EXPECT_FALSE(flash.ActiveSelf());  // the flash ran to its end
    EXPECT_TRUE(self.ActiveSelf());    // the first bubble stays as it was cut short
    EXPECT_TRUE(question.ActiveSelf());
    EXPECT_EQ(self.Tint(), frozen);
    EXPECT_EQ(question.Tint(), frozen);
    EXPECT_TRUE(wall.ActiveSelf());
    EXPECT_GE(wall.Tint().a, 1.0f);  // faded in, and on its way out only after two seconds
    f.game.Advance(2.0);
    EXPECT_FALSE(wall.ActiveSelf());
    EXPECT_FALSE(wallImage.ActiveSelf());
    EXPECT_EQ(gm.RunningRoutines(), 0);

    // The player's own bubble again, with another picture: the old picture goes, both start over.
    gm.SelfThoughtSpeechBubble(1);
    EXPECT_FALSE(question.ActiveSelf());
    EXPECT_TRUE(flame.ActiveSelf());
    EXPECT_NEAR(self.Tint().a, 1.0f / 60, 1e-4);
    EXPECT_NEAR(flame.Tint().a, 1.0f / 60, 1e-4);
    f.game.Advance(3.1);
    EXPECT_FALSE(self.ActiveSelf());
    EXPECT_FALSE(flame.ActiveSelf());

    EXPECT_THROW(gm.SelfThoughtSpeechBubble(2), ContentError);  // no third picture
}

TEST(ThoughtBubbles, ABubbleLeavesTheControllersOtherRoutinesRunning) {
    ControllerFixture f;
    GameManager& gm = f.gm();
    Ref<GameObject> panel(f.Obj("/Cabin/Wall1"));
    RoutineHandle slide = gm.StartRoutine(GameManager::Move(panel, 100, 0, 1));
    gm.CameraMove(1, 0, 0.5f);
    f.game.Advance(0.2);
    gm.SelfThoughtSpeechBubble(0);
    EXPECT_TRUE(gm.IsRunning(slide));
    f.game.Advance(1.0);
    EXPECT_EQ(panel->LocalPosition().x, 3940);
    EXPECT_EQ(f.Camera().LocalPosition().x, 3840);
    EXPECT_FALSE(f.Obj("/Main Camera/Fade").ActiveSelf());
}
