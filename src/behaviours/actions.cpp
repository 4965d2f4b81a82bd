/*
 * Applies one controller switch to a whole list, or picks the controller's move or turn that a
 * behaviour's flags ask for. The list functions act before they return, while the Chosen functions
 * hand back a Routine for the caller to start. No state is kept here.
 */
#include "behaviours/actions.h"

#include "core/game_manager.h"

void ShowEach(const ObjectList& objects) {
    for (const Ref<GameObject>& o : objects) GameManager::ActiveOn(o);
}

void HideEach(const ObjectList& objects) {
    for (const Ref<GameObject>& o : objects) GameManager::ActiveOff(o);
}

void ColliderOnEach(const ObjectList& objects) {
    for (const Ref<GameObject>& o : objects) GameManager::ColliderOn(o);
}

void ColliderOffEach(const ObjectList& objects) {
    for (const Ref<GameObject>& o : objects) GameManager::ColliderOff(o);
}

Routine ChosenMove(Ref<GameObject> moveObject, float x, float y, float time, bool colliderOff, bool smoothStep,
                   bool speedUp) {
    if (smoothStep) return GameManager::Move_SmoothStep(moveObject, x, y, time, colliderOff);
    if (speedUp) return GameManager::Move_SpeedUp(moveObject, x, y, time, colliderOff);
    return GameManager::Move(moveObject, x, y, time, colliderOff);
}

Routine ChosenRotate(Ref<GameObject> rotateObject, float x, float y, float z, float time, bool colliderOff,
                     bool smoothStep) {
    if (smoothStep) return GameManager::Rotate_SmoothStep(rotateObject, x, y, z, time, colliderOff);
    return GameManager::Rotate(rotateObject, x, y, z, time, colliderOff);
}

// The number of arguments picks the overload: a call with a single flag lands here, where that
// flag means smoothStep, not colliderOff.
Routine ChosenRotate(Ref<GameObject> rotateObject, float x, float y, float z, float time, bool smoothStep) {
    if (smoothStep) return GameManager::Rotate_SmoothStep(rotateObject, x, y, z, time);
    return GameManager::Rotate(rotateObject, x, y, z, time);
}
