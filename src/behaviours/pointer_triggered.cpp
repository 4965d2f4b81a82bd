/*
 * Turns clicks into moves, turns, switches, messages and bubbles, with GameManager doing the
 * shared work. Some members act in the click itself, while others go through AtOnce and AfterDelay
 * around a wait. Nothing here blocks a second click during that wait, unless the click has
 * disabled the collider that receives it.
 */
#include "behaviours/pointer_triggered.h"

#include "core/game_manager.h"

void OnClickMove_ReturnTrip::OnPointerClick() {
    if (returnMove) {
        StartRoutine("Move", Move(-moveX, -moveY, moveTime));
        PlaySFXUnlessNone(SoundNumber2);
        // Flips at the click, not when the move ends, so a click during the delay already asks for
        // the opposite offset.
        returnMove = false;
    } else {
        StartRoutine("Move", Move(moveX, moveY, moveTime));
        PlaySFXUnlessNone(SoundNumber1);
        returnMove = true;
    }
}

Routine OnClickMove_ReturnTrip::Move(float x, float y, float time) {
    if (colliderOff) GameManager::ColliderOff(moveObject);
    co_await Seconds(delayTime);
    // colliderOff is passed on because this routine finishes once it has started the move and does
    // not turn the collider back on itself.
    StartRoutine(ChosenMove(moveObject, x, y, time, colliderOff, move_SmoothStep, move_SpeedUp));
}

void OnClickObjectOnOff::AfterDelay() {
    Active();
    Collider();
    Transparency();
    PlaySFXUnlessNone(sfxNumber);
}

void OnClickObjectOnOff::Active() {
    ShowEach(activeOnObjects);
    HideEach(activeOffObjects);
}

void OnClickObjectOnOff::Collider() {
    // Enabling comes first, so a collider in both lists ends disabled.
    ColliderOnEach(colliderOnObjects);
    ColliderOffEach(colliderOffObjects);
}

void OnClickObjectOnOff::Transparency() {
    for (const Ref<GameObject>& o : transparencyOnObjects) GameManager::TransparencyOn(o, false);
    for (const Ref<GameObject>& o : transparencyOffObjects) GameManager::TransparencyOff(o, false);
}

void OnClickRotate::AtOnce() {
    if (colliderOff) GameManager::ColliderOff(rotateObject);
}

void OnClickRotate::AfterDelay() {
    StartRoutine(ChosenRotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime, colliderOff, rotate_SmoothStep));
    PlaySFXUnlessNone(sfxNumber);
}

void OnClickRotate_Key::OnPointerClick() {
    // No collider flag goes to Rotate below, so nothing in this click turns the collider back on.
    GameManager::ColliderOff(rotateObject);
    StartRoutine(GameManager::Rotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime));
    PlaySFXUnlessNone(sfxNumber);
}

void OnClickTextPrint::OnPointerClick() {
    GameManager& gm = *GameManager::instance;
    gm.TextPrint(gm.textArr[gm.languageNumber].text[textNumber], textTime);
}

void ThoughtSpeechBubble::PlayBubble() {
    GameManager& gm = *GameManager::instance;
    if (gm.inventory.inventorySelectString == itemString) return;
    // The else branch reads entries 0 and 1, so Bubbles needs at least two entries when self is
    // false.
    if (self) gm.SelfThoughtSpeechBubble(selfBubbleImageNumber);
    else gm.ThoughtSpeechBubble(Bubbles[0], Bubbles[1]);
}
