/*
 * Turns an accepted click into a camera move, made directly or by a routine that also sets the
 * arrows and snaps the camera while the screen is black.
 */
#include "navigation/camera_move.h"

#include "core/game_manager.h"
#include "navigation/navigation_support.h"
#include "services/audio_manager.h"

void CameraMove::OnFirstFrame() {
    game::NullIfEmpty(nowPosition);
    game::NullIfEmpty(changePosition);
}

bool CameraMove::AnswersPointer() const { return navigation::AcceptsClicksAt(nowPosition); }

void CameraMove::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    if (fade) StartRoutine("FadeMove", FadeMove());
    else Move();  // the arrows stay as they are
    // With the position already changed, a second click during the fade fails the test above,
    // unless both positions are equal, and does not move the camera again.
    gm.nowPosition = changePosition;
    if (bgmChange) AudioManager::Instance().BGMPlay(bgmNumber);
}

void CameraMove::Move() { game::Controller().CameraMove(float(moveX), float(moveY)); }

Routine CameraMove::FadeMove() {
    StartRoutine(game::Controller().FadeIn(fadeTime));
    co_await Seconds(fadeTime);
    ScreenArrow();
    CameraSort();
    Move();
    StartRoutine(game::Controller().FadeOut(fadeTime));
}

void CameraMove::ScreenArrow() { game::Controller().ScreenArrowByNumber(Arrow_Bottom1_Middle2_Top3_None4); }

void CameraMove::CameraSort() { game::Controller().CameraSort(); }
