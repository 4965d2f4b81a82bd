/*
 * A click hangs the selected ornament and then tests whether the answer is complete; the same test
 * after loading brings the cover back without replaying the ending. Clear is one timed sequence:
 * it blocks further hanging, resets the room's background between two fades, drops the boxes in
 * overlapping routines, and saves last.
 */
#include "puzzles/tree_ornaments.h"

#include "core/support.h"
#include "services/data_manager.h"

void ChristmasTreeOrnament::OnPointerClick() {
    if (!InItsView()) return;
    GameManager& gm = game::Controller();
    for (int i = 0; i < itemStrings.size(); ++i) {
        if (!Holding(itemStrings[i])) continue;
        gm.useItem();  // the selection ends, so one ornament hangs per click
        game::PlaySound(kHangSound);
        ornaments[i]->Show();
        ClearCheck();
    }
}

bool ChristmasTreeOrnament::Dressed() const {
    for (const Ref<GameObject>& o : answers)
        if (!o->ActiveSelf()) return false;
    return true;
}

void ChristmasTreeOrnament::AfterLoad() {
    if (Dressed()) antiClick->Show();
}

void ChristmasTreeOrnament::ClearCheck() {
    if (Dressed()) StartRoutine("Clear", Clear());
}

Routine ChristmasTreeOrnament::Clear() {
    GameManager& gm = game::Controller();
    gm.nowPosition = "Work";  // the tree no longer answers
    GameManager::ColliderOn(treeZoom);
    antiClick->Show();
    gm.ClearEffect();
    gm.ScreenArrowNone();
    gm.ChangeClock(kSolvedClock);
    rudolf->Hide();
    rabbit->Show();
    co_await Seconds(clearDelayTime);

    StartRoutine(gm.FadeIn(0.15f));
    co_await Seconds(0.15);

    Ref<GameObject> wall = gm.backGround_Cabin[1];
    wall->SetLocalPosition({0, 0, 0});
    wall->SetLocalScale({1, 1, 1});
    StartRoutine(gm.FadeOut(0.15f));
    co_await Seconds(giftBoxDropDelayTime + 0.15);

    giftBoxs[0]->Show();
    // The boxes start 0.15 s apart and the loop waits after the last one too. With
    // giftBoxMoveTime1 0.5 and giftBoxMoveTime2 0.1 a drop lasts 0.7 s, the last ends 1.15 s after
    // the first began, and the swap below comes at 1.3 s.
    for (int box = 2; box <= 5; ++box) {
        StartRoutine(DropBox(box));
        co_await Seconds(0.15);
    }
    co_await Seconds(giftBoxMoveTime1 + 2 * giftBoxMoveTime2);  // one drop's length

    giftBoxs[1]->Show();
    giftBoxs[0]->Hide();
    gm.nowPosition.reset();
    gm.ScreenArrowMiddle();
    DataManager::Instance().SaveData(1);
}

Routine ChristmasTreeOrnament::DropBox(int boxNumber) {
    Ref<GameObject> box = giftBoxs[boxNumber];
    StartRoutine(GameManager::Move_SpeedUp(box, 0, giftBoxMoveY1, giftBoxMoveTime1));
    co_await Seconds(giftBoxMoveTime1);
    game::PlaySound(kBounceSound);
    StartRoutine(GameManager::Move(box, 0, giftBoxMoveY2, giftBoxMoveTime2));
    co_await Seconds(giftBoxMoveTime2);
    // The same height with its sign turned, so the bounce adds nothing to the fall's distance.
    StartRoutine(GameManager::Move(box, 0, -giftBoxMoveY2, giftBoxMoveTime2));
    co_await Seconds(giftBoxMoveTime2);
}
