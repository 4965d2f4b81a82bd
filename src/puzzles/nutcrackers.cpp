/*
 * Runs a bite-order puzzle in which the visible object in a list of seven is the progress. The two
 * head components of a nutcracker take turns: each plays its movement, then places and shows the
 * other and hides itself. The up head's bite also reads where the walnut stands and moves the
 * progress on or resets it. The walnut's drag ends by writing an exact slot position, which that
 * bite depends on.
 */
#include "puzzles/nutcrackers.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "core/support.h"
#include "platform/log.h"

using game::Controller;
using game::PlaySound;

bool nutcracker::HeadsAnswer(const SceneList<Ref<GameObject>>& items) {
    // With none of the states visible the heads stay dead as well, not just at the last state.
    const bool any = std::any_of(items.begin(), items.end(), [](const Ref<GameObject>& o) { return o->ActiveSelf(); });
    return any && !items[kStates - 1]->ActiveSelf();
}

namespace {
// A head's movement, untouchable while it lasts, then the other head in its place at (0, otherY).
Routine MoveAndSwap(Component& head, float moveY, float time, Ref<GameObject> other, float otherY) {
    GameObject& self = head.Object();
    // Keeps a second click from starting another movement before this one has swapped the heads.
    self.SetColliderEnabled(false);
    head.StartRoutine(GameManager::Move(self, 0, moveY, time));
    co_await Seconds(time);
    self.SetColliderEnabled(true);
    // The other head was left displaced by its own last movement, so it is put back at its
    // starting place before it is shown.
    other->SetLocalPosition({0, otherY, other->LocalPosition().z});
    other->Show();
    self.Hide();
}
}  // namespace

// ---- NutcrackerHeadUp ------------------------------------------------------------------------------

void NutcrackerHeadUp::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void NutcrackerHeadUp::OnPointerClick() {
    if (nowPosition != Controller().nowPosition || !nutcracker::HeadsAnswer(items)) return;
    // The outer two refuse to bite on an empty rail; the middle one bites the air.
    if (itemParent->ActiveSelf() || (NutcarakerNumber != 0 && NutcarakerNumber != 2)) StartRoutine(HeadUp());
    else StartRoutine(HeadFail());
}

// Has no co_await of its own, so the sound and the walnut's change happen at the call, before the
// head has moved; the returned routine is MoveAndSwap's.
Routine NutcrackerHeadUp::HeadUp() {
    PlaySound(kBiteSound);
    ItemChange();
    return MoveAndSwap(*this, headUpMoveY, headUpTime, downHead, kDownHeadY);
}

// Moves out and back in two halves that cancel, so the head ends where it began. The walnut's
// state and the pair of heads stay as they were.
Routine NutcrackerHeadUp::HeadFail() {
    PlaySound(kRefuseSound);
    Object().SetColliderEnabled(false);
    StartRoutine(GameManager::Move(Object(), 0, headFailMoveY, headFailTime / 2));
    co_await Seconds(headFailTime / 2);
    StartRoutine(GameManager::Move(Object(), 0, -headFailMoveY, headFailTime / 2));
    co_await Seconds(headFailTime / 2);
    Object().SetColliderEnabled(true);
}

// The bite, when the walnut sits under this nutcracker: its two links of the chain, else back to
// the whole walnut.
void NutcrackerHeadUp::ItemChange() {
    // An exact float comparison, which works because SortPos writes the slot value itself at the
    // end of the slide. A walnut elsewhere on the rail is left as it is.
    if (itemParent->LocalPosition().x != answerPosX || !itemParent->ActiveSelf()) return;
    switch (NutcarakerNumber) {
    case 0:
        // The second Advance is tried only if the first did nothing, so a bite moves at most one
        // state. In state 2 this gives 3; in state 3, which belongs to nutcracker 2, both fail and
        // the walnut is reset.
        if (!Advance(2) && !Advance(4)) ItemChangeFail();
        break;
    case 1:
        if (Advance(0)) break;
        if (Advance(5)) Controller().ChangeClock(3);
        else ItemChangeFail();
        break;
    case 2:
        if (!Advance(1) && !Advance(3)) ItemChangeFail();
        break;
    default: break;
    }
}

