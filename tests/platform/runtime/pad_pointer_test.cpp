/*
 * Checks two calculations for moving a pointer with a gamepad: the velocity for a stick reading,
 * and the hotspot a D-pad press picks. Both take plain values and need no PadPointer object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/pad_pointer.h"

// Speeds in screen heights a second, so the table reads the same at any window size.
TEST(PadPointer, TheSticksSpeedGrowsWithTiltAndWithHowLongItIsHeld) {
    const float h = 1000;
    const float slow = PadPointer::kSlowSpeed, fast = PadPointer::kFastSpeed, ramp = PadPointer::kRampSeconds;
    const float dz = PadPointer::kDeadZone;
    // Rescaled so that speed grows from zero at the dead zone's edge to full at tilt 1. With a
    // dead zone of 0.2, say, this would be 0.4 / 0.8 = 0.5, and its square a quarter of full
    // speed.
    const float half = (0.6f - dz) / (1 - dz);  // the tilt past the dead zone at 0.6, as a fraction
    struct Case { Vec2 stick; float held; Vec2 speed; const char* what; };
    const Case cases[] = {
        {{0, 0}, 0, {0, 0}, "resting"},
        {{0.15f, -0.1f}, 5, {0, 0}, "drift inside the dead zone"},
        {{1, 0}, 0, {slow, 0}, "full tilt, just pushed"},
        {{1, 0}, ramp / 2, {(slow + fast) / 2, 0}, "half way up the ramp"},
        {{1, 0}, ramp, {fast, 0}, "full speed"},
        {{1, 0}, 10 * ramp, {fast, 0}, "no faster after that"},
        {{0, -0.6f}, ramp, {0, -fast * half * half}, "part tilt: the square of it"},
        {{1, 1}, ramp, {fast / std::sqrt(2.0f), fast / std::sqrt(2.0f)}, "a corner is no faster than full tilt"},
        {{NAN, 0}, 0, {0, 0}, "a broken reading is rest"},
    };
    for (const Case& c : cases) {
        const Vec2 v = PadPointer::StickVelocity(c.stick, c.held, h);
        EXPECT_NEAR(v.x / h, c.speed.x, 1e-4) << c.what;
        EXPECT_NEAR(v.y / h, c.speed.y, 1e-4) << c.what;
    }
}

TEST(PadPointer, TheDpadPicksTheNearestAheadPreferringTheStraightLine) {
    const Vec2 right{1, 0}, up{0, -1};
    struct Case { std::vector<Vec2> candidates; Vec2 direction; std::optional<Vec2> picked; const char* what; };
    // Candidates are offsets from the origin. {60, 80} is 100 away but about 53 degrees off the
    // line, so it loses to 200 straight ahead; {150, 20} is about 151 away and under 8 degrees
    // off, so it wins.
    const Case cases[] = {
        {{{100, 0}, {300, 0}}, right, Vec2{100, 0}, "the nearer of two in line"},
        {{{200, 0}, {60, 80}}, right, Vec2{200, 0}, "in line beats nearer off to the side"},
        {{{200, 0}, {150, 20}}, right, Vec2{150, 20}, "a little off the line and nearer wins"},
        {{{-100, 0}, {0, 50}}, right, std::nullopt, "nothing ahead: stay"},
        {{{0.5f, 0}, {0, 0}}, right, std::nullopt, "where the pointer already is is not ahead"},
        {{{0, 100}, {30, -300}}, up, Vec2{30, -300}, "up is towards smaller y"},
        {{}, up, std::nullopt, "no hotspots at all"},
    };
    for (const Case& c : cases) {
        auto picked = PadPointer::NearestAhead({0, 0}, c.direction, c.candidates);
        EXPECT_EQ(picked.has_value(), c.picked.has_value()) << c.what;
        // A failed EXPECT does not end the test, so this check keeps an empty optional from being
        // read.
        if (picked && c.picked) {
            EXPECT_EQ(*picked, *c.picked) << c.what;
        }
    }
}
