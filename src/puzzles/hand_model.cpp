/*
 * Takes a click on one finger, shows its next pose, then tests the whole hand. The bend comes
 * first because both gesture tests read the poses now shown.
 */
#include "puzzles/hand_model.h"

#include "core/support.h"
#include "platform/log.h"

namespace {
constexpr int kBendSound = 11;
}  // namespace

void HandModel::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition || !middleFinger[0]->ActiveSelf()) return;
    game::PlaySound(kBendSound);
    ChangeFinder();
    UnlockAchievement();
    if (frameHand->ActiveSelf()) ClearCheck();
}

void HandModel::ChangeFinder() {
    for (int pose = 0; pose < fingers.size(); ++pose) {
        if (!fingers[pose]->ActiveSelf()) continue;
        GameManager::ActiveOff(fingers[pose]);
        GameManager::ActiveOn(fingers[(pose + 1) % fingers.size()]);
        // Stop here, or the loop would reach the pose just shown and bend the finger again; pose 3
        // wraps to 0.
        return;
    }
}

void HandModel::UnlockAchievement() {
    if (puzzles::AllShown(textFingers)) Debug::Log("Irresistible Temptation");
}

void HandModel::ClearCheck() {
    int count = 0;
    for (const Ref<GameObject>& pose : answerFinders)
        if (pose->ActiveSelf()) ++count;
    if (count != kFingers) return;
    game::Controller().ClearEffect();
    // With middleFinger[0] hidden, OnPointerClick ignores further clicks.
    GameManager::ActiveOff(middleFinger[0]);
    GameManager::ActiveOn(middleFinger[1]);
}