// Changes nothing and returns false unless state `from` is showing. `from` must be below 6, as the
// next state is indexed too.
bool NutcrackerHeadUp::Advance(int from) {
    if (!items[from]->ActiveSelf()) return false;
    items[from]->Hide();
    items[from + 1]->Show();
    return true;
}

void NutcrackerHeadUp::ItemChangeFail() {
    for (auto& state : items) state->Hide();
    items[0]->Show();
}

// ---- NutcrackerHeadDown ----------------------------------------------------------------------------

void NutcrackerHeadDown::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void NutcrackerHeadDown::OnPointerClick() {
    if (nowPosition != Controller().nowPosition || !nutcracker::HeadsAnswer(items)) return;
    StartRoutine(HeadDown());
}

Routine NutcrackerHeadDown::HeadDown() {
    PlaySound(kSound);
    return MoveAndSwap(*this, moveY, moveTime, upHead, 0);
}

// ---- NutcrackerItem --------------------------------------------------------------------------------

Vec3 NutcrackerItem::PointerWorld() const {
    const Engine& engine = game::EngineOf(*this);
    const float depth = Object().Position().z - game::MainCameraOf(*this).Position().z;
    Vec3 p = engine.ScreenToWorld(engine.GetInput().PointerPosition(), depth);
    p.z = 0;
    return p;
}

// The borders lie halfway between the slots; exactly -90 or 90 counts as the middle, while -91
// gives slot 0.
int NutcrackerItem::SlotOf(float localX) {
    if (localX < -90) return 0;
    if (localX > 90) return 2;
    return 1;
}

void NutcrackerItem::OnPointerDown() {
    initialPosX = Object().LocalPosition().x;
    const Vec3 at = Object().Position(), pointer = PointerWorld();
    // x and y are differences from the pointer, but z is the walnut's own world z, which the drag
    // writes back unchanged.
    dragOffset = {at.x - pointer.x, at.y - pointer.y, at.z};
}

void NutcrackerItem::OnPointerDrag() {
    const Vec3 pointer = PointerWorld();
    const Vec3 rail = standardPosition->Position();
    // std::clamp requires the lower limit not to exceed the upper one, so the scaled clampMinX
    // must not be above the scaled clampMaxX.
    const float x = std::clamp(pointer.x + dragOffset.x, rail.x + zoomScale * clampMinX, rail.x + clampMaxX * zoomScale);
    Object().SetPosition({x, rail.y, dragOffset.z});
}

void NutcrackerItem::OnPointerUp() {
    const float x = Object().LocalPosition().x;
    std::ostringstream note;
    note << x;
    Debug::Log(note.str());
    int slot = SlotOf(x);
    // Picked up at 180 and dropped at -120 with head 0 shut, the walnut goes back to slot 2. The
    // jaw over the starting slot is not tested.
    if (!nutcrackerDownHeads[slot]->ActiveSelf()) slot = SlotOf(initialPosX);
    StartRoutine(SortPos(kSlots[slot]));
}

Routine NutcrackerItem::SortPos(float destinationPos) {
    Object().SetColliderEnabled(false);
    const float x = Object().LocalPosition().x;
    RoutineHandle slide = StartRoutine(GameManager::Move_SmoothStep(Object(), destinationPos - x, 0, sortMoveTime));
    co_await Seconds(sortMoveTime);
    // Ends the slide before the final position is written, so that no late step can shift the
    // walnut off the slot.
    StopRoutine(slide);
    const Vec3 p = Object().LocalPosition();
    Object().SetLocalPosition({destinationPos, p.y, p.z});  // exactly on the slot: the bite compares it
    Object().SetColliderEnabled(true);
}
