/*
 * Carries out the clicks: some members act in the click itself, others wait in a routine first.
 * Moves and turns are started as further routines, so a sound played after starting one does not
 * wait for it to end.
 */
#include "behaviours/pointer_triggered.h"

#include "core/support.h"

void OnClickMove_ReturnTrip::OnPointerClick() {
    if (returnMove) {
        StartRoutine("Move", Move(-moveX, -moveY, moveTime));
        game::PlaySoundUnlessNone(SoundNumber2);
        // Flipped at the click, not at the move's end, so a second click during the move already
        // starts the opposite one.
        returnMove = false;
    } else {
        StartRoutine("Move", Move(moveX, moveY, moveTime));
        game::PlaySoundUnlessNone(SoundNumber1);
        returnMove = true;
    }
}

Routine OnClickMove_ReturnTrip::Move(float x, float y, float time) {
    // Done before the wait, since ChosenMove gets the flag only once the delay is over.
    if (colliderOff) GameManager::ColliderOff(moveObject);
    co_await Seconds(delayTime);
    StartRoutine(ChosenMove(moveObject, x, y, time, colliderOff, move_SmoothStep, move_SpeedUp));
}

void OnClickObjectOnOff::AfterDelay() {
    Active();
    Collider();
    Transparency();
    game::PlaySoundUnlessNone(sfxNumber);
}

void OnClickObjectOnOff::Active() {
    // Showing comes first, so an object in both lists ends up hidden.
    ShowEach(activeOnObjects);
    HideEach(activeOffObjects);
}

void OnClickObjectOnOff::Collider() {
    ColliderOnEach(colliderOnObjects);
    ColliderOffEach(colliderOffObjects);
}

void OnClickObjectOnOff::Transparency() {
    for (const Ref<GameObject>& o : transparencyOnObjects) GameManager::TransparencyOn(o, false);
    for (const Ref<GameObject>& o : transparencyOffObjects) GameManager::TransparencyOff(o, false);
}

void OnClickRotate::AtOnce() {
    // Covers the delay, as the turn that also takes colliderOff starts only in AfterDelay.
    if (colliderOff) GameManager::ColliderOff(rotateObject);
}

void OnClickRotate::AfterDelay() {
    StartRoutine(ChosenRotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime, colliderOff, rotate_SmoothStep));
    game::PlaySoundUnlessNone(sfxNumber);
}

void OnClickRotate_Key::OnPointerClick() {
    GameManager::ColliderOff(rotateObject);
    StartRoutine(GameManager::Rotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime));
    game::PlaySoundUnlessNone(sfxNumber);
}

void OnClickTextPrint::OnPointerClick() { game::PrintMessage(textNumber, textTime); }

void ThoughtSpeechBubble::PlayBubble() {
    GameManager& gm = game::Controller();
    if (gm.inventory.inventorySelectString == itemString) return;
    // Without `self` two entries are read unchecked, which is why Declare asks for at least 2.
    if (self) gm.SelfThoughtSpeechBubble(selfBubbleImageNumber);
    else gm.ThoughtSpeechBubble(Bubbles[0], Bubbles[1]);
}
