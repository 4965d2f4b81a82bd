/*
 * Runs the scene's click sequences as coroutines: a click whose nowPosition matches the
 * controller's starts one, and the coroutine shows, hides and moves objects between timed waits.
 * Moves and turns are started alongside rather than awaited, so the wait after each must last as
 * long as the motion. What has already happened is read back from the scene itself, from which
 * frame is shown and from the tiles' angles.
 */
#include "puzzles/axe_picture.h"

#include <cmath>

#include "core/support.h"

using game::Controller;
using game::PlaySound;

// ---- Rudolf ------------------------------------------------------------------------------------------

void Rudolf::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void Rudolf::OnPointerClick() {
    if (nowPosition == Controller().nowPosition) StartRoutine(DropAx());
}

Routine Rudolf::DropAx() {
    GameManager& gm = Controller();
    gm.ScreenArrowNone();
    // This routine never enables the collider again, so a second click on the head cannot drop the
    // axe twice.
    Object().SetColliderEnabled(false);
    co_await Seconds(delayTime1);
    StartRoutine(GameManager::Move(eye, 0, eyeMoveY, eyeMoveTime));
    co_await Seconds(eyeMoveTime + delayTime2);
    axs[0]->Show();
    // Moves are offsets, so doubling the distance carries the eye past its start: with eyeMoveY 5
    // it goes up 5, then down 10, and ends 5 below where it began.
    StartRoutine(GameManager::Move(eye, 0, -2 * eyeMoveY, axMoveTime));
    StartRoutine(GameManager::Move(axs[0], 0, axMoveY, axMoveTime));
    StartRoutine(GameManager::Rotate(axs[0], 0, 0, -90, axMoveTime));
    co_await Seconds(axMoveTime);
    PlaySound(kAxeLandsSound);
    axs[0]->Hide();
    axs[1]->Show();
    co_await Seconds(delayTime3);
    gm.ScreenArrowBottom();
    rudolfs[1]->Show();
    rudolfs[0]->Hide();
}

// ---- AxePicture --------------------------------------------------------------------------------------

void AxePicture::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void AxePicture::OnPointerClick() {
    GameManager& gm = Controller();
    // BreakFrame hides axeFrames[0], so once the frame has cracked this test turns further clicks
    // away.
    if (nowPosition == gm.nowPosition && gm.inventory.inventorySelectString == itemString && axeFrames[0]->ActiveSelf())
        StartRoutine(BreakFrame());
}

Routine AxePicture::BreakFrame() {
    GameManager& gm = Controller();
    gm.ScreenArrowNone();
    PlaySound(kBladeSound);
    gm.useItem();
    axeBlade->Show();
    gm.ChangeClock(9);
    co_await Seconds(delayTime1);
    StartRoutine(WhiteFade());
    // Matches the 0.15 seconds of FlashIn in WhiteFade, so the whole and broken frames change
    // places under the flash's peak.
    co_await Seconds(0.15);
    axeFrames[1]->Show();
    axeFrames[0]->Hide();
    PlaySound(kCrackSound);
    framePieces[0]->Show();  // the piece rests hidden in the scene; it must be seen to fly
    StartRoutine(GameManager::Move(framePieces[0], framePieceMoveX1, 0, framePieceMoveTime1));
    co_await Seconds(framePieceMoveTime1);
    StartRoutine(GameManager::Move(framePieces[0], framePieceMoveX2, framePieceMoveY, framePieceMoveTime2));
    StartRoutine(GameManager::Rotate(framePieces[0], 0, 0, framePieceRotateZ, framePieceMoveTime2));
    co_await Seconds(framePieceMoveTime2);
    PlaySound(kPieceLandsSound);
    framePieces[0]->Hide();
    framePieces[1]->Show();
    gm.ScreenArrowBottom();
}

Routine AxePicture::WhiteFade() {
    Color c = whiteFade->Tint();
    // Alpha is cleared before the object is shown; otherwise it could appear for a moment with the
    // tint it had before.
    c.a = 0;
    whiteFade->SetTint(c);
    whiteFade->Show();
    StartRoutine(GameManager::FlashIn(whiteFade, 0.15f));
    co_await Seconds(0.15);
    StartRoutine(GameManager::FlashOut(whiteFade, 0.15f));
    co_await Seconds(0.15);
    whiteFade->Hide();
}

// ---- AxePicturePiece -------------------------------------------------------------------------------

void AxePicturePiece::OnFirstFrame() {
    game::NullIfEmpty(nowPosition);
    // Read once at rest, so Rotate can raise the tile and still return to the true order.
    restOrder = Object().GetSprite().order;
}

void AxePicturePiece::OnPointerClick() {
    if (nowPosition == Controller().nowPosition) StartRoutine(Rotate());
}

namespace {
// An angle in [0, 360) rounded to a thousandth of a degree, so that quarter turns add up exactly and a
// tile turned all the way round stands at 0, not at a hair beside it.
float Settled(float degrees) {
    // For example, 89.99996 becomes 90, and 359.9999 rounds to 360 and then normalises to 0.
    return NormalizeDegrees(float(std::round(double(degrees) * 1000) / 1000));
}
}  // namespace

Routine AxePicturePiece::Rotate() {
    GameObject& tile = Object();
    const Vec3 start = tile.LocalEuler();
    // A click during the turn would start a second one from a half-turned angle, so the tile
    // ignores clicks until it has settled.
    tile.SetColliderEnabled(false);
    tile.SetDrawOrder(restOrder + 1);
    const RoutineHandle turn = StartRoutine(GameManager::Rotate(tile, 0, 0, rotateZ, rotateTime));
    PlaySound(sfxNumber);
    co_await Seconds(rotateTime);
    // The animation must stop before the exact angle is written, or a late step could push the
    // tile off it.
    StopRoutine(turn);
    // Works from the angle saved before the turn, not from where the animation ended: start 270
    // with rotateZ 90 gives 360, which settles to 0.
    tile.SetLocalEuler({start.x, start.y, Settled(Settled(start.z) + rotateZ)});
    tile.SetColliderEnabled(true);
    tile.SetDrawOrder(restOrder);
    float sum = 0;
    // Absolute values keep angles from cancelling out, so the sum is 0 only when each tile stands
    // at exactly 0; this relies on the rounding in Settled.
    for (const auto& piece : pieces) sum += std::abs(piece->LocalEuler().z);
    if (sum == 0) {
        PlaySound(kSolvedSound);
        frames[1]->Show();
        frames[0]->Hide();
    }
}
