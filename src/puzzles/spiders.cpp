/*
 * The puzzle's state lives in which pose object of each spider is shown; heights follow from it.
 * Opening brings the spiders down and then the cocoon, a click on a spider steps its group, and a
 * click on the cocoon resets. Each of these routines turns colliders off first and on again after
 * its moves, because the moves are relative distances and a second one started midway would begin
 * from a passing height. Solving is the exception: the step that leaves no spider low plays the
 * cocoon's fall and hides the puzzle.
 */
#include "puzzles/spiders.h"

#include <string>

#include "core/support.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace {

int CountShown(const ObjectList& objects) {
    int n = 0;
    for (const auto& o : objects) n += o->ActiveSelf() ? 1 : 0;
    return n;
}

void SetLocalY(GameObject& o, float y) {
    Vec3 p = o.LocalPosition();
    p.y = y;
    o.SetLocalPosition(p);
}

}  // namespace

// ---- opening ----------------------------------------------------------------------------------------

void StartSpiderPuzzle::OnPointerClick() {
    // StartPuzzle shows the spiders before its first wait, so further clicks do nothing.
    if (spiders[0]->ActiveSelf()) return;
    StartRoutine("StartPuzzle", StartPuzzle());
}

Routine StartSpiderPuzzle::StartPuzzle() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    GameManager::ActiveOn(puzzleParent);
    for (const auto& spider : spiders) {
        // The height is set before the spider is shown, so it does not appear at its old place.
        SetLocalY(*spider, spiderInitPosY);
        GameManager::ColliderOff(spider);
        GameManager::ActiveOn(spider);
    }
    co_await Seconds(delayTime1);
    // Each spider gets the distance from the common start to its own target: from 1500 to 400 it
    // moves by -1100.
    for (int i = 0; i < spiders.size(); ++i)
        StartRoutine(GameManager::Move_SmoothStep(spiders[i], 0, spiderTargetPosY[i] - spiderInitPosY, spiderMoveTime));
    co_await Seconds(spiderMoveTime + delayTime2);
    SetLocalY(*pigeon, pigeonInitPosY);
    GameManager::ActiveOn(pigeon);
    GameManager::ColliderOff(pigeon);
    StartRoutine(GameManager::Move_SmoothStep(pigeon, 0, pigeonTargetPosY - pigeonInitPosY, pigeonMoveTime));
    co_await Seconds(pigeonMoveTime);
    // Nothing can be clicked until the cocoon, which comes last, has arrived.
    ColliderOnEach(spiders);
    GameManager::ColliderOn(pigeon);
    gm.ScreenArrowMiddle();
}

// ---- a spider's step ----------------------------------------------------------------------------------

int SpiderPuzzle::ReturnOnAllSpidersBottom() const { return CountShown(allSpidersBottom); }
int SpiderPuzzle::ReturnOnAllSpidersMiddle() const { return CountShown(allSpidersMiddle); }
// One spider at the bottom, one in the middle and one at the top weigh 2 + 1 + 0 = 3. The result
// indexes pigeonY, so n spiders need 2n + 1 heights.
int SpiderPuzzle::ReturnPigoenTargetPos() const { return ReturnOnAllSpidersMiddle() + 2 * ReturnOnAllSpidersBottom(); }

void SpiderPuzzle::PuzzleColliderOff() const {
    GameManager::ColliderOff(pigeon);
    ColliderOffEach(allSpiders);
}

void SpiderPuzzle::PuzzleColliderOn() const {
    GameManager::ColliderOn(pigeon);
    ColliderOnEach(allSpiders);
}

void SpiderPuzzle::OnPointerClick() {
    game::PlaySound(kStepSound);
    StartRoutine("SpiderMove", SpiderMove());
}

