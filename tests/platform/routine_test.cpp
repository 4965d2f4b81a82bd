/*
 * Pins down when coroutine routines and delayed calls on a component run, and what ends them. Each
 * test builds a Fixture with one shown object and a Host, starts routines on the host, then steps
 * the game and compares logs, frame numbers or the count of live coroutine frames. A routine runs
 * up to its first wait inside StartRoutine itself, and later steps resume it. Logs and counters
 * are passed by pointer or captured by reference, so they must stay alive for as long as a routine
 * or call may still write to them.
 */
#include <gtest/gtest.h>

#include "probes.h"

namespace {

// Moves an object by (dx, 0) over lerpTime, the way the game's linear moves do.
Routine LinearMove(Ref<GameObject> target, float dx, float lerpTime, int* steps) {
    // Locals and parameters live in the coroutine frame and keep their values across waits. The
    // target is a Ref held by value, so it does not depend on the caller's temporary.
    float elapsed = 0;
    Vec3 start = target->LocalPosition();
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        // Clamping makes the ratio exactly 1 on the last move, so the object lands on start.x + dx
        // instead of overshooting.
        if (elapsed >= lerpTime) elapsed = lerpTime;
        target->SetLocalPosition({start.x + dx * (elapsed / lerpTime), start.y, start.z});
        ++*steps;
        // This wait also follows the landing move, so the loop condition is only found false one
        // frame later, and the routine still counts as running until then.
        co_await NextFrame{};
    }
    ++*steps;
}

// Counts live coroutine frames, to show that stopped routines are freed.
struct FrameProbe {
    static inline int alive = 0;
    FrameProbe() { ++alive; }
    // Copies must count too, because each copy's destructor takes one off; without this the total
    // would drift below zero.
    FrameProbe(const FrameProbe&) { ++alive; }
    ~FrameProbe() { --alive; }
};

// The name is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle after the first wait.
Routine Forever(std::vector<std::string>* log, std::string name) {
    FrameProbe probe;
    for (;;) {
        log->push_back(name);
        co_await NextFrame{};
    }
}

// Records the number of the frame it resumes in, so a test can check the wait exactly.
Routine WaitThenNote(double seconds, std::vector<long long>* frames) {
    co_await Seconds(seconds);
    frames->push_back(Time::Frame());
}

// The game owns the object and the component; box and host are plain pointers that must not be
// used once the object has been destroyed and freed.
struct Fixture {
    HeadlessGame game;
    GameObject* box;
    Host* host;
    Fixture() {
        box = &game.scene().Create("/Box");
        host = &box->AddComponent<Host>();
        game.Step();  // frame 1
    }
};

}  // namespace

TEST(Routine, LinearMoveTakesItsFirstStepInTheStartingCallAndEndsOneFrameAfterLanding) {
    Fixture f;
    int steps = 0;
    RoutineHandle h = f.host->StartRoutine(LinearMove(Ref<GameObject>(f.box), 100, 1.0f, &steps));
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(f.box->LocalPosition().x, 100.0f / 60, 1e-4);
    int frames = 0;
    // The limit of 100 frames, well above the 60 or so needed, keeps a broken move from looping
    // forever.
    while (f.box->LocalPosition().x < 100.0f && frames < 100) {
        f.game.Step();
        ++frames;
    }
    // Elapsed time is summed in single precision, so it reaches 1 on the step where the float sum does.
    int stepsToOne = 0;
    // Repeats the routine's own float additions instead of assuming 60, since rounding may leave
    // the sum just short of 1 after 60 of them.
    for (float sum = 0; sum < 1.0f; sum += 1.0f / 60) ++stepsToOne;
    EXPECT_FLOAT_EQ(f.box->LocalPosition().x, 100.0f);  // lands exactly
    EXPECT_EQ(frames + 1, stepsToOne);                  // the first step ran in the starting call
    EXPECT_TRUE(f.host->IsRunning(h));
    f.game.Step();
    EXPECT_FALSE(f.host->IsRunning(h));  // noticed one frame later
    // One count for each move, and one for the line after the loop.
    EXPECT_EQ(steps, stepsToOne + 1);
}

