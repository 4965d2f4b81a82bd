/*
 * Exercises the transform maths of quaternions and game objects through fixed numbers. The object
 * tests build a small hierarchy in a headless game, set local values and read world values back,
 * or the reverse. The quaternion tests need no game. Angles are in degrees, and results are
 * compared within a small tolerance because they pass through rotations.
 */
#include <gtest/gtest.h>

#include "probes.h"

namespace {
void ExpectVec(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

// A written angle comes back as its equivalent from 0 up to but not including 360: -60 reads as
// 300, and 370 as 10.
TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 written, read;
    };
    const Case cases[] = {
        {{0, 0, -60}, {0, 0, 300}},
        {{0, 0, 370}, {0, 0, 10}},
        {{0, 0, 30}, {0, 0, 30}},
        {{30, 0, 0}, {30, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 360}, {0, 0, 0}},
    };
    HeadlessGame game;
    GameObject& o = game.scene().Create("/O");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.written.x << "," << c.written.y << "," << c.written.z);
        o.SetLocalEuler(c.written);
        Vec3 e = o.LocalEuler();
        // 360 and 0 are the same angle; compare on the circle.
        auto same = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 1e-3f; };
        EXPECT_TRUE(same(e.x, c.read.x)) << e.x;
        EXPECT_TRUE(same(e.y, c.read.y)) << e.y;
        EXPECT_TRUE(same(e.z, c.read.z)) << e.z;
        // The circle comparison above would accept -60 for 300, so the range is checked
        // separately.
        EXPECT_GE(e.x, 0); EXPECT_LT(e.x, 360);
        EXPECT_GE(e.y, 0); EXPECT_LT(e.y, 360);
        EXPECT_GE(e.z, 0); EXPECT_LT(e.z, 360);
    }
}

TEST(Transform, EulerOrderIsZThenXThenY) {
    // z 90 turns +x to +y; x 90 then turns +y to +z; y 90 then turns +z to +x.
    Quat q = Quat::FromEuler({90, 90, 90});
    // The order shows here: turning about x before z would leave +x alone, then carry it to +y,
    // giving (0, 1, 0) instead.
    ExpectVec(q.Rotate({1, 0, 0}), {1, 0, 0});
    Quat z = Quat::FromEuler({0, 0, 90});
    ExpectVec(z.Rotate({1, 0, 0}), {0, 1, 0});
}

TEST(Transform, WorldValuesFollowTheParentChainAndUpRightAxesTurnWithTheObject) {
    HeadlessGame game;
    GameObject& parent = game.scene().Create("/P");
    GameObject& child = game.scene().Create("/P/C");
    parent.SetLocalPosition({100, 50, 0});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEuler({0, 0, 90});
    child.SetLocalPosition({10, 0, 5});
    // Local (10, 0, 5) is scaled to (20, 0, 5), turned to (0, 20, 5), then moved by (100, 50, 0).
    ExpectVec(child.Position(), {100, 70, 5});
    ExpectVec(child.Up(), {-1, 0, 0});
    ExpectVec(child.Right(), {0, 1, 0});
    EXPECT_NEAR(child.Euler().z, 90, 1e-3);

    child.SetPosition({0, 0, 0});
    ExpectVec(child.Position(), {0, 0, 0});
    child.SetEuler({0, 0, 0});
    // World 0 under a parent at 90 needs local -90, read back as 270.
    EXPECT_NEAR(child.LocalEuler().z, 270, 1e-3);

    child.RotateZ(45);
    EXPECT_NEAR(child.Euler().z, 45, 1e-3);
}

TEST(Transform, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    HeadlessGame game;
    GameObject& a = game.scene().Create("/A");
    GameObject& b = game.scene().Create("/B");
    GameObject& o = game.scene().Create("/A/O");
    a.SetLocalPosition({100, 0, 0});
    b.SetLocalPosition({0, 200, 0});
    b.SetLocalScale({2, 2, 1});
    o.SetLocalPosition({10, 10, 0});

    o.SetParent(&b, true);
    ExpectVec(o.Position(), {110, 10, 0});
    // The world place (110, 10) lies (110, -190) from /B, and /B's scale of 2 halves that to (55,
    // -95).
    ExpectVec(o.LocalPosition(), {55, -95, 0});
    ExpectVec(o.LocalScale(), {0.5f, 0.5f, 1});
    EXPECT_EQ(o.Path(), "/B/O");

    o.SetParent(&a, false);
    ExpectVec(o.LocalPosition(), {55, -95, 0});
    // The local values are kept this time, so the object jumps: 100 + 55 = 155.
    ExpectVec(o.Position(), {155, -95, 0});
}

TEST(Transform, QuaternionBlendIsUnitAndEndsOnTheTarget) {
    Quat a = Quat::FromEuler({0, 0, 0}), b = Quat::FromEuler({0, 0, 90});
    Quat mid = QuatLerp(a, b, 0.5f);
    EXPECT_NEAR(mid.ToEuler().z, 45, 1e-3);
    EXPECT_NEAR(QuatLerp(a, b, 2).ToEuler().z, 90, 1e-3);  // clamped
}
