/*
 * Turns digit strips on a combination lock and opens it when every strip shows its answer digit.
 * Both arrow forms move a strip through StartStep, wait out the move and one more frame, then test
 * with CombinationMatches. MatchPasswordArrow then runs the opening itself and marks the buttons'
 * arrows as opened, while the zoom form shows `clear` and uses that as its mark.
 * MatchPasswordClear_Zoom changes the view from its own first frame.
 */
#include "puzzles/dial_lock.h"

#include <cmath>

#include "core/support.h"
#include "platform/log.h"

namespace {
constexpr int kOpenSound = 4;  // the lock springs open

// Rest tests of the two forms: the camera form wants the exact value, the zoom form 0.1 either side.
constexpr float kExact = 0.0f, kZoomTolerance = 0.1f;

// Step 2 of a dial's turn: at the end the strip must roll over from, it first jumps to the other 0
// (the same digit), then it moves one digit.
void StartStep(Component& host, Ref<GameObject> dialStrip, bool up, float moveY, float moveTime, float upY,
               float downY, float tolerance) {
    const Vec3 p = dialStrip->LocalPosition();
    const float from = up ? downY : upY;
    // With upY 0, downY 100 and moveY 10, turning up from 100 jumps to 0 and moves to 10, so digit
    // 0 becomes 1; turning down from 0 jumps to 100 and moves to 90, giving 9.
    if (std::abs(p.y - from) <= tolerance) dialStrip->SetLocalPosition({p.x, up ? upY : downY, p.z});
    host.StartRoutine(GameManager::Move_SmoothStep(dialStrip, 0, up ? moveY : -moveY, moveTime));
}

// The combination test: one "count: " line per dial, the running count of dials showing their digit.
bool CombinationMatches(const puzzles::Objects& dials, const SceneList<int>& answer, float upY, float moveY) {
    int count = 0;
    for (int i = 0; i < dials.size(); ++i) {
        // Indexes answer by dial, so it needs at least as many entries as there are dials.
        if (dial::Digit(dials[i]->LocalPosition().y, upY, moveY) == answer[i]) ++count;
        Debug::Log("count: " + std::to_string(count));
    }
    return count == dials.size();
}
}  // namespace

// Counts the steps from the upper 0: with defaultY_up 100 and moveY 50, y 250 gives 3, and y 600
// gives 10, which is the other 0. The cast drops any fraction, so a strip in mid-move reads as a
// digit it has not settled on.
int dial::Digit(float y, float defaultY_up, float moveY) {
    float value = (y - defaultY_up) / moveY;
    if (value == 10.0f) value = 0.0f;
    return int(value);
}

// ---- MatchPasswordArrow ----------------------------------------------------------------------------

void MatchPasswordArrow::OnFirstFrame() { game::NullIfEmpty(clearChangePosition); }

void MatchPasswordArrow::OnPointerClick() { StartRoutine("DialMove", DialMove()); }

Routine MatchPasswordArrow::DialMove() {
    // Both arrows of the dial go dead during the step, so two moves cannot pull on the same strip
    // at once.
    GameManager::ColliderOff(setArrow);
    GameManager::ColliderOff(puzzles::Self(*this));
    StartStep(*this, dialNumbers[order], up, dial::kMoveY, dial::kMoveTime, dial::kDefaultYUp, dial::kDefaultYDown,
              kExact);
    co_await Seconds(dial::kMoveTime);
    // One more frame lets the move reach its end position before the strip is read.
    co_await NextFrame{};
    // Another dial's step may have opened the lock during the wait; leaving here keeps the
    // colliders that Clear switched off from coming back on.
    if (opened_) co_return;
    GameManager::ColliderOn(setArrow);
    GameManager::ColliderOn(puzzles::Self(*this));
    if (puzzles::AllShown(ifClearOn) && CombinationMatches(dialNumbers, answer, dial::kDefaultYUp, dial::kMoveY))
        StartRoutine("Clear", Clear());
}

