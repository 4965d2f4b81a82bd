/*
 * Four separate pieces answer a click in their own view by swapping pictures and waiting out a set
 * time. The picture shown is the state: once turkeys[0], pigeons[0] of Pigeon or pigeonHearts[0]
 * is hidden, the click test fails and the routine cannot start again, while TurkeyPigeon brings
 * its first picture back and so can be clicked repeatedly.
 */
#include "puzzles/turkey_pigeons.h"

#include "core/support.h"

// ---- the roasted turkey -------------------------------------------------------------------------

void RoastedTurkey::OnPointerClick() {
    if (InItsView() && turkeys[0]->ActiveSelf() && Holding(itemString))
        StartRoutine("CutTurkey", CutTurkey());
}

Routine RoastedTurkey::CutTurkey() {
    // The knife is kept, but this use of it is over: it goes back to its slot.
    game::Controller().DropSelection();
    game::PlaySound(kCutSound);
    turkeys[0]->Hide();
    turkeys[1]->Show();
    co_await Seconds(delayTime1);

    // The start is the move's distance with its signs turned; change one and the other must
    // follow, or the pigeon rests off (0, 0).
    pigeon->SetLocalPosition({-30.4f, -73.7f, 0});
    pigeon->Show();
    GameManager::ColliderOff(seed);
    StartRoutine(GameManager::Move_SmoothStep(pigeon, 30.4f, 73.7f, pigeonMoveTime));  // to (0, 0)
    co_await Seconds(pigeonMoveTime);

    GameManager::ColliderOn(seed);
}

// ---- the pigeon in the turkey -------------------------------------------------------------------

void TurkeyPigeon::OnPointerClick() {
    if (InItsView()) StartRoutine("Cock", Cock());
}

Routine TurkeyPigeon::Cock() {
    GameManager::ColliderOff(Object());
    game::PlaySound(kPeckSound);
    pigeons[0]->Hide();
    pigeons[1]->Show();
    co_await Seconds(cockTime);

    pigeons[1]->Hide();
    pigeons[0]->Show();
    GameManager::ColliderOn(Object());
}

// ---- the freed pigeon ---------------------------------------------------------------------------

void Pigeon::OnPointerClick() {
    if (InItsView() && pigeons[0]->ActiveSelf()) StartRoutine("Fly", Fly());
}

Routine Pigeon::Fly() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    game::PlaySound(kFlySound);
    pigeons[1]->Show();
    // Hidden before the wait, so a second click during the flight fails the test in
    // OnPointerClick.
    pigeons[0]->Hide();
    StartRoutine(GameManager::Move(pigeons[1], moveX, moveY, moveTime));
    co_await Seconds(moveTime);

    pigeons[1]->Hide();
    pigeons[2]->Show();
    gm.ScreenArrowBottom();
}

// ---- the dead pigeon ----------------------------------------------------------------------------

void PigeonCorpse::OnPointerClick() {
    if (InItsView() && pigeonHearts[0]->ActiveSelf()) StartRoutine("MoveHeart", MoveHeart());
}

Routine PigeonCorpse::MoveHeart() {
    // pigeonHearts[0] stays shown while it moves, so until it is hidden it is the collider, not
    // the click test, that stops a second start.
    GameManager::ColliderOff(Object());
    StartRoutine(GameManager::Move_SmoothStep(pigeonHearts[0], moveX, moveY, moveTime));
    co_await Seconds(moveTime);

    pigeonHearts[1]->Show();
    pigeonHearts[0]->Hide();
    GameManager::ColliderOn(Object());
}
