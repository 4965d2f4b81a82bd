#include <gtest/gtest.h>

#include "behaviours/pointer_hold_drag.h"
#include "stage.h"

namespace {
// One press-and-hold step: moveX × 100 units a second at 1/60 s a frame.
constexpr float kStep = 3.0f * 100 / 60;
}  // namespace

TEST(OnClickDownMove, MovesWhileHeldWithinItsLimitsAndStopsAtTheRelease) {
    struct Row {
        const char* flags;  // the direction settings, as JSON
        float maxX, maxY;
        int heldFrames;  // the press frame included
        Vec2 end;        // A starts at (-600, 500); speeds are moveX 3, moveY 1
    };
    const Row rows[] = {
        {R"("up": true)", -500, 600, 4, {-600 + 4 * kStep, 500 + 4 * kStep / 3}},
        {R"("right": true)", -500, 600, 4, {-600 + 4 * kStep, 500 + 4 * kStep / 3}},  // the flags only pick the sign
        {R"("up": true)", -500, 520, 60, {-500, 520}},                                 // capped exactly
        {R"("up": true)", -650, 600, 1, {-650, 500 + kStep / 3}},  // beyond its cap: onto it in the first frame
        {R"("down": true)", -700, 400, 4, {-600 - 4 * kStep, 500 - 4 * kStep / 3}},
        {R"("left": true)", -700, 490, 60, {-700, 490}},                               // floored exactly
        {R"("up": true, "down": true)", -500, 600, 4, {-600 + 4 * kStep, 500 + 4 * kStep / 3}},
        {R"("up": false)", -500, 600, 30, {-600, 500}},                                // no direction, no move
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        Stage stage(std::string(R"({"type": "OnClickDownMove", )") + row.flags +
                    R"(, "moveObject": "../A", "moveX": 3, "moveY": 1, "maxX": )" + std::to_string(row.maxX) +
                    R"(, "maxY": )" + std::to_string(row.maxY) + "}");
        stage.game.Step();
        stage.game.Press("/Stage/Actor");
        stage.game.Step(row.heldFrames - 1);
        stage.game.Release();
        stage.game.Step(10);  // nothing moves after the release
        EXPECT_NEAR(stage.Observe().position.x, row.end.x, 1e-3);
        EXPECT_NEAR(stage.Observe().position.y, row.end.y, 1e-3);
        EXPECT_EQ(stage.Behaviour().RunningRoutines(), 0);
    }
}

TEST(OnClickDownMove, APressStopsTheMoveOfAnEarlierOneEvenWhenItStartsNone) {
    // Reached only when a release went astray; called directly here.
    Stage stage(R"({"type": "OnClickDownMove", "up": true, "moveObject": "../A", "moveX": 3, "maxX": 0, "maxY": 900})");
    auto& mover = stage.Behaviour<OnClickDownMove>();
    stage.game.Step();
    mover.OnPointerDown();
    mover.OnPointerDown();
    EXPECT_EQ(mover.RunningRoutines("MoveScreen"), 1);
    mover.up = false;
    mover.OnPointerDown();
    EXPECT_EQ(mover.RunningRoutines(), 0);
    const float x = stage.Observe().position.x;
    stage.game.Step(5);
    EXPECT_EQ(stage.Observe().position.x, x);
}

