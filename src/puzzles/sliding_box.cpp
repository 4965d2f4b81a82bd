#include "puzzles/sliding_box.h"

#include "core/support.h"
#include "platform/scene_object.h"
#include "services/audio_manager.h"

// ---- the grid ---------------------------------------------------------------------------------------

void SlidingPuzzle::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

int SlidingPuzzle::ReturnMovableObjectNumber() const {
    int empty = -1;
    for (int i = 0; i < movableObjects.size(); ++i)
        if (ReturnChildCount(*movableObjects[i]) == 0) empty = i;
    return empty;
}

void SlidingPuzzle::MoveChild(GameObject& targetObject) { Object().Child(0).SetParent(&targetObject, true); }

bool SlidingPuzzle::ClearCheck() const {
    for (int i = 0; i < places.size(); ++i) {
        const GameObject& place = *places[i];
        if (ReturnChildCount(place) == 0) return false;
        if (&place.Child(0) != pieces[i].Get()) return false;
    }
    return true;
}

void SlidingPuzzle::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition) return;
    const int target = ReturnMovableObjectNumber();
    // An empty cell has no tile to give: with its neighbours all full it never gets this far, but a
    // scene with two gaps side by side must not make it hand over a child it does not have.
    if (target == -1 || ReturnChildCount(Object()) == 0) return;
    GameObject& piece = Object().Child(0);
    game::PlaySound(kSlideSound);
    MoveChild(*movableObjects[target]);
    GameManager::ActiveOff(piece);
    GameManager::ActiveOn(piece);
    if (ClearCheck()) StartRoutine("Clear", Clear());
}

Routine SlidingPuzzle::Clear() {
    GameManager::ActiveOn(antiClick);
    game::Controller().ChangeClock(13);
    co_await Seconds(clearDelayTime + 0.5);
    game::PlaySound(kLidSound);
    StartRoutine(GameManager::ScaleChange(lids[0], -0.1f, -0.1f, lidSchaleChangeTime));
    co_await Seconds(lidSchaleChangeTime);
    GameManager::ActiveOn(lids[1]);
    GameManager::ActiveOff(lids[0]);
}

void SlidingPuzzlePiece::OnShown() { StartRoutine(Move()); }

Routine SlidingPuzzlePiece::Move() {
    co_await NextFrame{};
    const Vec3 at = Object().LocalPosition();
    StartRoutine(GameManager::Move_SmoothStep(Object(), -at.x, -at.y, moveTime));
}

// ---- the box lid ------------------------------------------------------------------------------------

void SlidingPuzzleLid::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void SlidingPuzzleLid::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition) return;
    if (lids[0]->ActiveSelf()) {
        StartRoutine("Lid", Lid());
    } else if (lids[2]->ActiveSelf()) {
        game::PlaySound(kOpenSound);
        GameManager::ActiveOff(lids[3]);
        GameManager::ActiveOn(lids[4]);
        GameManager::ActiveOn(starDecoration);
        GameManager::ActiveOff(Object());
    }
}

Routine SlidingPuzzleLid::Lid() {
    game::PlaySound(kScreamSound);
    GameManager::ActiveOn(lids[1]);
    GameManager::ActiveOff(lids[0]);
    co_await Seconds(horrorTime);
    GameManager::ColliderOff(Object());
    AudioManager::Instance().StopSFX();
    GameManager::ActiveOn(lids[2]);
    GameManager::ActiveOff(lids[1]);
    co_await Seconds(0.25);
    GameManager::ColliderOn(Object());
}

// ---- the web ----------------------------------------------------------------------------------------

void SlidingPuzzleBoxSpiderWeb::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void SlidingPuzzleBoxSpiderWeb::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition) return;
    if (game::Controller().inventory.inventorySelectString != itemString) return;
    game::PlaySound(kCutSound);
    GameManager::ActiveOn(dropBox);
    GameManager::ActiveOff(Object());
    // The icicle is kept for the burner, but this use of it is over: a later click must not use it
    // again by mistake.
    game::Controller().DropSelection();
}
