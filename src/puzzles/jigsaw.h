// A photograph torn into pieces and put together again in a frame. With a piece's item selected,
// a click on the frame lays that piece in the frame under the pointer and uses the item up; the
// pieces are dragged freely inside the frame's area, the one touched last lying on top; on every
// release the pieces are tested against their targets. There is no snapping.
//
//   JigsawPuzzleFrame  on the frame: takes pieces from the inventory
//   JigsawPuzzlePiece  on each piece: dragging and stacking
//   JigsawPuzzleClear  on each piece: the test, on release
//
// Stacking keeps draw order and depth in step: the piece on top has the highest draw order
// layerMin + n − 1 and the nearest z posZMin − (n − 1), so the pointer grabs the piece seen on top.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

namespace jigsaw {
// Puts `piece` on top of `pieces` (LayerSort) and gives every piece its depth (PosZSort).
void StackOnTop(GameObject& piece, const puzzles::Objects& pieces, int layerMin, float posZMin);
}  // namespace jigsaw

class JigsawPuzzleFrame final : public Component {
public:
    std::optional<std::string> nowPosition;  // empty: the room overview
    SceneList<std::string> itemStrings;      // the pieces' item keys
    puzzles::Objects photoPieces;            // in the order of itemStrings; each starts hidden
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // the frame, in the pieces' local units
    int layerMin = 0;
    float posZMin = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemStrings", itemStrings).ItemKey();
        f("photoPieces", photoPieces).NeedsSprite();
        f("clampMinX", clampMinX); f("clampMaxX", clampMaxX); f("clampMinY", clampMinY); f("clampMaxY", clampMaxY);
        f("layerMin", layerMin); f("posZMin", posZMin);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
};

class JigsawPuzzlePiece final : public Component {
public:
    puzzles::Objects pieces;          // every piece of the puzzle, this one included
    Ref<GameObject> standardPosition;  // its world position is the centre of the allowed area
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // around that centre, before zoomScale
    int layerMin = 0;
    float posZMin = 0;
    float zoomScale = 1;                // factor on the four clamp values
    Ref<GameObject> steamManager;       // shown only in the desktop store build
    float mobilePosControlX = 0, mobilePosControlY = 0;  // added to the drag offset in the phone builds

    template <class F> void Declare(F& f) {
        f("pieces", pieces).NeedsSprite(); f("standardPosition", standardPosition);
        f("clampMinX", clampMinX); f("clampMaxX", clampMaxX); f("clampMinY", clampMinY); f("clampMaxY", clampMaxY);
        f("layerMin", layerMin); f("posZMin", posZMin); f("zoomScale", zoomScale);
        f("steamManager", steamManager); f("mobilePosControlX", mobilePosControlX); f("mobilePosControlY", mobilePosControlY);
    }

    void OnCreated() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;

private:
    Vec3 PointerWorld() const;
    Ref<GameObject> mainCamera_;  // taken when the component is created
    Vec2 offset_{};               // piece minus pointer, set at each press
};

class JigsawPuzzleClear final : public Component {
public:
    bool clearEffect = false, clearEffectDark = false;
    puzzles::Objects pieces;
    SceneList<float> clearX, clearY;  // each piece's target local position, in the order of pieces
    float gap = 0;                    // tolerance on both axes, bounds included
    puzzles::Objects clearOnObejects, clearOffObjects;
    int clearSfxNumber = 0;           // 0: none

    template <class F> void Declare(F& f) {
        f("clearEffect", clearEffect); f("clearEffectDark", clearEffectDark); f("pieces", pieces);
        f("clearX", clearX); f("clearY", clearY); f("gap", gap);
        f("clearOnObejects", clearOnObejects); f("clearOffObjects", clearOffObjects);
        f("clearSfxNumber", clearSfxNumber).Sound();
    }

    void OnPointerUp() override;

private:
    void Clear();
};
