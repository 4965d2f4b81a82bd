/*
 * Rattles the knob on a click, unless the item that opens the door is selected. The collider is
 * off for the two turns of 0.3 s, so that a second rattle can't start over the first.
 */
#include "puzzles/door_handle.h"

#include "core/support.h"
#include "puzzles/puzzle_support.h"

namespace {
constexpr float kTurn = 40;          // degrees each way
constexpr float kTurnTime = 0.3f;    // seconds each way
constexpr float kTextTime = 3;       // seconds
}  // namespace

void LockDoorHandle::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void LockDoorHandle::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition == nowPosition && gm.inventory.inventorySelectString != itemString)
        StartRoutine("Spin", Spin());
}

Routine LockDoorHandle::Spin() {
    game::PrintMessage(textNumber, kTextTime);
    GameManager::ColliderOff(puzzles::Self(*this));
    game::PlaySoundUnlessNone(sfxNumber);
    StartRoutine(GameManager::Rotate(doorknob, 0, 0, -kTurn, kTurnTime));
    co_await Seconds(kTurnTime);
    // An equal turn the other way brings the knob back from -40° to where it began.
    StartRoutine(GameManager::Rotate(doorknob, 0, 0, kTurn, kTurnTime));
    co_await Seconds(kTurnTime);
    GameManager::ColliderOn(puzzles::Self(*this));
}
