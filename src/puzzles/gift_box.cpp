/*
 * Turns clicks and drags into timed routines. Lids hide themselves, and GiftBox counts those left
 * before a click may raise the gift. Gift then follows the pointer sideways, snaps to a slot on
 * release and drops; at the bottom ChangeObject advances or resets the wrapping. The picture shown
 * is itself the progress, so no counter is kept.
 */
#include "puzzles/gift_box.h"

#include <sstream>

#include "core/support.h"
#include "puzzles/drag_support.h"

// ---- the lids and the box -----------------------------------------------------------------------

void GiftBoxLid::OnPointerClick() {
    if (InItsView()) StartRoutine("UpLid", UpLid());
}

Routine GiftBoxLid::UpLid() {
    // Off before the first wait, so a second click can't lift the lid again while it is moving.
    GameManager::ColliderOff(Object());
    game::PlaySound(kLidSound);
    StartRoutine(GameManager::Move(Object(), 0, lidMoveY, lidMoveTime));
    co_await Seconds(lidMoveTime);
    Object().Hide();
}

int GiftBox::ReturnOnLids() const {
    int shown = 0;
    for (const Ref<GameObject>& lid : lids) shown += lid->ActiveSelf();
    return shown;
}

void GiftBox::OnPointerClick() {
    if (InItsView() && ReturnOnLids() == 0 && !gift->ActiveSelf())
        StartRoutine("OnGift", OnGift());
}

Routine GiftBox::OnGift() {
    // The gift can't be grabbed until its rise is over, or a drag would fight the running move.
    GameManager::ColliderOff(gift);
    gift->SetLocalPosition({-150, 0, -7});
    gift->Show();
    StartRoutine(GameManager::Move_SmoothStep(gift, 0, moveY, moveTime));
    co_await Seconds(moveTime);
    GameManager::ColliderOn(gift);
}

// ---- the gift -----------------------------------------------------------------------------------

void Gift::OnCreated() { cam = Object().GetScene().MainCamera(); }

Vec3 Gift::GetMousePos() const { return drag::PointerInWorld(*this); }

void Gift::OnPointerDown() {
    dragOffset = drag::OffsetAtPress(*this);
}

void Gift::OnPointerDrag() {
    // The limits are world positions around the reference point: with origin.x 1, zoomScale 2 and
    // clampMinX -3, lo is -5.
    const Vec3 pointer = GetMousePos(), origin = standardPosition->Position();
    float x = pointer.x + dragOffset.x;
    const float lo = origin.x + zoomScale * clampMinX, hi = origin.x + zoomScale * clampMaxX;
    if (x < lo) x = lo;
    else if (x > hi) x = hi;
    // Both ends of the height's range are the slots' line: the gift only slides sideways.
    Object().SetPosition({x, origin.y + zoomScale * kSlotY, dragOffset.z});
}

void Gift::OnPointerUp() {
    const float x = Object().LocalPosition().x;
    std::ostringstream note;
    note << x;
    Debug::Log(note.str());
    StartRoutine("MoveObject", MoveObject(SlotX(x)));
}

float Gift::SlotX(float localX) {
    // The borders lie midway between slots, and a border itself goes right: -310 gives -450, -300
    // gives -150.
    if (localX < -300) return -450;
    if (localX < 0) return -150;
    if (localX < 300) return 150;
    return 450;
}

Routine Gift::MoveObject(float posX) {
    Ref<GameObject> self = Object();
    game::PlaySound(kDropSound);
    GameManager::ColliderOff(self);
    self->SetLocalPosition({posX, kSlotY, -7});
    StartRoutine(GameManager::Move_SpeedUp(self, 0, -moveY, moveDownTime));
    co_await Seconds(moveDownTime + upDelayTime);

    // The picture changes at the bottom of the drop; this call may also show the pigeon, which the
    // routine's last line tests.
    ChangeObject(posX);
    StartRoutine(GameManager::Move_SmoothStep(self, 0, moveY, moveUpTime));
    co_await Seconds(moveUpTime);

    GameManager::ColliderOn(self);
    if (pigeon->ActiveSelf()) self->Hide();
}

int Gift::ReturnObjectNumber() const {
    int shown = 0;
    for (int i = 0; i < gifts.size(); ++i)
        if (gifts[i]->ActiveSelf()) shown = i;
    return shown;
}

void Gift::ChangeObject(float posX) {
    // The slot that takes the wrapping one step further from each picture: star, bell, candle,
    // holly, bell, candle, holly, star.
    static constexpr float kAnswer[8] = {150, -450, 450, -150, -450, 450, -150, 150};
    const int n = ReturnObjectNumber();
    // Exact comparison holds because SlotX returns these same constants. A wrong drop loses the
    // whole order: at n 3 the answer is -150, so 150 goes back to picture 0 and doesn't count as a
    // first right drop. Hide before Show keeps picture 0 visible when n is already 0.
    if (posX != kAnswer[n]) {
        gifts[n]->Hide();
        gifts[0]->Show();
        return;
    }
    if (n < 7) {
        gifts[n]->Hide();
        gifts[n + 1]->Show();
        return;
    }
    game::Controller().ChangeClock(kSolvedClock);
    turkeyPigeon->Hide();
    pigeon->Show();
    gifts[7]->Hide();
}

// ---- the hand box -------------------------------------------------------------------------------

void GiftBoxHand::OnPointerClick() {
    if (InItsView() && fingers[1]->ActiveSelf()) StartRoutine("UpHand", UpHand());
}

Routine GiftBoxHand::UpHand() {
    GameManager& gm = game::Controller();
    gm.ScreenArrowNone();
    fingers[1]->Hide();
    fingers[2]->Show();
    co_await Seconds(fingerTime);

    fingers[2]->Hide();
    fingers[3]->Show();
    co_await Seconds(fingerTime);

    fingers[3]->Hide();
    co_await Seconds(delayTime1);

    fingers[0]->Hide();
    // The scene holds the raised height, so the hand is lowered first and the move brings it back:
    // from 100 with moveY 327 it starts at -227.
    const Vec3 raised = hands[1]->LocalPosition();
    hands[1]->SetLocalPosition({0, raised.y - moveY, -1});
    hands[0]->Show();
    StartRoutine(GameManager::Move_SmoothStep(hands[1], 0, moveY, moveTime, true));
    co_await Seconds(moveTime);

    gm.ScreenArrowBottom();
}
