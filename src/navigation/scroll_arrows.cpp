/*
 * Scrolls the main camera sideways through routines that write local positions once a frame. A
 * holding arrow keeps the handle of one endless routine, and two flags decide whether pointer or
 * key may start or stop it. A stepping arrow checks readiness and the limit, then runs a routine
 * that starts two equal glides and waits out their duration before tidying up.
 */
#include "navigation/scroll_arrows.h"

#include "navigation/navigation_support.h"

// ---- hold to scroll ------------------------------------------------------------------------------

void HoldScrollArrow::OnFirstFrame() {
    renderer = Ref<Sprite>(&Object().GetSprite());
    gameManager = Ref<GameManager>(GameManager::instance);
}

void HoldScrollArrow::OnShown() {
    // A flag left over from before would keep a new press or key from starting the routine.
    isMouseDown = false;
    isKeydown = false;
}

bool HoldScrollArrow::Active() const { return renderer->tint.a == 1.0f && !gameManager->fade->ActiveInHierarchy(); }

void HoldScrollArrow::OnPointerDown() {
    if (!Active()) return;
    isMouseDown = true;
    if (!isKeydown) moveCoroutine = StartRoutine("MoveObjectCoroutine", MoveObjectCoroutine());
}

void HoldScrollArrow::OnPointerUp() {
    if (!Active()) return;
    isMouseDown = false;
    if (!isKeydown) StopRoutine(moveCoroutine);
}

void HoldScrollArrow::OnFrame() {
    if (!Active()) return;
    const Input& input = game::InputOf(*this);
    // If the pointer lets go while the key is still held, OnPointerUp stops the routine and this
    // branch starts another.
    if (input.KeyHeld(key_) && !isMouseDown) {
        if (!isKeydown) {
            isKeydown = true;
            moveCoroutine = StartRoutine("MoveObjectCoroutine", MoveObjectCoroutine());
        }
    } else if (input.KeyWentUp(key_) && isKeydown) {
        isKeydown = false;
        if (!isMouseDown) StopRoutine(moveCoroutine);
    }
}

// Runs until stopped; at a limit it goes on holding the camera there.
Routine HoldScrollArrow::MoveObjectCoroutine() {
    Ref<GameObject> camera(game::MainCameraOf(*this));
    for (;;) {
        // Both objects take their x from moveObject, not from the camera. With maxX 100, x 98 and
        // a move of 6, 104 becomes 100.
        float x = moveObject->LocalPosition().x + moveSpeed * Time::Delta();
        x = x < minX ? minX : (x > maxX ? maxX : x);  // minX wins should the limits cross
        const Vec3 c = camera->LocalPosition();
        camera->SetLocalPosition({x, c.y, c.z});
        const Vec3 m = moveObject->LocalPosition();
        moveObject->SetLocalPosition({x, m.y, m.z});
        co_await NextFrame{};
    }
}

// ---- step scroll ---------------------------------------------------------------------------------

bool StepScrollArrow::Ready() const { return navigation::ArrowReady(Object()) && !scrollFade->ActiveInHierarchy(); }

bool StepScrollArrow::BeforeLimit(float cameraX) const {
    return direction_ < 0 ? cameraX > limitX : cameraX < limitX;
}

void StepScrollArrow::OnFrame() {
    if (!game::InputOf(*this).KeyWentDown(key_)) return;
    if (Ready() && BeforeLimit(game::MainCameraOf(*this).LocalPosition().x)) StartRoutine("Move", Move());
}

void StepScrollArrow::OnPointerClick() {
    if (Ready() && BeforeLimit(game::MainCameraOf(*this).LocalPosition().x)) StartRoutine("Move", Move());
}

Routine StepScrollArrow::Move() {
    Ref<GameObject> camera(game::MainCameraOf(*this));
    const float startX = camera->LocalPosition().x;
    scrollFade->Show();
    StartRoutine("Move_SmoothStep", Move_SmoothStep(camera, moveX, 0, moveTime));
    StartRoutine("Move_SmoothStep", Move_SmoothStep(scrollShadow, moveX, 0, moveTime));
    if (!anotherArrow->ActiveSelf()) {
        // It may have gone with alpha 0, and an arrow answers only at alpha 1.
        anotherArrow->SetTint({1, 1, 1, 1});
        anotherArrow->Show();
    }
    // This step reaches the end: the arrow fades now and goes when the step is over.
    const float endX = limitX - moveX;
    // With limitX 0 and moveX -500 on the left, endX is 500, so a step from 500 is the last.
    if (direction_ < 0 ? startX <= endX : startX >= endX) {
        const Color c = Object().Tint();
        Object().SetTint({c.r, c.g, c.b, 0});
    }
    co_await Seconds(moveTime);
    scrollFade->Hide();
    // Alpha 0 marks the last step. Hiding comes last because it ends this object's routines, this
    // one included.
    if (Object().Tint().a == 0) Object().Hide();
}

// Eases along u² × (3 − 2u), unlike the controller's smooth-step move.
Routine StepScrollArrow::Move_SmoothStep(Ref<GameObject> object, float x, float y, float lerpTime) {
    const Vec3 start = object->LocalPosition();
    float elapsed = 0;
    while (elapsed < lerpTime) {
        elapsed += Time::Delta();
        // Makes u exactly 1 on the last pass, so the object lands on start plus the full offset.
        if (elapsed > lerpTime) elapsed = lerpTime;
        const float u = elapsed / lerpTime;
        const float f = Clamp01(u * u * (3 - 2 * u));
        object->SetLocalPosition({start.x + x * f, start.y + y * f, start.z});
        co_await NextFrame{};
    }
}