TEST(Routine, SecondsWaitsResumeInTheFirstFrameThatReachesThemAndZeroMeansNextFrame) {
    Fixture f;  // now frame 1, time 1/60
    std::vector<long long> resumed;
    // Starting at frame 1, nine steps lead to frame 10. The 0.1 wait takes six and ends in frame
    // 7, and the zero wait ends in frame 2, so the results are in order of resuming, not of
    // starting.
    f.host->StartRoutine(WaitThenNote(0.15, &resumed));  // nine steps of 1/60
    f.host->StartRoutine(WaitThenNote(0, &resumed));
    f.host->StartRoutine(WaitThenNote(0.1, &resumed));
    f.game.Step(10);
    EXPECT_EQ(resumed, (std::vector<long long>{2, 7, 10}));
}

TEST(Routine, StoppingByNameHandleAllHideAndDestroyEndsRoutinesAndFreesTheirFrames) {
    struct Case {
        const char* how;
        std::vector<std::string> survivors;
    };
    const Case cases[] = {
        {"name", {"b"}}, {"handle", {"a", "b"}}, {"all", {}}, {"hide", {}}, {"destroy", {}}, {"parent-hide", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Fixture f;
        std::vector<std::string> log;
        f.host->StartRoutine("a", Forever(&log, "a"));
        f.host->StartRoutine("b", Forever(&log, "b"));
        // A name may be shared: stopping "a" by name ends both routines called that, while this
        // handle ends only the second.
        RoutineHandle a2 = f.host->StartRoutine("a", Forever(&log, "a2"));
        EXPECT_EQ(FrameProbe::alive, 3);
        std::string how = c.how;
        if (how == "name") f.host->StopRoutines("a");
        if (how == "handle") f.host->StopRoutine(a2);
        if (how == "all") f.host->StopAllRoutines();
        if (how == "hide") f.box->Hide();
        if (how == "destroy") f.game.scene().Destroy(*f.box);
        if (how == "parent-hide") {
            // Moved under a parent that is then hidden: it leaves the active hierarchy too.
            GameObject& parent = f.game.scene().Create("/Parent");
            f.box->SetParent(&parent);
            parent.Hide();
        }
        // Drops the entries written by the starting calls, so the log holds only what the next
        // step resumes.
        log.clear();
        f.game.Step();
        EXPECT_EQ(log, c.survivors);
        // An empty log would only show that the routines are silent; the count shows that their
        // coroutine frames are gone too.
        EXPECT_EQ(FrameProbe::alive, int(c.survivors.size()));
        if (how == "hide") {
            f.box->Show();  // showing again does not bring stopped routines back
            f.game.Step();
            EXPECT_EQ(log, c.survivors);
        }
        // Survivors hold a pointer to log, which is destroyed before the fixture, so they are
        // ended first. After "destroy" the host no longer exists and must not be touched.
        if (how != "destroy") f.host->StopAllRoutines();
    }
    EXPECT_EQ(FrameProbe::alive, 0);
}

namespace {
Routine HideSelfMidStep(Ref<GameObject> self, int* after, int* resumed) {
    FrameProbe probe;
    co_await NextFrame{};
    ++*resumed;
    // This stops the very routine that is running. Its frame cannot be freed while its code is
    // still executing, so the freeing has to wait until the step returns.
    self->Hide();
    ++*after;  // the step goes on to its next wait
    co_await NextFrame{};
    ++*resumed;  // never reached
}
}  // namespace

TEST(Routine, ARoutineThatHidesItsOwnHostFinishesThatStepAndNeverResumes) {
    Fixture f;
    int after = 0, resumed = 0;
    f.host->StartRoutine(HideSelfMidStep(Ref<GameObject>(f.box), &after, &resumed));
    f.game.Step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(FrameProbe::alive, 0);  // freed when the step returned
    f.box->Show();
    f.game.Step(3);
    EXPECT_EQ(resumed, 1);
}

TEST(Routine, RoutinesResumeInStartOrderAndOneStartedDuringThePhaseWaitsForTheNextFrame) {
    Fixture f;
    std::vector<std::string> log;
    // "starter" starts "late" during its own step in the routine phase.
    struct Local {
        static Routine Starter(Host* host, std::vector<std::string>* log) {
            co_await NextFrame{};
            log->push_back("starter");
            host->StartRoutine(Forever(log, "late"));  // its first step runs here, at once
            co_await NextFrame{};
            log->push_back("starter");
        }
    };
    f.host->StartRoutine(Forever(&log, "first"));
    f.host->StartRoutine(Local::Starter(f.host, &log));
    f.host->StartRoutine(Forever(&log, "third"));
    // Removes "first" and "third" from their starting calls; the starter has logged nothing yet,
    // as it waits before its first entry.
    log.clear();
    f.game.Step();
    // "late" appears once, from its starting call. Had it also been resumed in this phase, it
    // would appear again after "third".
    EXPECT_EQ(log, (std::vector<std::string>{"first", "starter", "late", "third"}));
    log.clear();
    f.game.Step();
    // "late" was started after "third", so from now on it resumes last.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "starter", "third", "late"}));
    f.host->StopAllRoutines();
}

TEST(Routine, StartingOnAHiddenHostDoesNothingAndSaysSo) {
    Fixture f;
    f.box->Hide();
    std::vector<std::string> log;
    // The body is not even run to its first wait: the handle is empty, nothing is logged and no
    // probe is left alive.
    RoutineHandle h = f.host->StartRoutine(Forever(&log, "x"));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(FrameProbe::alive, 0);
    EXPECT_TRUE(f.game.log().DiagnosticContains("not started"));
}

namespace {
Routine TouchesMissing(Ref<GameObject> missing, int* steps) {
    ++*steps;
    co_await NextFrame{};
    ++*steps;
    missing->Show();  // an empty reference: ends this routine only
    ++*steps;
}
}  // namespace

TEST(Routine, AContentErrorEndsOneRoutineWhileTheOthersGoOn) {
    Fixture f;
    int faulty = 0;
    std::vector<std::string> log;
    Ref<GameObject> missing;
    // Gives the empty reference the name that the diagnostic quotes.
    missing.SetSetting("lid");
    RoutineHandle bad = f.host->StartRoutine(TouchesMissing(missing, &faulty));
    f.host->StartRoutine(Forever(&log, "ok"));
    f.game.Step(3);
    // Two counts: one in the starting call, one on resuming. The throw skips the third.
    EXPECT_EQ(faulty, 2);
    EXPECT_FALSE(f.host->IsRunning(bad));
    // One entry from the starting call and three from the steps. The failed routine is not resumed
    // again, so three steps still give a single diagnostic.
    EXPECT_EQ(log.size(), 4u);
    ASSERT_EQ(f.game.log().Diagnostics().size(), 1u);
    EXPECT_EQ(f.game.log().Diagnostics()[0], "scene: Host on /Box: empty reference 'lid'");
    f.host->StopAllRoutines();
}

TEST(DelayedCall, RunsWhenDueAndIsCancelledByNameButNotByStoppingRoutines) {
    Fixture f;
    std::vector<std::string> calls;
    f.host->CallLater("TextDel", 0.5, [&] { calls.push_back("TextDel"); });
    f.host->CallLater("Other", 0.5, [&] { calls.push_back("Other"); });
    // A delay of zero does not run the call at once but in the next frame, here frame 2.
    f.host->CallLater("Now", 0, [&] { calls.push_back("Now@" + std::to_string(Time::Frame())); });
    f.host->StopAllRoutines();
    f.game.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Now@2"}));
    f.host->CancelCalls("TextDel");
    EXPECT_FALSE(f.host->IsCallPending("TextDel"));
    EXPECT_TRUE(f.host->IsCallPending("Other"));
    f.box->Hide();  // hiding does not cancel either
    // Both half-second calls were made at 1/60 s, and this advance starts at 2/60 s, so it passes
    // their due time; only the one not cancelled runs.
    f.game.Advance(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"Now@2", "Other"}));
}

TEST(DelayedCall, IsCancelledWhenItsObjectIsDestroyed) {
    Fixture f;
    int ran = 0;
    f.host->CallLater("x", 0.1, [&] { ++ran; });
    f.game.scene().Destroy(*f.box);
    // Goes well past the 0.1 s delay, so a call that had outlived its object would have run by
    // now.
    f.game.Advance(0.5);
    EXPECT_EQ(ran, 0);
}
