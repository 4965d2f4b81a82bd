/*
 * Any stocking can receive the click, and the candles, not a counter, tell it which round was just
 * played. A right pick starts the next round or wins, and a wrong one resets the candles. Each
 * round is one Mix routine, which keeps the stockings unclickable from the finger's poke until the
 * last swap has had its time.
 */
#include "puzzles/socks.h"

#include <cmath>
#include <utility>

#include "core/support.h"
#include "platform/random.h"
#include "platform/scene_object.h"

void SocksPuzzle::OnFirstFrame() {
    game::NullIfEmpty(nowPosition);
    // The resting places are taken before any swap; Place relies on them from then on.
    for (size_t i = 0; i < places_.size() && i < size_t(socks.size()); ++i)
        if (socks[i]) places_[i] = socks[i]->LocalPosition().x;
}

// The resting place nearest the stocking. A swap can begin in the frame in which the one before
// takes its last step, before that step is written; swapping from where the stocking stands then
// would leave it a little short, and over a few rounds the stockings would drift out of line.
float SocksPuzzle::Place(const GameObject& sock) const {
    // With places at -300, 0 and 300, a stocking caught at 285 gives 300.
    const float x = sock.LocalPosition().x;
    float best = places_[0];
    for (float p : places_)
        if (std::fabs(p - x) < std::fabs(best - x)) best = p;
    return best;
}

void SocksPuzzle::AfterLoad() {
    if (knifeMask->ActiveSelf()) ShowEach(level);
}

int SocksPuzzle::ReturnLevel() const {
    int lit = 0;
    for (const auto& candle : level) lit += candle->ActiveSelf() ? 1 : 0;
    return lit;
}

// Rounds count from 0 here. The candle is lit as the round begins, so ReturnLevel already includes
// the round being played.
void SocksPuzzle::StartRound(int round) {
    StartRoutine("Mix", Mix(mixTime[round]));
    GameManager::ActiveOn(level[round]);
}

void SocksPuzzle::OnPointerClick() {
    // Clear hides the finger, so after a win clicks end here.
    if (game::Controller().nowPosition != nowPosition || !finger->ActiveSelf()) return;
    if (!level[0]->ActiveSelf()) {
        StartRound(0);  // whichever stocking was clicked
        return;
    }
    if (!answer) {
        Fail();
        return;
    }
    // Two candles mean the second round was answered rightly, so index 2, the third round, begins;
    // four mean the last was.
    const int lit = ReturnLevel();
    if (lit >= 1 && lit <= 3) StartRound(lit);
    else if (lit == 4) Clear();
}

void SocksPuzzle::Fail() {
    // With the candles out, the next click on whichever stocking begins the first round again.
    HideEach(level);
    StartRoutine("Mix", Mix(mixTime[0]));
}

void SocksPuzzle::Clear() {
    game::Controller().ClearEffect();
    GameManager::ActiveOff(finger);
    GameManager::ActiveOn(knifeMask);
    GameManager::ActiveOn(knife);
}

Routine SocksPuzzle::Mix(float speed) {
    SocksColliderOff();
    StartRoutine(Finger());
    co_await Seconds(fingerTime);
    for (int swap = 0; swap < kSwaps; ++swap) {
        game::PlaySound(kSwapSound);
        const int a = Random::Range(0, 3);
        int b = Random::Range(0, 3);
        // Two equal picks become neighbours, so a swap always involves two stockings: 2 and 2
        // become 2 and 0.
        if (b == a) b = (a + 1) % 3;
        // Both places are found before either stocking is moved, then both are snapped to them, so
        // the distances below are exact: from -300 to 300 one moves by 600, the other by -600.
        const float xa = Place(*socks[a]), xb = Place(*socks[b]);
        for (auto [sock, x] : {std::pair{socks[a], xa}, std::pair{socks[b], xb}}) {
            Vec3 at = sock->LocalPosition();
            sock->SetLocalPosition({x, at.y, at.z});
        }
        StartRoutine(GameManager::Move_SmoothStep(socks[a], xb - xa, 0, speed));
        StartRoutine(GameManager::Move_SmoothStep(socks[b], xa - xb, 0, speed));
        co_await Seconds(speed);
    }
    SocksColliderOn();
}

Routine SocksPuzzle::Finger() {
    const float half = fingerTime / 2;
    StartRoutine(GameManager::Move_SmoothStep(finger, fingerX, fingerY, half));
    StartRoutine(GameManager::Rotate(finger, 0, 0, fingerZ, half));
    co_await Seconds(half);
    // The opposite amounts bring the finger back to where it began.
    StartRoutine(GameManager::Move_SmoothStep(finger, -fingerX, -fingerY, half));
    StartRoutine(GameManager::Rotate(finger, 0, 0, -fingerZ, half));
    co_await Seconds(half);
}
