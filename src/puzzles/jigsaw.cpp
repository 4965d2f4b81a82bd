/*
 * Takes a piece from the inventory into the frame, moves it under the pointer and tests the
 * arrangement on release. Laying a piece and pressing one both end in jigsaw::StackOnTop, which
 * renumbers the draw order and depth of the whole set. Dragging then changes x and y and keeps the
 * z that stacking gave. The release test compares local x and y with the targets, so stacking has
 * no bearing on it.
 */
#include "puzzles/jigsaw.h"

#include <vector>

#include "core/support.h"

namespace {
constexpr int kPlaceSound = 5;
constexpr float kPlacedZ = -2;  // a piece laid in the frame, before the stacking gives it its depth

// The pieces other than `g`, in list order, then by draw order, lowest first; a bubble sort that
// swaps only on a strictly lower order, so equal orders keep their list order.
std::vector<GameObject*> OthersByDrawOrder(const GameObject& g, const puzzles::Objects& pieces) {
    std::vector<GameObject*> others;
    for (const Ref<GameObject>& p : pieces)
        if (&*p != &g) others.push_back(&*p);
    // Each pass carries the highest remaining order to the end, so the inner loop shortens by
    // `pass`. The bound adds 1 on the left because size() - 1 would wrap around on an empty list.
    for (size_t pass = 0; pass + 1 < others.size(); ++pass)
        for (size_t i = 0; i + 1 < others.size() - pass; ++i)
            if (others[i + 1]->GetSprite().order < others[i]->GetSprite().order) std::swap(others[i], others[i + 1]);
    return others;
}

// `g` must be one of `pieces`, so that the others fill exactly the orders below it. With three
// pieces and layerMin 10, `g` gets 12 and the others 10 and 11.
void LayerSort(GameObject& g, const puzzles::Objects& pieces, int layerMin) {
    g.SetDrawOrder(layerMin + pieces.size() - 1);
    const std::vector<GameObject*> others = OthersByDrawOrder(g, pieces);
    for (size_t i = 0; i < others.size(); ++i) others[i]->SetDrawOrder(layerMin + int(i));
}

void PosZSort(GameObject& g, const puzzles::Objects& pieces, float posZMin) {
    auto setZ = [](GameObject& o, float z) {
        const Vec3 p = o.LocalPosition();
        o.SetLocalPosition({p.x, p.y, z});
    };
    setZ(g, posZMin - float(pieces.size() - 1));
    // Reads the orders LayerSort has just set, so depth follows them. With three pieces and
    // posZMin -1, the others get -1 and -2 and `g` gets -3.
    const std::vector<GameObject*> others = OthersByDrawOrder(g, pieces);
    for (size_t i = 0; i < others.size(); ++i) setZ(*others[i], posZMin - float(i));
}

// At most max, then at least min: with a minimum above its maximum the minimum wins.
float ClampMaxThenMin(float v, float min, float max) {
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}
}  // namespace

void jigsaw::StackOnTop(GameObject& piece, const puzzles::Objects& pieces, int layerMin, float posZMin) {
    LayerSort(piece, pieces, layerMin);
    PosZSort(piece, pieces, posZMin);
}

// ---- JigsawPuzzleFrame ---------------------------------------------------------------------------

void JigsawPuzzleFrame::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void JigsawPuzzleFrame::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    for (int i = 0; i < itemStrings.size(); ++i) {
        if (gm.inventory.inventorySelectString != itemStrings[i]) continue;
        GameObject& piece = *photoPieces[i];
        GameManager::ActiveOn(photoPieces[i]);
        const Engine& engine = game::EngineOf(*this);
        const Vec3 at = engine.ScreenToWorld(engine.GetInput().PointerPosition(), -1);
        // Set in world units first, so that LocalPosition gives the pointer's place in the units
        // of the clamp values.
        piece.SetPosition({at.x, at.y, kPlacedZ});
        const Vec3 local = piece.LocalPosition();
        piece.SetLocalPosition({ClampMaxThenMin(local.x, clampMinX, clampMaxX),
                                ClampMaxThenMin(local.y, clampMinY, clampMaxY), kPlacedZ});
        game::PlaySound(kPlaceSound);
        gm.useItem();
        jigsaw::StackOnTop(piece, photoPieces, layerMin, posZMin);
    }
}

// ---- JigsawPuzzlePiece ---------------------------------------------------------------------------

void JigsawPuzzlePiece::OnCreated() { mainCamera_ = Object().GetScene().MainCamera(); }

Vec3 JigsawPuzzlePiece::PointerWorld() const {
    const Engine& engine = game::EngineOf(*this);
    const float depth = Object().Position().z - mainCamera_->Position().z;
    const Vec3 m = engine.ScreenToWorld(engine.GetInput().PointerPosition(), depth);
    return {m.x, m.y, 0};
}

void JigsawPuzzlePiece::OnPointerDown() {
    const Vec3 p = Object().Position();
    const Vec3 m = PointerWorld();
    // Keeps the grabbed spot under the pointer: piece at 100 and pointer at 90 give 10, so moving
    // the pointer to 120 puts the piece at 130.
    offset_ = {p.x - m.x, p.y - m.y};
    if (!steamManager->ActiveSelf()) offset_ = {offset_.x + mobilePosControlX, offset_.y + mobilePosControlY};
    jigsaw::StackOnTop(Object(), pieces, layerMin, posZMin);
}

void JigsawPuzzlePiece::OnPointerDrag() {
    const Vec3 m = PointerWorld();
    // The limits are world coordinates: with s.x 10, zoomScale 2 and clampMinX -30, x stops at
    // -50.
    const Vec3 s = standardPosition->Position();
    float x = m.x + offset_.x, y = m.y + offset_.y;
    // At least the minimum, otherwise at most the maximum.
    if (x < s.x + zoomScale * clampMinX) x = s.x + zoomScale * clampMinX;
    else if (x > s.x + zoomScale * clampMaxX) x = s.x + zoomScale * clampMaxX;
    if (y < s.y + zoomScale * clampMinY) y = s.y + zoomScale * clampMinY;
    else if (y > s.y + zoomScale * clampMaxY) y = s.y + zoomScale * clampMaxY;
    Object().SetPosition({x, y, Object().Position().z});
}

// ---- JigsawPuzzleClear ---------------------------------------------------------------------------

void JigsawPuzzleClear::OnPointerUp() {
    int count = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const Vec3 p = pieces[i]->LocalPosition();
        // Both axes must pass for the piece to count; target 50 with gap 5 accepts 45 to 55.
        if (clearX[i] - gap <= p.x && p.x <= clearX[i] + gap && clearY[i] - gap <= p.y && p.y <= clearY[i] + gap)
            ++count;
    }
    if (count == pieces.size()) Clear();
}

void JigsawPuzzleClear::Clear() {
    GameManager& gm = game::Controller();
    // At most one of the three runs, in this order of precedence: a non-zero sound number keeps
    // the dark effect from running. The object lists are switched in any case.
    if (clearEffect) gm.ClearEffect();
    else if (clearSfxNumber != 0) game::PlaySound(clearSfxNumber);
    else if (clearEffectDark) gm.ClearEffectDark();
    puzzles::ShowThenHide(clearOnObejects, clearOffObjects);
}
