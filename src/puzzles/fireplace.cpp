/*
 * Ties the fires, Santa and the burner to clicks, with the shown or hidden objects as the memory
 * of what has been done: a fire that shows isn't lit again. Items that light go back through
 * DropSelection, while the cross and the beaker go through useItem. Santa's fall is one long
 * routine that waits out the movements it starts.
 */
#include "puzzles/fireplace.h"

#include "core/support.h"

// ---- the grate and Santa's fall -----------------------------------------------------------------

void FramePiece::OnPointerClick() {
    if (InItsView() && Holding(itemString) && framePiece->ActiveSelf() && !fire->ActiveSelf())
        StartRoutine("Fire", Fire());
}

// The position is "Work" from the first step until the flash has faded, when "Fireplace" and the
// bottom arrow are set.
Routine FramePiece::Fire() {
    GameManager& gm = game::Controller();
    gm.DropSelection();  // the matches are kept for the burner, back in their slot
    gm.nowPosition = "Work";
    gm.ScreenArrowNone();
    game::PlaySoundUnlessNone(sfxNumber1);
    fire->Show();
    gm.ChangeClock(kSantaClock);
    co_await Seconds(delayTime1);

    // The view pulls back from the grate.
    Ref<GameObject> wall = gm.backGround_Cabin[0];
    StartRoutine(GameManager::Move_SmoothStep(wall, zoomMoveX, zoomMoveY, zoomTime));
    StartRoutine(GameManager::ScaleChange_SmoothStep(wall, -1, -1, zoomTime));
    co_await Seconds(zoomTime + zoomDelayTime);

    game::PlaySoundUnlessNone(sfxNumber2);
    co_await Seconds(delayTime2);

    rudolfs[0]->Hide();
    rudolfs[1]->Show();
    santa[0]->Show();
    StartRoutine(GameManager::Move(santa[0], 0, santaMoveY, santaMoveTime));
    // Stops 0.15 s short of the landing, the length of the flash's rise: in a fall of 1 s the
    // flash starts at 0.85 s and peaks at 1 s.
    co_await Seconds(santaMoveTime - 0.15f);

    // The flash peaks as he lands.
    whiteFade->SetTint({1, 1, 1, 0});
    whiteFade->Show();
    StartRoutine(GameManager::FlashIn(whiteFade, 0.15f));
    co_await Seconds(0.15);

    // Swapped at the flash's peak, so that the white covers the change.
    santa[1]->Show();
    santa[0]->Hide();
    framePiece->Hide();
    zooms[0]->Hide();
    zooms[1]->Show();
    GameManager::ColliderOff(zooms[1]);
    game::PlaySoundUnlessNone(sfxNumber3);
    StartRoutine(GameManager::FlashOut(whiteFade, 0.15f));
    co_await Seconds(0.15);

    gm.nowPosition = "Fireplace";
    gm.ScreenArrowBottom();
}

// ---- the firebox --------------------------------------------------------------------------------

void Firewood::OnPointerClick() {
    if (!InItsView() || !Holding(itemString) || fire->ActiveSelf()) return;
    game::PlaySoundUnlessNone(sfxNumber);
    fire->Show();
    game::Controller().DropSelection();  // the matches are kept, back in their slot
}

// ---- Santa's body -------------------------------------------------------------------------------

int SantaBody::ReturnActiveOnGifts() const {
    int shown = 0;
    for (const Ref<GameObject>& g : gifts) shown += g->ActiveSelf();
    return shown;
}

void SantaBody::OnPointerClick() {
    if (!InItsView()) return;
    GameManager& gm = game::Controller();
    // Presents come first: once one gift shows, a click leads on even with the cross selected.
    if (ReturnActiveOnGifts() > 0) {
        gm.CameraMove(7, 0, 0.15f);
        gm.nowPosition = changePosition;
        gm.ScreenArrowBottom();
    } else if (Holding(itemString)) {
        gm.useItem();
        cross->Show();
        game::PlaySound(kCrossSound);
    }
}

// ---- the votive burner --------------------------------------------------------------------------

void SantaCross::OnPointerClick() {
    if (!InItsView()) return;
    // Once the fire is lit, the item that lights it falls through to the last branch, so the
    // beaker can be boiled with it still selected.
    if (Holding(itemString[0]) && !fire->ActiveSelf()) {
        game::PlaySound(kLightSound);
        fire->Show();
        game::Controller().DropSelection();  // the matches are kept, back in their slot
    } else if (Holding(itemString[1])) {
        game::Controller().useItem();
        game::PlaySound(kPlaceSound);
        glassBottles[0]->Show();
    } else if (fire->ActiveSelf() && glassBottles[0]->ActiveSelf()) {
        game::PlaySoundUnlessNone(sfxNumber);
        smoke->Show();
        glassBottles[1]->Show();
        // Hiding this beaker also closes the branch: a later click finds it hidden and doesn't
        // boil again.
        glassBottles[0]->Hide();
    }
}

// ---- the steam ----------------------------------------------------------------------------------

Routine SantaWaterSmoke::Smoke() {
    StartRoutine(GameManager::Move(Object(), 0, moveY, moveTime));
    StartRoutine(GameManager::ScaleChange(Object(), changeShcale, changeShcale, moveTime));
    co_await Seconds(moveTime / 2);
    // The fade fills the second half of the rise: with moveTime 2 it starts at 1 s and ends with
    // the movement.
    StartRoutine(GameManager::ObjectFadeOut(Object(), moveTime / 2));
    co_await Seconds(moveTime / 2);
    Object().Hide();
}