TEST(PointerHoldDrag, ShowWhileHeldOrHoveredMembersShowTheirObjectsAndHideThemAfter) {
    struct Row {
        const char* behaviour;
        bool hover;  // false: press and hold, then release with the pointer elsewhere
        const char* shownDuring;  // A B C D Actor
        const char* shownAfter;
    };
    const Row rows[] = {
        {R"({"type": "OnEnterActiveImage", "image": "../D"})", true, "11111", "11101"},
        {R"({"type": "OnEnterObjectOnExitOnOff", "onObjects": ["../D", "../B"]})", true, "11111", "10101"},
        {R"({"type": "OnClickObjectDownOnUpOff", "onObjects": ["../D", "../B"]})", false, "11111", "10101"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage(row.behaviour);
        stage.game.PointerToWorld({-1800, -1000});
        stage.game.Step();
        if (row.hover) {
            stage.game.PointerToObject("/Stage/Actor");
            stage.game.Step();
        } else {
            stage.game.Press("/Stage/Actor");
            stage.game.PointerToWorld({-1800, -1000});
            stage.game.Step(3);
        }
        EXPECT_EQ(stage.Observe().shown, row.shownDuring);
        if (row.hover) {
            stage.game.PointerToWorld({-1800, -1000});
            stage.game.Step();
        } else {
            stage.game.Release();
        }
        EXPECT_EQ(stage.Observe().shown, row.shownAfter);
    }
}

TEST(OnDragRotate, TurnsItsObjectsUpTowardsThePointerPlusTheCorrection) {
    struct Row {
        Vec2 pointer;  // relative to the actor at (-1200, 500)
        float correction;
        float angle;   // the actor's world z afterwards, degrees in [0, 360)
    };
    const Row rows[] = {
        {{0, 400}, 0, 0},      {{400, 0}, 0, 270}, {{-400, 0}, 0, 90},
        {{300, 300}, 0, 315},  {{0, -400}, 0, 180}, {{0, 400}, 30, 30}, {{400, 0}, -30, 240},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "pointer (" << row.pointer.x << ", " << row.pointer.y << "), correction "
                                        << row.correction);
        Stage stage(R"({"type": "OnDragRotate", "correction": )" + std::to_string(row.correction) + "}");
        stage.game.Step();
        stage.game.Press("/Stage/Actor");
        stage.game.PointerToWorld(Vec2{-1200, 500} + row.pointer);
        stage.game.Step();  // a drag with the pointer there
        EXPECT_NEAR(stage.Actor().Euler().z, row.angle, 1e-2);
        stage.game.Release();
    }
}

TEST(OnDragRotateSort, CalculateRotationOffsetFindsTheNearestStepRoundingHalvesToEven) {
    struct Row {
        float interval, angle, offset;
    };
    const Row rows[] = {
        {90, 350, 10},  {90, 180, 0},   {90, 10, -10},
        {30, 44, -14},  {30, 45, 15},   {30, 75, -15},   // 1.5 goes up to 2, 2.5 down to 2
        {30, 105, 15},  {30, 135, -15},                  // 3.5 to 4, 4.5 to 4
        {500, 300, -160}, {500, 240, 120},               // beyond ±180 comes round the short way
        {0, 100, -100}, {0, 200, 160},  {0, 0, 0},       // no grid: back to 0°
    };
    Stage stage(R"({"type": "OnDragRotateSort", "interval": 30, "sortTime": 0.25})");
    auto& sort = stage.Behaviour<OnDragRotateSort>();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "interval " << row.interval << " at " << row.angle);
        stage.Actor().SetEuler({0, 0, row.angle});
        EXPECT_NEAR(sort.CalculateRotationOffset(row.interval), row.offset, 1e-3);
    }
}

TEST(OnDragRotateSort, TheReleaseEasesTheObjectOntoItsGridWithTheColliderOffMeanwhile) {
    Stage stage(R"({"type": "OnDragRotateSort", "smoothStep": false, "interval": 30, "sortTime": 0.25,
                    "colliderOff": true})");
    stage.Actor().SetEuler({0, 0, 75});
    stage.game.Step();
    stage.game.Click("/Stage/Actor");
    EXPECT_FALSE(stage.Actor().ColliderEnabled());
    const float firstStep = 75 - stage.Actor().Euler().z;
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 1.0f);  // easing in: less than a linear share, 15° over 15 frames
    stage.game.Advance(0.5);
    EXPECT_NEAR(stage.Actor().Euler().z, 60, 1e-3);
    EXPECT_TRUE(stage.Actor().ColliderEnabled());
}
