/*
 * Counts the hands within range of their answers once delayTime has passed after a release, and
 * switches the result objects only when the count covers every hand.
 */
#include "puzzles/clock_hand_check.h"

#include "core/support.h"

namespace {
constexpr int kClearSound = 67;
}  // namespace

void ClockClearCheck::OnPointerUp() {
    if (!lockClear || lockClear->ActiveSelf()) StartRoutine("ClearCheck", ClearCheck());
}

Routine ClockClearCheck::ClearCheck() {
    co_await Seconds(delayTime);
    int count = 0;
    for (int i = 0; i < hands.size(); ++i) {
        const float a = hands[i]->LocalEuler().z;
        // With answer 90 and gap 5, angles from 85 to 95 count.
        if (answerZ[i] - gap <= a && a <= answerZ[i] + gap) ++count;
    }
    if (count != hands.size()) co_return;
    game::PlaySound(kClearSound);
    puzzles::ShowThenHide(clearOnObjects, clearOffObjects);
}