Routine SpiderPuzzle::SpiderMove() {
    PuzzleColliderOff();
    for (int i = 0; i < spiders.size(); ++i) {
        float target;
        // The else chain gives each spider one step a click. As separate tests, a spider sent from
        // top to bottom would be found at the bottom and moved on to the middle at once.
        if (topSpiders[i]->ActiveSelf()) {
            GameManager::ActiveOff(topSpiders[i]);
            GameManager::ActiveOn(bottomSpiders[i]);
            target = moveBottomTargets[i];
        } else if (middleSpiders[i]->ActiveSelf()) {
            GameManager::ActiveOff(middleSpiders[i]);
            GameManager::ActiveOn(topSpiders[i]);
            target = moveTopTarget;
        } else if (bottomSpiders[i]->ActiveSelf()) {
            GameManager::ActiveOff(bottomSpiders[i]);
            GameManager::ActiveOn(middleSpiders[i]);
            // Halfway up the thread: with the bottom at 400 and the top at 1080 this is 740.
            target = (moveTopTarget + moveBottomTargets[i]) / 2;
        } else {
            // A spider with no pose shown stays where it is.
            continue;
        }
        StartRoutine(GameManager::Move(spiders[i], 0, target - spiders[i]->LocalPosition().y, moveTime));
    }
    // Counted after the poses have changed, so the cocoon starts for its new height together with
    // the spiders. The count covers all the spiders, not just this group.
    const int weight = ReturnPigoenTargetPos();
    Debug::Log(std::to_string(weight));
    StartRoutine(GameManager::Move_SmoothStep(pigeon, 0, pigeonY[weight] - pigeon->LocalPosition().y, moveTime));
    co_await Seconds(moveTime);
    // Any weight left means unsolved, and clicks are allowed again. Otherwise the colliders stay
    // off through the ending.
    if (ReturnOnAllSpidersBottom() != 0 || ReturnOnAllSpidersMiddle() != 0) {
        PuzzleColliderOn();
        co_return;
    }
    GameObject& falling = *clearPigeons[0];
    GameManager::ActiveOn(falling);
    StartRoutine(GameManager::Move_SpeedUp(falling, 0, -2060, 0.75f));
    co_await Seconds(0.75);
    game::PlaySound(kLandSound);
    // A small bounce, 30 up and 30 down, so the cocoon ends at the height it landed on, and only
    // then is it replaced by what it leaves.
    StartRoutine(GameManager::Move(falling, 0, 30, 0.1f));
    co_await Seconds(0.1);
    StartRoutine(GameManager::Move(falling, 0, -30, 0.1f));
    co_await Seconds(0.1);
    GameManager::ActiveOff(falling);
    GameManager::ActiveOn(clearPigeons[1]);
    GameManager::ActiveOff(puzzleParent);
}

// ---- the cocoon's reset ---------------------------------------------------------------------------------

int SpiderPuzzlePigeon::ReturnActiveOnTopSpiders() const { return CountShown(topSpiders); }
int SpiderPuzzlePigeon::ReturnActiveOnBottomSpiders() const { return CountShown(bottomSpiders); }

void SpiderPuzzlePigeon::OnPointerClick() {
    // Every spider at the top means solved, and a reset would interfere with the fall; every
    // spider at the bottom leaves nothing to reset.
    if (ReturnActiveOnTopSpiders() == topSpiders.size()) return;
    if (ReturnActiveOnBottomSpiders() == bottomSpiders.size()) return;
    StartRoutine("Reset", Reset());
}

Routine SpiderPuzzlePigeon::Reset() {
    game::PlaySound(kResetSound);
    GameManager::ColliderOff(Object());
    SpiderCOlliderOff();
    for (int i = 0; i < spiders.size(); ++i) {
        // Spiders already down are left alone. For the others both upper poses are switched off,
        // which saves asking which of them was shown.
        if (bottomSpiders[i]->ActiveSelf()) continue;
        GameManager::ActiveOff(topSpiders[i]);
        GameManager::ActiveOff(middleSpiders[i]);
        GameManager::ActiveOn(bottomSpiders[i]);
        StartRoutine(GameManager::Move(spiders[i], 0, spiderY[i] - spiders[i]->LocalPosition().y, moveTime));
    }
    // kRestY is a height, so the present one is subtracted: from 200 the cocoon moves by -120.
    StartRoutine(GameManager::Move_SmoothStep(Object(), 0, kRestY - Object().LocalPosition().y, moveTime));
    co_await Seconds(moveTime);
    // Clicks return only after moveTime, when the spiders and the cocoon have had their full time
    // to settle.
    GameManager::ColliderOn(Object());
    SpiderCOlliderOn();
}
