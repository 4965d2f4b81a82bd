// The axe picture on the right wall and the reindeer head in the wreath.
//
// The reindeer (Rudolf) rolls its eye once and lets the axe wedged in its antler drop to the mantel,
// where it can be taken; then it shows its bare head. The picture's nine tiles (AxePicturePiece) turn
// a fixed angle per click; once all stand upright the whole painting shows, a woodcutter with a bladeless
// axe. The axe used on it (AxePicture) sets the blade in, the screen flashes white, the frame cracks
// and a piece of it flies to the floor.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

class Rudolf final : public Component {
public:
    static constexpr int kAxeLandsSound = 81;

    std::optional<std::string> nowPosition;
    Ref<GameObject> eye;
    SceneList<Ref<GameObject>> axs;  // the falling axe, the axe lying on the mantel
    float delayTime1 = 0;
    float eyeMoveY = 0, eyeMoveTime = 0;
    float delayTime2 = 0;
    float axMoveY = 0, axMoveTime = 0;
    float delayTime3 = 0;
    SceneList<Ref<GameObject>> rudolfs;  // the head with the axe, the bare head

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("eye", eye);
        f("axs", axs).Exactly(2, "the falling axe and the axe at rest"); f("delayTime1", delayTime1);
        f("eyeMoveY", eyeMoveY); f("eyeMoveTime", eyeMoveTime); f("delayTime2", delayTime2);
        f("axMoveY", axMoveY); f("axMoveTime", axMoveTime); f("delayTime3", delayTime3);
        f("rudolfs", rudolfs).Exactly(2, "the reindeer before and after");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine DropAx();
};

class AxePicture final : public Component {
public:
    static constexpr int kBladeSound = 5, kCrackSound = 48, kPieceLandsSound = 49;

    std::optional<std::string> nowPosition;
    std::string itemString;  // the axe
    Ref<GameObject> axeBlade;
    float delayTime1 = 0;
    Ref<GameObject> whiteFade;
    SceneList<Ref<GameObject>> axeFrames;    // the painting whole, broken
    SceneList<Ref<GameObject>> framePieces;  // the flying piece, the piece on the floor
    float framePieceMoveX1 = 0, framePieceMoveTime1 = 0;
    float framePieceMoveX2 = 0, framePieceMoveY = 0, framePieceRotateZ = 0, framePieceMoveTime2 = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("axeBlade", axeBlade); f("delayTime1", delayTime1); f("whiteFade", whiteFade).NeedsSprite();
        f("axeFrames", axeFrames).Exactly(2, "the painting whole and broken");
        f("framePieces", framePieces).Exactly(2, "the flying frame piece and the piece at rest");
        f("framePieceMoveX1", framePieceMoveX1); f("framePieceMoveTime1", framePieceMoveTime1);
        f("framePieceMoveX2", framePieceMoveX2); f("framePieceMoveY", framePieceMoveY);
        f("framePieceRotateZ", framePieceRotateZ); f("framePieceMoveTime2", framePieceMoveTime2);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine BreakFrame();
    Routine WhiteFade();
};

class AxePicturePiece final : public Component {
public:
    static constexpr int kSolvedSound = 11;

    std::optional<std::string> nowPosition;
    float rotateZ = 0;     // degrees per click
    float rotateTime = 0;
    int sfxNumber = 0;
    SceneList<Ref<GameObject>> pieces;  // every tile of the picture
    SceneList<Ref<GameObject>> frames;  // the picture in tiles, the whole painting

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("rotateZ", rotateZ); f("rotateTime", rotateTime);
        f("sfxNumber", sfxNumber).Sound(); f("pieces", pieces).AtLeast(1, "the tiles tested for upright");
        f("frames", frames).Exactly(2, "the picture unsolved and solved");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine Rotate();
    int restOrder = 0;  // the tile's draw order in the scene; a turning tile draws one above it
};