Routine MatchPasswordArrow::Clear() {
    // Runs before the first wait, so steps still under way on the other arrows find opened_ set
    // when they wake. Buttons without this component only lose their collider.
    for (const Ref<GameObject>& button : buttons) {
        GameManager::ColliderOff(button);
        if (auto* arrow = button->FindComponent<MatchPasswordArrow>()) arrow->opened_ = true;
    }
    // Covers this arrow even if it is not among its own buttons.
    opened_ = true;
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    co_await Seconds(0.15f);
    game::PlaySound(kOpenSound);
    co_await Seconds(0.9f);
    StartRoutine(game::Controller().FadeIn(0.15f));
    co_await Seconds(0.15f);

    GameManager& now = game::Controller();
    // From here to FadeOut there is no wait, so position, camera, background and objects all
    // change together once the fade-in has had its time.
    now.nowPosition = clearChangePosition;
    game::MainCameraOf(*this).SetLocalPosition({clearCameraPosX, clearCameraPosY, -1000});
    if (clearBackground) {
        const Vec3 p = clearBackground->LocalPosition();
        clearBackground->SetLocalPosition({clearBackgroundPosX, clearBackgroundPosY, p.z});
        const Vec3 s = clearBackground->LocalScale();
        clearBackground->SetLocalScale({clearBackgroundScaleX, clearBackgroundScaleY, s.z});
    }
    for (const Ref<GameObject>& d : dialNumbers) GameManager::ActiveOff(d);
    now.ScreenArrowByNumber(clearArrow_1Bottom_2Middle_3Top);
    puzzles::ShowThenHide(clearOnObjects, clearOffObjects);
    StartRoutine(now.FadeOut(0.15f));
}

// ---- MatchPasswordArrow_Zoom -----------------------------------------------------------------------

void MatchPasswordArrow_Zoom::OnPointerClick() {
    // Once `clear` is shown the lock is open and the dials no longer turn.
    if (!clear->ActiveSelf()) StartRoutine("DialMove", DialMove());
}

Routine MatchPasswordArrow_Zoom::DialMove() {
    GameManager::ColliderOff(setArrow);
    GameManager::ColliderOff(puzzles::Self(*this));
    StartStep(*this, dialNumbers[order], up, moveY, moveTime, defaultY_up, defaultY_down, kZoomTolerance);
    co_await Seconds(moveTime);
    co_await NextFrame{};
    GameManager::ColliderOn(setArrow);
    GameManager::ColliderOn(puzzles::Self(*this));
    if (puzzles::AllShown(ifClearOn)) ClearCheck();
}

void MatchPasswordArrow_Zoom::ClearCheck() {
    // A step that ends after another dial opened the lock tests nothing: the opening runs once.
    if (CombinationMatches(dialNumbers, answer, defaultY_up, moveY) && !clear->ActiveSelf()) Clear();
}

void MatchPasswordArrow_Zoom::Clear() {
    game::Controller().ScreenArrowNone();
    // Showing `clear` also blocks later clicks and makes any step still running fail the test in
    // ClearCheck.
    GameManager::ActiveOn(clear);
    game::PlaySound(kOpenSound);
}

// ---- MatchPasswordClear_Zoom -----------------------------------------------------------------------

void MatchPasswordClear_Zoom::OnFirstFrame() {
    game::NullIfEmpty(clearChangePosition);
    StartRoutine("Clear", Clear());
}

Routine MatchPasswordClear_Zoom::Clear() {
    game::Controller().ScreenArrowNone();
    co_await Seconds(0.7f);
    StartRoutine(game::Controller().FadeIn(0.15f));
    co_await Seconds(0.15f);

    GameManager& gm = game::Controller();
    // The new view is set up without a wait between FadeIn and FadeOut, so the player does not see
    // it put together piece by piece.
    gm.nowPosition = clearChangePosition;
    clearZoomBackGround->SetLocalPosition({clearBackGroundX, clearBackGroundY, 0});
    clearZoomBackGround->SetLocalScale({clearBackGroundScaleX, clearBackGroundScaleY, 1});
    gm.ScreenArrowByNumber(clearArrow_1Up_2Middle_3Down);
    puzzles::ShowThenHide(clearOnObjects, clearOffObjects);
    // Colliders are switched after the objects are shown and hidden, and an object in both lists
    // ends with its collider off.
    for (const Ref<GameObject>& o : clearCollierOnObjects) GameManager::ColliderOn(o);
    for (const Ref<GameObject>& o : clearCollierOffObjects) GameManager::ColliderOff(o);
    StartRoutine(gm.FadeOut(0.15f));
}
