// The comfort settings on the effects themselves: the clear effects, the story flashes and the shakes
// at full, reduced and off. Whatever the level, an effect takes as long as it did and leaves its
// objects as it found them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controller_fixture.h"

namespace {

struct Level {
    EffectLevel level;
    const char* name;
};
// Full has to stay first. The tests below keep the frame count of their first pass in fullEnd and
// hold the other levels to it.
constexpr Level kLevels[] = {{EffectLevel::Full, "full"}, {EffectLevel::Reduced, "reduced"}, {EffectLevel::Off, "off"}};

// What a frame of an effect showed at its brightest: its strongest alpha, and whether it was ever
// drawn in any colour but black.
struct Seen {
    float peak = 0;
    bool lit = false;
    // Counted from 1, so -1 can only mean that the overlay was still shown when the watched frames
    // ran out.
    int hiddenAfter = -1;  // frames until the overlay was hidden
};

// Steps before it looks, so the tint set by the start itself is not sampled, and neither is the
// tint on the frame that hides the overlay.
Seen Watch(HeadlessGame& game, GameObject& overlay, int frames) {
    Seen seen;
    for (int i = 1; i <= frames && seen.hiddenAfter < 0; ++i) {
        game.Step();
        if (!overlay.ActiveSelf()) {
            seen.hiddenAfter = i;
            break;
        }
        const Color c = overlay.Tint();
        seen.peak = std::max(seen.peak, c.a);
        // Alpha plays no part here: a white tint counts as lit even while it is fully transparent.
        seen.lit = seen.lit || c.r > 0 || c.g > 0 || c.b > 0;
    }
    return seen;
}

}  // namespace

TEST(ComfortFlashes, TheClearEffectsAreHalvedOrBecomeADimAndEndOnTheSameFrame) {
    struct Effect {
        const char* overlay;
        // A pointer to member, so that each pass can call it on the GameManager of its own new
        // fixture.
        void (GameManager::*start)();
        float fullPeak;
        bool white;
    };
    const Effect effects[] = {{"/Main Camera/ClearFlash", &GameManager::ClearEffect, 1.0f, true},
                              {"/Main Camera/ClearDark", &GameManager::ClearEffectDark, 0.25f, false}};
    for (const Effect& e : effects) {
        int fullEnd = -1;
        for (const Level& l : kLevels) {
            SCOPED_TRACE(std::string(e.overlay) + " " + l.name);
            ControllerFixture f;
            f.gm().comfort.flashes = l.level;
            GameObject& overlay = f.Obj(e.overlay);
            (f.gm().*e.start)();
            EXPECT_TRUE(f.game.Played(e.white ? "sfx/29" : "sfx/30")) << "the sound stays whatever the picture does";
            // 200 frames are about 3.3 s, well past the two seconds or so that these effects last.
            const Seen seen = Watch(f.game, overlay, 200);
            const float want = l.level == EffectLevel::Full      ? e.fullPeak
                               : l.level == EffectLevel::Reduced ? e.fullPeak * comfort::kReduced
                                                                 : e.fullPeak * comfort::kDimShare;
            EXPECT_NEAR(seen.peak, want, 0.006f);
            EXPECT_EQ(seen.lit, e.white && l.level != EffectLevel::Off) << "off never flashes white";
            // An assert, because a -1 must not go on to be compared as a length.
            ASSERT_GT(seen.hiddenAfter, 0);
            if (fullEnd < 0) fullEnd = seen.hiddenAfter;
            EXPECT_EQ(seen.hiddenAfter, fullEnd) << "the timing is kept";
            EXPECT_EQ(f.gm().RunningRoutines(), 0);
        }
    }
}

TEST(ComfortFlashes, AStoryFlashRisesAndFallsAtTheSettingsStrength) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.name);
        ControllerFixture f;
        f.gm().comfort.flashes = l.level;
        GameObject& flash = f.Obj("/Main Camera/ClearFlash");
        // The scene starts this overlay hidden, and the routines are started here directly rather
        // than through ClearEffect.
        flash.Show();
        RoutineHandle in = f.host->StartRoutine(GameManager::FlashIn(Ref<GameObject>(flash), 0.15f));
        // The start already takes the first step, so nine more make ten steps of 1/60 s, about
        // 0.167 s, which is past the 0.15 s asked for.
        f.game.Step(9);
        EXPECT_FALSE(f.host->IsRunning(in));
        const Color top = flash.Tint();
        EXPECT_EQ(top, comfort::FlashTint(l.level, Color{1, 1, 1, 1}, 1)) << "ends exactly at its peak";
        RoutineHandle out = f.host->StartRoutine(GameManager::FlashOut_SmoothStep(Ref<GameObject>(flash), 0.15f));
        f.game.Step(9);
        EXPECT_FALSE(f.host->IsRunning(out));
        EXPECT_EQ(flash.Tint().a, 0.0f);
    }
    // The loop compares the routine with FlashTint itself, so this pins down what FlashTint gives
    // when off: black, at the dim share.
    EXPECT_EQ(comfort::FlashTint(EffectLevel::Off, Color{1, 1, 1, 1}, 1), (Color{0, 0, 0, comfort::kDimShare}));
}

TEST(ComfortShakes, AShakeReachesItsShareAndEndsHomeOnTheSameFrame) {
    int fullEnd = -1;
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.name);
        ControllerFixture f;
        f.gm().comfort.shakes = l.level;
        GameObject& box = f.Obj("/Cabin/Box");
        const Vec3 home = box.LocalPosition();
        RoutineHandle h = f.host->StartRoutine(GameManager::StartShake(f.Box(), 10, 20, 0.05f, 1.0f));
        float reachX = 0, reachY = 0;
        int frames = 0;
        // The position is read before each step, so the offset set by the start counts too. The
        // cap ends the loop even if the routine does not.
        while (f.host->IsRunning(h) && frames < 200) {
            reachX = std::max(reachX, std::abs(box.LocalPosition().x - home.x));
            reachY = std::max(reachY, std::abs(box.LocalPosition().y - home.y));
            f.game.Step();
            ++frames;
        }
        const float share = comfort::ShakeScale(l.level);
        EXPECT_LE(reachX, 10 * share);
        EXPECT_LE(reachY, 20 * share);
        // At full, reachY has to land above 10 and at most 20. With a share of 0 the two limits
        // above already demand no movement at all.
        if (share > 0) {
            EXPECT_GT(reachY, 20 * share * 0.5f) << "ten jolts reach past half their range";
        }
        EXPECT_EQ(box.LocalPosition(), home);
        if (fullEnd < 0) fullEnd = frames;
        EXPECT_EQ(frames, fullEnd);
    }
}

TEST(ComfortShakes, AnEndlessShakeOffNeverMovesItsObject) {
    ControllerFixture f;
    f.gm().comfort.shakes = EffectLevel::Off;
    GameObject& box = f.Obj("/Cabin/Box");
    const Vec3 home = box.LocalPosition();
    // No total length is passed this time, unlike the 1.0f above, so the shake is still running
    // after the 60 frames, one second, watched here.
    RoutineHandle h = f.host->StartRoutine(GameManager::StartShake(f.Box(), 5, 5, 0.05f));
    for (int i = 0; i < 60; ++i) {
        f.game.Step();
        // Checked after every step, since a jolt that had returned home by the end would otherwise
        // go unnoticed.
        ASSERT_EQ(box.LocalPosition(), home);
    }
    EXPECT_TRUE(f.host->IsRunning(h)) << "it still runs, so whatever waits on it waits as long";
}
