/*
 * Runs GameManager's motion routines on a host component that sits on /Cabin/Box and checks the
 * box frame by frame at 60 frames a second. StartRoutine carries out the first step at once, so n
 * further steps make n + 1 frames of motion. Targets are offsets from where the object stands when
 * the routine starts, and a routine ends one frame after landing. Hiding the box or stopping the
 * handle cuts a routine off where it is, without its closing steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "controller_fixture.h"

namespace {

using MakeRoutine = std::function<Routine(Ref<GameObject>, float lerpTime)>;

using fixtures::StepsToReach;

// Degrees turned between two readings, the short way round.
float Turned(float from, float to) {
    // From 350 to 10: 10 - 350 + 540 = 200, less 180 gives 20; from 10 to 350 it gives -20. Adding
    // 540 keeps the fmod argument positive for readings between 0 and 360. A real turn of half a
    // circle or more between readings would be misread.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

TEST(MotionRoutines, AMoveTakesItsFirstStepAtOnceLandsExactlyAndEndsTheFrameAfter) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    RoutineHandle h = f.host->StartRoutine(GameManager::Move(f.Box(), 100, 0, 1));
    // One frame of a 100-unit, one-second move is 100 / 60, so x is already about 201.67 before
    // any call to Step.
    EXPECT_NEAR(box.LocalPosition().x, 200 + 100.0f / 60, 1e-3);
    const int steps = StepsToReach(1.0f);
    // The start counts as one step, so steps - 2 more leave the move one short of its end.
    f.game.Step(steps - 2);
    EXPECT_LT(box.LocalPosition().x, 300);
    f.game.Step();
    EXPECT_EQ(box.LocalPosition(), (Vec3{300, 0, -5}));  // exactly, z untouched
    // Landing and ending are separate frames: code that waits for the routine resumes one frame
    // after the object has arrived.
    EXPECT_TRUE(f.host->IsRunning(h));
    f.game.Step();
    EXPECT_FALSE(f.host->IsRunning(h));
}

TEST(MotionRoutines, EachEaseHasCoveredItsShareOfTheWayHalfWayThrough) {
    struct Row {
        const char* routine;
        MakeRoutine make;
        // Reads the driven property as an offset from the box's start, so that each routine can be
        // held against 100 times its share.
        Vec3 (*read)(const GameObject&);
        float covered;  // fraction of the way at u = 0.5
    };
    auto position = [](const GameObject& o) { return o.LocalPosition() - Vec3{200, 0, -5}; };
    auto euler = [](const GameObject& o) { return o.LocalEuler(); };
    auto scale = [](const GameObject& o) { return o.LocalScale() - Vec3{1, 1, 0}; };
    // At u = 0.5 the sine ease gives sin(45°) = 0.7071 and the cubic one 0.5³ = 0.125.
    // Rotate_SmoothStep is expected at 0.4786, so it follows a different curve from the move and
    // scale routines that share its suffix.
    const Row rows[] = {
        {"Move", [](Ref<GameObject> o, float t) { return GameManager::Move(o, 100, 100, t); }, position, 0.5f},
        {"Move_SmoothStep", [](Ref<GameObject> o, float t) { return GameManager::Move_SmoothStep(o, 100, 100, t); },
         position, 0.70710678f},
        {"Move_SpeedUp", [](Ref<GameObject> o, float t) { return GameManager::Move_SpeedUp(o, 100, 100, t); },
         position, 0.125f},
        {"Rotate", [](Ref<GameObject> o, float t) { return GameManager::Rotate(o, 0, 0, 100, t); }, euler, 0.5f},
        {"Rotate_SmoothStep", [](Ref<GameObject> o, float t) { return GameManager::Rotate_SmoothStep(o, 0, 0, 100, t); },
         euler, 0.47855339f},
        {"ScaleChange", [](Ref<GameObject> o, float t) { return GameManager::ScaleChange(o, 100, 100, t); }, scale,
         0.5f},
        {"ScaleChange_SmoothStep",
         [](Ref<GameObject> o, float t) { return GameManager::ScaleChange_SmoothStep(o, 100, 100, t); }, scale,
         0.70710678f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.routine);
        ControllerFixture f;
        f.host->StartRoutine(row.make(f.Box(), 1));
        f.game.Step(29);  // with the first step, 30 frames: u = 0.5
        Vec3 v = row.read(f.Obj("/Cabin/Box"));
        bool rotation = std::string(row.routine).starts_with("Rotate");
        // Rotations turn about z alone, while moves and scalings drive x and y by the same amount.
        EXPECT_NEAR(rotation ? v.z : v.x, 100 * row.covered, 0.01);
        if (!rotation) { EXPECT_NEAR(v.y, 100 * row.covered, 0.01); }
        // More than the half second still to go, so each ease must have reached its full 100 and
        // ended.
        f.game.Advance(0.6);
        v = row.read(f.Obj("/Cabin/Box"));
        EXPECT_NEAR(rotation ? v.z : v.x, 100, 1e-3);
        EXPECT_EQ(f.host->RunningRoutines(), 0);
    }
}

TEST(MotionRoutines, ZeroOrNegativeLengthsEndAtOnceUntouchedAndAFrameLongerThanTheMoveLandsInOneStep) {
    struct Row {
        const char* routine;
        MakeRoutine make;
    };
    // The last argument asks for the collider to be off during the motion, so these rows also
    // check that it comes back.
    const Row rows[] = {
        {"Move", [](Ref<GameObject> o, float t) { return GameManager::Move(o, 50, 50, t, true); }},
        {"Move_SmoothStep", [](Ref<GameObject> o, float t) { return GameManager::Move_SmoothStep(o, 50, 50, t, true); }},
        {"Move_SpeedUp", [](Ref<GameObject> o, float t) { return GameManager::Move_SpeedUp(o, 50, 50, t, true); }},
        {"Rotate", [](Ref<GameObject> o, float t) { return GameManager::Rotate(o, 0, 0, 50, t, true); }},
        {"Rotate_SmoothStep",
         [](Ref<GameObject> o, float t) { return GameManager::Rotate_SmoothStep(o, 0, 0, 50, t, true); }},
        {"ScaleChange", [](Ref<GameObject> o, float t) { return GameManager::ScaleChange(o, 50, 50, t, true); }},
        {"ScaleChange_SmoothStep",
         [](Ref<GameObject> o, float t) { return GameManager::ScaleChange_SmoothStep(o, 50, 50, t, true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.routine);
        ControllerFixture f;
        GameObject& box = f.Obj("/Cabin/Box");
        const Vec3 p = box.LocalPosition(), s = box.LocalScale();
        for (float length : {0.0f, -1.0f}) {
            SCOPED_TRACE(length);
            RoutineHandle h = f.host->StartRoutine(row.make(f.Box(), length));
            // The routine is over before StartRoutine returns, without a step of motion and
            // without a division by its length.
            EXPECT_FALSE(f.host->IsRunning(h));
            EXPECT_EQ(box.LocalPosition(), p);
            EXPECT_EQ(box.LocalScale(), s);
            EXPECT_EQ(box.LocalEuler(), (Vec3{0, 0, 0}));
            EXPECT_TRUE(box.ColliderEnabled());  // switched off and on again in the same step
        }
        // A move shorter than one frame: on its end value after the first step, ended the frame after.
        RoutineHandle h = f.host->StartRoutine(row.make(f.Box(), 0.01f));
        // 0.01 s is less than a frame of about 0.0167 s, so the first step must stop at the end
        // value and not run past it.
        EXPECT_TRUE(f.host->IsRunning(h));
        EXPECT_FALSE(box.ColliderEnabled());
        // Whichever property the routine drives has gone all the way.
        const float moved = box.LocalPosition().x - p.x, grown = box.LocalScale().x - s.x, turned = box.LocalEuler().z;
        // A routine drives one of the three properties and the others contribute 0, so one sum of
        // 50 fits each row.
        EXPECT_NEAR(moved + grown + turned, 50, 1e-3);
        f.game.Step();
        EXPECT_FALSE(f.host->IsRunning(h));
        EXPECT_TRUE(box.ColliderEnabled());
    }
}

TEST(MotionRoutines, AColliderOffMoveKeepsTheColliderOffUntilItEndsAndAStoppedOneLeavesItOff) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    RoutineHandle h = f.host->StartRoutine(GameManager::Move(f.Box(), 0, -200, 0.5f, true));
    // With the step made at the start, this is exactly the number that lands the box.
    f.game.Step(StepsToReach(0.5f) - 1);
    EXPECT_EQ(box.LocalPosition().y, -200);
    EXPECT_FALSE(box.ColliderEnabled());  // landed; switched on only when the routine notices
    f.game.Step();
    EXPECT_FALSE(f.host->IsRunning(h));
    EXPECT_TRUE(box.ColliderEnabled());

    f.host->StartRoutine(GameManager::Move(f.Box(), 0, 200, 0.5f, true));
    // Far enough in to have moved, yet well before the 30 or so frames the move takes.
    f.game.Step(10);
    const Vec3 midway = box.LocalPosition();
    box.Hide();  // stops it: it stays where its last step put it, collider off
    // The full move would have been over by now; the box staying put shows that the routine was
    // stopped, not paused for a few frames.
    f.game.Step(40);
    EXPECT_EQ(box.LocalPosition(), midway);
    // Switching the collider on is the routine's last action, so stopping it early leaves that to
    // whoever stopped it.
    EXPECT_FALSE(box.ColliderEnabled());
}

TEST(MotionRoutines, TwoMovesOnOneObjectOverwriteEachOtherInsteadOfAddingUp) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    f.host->StartRoutine(GameManager::Move(f.Box(), 100, 0, 1));
    f.host->StartRoutine(GameManager::Move(f.Box(), 0, 100, 1));  // starts from where the first step left it
    // About 201.67: the first move's opening step, which the second move took as its starting x.
    const float x = box.LocalPosition().x;
    for (int i = 0; i < 70; ++i) {
        f.game.Step();
        // Both routines write a full position each frame. The second runs later and has no x
        // offset, so it puts x back to its own start and cancels the first one's progress.
        ASSERT_EQ(box.LocalPosition().x, x) << "frame " << i;  // the later one's whole position wins
    }
    // The second move's y is unaffected and covers its full 100.
    EXPECT_EQ(box.LocalPosition().y, 100);
    EXPECT_LT(x, 202);  // no diagonal: the first move never got further than its first step
}

TEST(MotionRoutines, RotateAddsPlainDegreesAndReadsBackNormalised) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    box.SetLocalEuler({0, 0, 30});
    f.host->StartRoutine(GameManager::Rotate(f.Box(), 0, 0, -90, 1));
    f.game.Step(29);
    EXPECT_NEAR(box.LocalEuler().z, 345, 0.01);  // 30 - 45 = -15, read back as 345
    f.game.Advance(0.6);
    // 30 - 90 = -60, read back as 300.
    EXPECT_NEAR(box.LocalEuler().z, 300, 0.01);

    box.SetLocalEuler({0, 0, 0});
    // The end reads back as 10 degrees, so the final angle alone could not tell 370 from 10.
    f.host->StartRoutine(GameManager::Rotate(f.Box(), 0, 0, 370, 1));
    float turned = 0, last = 0;
    for (int i = 0; i < 70; ++i) {
        f.game.Step();
        // A frame turns about 6 degrees, and the first reading covers two frames; both stay far
        // below the half circle that Turned can tell apart.
        turned += Turned(last, box.LocalEuler().z);
        last = box.LocalEuler().z;
    }
    EXPECT_NEAR(turned, 370, 0.05);  // more than a full circle
}

TEST(MotionRoutines, DirectionalMovesFollowTheObjectsOwnAxes) {
    struct Row {
        const char* routine;
        std::function<Routine(Ref<GameObject>)> make;
        Vec2 firstStep, end;  // offsets from the start
    };
    // The box is turned 90 degrees: its up axis points left, its right axis up.
    const float smoothFirst = 100 * std::sin(1.0f / 60 * 3.1415927f / 2);
    // The plain routine goes along the object's up axis and does not move on its first step. The
    // two eased ones go along its right axis and do move at once, so they are not interchangeable
    // with it.
    const Row rows[] = {
        {"MoveTowardsDirection", [](Ref<GameObject> o) { return GameManager::MoveTowardsDirection(o, 100, 1); },
         {0, 0}, {-100, 0}},
        {"MoveTowardsDirection_SmoothStep",
         [](Ref<GameObject> o) { return GameManager::MoveTowardsDirection_SmoothStep(o, 100, 1); },
         {0, smoothFirst}, {0, 100}},
        {"MoveTowardsDirection_SpeedUp",
         [](Ref<GameObject> o) { return GameManager::MoveTowardsDirection_SpeedUp(o, 100, 1); },
         {0, 100 * std::pow(1.0f / 60, 3.0f)}, {0, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.routine);
        ControllerFixture f;
        GameObject& box = f.Obj("/Cabin/Box");
        box.SetLocalEuler({0, 0, 90});
        RoutineHandle h = f.host->StartRoutine(row.make(f.Box()));
        EXPECT_NEAR(box.LocalPosition().x - 200, row.firstStep.x, 1e-3);
        EXPECT_NEAR(box.LocalPosition().y, row.firstStep.y, 1e-3);
        f.game.Advance(1.1);
        EXPECT_FALSE(f.host->IsRunning(h));
        // The axes are those of the turned box: 100 units of "up" end as x -100, and 100 units of
        // "right" as y 100.
        EXPECT_NEAR(box.LocalPosition().x - 200, row.end.x, 1e-3);
        EXPECT_NEAR(box.LocalPosition().y, row.end.y, 1e-3);
        EXPECT_EQ(box.LocalPosition().z, -5);
    }
}

TEST(MotionRoutines, RotateChangeSpeedRampsBetweenItsSpeedsInTurnsPerSecond) {
    struct Row {
        const char* what;
        float startSpeed, targetSpeed, changeTime, beforeTime, afterTime;
        bool rotateRight;
        float degrees;  // counter-clockwise positive
    };
    // A ramp covers its average speed times its duration: from 1 to 0 over 0.5 s is a quarter
    // turn, 90 degrees; from 0 to 2 over 0.5 s is half a turn, 180.
    const Row rows[] = {
        // 0.5 s at a full turn a second, a ramp down to rest over 0.5 s, then nothing.
        {"ramp down, clockwise", 1, 0, 0.5f, 0.5f, 0.5f, true, -(180 + 90)},
        // No wait and no ramp: straight to the target speed.
        {"jump to target", 0, 1, 0, 0, 0.25f, false, 90},
        {"ramp up at once", 0, 2, 0.5f, 0, 0, false, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ControllerFixture f;
        GameObject& box = f.Obj("/Cabin/Box");
        RoutineHandle h = f.host->StartRoutine(GameManager::RotateChangeSpeed(
            f.Box(), row.startSpeed, row.targetSpeed, row.changeTime, row.beforeTime, row.afterTime, row.rotateRight));
        // Whatever the starting step turned is counted here, since the loop only sees later
        // frames.
        float turned = Turned(0, box.LocalEuler().z), last = box.LocalEuler().z;
        const float total = row.beforeTime + row.changeTime + row.afterTime;
        // Six frames beyond the nominal time let the routine pass from phase to phase and finish.
        for (int i = 0; i < int(total * 60) + 6; ++i) {
            f.game.Step();
            turned += Turned(last, box.LocalEuler().z);
            last = box.LocalEuler().z;
        }
        EXPECT_FALSE(f.host->IsRunning(h));
        EXPECT_NEAR(turned, row.degrees, 7);  // within a frame's turn at the top speed
    }
}

TEST(MotionRoutines, ATimedShakeMakesWholeCyclesAndEndsWhereItStarted) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    const Vec3 home = box.LocalPosition();
    RoutineHandle h = f.host->StartRoutine(GameManager::StartShake(f.Box(), 10, 20, 0.1f, 0.5f));
    // The box may be displaced by the starting step already; if so, that is the first cycle and
    // the loop must not miss it.
    int cycles = box.LocalPosition() == home ? 0 : 1;
    bool wasHome = cycles == 0;
    for (int i = 0; i < 45; ++i) {  // 0.75 s
        f.game.Step();
        const Vec3 p = box.LocalPosition();
        // The displacement is bounded separately by 10 across and 20 up and down.
        EXPECT_LE(std::abs(p.x - home.x), 10);
        EXPECT_LE(std::abs(p.y - home.y), 20);
        EXPECT_EQ(p.z, home.z);
        const bool atHome = p == home;
        // A cycle is counted when the box leaves home, so frames spent displaced do not count
        // again.
        if (wasHome && !atHome) ++cycles;
        wasHome = atHome;
        if (i == 30) {  // 0.52 s: the counter still reads 0.4
            EXPECT_TRUE(f.host->IsRunning(h));
        }
    }
    // The counter grows by 0.2 per cycle and is compared with the length of 0.5: at 0.4 another
    // cycle starts, at 0.6 it stops. The shake can therefore outlast the length asked for.
    EXPECT_EQ(cycles, 3);  // the counter reads 0.2, 0.4, 0.6
    EXPECT_FALSE(f.host->IsRunning(h));
    EXPECT_EQ(box.LocalPosition(), home);
}

TEST(MotionRoutines, AnEndlessShakeNeverDriftsAndAStopLeavesTheObjectWhereItWas) {
    ControllerFixture f;
    GameObject& box = f.Obj("/Cabin/Box");
    const Vec3 home = box.LocalPosition();
    // Leaving out the last argument makes the shake endless, so only a stop ends it.
    RoutineHandle h = f.host->StartRoutine(GameManager::StartShake(f.Box(), 5, 5, 0.05f));
    for (int i = 0; i < 300; ++i) {
        f.game.Step();
        // Measured from the original place over 300 frames, 5 seconds: offsets that built on each
        // other would sooner or later leave this range.
        ASSERT_LE(std::abs(box.LocalPosition().x - home.x), 5);
        ASSERT_LE(std::abs(box.LocalPosition().y - home.y), 5);
    }
    EXPECT_TRUE(f.host->IsRunning(h));
    f.game.Step(2);  // into a displaced half of a cycle
    while (box.LocalPosition() == home) f.game.Step();
    const Vec3 displaced = box.LocalPosition();
    // A stop does not bring the object home; a caller that needs it there has to remember the
    // place and set it.
    f.host->StopRoutine(h);
    f.game.Step(10);
    EXPECT_EQ(box.LocalPosition(), displaced);
}

TEST(MotionRoutines, AMoveOfAnObjectDestroyedMidWayEndsWithOneDiagnostic) {
    ControllerFixture f;
    // The wall is moved, not the box, because the host sits on the box and has to outlive the
    // object it moves.
    GameObject& wall = f.Obj("/Cabin/Wall1");
    RoutineHandle h = f.host->StartRoutine(GameManager::Move(Ref<GameObject>(wall), 100, 0, 1));
    // The routine holds a Ref, which becomes empty when the wall is destroyed, so the next step
    // finds no object.
    f.game.scene().Destroy(wall);
    f.game.Step();
    EXPECT_FALSE(f.host->IsRunning(h));
    // Asserted before indexing. Exactly one entry also means that the routine ended at the first
    // failure instead of reporting each frame.
    ASSERT_EQ(f.game.log().Diagnostics().size(), 1u);
    EXPECT_EQ(f.game.log().Diagnostics()[0], "scene: Host on /Cabin/Box: empty reference");
}
