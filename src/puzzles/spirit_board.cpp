/*
 * Lays a planchette where a board is clicked, then lets it be dragged and sends it gliding between
 * paired spots. A press stores an offset, each drag step adds it to the pointer and limits the
 * result to an area around standardPosition, and a release collects targets and starts a glide to
 * each. Dragging works in world positions, while the catch tests and the glides work in local
 * ones.
 */
#include "puzzles/spirit_board.h"

#include <algorithm>
#include <vector>

#include "core/support.h"
#include "puzzles/drag_support.h"

namespace {
// Below the lower end takes the lower end, otherwise above the upper end takes the upper end.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// ---- laying the planchette ----------------------------------------------------------------------

void ActivePlanchette::OnPointerClick() {
    if (!InItsView() || !Holding(itemString)) return;
    GameManager& gm = game::Controller();
    Engine& engine = game::EngineOf(*this);
    const Vec3 pointer = engine.ScreenToWorld(game::InputOf(*this).PointerPosition(), -1);
    // Setting the world position and reading the local one back turns the click into the parent's
    // frame, in which the clamp limits are given.
    planchette->SetPosition({pointer.x, pointer.y, -2});
    const Vec3 p = planchette->LocalPosition();
    planchette->SetLocalPosition({std::max(std::min(p.x, clampMaxX), clampMinX),
                                  std::max(std::min(p.y, clampMaxY), clampMinY), -2});
    planchette->Show();
    game::PlaySound(kLaidSound);
    gm.useItem();
    gm.ChangeClock(kLaidClock);
}

// ---- dragging ---------------------------------------------------------------------------------

void WhizzerBoard::OnCreated() { cam = Object().GetScene().MainCamera(); }

Vec3 WhizzerBoard::GetMousePos() const { return drag::PointerInWorld(*this); }

void WhizzerBoard::OnPointerDown() {
    dragOffset = drag::OffsetAtPress(*this);
    if (!steamManager || !steamManager->ActiveSelf()) {  // a phone: keep it clear of the finger
        dragOffset.x += mobilePosControlX;
        dragOffset.y += mobilePosControlY;
    }
}

void WhizzerBoard::OnPointerDrag() {
    const Vec3 pointer = GetMousePos(), origin = standardPosition->Position();
    // The limits scale with the view but the origin does not: origin.x 10, zoomScale 2 and limits
    // -3 and 4 allow x from 4 to 18. The pointer's z is left out, so z comes from dragOffset
    // alone.
    Object().SetPosition({Clamp(pointer.x + dragOffset.x, origin.x + zoomScale * clampMinX, origin.x + zoomScale * clampMaxX),
                          Clamp(pointer.y + dragOffset.y, origin.y + zoomScale * clampMinY, origin.y + zoomScale * clampMaxY),
                          dragOffset.z});
}

void WhizzerBoard::OnPointerUp() {
    // Every target judges the place it was let go at, before any glide has moved it.
    std::vector<Ref<GameObject>> targets;
    for (int i = 0; i < characters.size(); ++i) {
        if (Ref<GameObject> t = MovePlanchetteTarget(i)) targets.push_back(t);
    }
    if (Ref<GameObject> t = GoodByeTarget()) targets.push_back(t);
    for (const Ref<GameObject>& t : targets) StartRoutine("Glide", Glide(t));
}

// ---- gliding ----------------------------------------------------------------------------------

bool WhizzerBoard::At(const GameObject& target) const {
    const Vec3 p = Object().LocalPosition(), t = target.LocalPosition();
    // Both edges count: with gap 5, a target at x 100 catches from 95 to 105.
    return t.x - gap <= p.x && p.x <= t.x + gap && t.y - gap <= p.y && p.y <= t.y + gap;
}

Ref<GameObject> WhizzerBoard::MovePlanchetteTarget(int charNumber) const {
    // The letter is tested first, so it wins where its catch area overlaps its number's.
    if (At(*characters[charNumber])) return numbers[charNumber];
    if (At(*numbers[charNumber])) return characters[charNumber];
    return nullptr;
}

Ref<GameObject> WhizzerBoard::GoodByeTarget() const {
    const Vec3 p = Object().LocalPosition();
    if (goodByeMinX - gap <= p.x && p.x <= goodByeMaxX + gap && goodByeY - gap <= p.y && p.y <= goodByeY + gap)
        return no;
    return nullptr;
}

Routine WhizzerBoard::Glide(Ref<GameObject> target) {
    Ref<GameObject> self = Object();
    GameManager::ColliderOff(self);
    // The move takes a distance, not a destination: from x 10 to x 30 it gets 20.
    const Vec3 from = self->LocalPosition(), to = target->LocalPosition();
    StartRoutine(GameManager::Move_SmoothStep(self, to.x - from.x, to.y - from.y, moveTime));
    co_await Seconds(moveTime);
    GameManager::ColliderOn(self);
}
