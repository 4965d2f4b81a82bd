/*
 * Clap and MakeSnow start moves and then wait for exactly the time given to them, so the next step
 * finds the objects in place. Clap plays one performance per click, Snow launches overlapping
 * MakeSnow routines without end, and ClockTextPrint only looks up a text.
 */
#include "puzzles/window_clock.h"

#include "core/support.h"
#include "platform/random.h"

using game::Controller;

// ---- WindowClap ------------------------------------------------------------------------------------

void WindowClap::OnFirstFrame() {
    game::NullIfEmpty(nowPosition);
    clickCount = 0;
}

void WindowClap::OnPointerClick() {
    if (nowPosition == Controller().nowPosition) StartRoutine(Clap());
}

Routine WindowClap::Clap() {
    GameObject& pair = Object();
    Ref<GameObject> self(pair);
    pair.SetColliderEnabled(false);
    for (int i = 0; i < answers.size(); ++i) {
        StartRoutine(GameManager::Move_SpeedUp(hands[0], clapMoveX, clapMoveY, clapTime));
        StartRoutine(GameManager::Move_SpeedUp(hands[1], -clapMoveX, clapMoveY, clapTime));
        // The distance is taken from the present height. After the first clap it comes to about 0,
        // since the way back has already gone to the next answer's height.
        StartRoutine(GameManager::Move_SmoothStep(self, 0, handHeight[answers[i]] - pair.LocalPosition().y, clapTime));
        co_await Seconds(clapTime);
        game::PlaySound(kFirstTone + answers[i]);
        // After the last clap the pair returns to the first answer's height, ready for another
        // performance. With answers {2, 0} and heights {10, 20, 30} it claps at 30, sinks by 20,
        // claps at 10 and rises by 20.
        const int next = i + 1 < answers.size() ? i + 1 : 0;
        StartRoutine(GameManager::Move(hands[0], -clapMoveX, -clapMoveY, 2 * clapTime));
        StartRoutine(GameManager::Move(hands[1], clapMoveX, -clapMoveY, 2 * clapTime));
        StartRoutine(GameManager::Move(self, 0, handHeight[answers[next]] - pair.LocalPosition().y, 2 * clapTime));
        co_await Seconds(2 * clapTime);
    }
    if (beforeHand->ActiveSelf() && ++clickCount >= kPerformances) {
        blindfoldHand->Show();
        beforeHand->Hide();
    }
    pair.SetColliderEnabled(true);
}

// ---- WindowSnow ------------------------------------------------------------------------------------

void WindowSnow::OnFirstFrame() { StartRoutine(Snow()); }

Routine WindowSnow::Snow() {
    for (;;) {
        StartRoutine(MakeSnow());
        co_await Seconds(snowInterval);
    }
}

Routine WindowSnow::MakeSnow() {
    Ref<GameObject> flake;
    while (!flake && !fallen.empty()) {  // a flake destroyed meanwhile reads empty
        flake = fallen.back();
        fallen.pop_back();
    }
    if (!flake) flake = Ref<GameObject>(Object().GetScene().Copy(*snowOriginal, &*snowParent));
    flake->Show();
    const float s = Random::Range(0.15f, 0.25f);
    flake->SetLocalScale({s, s, 1});
    flake->SetLocalPosition({float(Random::Range(-291, 291)), 291, 0});
    const float fall = Random::Range(snowMoveMinTime, snowMoveMaxTime);
    StartRoutine(GameManager::Move(flake, 0, -597, fall));
    co_await Seconds(fall);
    flake->Hide();
    // Listed only once its fall is over, so no flake is taken while falling. With snowInterval 0.5
    // and falls of 4 s the number of flakes settles at about 8.
    fallen.push_back(flake);
}

// ---- ClockTextPrint -------------------------------------------------------------------------------

void ClockTextPrint::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void ClockTextPrint::OnPointerClick() {
    GameManager& gm = Controller();
    if (nowPosition != gm.nowPosition) return;
    // Index i picks from both lists, so texts needs an entry for each hand state.
    for (int i = 0; i < hands.size(); ++i)
        if (hands[i]->ActiveSelf()) gm.TextPrint(texts[i], kTextTime);
}
