/*
 * Accepts a click only at the set position, then shifts the camera within the click or, through
 * FadeMove, once the screen is black. Position and music are handled by the click itself, without
 * waiting for the fade.
 */
#include "navigation/camera_move.h"

#include "core/game_manager.h"
#include "navigation/navigation_support.h"
#include "services/audio_manager.h"

void CameraMove::OnFirstFrame() {
    navigation::NullIfEmpty(nowPosition);
    navigation::NullIfEmpty(changePosition);
}

void CameraMove::OnPointerClick() {
    GameManager& gm = navigation::Controller();
    if (gm.nowPosition != nowPosition) return;
    if (fade) StartRoutine("FadeMove", FadeMove());
    else Move();  // the arrows stay as they are
    gm.nowPosition = changePosition;
    if (bgmChange) AudioManager::Instance().BGMPlay(bgmNumber);
}

void CameraMove::Move() { navigation::Controller().CameraMove(float(moveX), float(moveY)); }

Routine CameraMove::FadeMove() {
    StartRoutine(navigation::Controller().FadeIn(fadeTime));
    co_await Seconds(fadeTime);
    ScreenArrow();
    // Snap before the relative move: a camera 40 units off its wall view would otherwise carry
    // that offset along.
    CameraSort();
    Move();
    StartRoutine(navigation::Controller().FadeOut(fadeTime));
}

void CameraMove::ScreenArrow() { navigation::Controller().ScreenArrowByNumber(Arrow_Bottom1_Middle2_Top3_None4); }

void CameraMove::CameraSort() { navigation::Controller().CameraSort(); }
