/*
 * Passes clicks back and forth between a hole and its hand by switching their colliders. A click
 * on the hole turns the hole's collider off, slides the hand out and then makes the hand
 * clickable. A click on the hand that matches no wanted key slides it back by the opposite vector
 * and makes the hole clickable again.
 */
#include "puzzles/mouse_hole.h"

#include "core/support.h"

namespace {
constexpr int kGiveSound = 5;
constexpr int kTradeClock = 6;  // the cabin clock's state once the hand has traded
}  // namespace

void MouseHole::OnPointerClick() {
    GameManager& gm = game::Controller();
    const bool handThere = hand->ActiveSelf();
    if (gm.nowPosition == nowPosition && handThere) {
        for (int i = 0; i < items.size(); ++i) {
            // Items not held are skipped, so the trade runs once for each item the hand received
            // since it last came out.
            if (!items[i]->ActiveSelf()) continue;
            GameManager::ActiveOff(items[i]);
            GameManager::ActiveOn(rewards[i]);
            gm.ChangeClock(kTradeClock);
        }
        GameManager::ColliderOff(puzzles::Self(*this));
        StartRoutine("MoveHand", MoveHand());
    } else if ((gm.nowPosition == nowPosition || gm.nowPosition == nowPosition2) && !handThere) {
        game::PrintMessage(handActiveOffTextNumber, handActiveOffTextTime);
    }
}

Routine MouseHole::MoveHand() {
    GameManager::ColliderOff(puzzles::Self(*this));
    StartRoutine(GameManager::Move(hand, mouse_hole::kOut.x, mouse_hole::kOut.y, mouse_hole::kMoveTime, true));
    // Longer than the 0.1 s slide, so the hand becomes clickable after it has arrived.
    co_await Seconds(0.15f);
    GameManager::ColliderOn(hand);
}

void MouseHoleHand::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    int misses = 0;
    for (int i = 0; i < itemStrings.size(); ++i) {
        if (gm.inventory.inventorySelectString != itemStrings[i]) {
            ++misses;
            continue;
        }
        game::PlaySound(kGiveSound);
        GameManager::ActiveOn(items[i]);
        gm.useItem();
        StartRoutine("HandColliderDelay", HandColliderDelay());
    }
    // True when no key matched, which includes an empty key list; a single match keeps the hand
    // out.
    if (misses == itemStrings.size()) {
        StartRoutine(GameManager::Move(puzzles::Self(*this), -mouse_hole::kOut.x, -mouse_hole::kOut.y,
                                       mouse_hole::kMoveTime, true));
        StartRoutine("colliderOnDelay", colliderOnDelay());
    }
}

Routine MouseHoleHand::HandColliderDelay() {
    GameManager::ColliderOff(puzzles::Self(*this));
    // Holds off further clicks on the hand for a moment after it takes an item.
    co_await Seconds(0.8f);
    GameManager::ColliderOn(puzzles::Self(*this));
}

Routine MouseHoleHand::colliderOnDelay() {
    // Outlasts the slide back, so the hole answers again once the hand is in.
    co_await Seconds(0.15f);
    GameManager::ColliderOn(mouseHole);
}
