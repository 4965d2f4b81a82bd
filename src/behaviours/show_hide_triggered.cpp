/*
 * Switches colliders, fades or object lists when the component's object is shown or hidden.
 * Show-triggered members supply the steps around DelayedBehaviour's wait; hide-triggered ones act
 * directly in OnHidden, since a routine of their own would be dropped with the hidden object.
 */
#include "behaviours/show_hide_triggered.h"

#include "core/game_manager.h"

void OnEnableColliderOff::AfterDelay() { GameManager::ColliderOff(colliderObject); }

void OnEnableColliderOff_On::AtOnce() { GameManager::ColliderOff(colliderObject); }
// Hiding the object during the wait skips this, leaving the collider off until a later show runs
// its full delay.
void OnEnableColliderOff_On::AfterDelay() { GameManager::ColliderOn(colliderObject); }

void OnEnableColliderOn::AfterDelay() { GameManager::ColliderOn(colliderObject); }

void OnEnableObjectFadeInOut::AfterDelay() {
    if (fadeIn) StartRoutine(GameManager::ObjectFadeIn(fadeObject, fadeTime));
    else if (fadeOut) StartRoutine(GameManager::ObjectFadeOut(fadeObject, fadeTime));
    else if (fadeOut_SmoothStep) StartRoutine(GameManager::ObjectFadeOut_SmoothStep(fadeObject, fadeTime));
}

void OnEnableObjectOnOff::AfterDelay() {
    ShowEach(onObjects);
    HideEach(offObjects);
}

void OnDisableActiveOnOff::OnHidden() {
    ShowEach(onObjects);
    HideEach(offObjects);
}

void OnDisableColliderOn::OnHidden() { GameManager::ColliderOn(colliderObject); }
