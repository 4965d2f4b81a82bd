/*
 * Plays the snow globe's locks, its breaking flash and its snowfall on a small scene built with
 * nlohmann json. Wheel makes one digit wheel, GlobeScene joins four of them into two locks and
 * adds the flash and the snow, and Turn and Digit drive and read the wheels through PuzzleStage. A
 * lock is tried only by a click on its testing wheel, so the tests set the plain wheel first or
 * give the testing wheel a full turn of ten to try again. The waits are sums of the times written
 * into the scene, a little short or long of the moment being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle_stage.h"
#include "puzzles/snow_globe.h"

namespace {

using nlohmann::json;

// A wheel at (x, y) with digits "0" .. "9" (0 shown unless `shown` says otherwise; -1 shows none).
json Wheel(const std::string& name, float x, float y, json component, int shown = 0) {
    // The digits share the resting place y = 30.25, the height a rolled digit must come back to.
    // With `shown` at -1 no n matches and they all start hidden.
    json digits = json::array();
    for (int n = 0; n < 10; ++n)
        digits.push_back({{"name", std::to_string(n)}, {"active", n == shown}, {"position", {0, 30.25}},
                          {"sprite", json::object()}});
    json numbers = json::array();
    for (int n = 0; n < 10; ++n) numbers.push_back(std::to_string(n));
    component["nowPosition"] = "Snow Globe";
    component["numbers"] = numbers;
    // json::array keeps a single component wrapped as a list; plain braces around one json value
    // may be taken as a copy of that value.
    return {{"name", name}, {"position", {x, y}}, {"sprite", json::object()}, {"collider", {{"box", {100, 100}}}},
            {"components", json::array({component})}, {"children", digits}};
}

// Lock 1 is A (plain) and B (testing), answer 2 1, with /Globe/Planchette; lock 2 is C (plain) and
// D (testing), answer 4 3, with /Globe/Shadow, swapping /Globe/Lock2 for /Globe/Flash.
std::string GlobeScene(int aShown = 0) {
    // This component sits on wheel B, which makes B the testing wheel, while A carries only the
    // plain type.
    json lock1 = {{"type", "SnowGlobeNumber1"}, {"answers", {"/Globe/A/2", "/Globe/B/1"}},
                  {"buttons", {"/Globe/A", "/Globe/B"}}, {"clearDelayTime", 0.5}, {"zoomTime", 2},
                  {"fadeInTime", 0.5}, {"zoomDelayTime", 1}, {"changeNowPosition", "Inside the Snow Globe"},
                  {"fadeOutTime", 1}, {"planchette", "/Globe/Planchette"}};
    // C and D are children of Lock2, so swapping Lock2 for the flash takes both wheels away with
    // it.
    json lock2 = {{"type", "SnowGlobeNumber3"}, {"answers", {"/Globe/Lock2/C/4", "/Globe/Lock2/D/3"}},
                  {"buttons", {"/Globe/Lock2/C", "/Globe/Lock2/D"}}, {"clearDelayTime", 0.5},
                  {"snowGlobes", {"/Globe/Lock2", "/Globe/Flash"}}, {"shadow", "/Globe/Shadow"}};
    // Flake stands beside Snow, not under it, so Snow's children are the fallen copies alone and
    // the tests can count them.
    json globe = {
        {"name", "Globe"},
        {"children",
         {Wheel("A", -800, 300, {{"type", "SnowGlobeNumber2"}}, aShown), Wheel("B", -600, 300, lock1),
          {{"name", "Lock2"}, {"children", {Wheel("C", -800, -300, {{"type", "SnowGlobeNumber2"}}),
                                             Wheel("D", -600, -300, lock2)}}},
          {{"name", "Planchette"}, {"active", false}},
          {{"name", "Shadow"}, {"active", false}},
          {{"name", "Intact"}},
          {{"name", "Broken"}, {"active", false}},
          {{"name", "Flash"}, {"active", false}, {"sprite", json::object()},
           {"components", {{{"type", "SnowGlobeBreak"}, {"snowGlobes", {"/Globe/Intact", "/Globe/Broken"}},
                            {"breakSfxNumber", 27}, {"fadeTime", 0.25}}}}},
          {{"name", "Snow"}, {"active", false}, {"position", {0, -600}},
           {"components", {{{"type", "SnowGlobeSnow"}, {"snowParent", "/Globe/Snow"},
                            {"snowOriginal", "/Globe/Flake"}, {"snowMoveMinTime", 1.5},
                            {"snowMoveMaxTime", 2.5}, {"snowInterval", 0.12}}}}},
          {{"name", "Flake"}, {"active", false}, {"sprite", json::object()}}}}};
    return json::array({globe}).dump();
}

int Digit(PuzzleStage& s, const std::string& wheel) {
    return s.Obj("/Globe/" + wheel).GetComponent<SnowGlobeWheel>().ReturnActiveOnNumber();
}

// Nothing waits between the clicks, so a later click need not find the earlier roll finished.
void Turn(PuzzleStage& s, const std::string& wheel, int times) {
    for (int i = 0; i < times; ++i) s.game.Click("/Globe/" + wheel);
}

}  // namespace

TEST(SnowGlobeWheels, EachClickRollsTheNextDigitUpIntoPlaceAndNineWrapsToZero) {
    // The rows cover one step, nine steps, a full turn back to 0, the wrap from 9, and a wheel
    // showing nothing, which goes to 1 as if it had stood at 0.
    struct Row {
        int shownAtStart, clicks, digitAfter;
    } rows[] = {{0, 1, 1}, {0, 9, 9}, {0, 10, 0}, {9, 1, 0}, {-1, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE("from " + std::to_string(row.shownAtStart) + ", " + std::to_string(row.clicks) + " clicks");
        PuzzleStage s(GlobeScene(row.shownAtStart), "Snow Globe");
        Turn(s, "A", row.clicks);
        s.game.Advance(0.5);
        EXPECT_EQ(Digit(s, "A"), row.digitAfter);
        // Counting the shown digits catches an old one left on after its roll, which Digit alone
        // could miss.
        int shown = 0;
        for (int n = 0; n < 10; ++n) shown += s.Shown("/Globe/A/" + std::to_string(n));
        EXPECT_EQ(shown, 1);
        EXPECT_NEAR(s.At("/Globe/A/" + std::to_string(row.digitAfter)).y, 30.25f, 1e-3);
        EXPECT_EQ(s.Sounds(), std::vector<int>(size_t(row.clicks), 33));
    }
}

TEST(SnowGlobeWheels, AWheelIgnoresClicksFromAnotherView) {
    // With no view set, the position cannot match the wheel's "Snow Globe".
    PuzzleStage s(GlobeScene(), std::nullopt);
    Turn(s, "A", 1);
    EXPECT_EQ(Digit(s, "A"), 0);
    EXPECT_TRUE(s.Sounds().empty());
}

TEST(SnowGlobeLock1, OpensOnlyWhenTheTestingWheelIsTurnedLastWithThePlanchetteOnTheBoard) {
    PuzzleStage s(GlobeScene(), "Snow Globe");
    Turn(s, "B", 1);  // B shows its 1 before A is set: nothing
    Turn(s, "A", 2);
    s.game.Advance(1.0);
    EXPECT_EQ(s.gm().nowPosition, "Snow Globe") << "the plain wheel set last does not test";
    Turn(s, "B", 10);  // a full turn ends on 1 again, but the planchette is not on the board
    s.game.Advance(1.0);
    EXPECT_TRUE(s.Obj("/Globe/B").ColliderEnabled());
    s.Obj("/Globe/Planchette").Show();
    // B goes from 1 through 0 and back to 1, so only the tenth click meets the answer, now with
    // the planchette shown.
    Turn(s, "B", 10);
    EXPECT_FALSE(s.Obj("/Globe/A").ColliderEnabled());
    EXPECT_FALSE(s.Obj("/Globe/B").ColliderEnabled());
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled()) << "the arrows go off at once";
    // Drops the clicks of the turns, so that the unlock sound 4 stands alone below.
    s.ClearSounds();
    s.game.Advance(0.3 + 0.5 + 2.0);  // the roll, the unlock delay, the zoom (its fade included)
    EXPECT_EQ(s.Sounds(), std::vector<int>{4});
    EXPECT_TRUE(s.Obj("/Main Camera/Fade").ActiveSelf());
    EXPECT_TRUE(s.MusicPlayed(0));
    EXPECT_EQ(s.gm().nowPosition, "Inside the Snow Globe");
    // The inside of the globe lies six screens of 3840 to the right, x = 23040.
    EXPECT_NEAR(s.Camera().LocalPosition().x, 6 * 3840, 1);
    const GameObject& wall0 = *s.gm().backGround_Cabin[0];
    EXPECT_EQ(wall0.LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(wall0.LocalScale(), (Vec3{1, 1, 1}));
    s.game.Advance(0.1);
    EXPECT_EQ(wall0.LocalScale(), (Vec3{1, 1, 1})) << "the zoom's last frame does not undo the reset";
    // Covers the zoom delay of 1 s and the fade-out of 1 s, with a little to spare.
    s.game.Advance(1.0 + 1.2);
    EXPECT_FALSE(s.Obj("/Main Camera/Fade").ActiveSelf()) << "the screen comes back inside";
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
}

TEST(SnowGlobeLock1, TheZoomSwellsTheHearthAboutTheGlobe) {
    PuzzleStage s(GlobeScene(), "Snow Globe");
    s.Obj("/Globe/Planchette").Show();
    GameObject& wall0 = *s.gm().backGround_Cabin[0];
    // A close view of the wall, moved and scaled up, so that the zoom has to start from there and
    // not from the plain wall.
    wall0.SetLocalPosition({-299.5f, -263, 0});
    wall0.SetLocalScale({6, 6, 1});
    Turn(s, "A", 2);
    Turn(s, "B", 1);
    s.game.Advance(0.3 + 0.5 + 2.0 - 0.05);  // just before the black screen resets it
    // The scale goes from 6 to about 10 while the wall's point (10.25, 116.75) stays put on
    // screen: in x, -299.5 + 6 * 10.25 = -238 and -340.5 + 10 * 10.25 = -238. Changing the scale
    // without the shift would make the globe drift.
    EXPECT_NEAR(wall0.LocalScale().x, 10, 0.05);
    EXPECT_NEAR(wall0.LocalPosition().x, -299.5f - 41, 1);
    EXPECT_NEAR(wall0.LocalPosition().y, -263 - 467, 3);
}

TEST(SnowGlobeLock2, SwapsTheLockForTheFlashOnceTheShadowHasRisen) {
    PuzzleStage s(GlobeScene(), "Snow Globe");
    Turn(s, "Lock2/C", 4);
    Turn(s, "Lock2/D", 3);
    s.game.Advance(1.0);
    EXPECT_TRUE(s.Shown("/Globe/Lock2")) << "no shadow yet";
    s.Obj("/Globe/Shadow").Show();
    // Showing the shadow is followed by a full turn of D, which ends on 3 again and tries the lock
    // anew.
    Turn(s, "Lock2/D", 10);
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled()) << "no way out while the lock drops";
    s.ClearSounds();
    // At 0.75 s the lock must still be there; the 0.1 s after it crosses the 0.8 s at which it
    // goes.
    s.game.Advance(0.3 + 0.5 - 0.05);
    EXPECT_TRUE(s.Shown("/Globe/Lock2"));
    s.game.Advance(0.1);
    EXPECT_EQ(s.Sounds(), std::vector<int>{4});
    EXPECT_FALSE(s.Shown("/Globe/Lock2"));
    EXPECT_TRUE(s.Obj("/Globe/Flash").ActiveSelf());
}

TEST(SnowGlobeBreak, TheFlashSwellsSwapsTheGlobesAtItsPeakAndGoes) {
    PuzzleStage s(GlobeScene(), "Snow Globe");
    GameObject& flash = s.Obj("/Globe/Flash");
    flash.Show();
    s.game.Step();
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
    EXPECT_LT(flash.Tint().a, 0.2f);
    // fadeTime is 0.25 for the swelling and again for the fading, so this wait ends at the peak,
    // where the globes change places behind the flash.
    s.game.Advance(0.25);
    EXPECT_FALSE(s.Shown("/Globe/Intact"));
    EXPECT_TRUE(s.Shown("/Globe/Broken"));
    EXPECT_EQ(s.Sounds(), std::vector<int>{27});
    s.game.Advance(0.3);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_TRUE(s.Arrow(1).ColliderEnabled()) << "the bottom arrow leads out again";
}

TEST(SnowGlobeSnow, FlakesFallFromTheTopForTheirOwnTimeAndStopWithTheirObject) {
    PuzzleStage s(GlobeScene(), "Snow Globe");
    GameObject& snow = s.Obj("/Globe/Snow");
    snow.Show();
    // Shorter than the 0.12 s between flakes, so exactly one has been let fall.
    s.game.Advance(0.05);
    ASSERT_EQ(snow.ChildCount(), 1);
    GameObject& first = snow.Child(0);
    const Vec3 top = first.LocalPosition();
    EXPECT_NEAR(top.y, 128, 8);  // three frames of falling
    EXPECT_LE(std::abs(top.x), 97.5f);
    EXPECT_GE(first.LocalScale().x, 0.05f);
    EXPECT_LE(first.LocalScale().x, 0.08f);
    const auto& flakes = snow.GetComponent<SnowGlobeSnow>().Drifting();
    int most = 0;  // the most flakes in the air at once
    // Fifteen seconds are several times the longest fall of 2.5 s, so finished flakes have had
    // many chances to be used again.
    for (int frame = 0; frame < 15 * 60; ++frame) {
        s.game.Step();
        most = std::max(most, flakes.InTheAir());
    }
    EXPECT_EQ(flakes.Made(), most) << "a finished flake is shown again: copies are made only for a new peak";
    // Even if each flake lived only 1.5 s, about 12 would overlap at one every 0.12 s; one less is
    // allowed for frame rounding.
    EXPECT_GE(most, int(1.5 / 0.12) - 1);
    for (int i = 0; i < snow.ChildCount(); ++i) {
        const GameObject& f = snow.Child(i);
        if (f.ActiveSelf()) {
            // A flake starts at 128 and falls 153 at most, so it never gets below -25.
            EXPECT_GE(f.LocalPosition().y, 128 - 153 - 1e-3);
        }
    }
    // The shadow turns the template red: every flake let fall from then on is red too.
    s.Obj("/Globe/Flake").SetTint({0.6f, 0.05f, 0, 1});
    // Longer than the longest fall, so a flake still in the air was let fall after the tint
    // changed. Hidden copies are skipped, as they may keep the old colour.
    s.game.Advance(2.6);
    for (int i = 0; i < snow.ChildCount(); ++i) {
        const GameObject& f = snow.Child(i);
        if (f.ActiveSelf()) {
            EXPECT_NEAR(f.Tint().g, 0.05f, 1e-6);
        }
    }
    snow.Hide();
    EXPECT_EQ(flakes.InTheAir(), 0);
    snow.Show();
    s.game.Advance(1);
    EXPECT_EQ(flakes.InTheAir(), 0) << "the snowfall begins only with the first showing";
}

// The burst at each flash setting: reduced is half as bright, off a faint dim, and the globes swap
// and the flash goes on the same frames.
TEST(SnowGlobeBreak, AtEveryFlashSettingTheBurstKeepsItsTimeAndEnds) {
    struct Level {
        EffectLevel level;
        float peak;
        bool white;
    };
    // `white` is false for Off because its burst has no red in it: a dim instead of a flash.
    const Level levels[] = {{EffectLevel::Full, 1, true},
                            {EffectLevel::Reduced, comfort::kReduced, true},
                            {EffectLevel::Off, comfort::kDimShare, false}};
    for (const Level& l : levels) {
        SCOPED_TRACE(int(l.level));
        PuzzleStage s(GlobeScene(), "Snow Globe");
        // Set before the flash is shown, so the whole burst runs under this level.
        GameManager::instance->comfort.flashes = l.level;
        GameObject& flash = s.Obj("/Globe/Flash");
        flash.Show();
        float peak = 0;
        bool white = false;
        for (int i = 0; i < 16; ++i) {  // its first frame, then 0.25 s: the swelling half
            s.game.Step();
            // The peak and the colour are gathered over the frames, since the brightest one need
            // not be the last.
            peak = std::max(peak, flash.Tint().a);
            white = white || flash.Tint().r > 0;
        }
        EXPECT_NEAR(peak, l.peak, 1e-4);
        EXPECT_EQ(white, l.white);
        EXPECT_TRUE(s.Shown("/Globe/Broken"));
        s.game.Advance(0.3);
        EXPECT_FALSE(flash.ActiveSelf());
        EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
    }
}
