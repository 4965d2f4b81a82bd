/*
 * Plays the tile puzzle, the breaking of the picture frame and the reindeer through clicks on one
 * generated scene, and checks what is shown, how far things have turned and which sounds were
 * played. A scene string goes to the shared stage, which runs the game headless; each test then
 * clicks an object, advances game time and reads the objects back. The sound list is handed over
 * and emptied on each read, so each comparison covers just the time since the last read. The waits
 * follow from the durations written in the scene, so changing one there means changing the waits
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_stage.h"

namespace {

// Three tiles (quarter turns) beside the picture's frames, the painting's clicker, the blade, the
// flash, the frame piece and the reindeer with its eye and axe, all in view "Axe".
std::string AxeScene(const std::vector<int>& startAngles) {
    std::string tiles;
    // Tiles stand at x -900, -700 and -500 with colliders 100 wide, so a click on one cannot hit
    // its neighbour. Each tile lists all three as its pieces, whatever the size of startAngles, so
    // callers must pass three angles.
    for (size_t i = 0; i < startAngles.size(); ++i)
        tiles += R"({"name": "Tile)" + std::to_string(i) + R"(", "position": [)" + std::to_string(-900 + 200 * int(i)) +
                 R"(, 600, -7], "rotation": [)" + std::to_string(startAngles[i]) +
                 R"(], "sprite": {"order": 32}, "collider": {"box": [100, 100]}, "components": [{"type": "AxePicturePiece",
                   "nowPosition": "Axe", "rotateZ": 90, "rotateTime": 0.25, "sfxNumber": 25,
                   "pieces": ["/Axe/Tile0", "/Axe/Tile1", "/Axe/Tile2"], "frames": ["/Axe/Tiles", "/Axe/Whole"]}]},)";
    // Each tile's text ends in a comma, which stays valid JSON because the Tiles object follows.
    return R"([{"name": "Axe", "children": [)" + tiles + R"(
      {"name": "Tiles"}, {"name": "Whole", "active": false}, {"name": "Broken", "active": false},
      {"name": "Blade", "active": false}, {"name": "Flash", "active": false, "sprite": {}},
      {"name": "PieceFlying", "active": false, "position": [330, 420]}, {"name": "PieceOnFloor", "active": false},
      {"name": "Clicker", "position": [0, 0, -5], "sprite": {}, "collider": {"box": [300, 300]},
       "components": [{"type": "AxePicture", "nowPosition": "Axe", "itemString": "Axe", "axeBlade": "/Axe/Blade",
         "delayTime1": 0.6, "whiteFade": "/Axe/Flash", "axeFrames": ["/Axe/Whole", "/Axe/Broken"],
         "framePieces": ["/Axe/PieceFlying", "/Axe/PieceOnFloor"], "framePieceMoveX1": 60, "framePieceMoveTime1": 0.08,
         "framePieceMoveX2": -140, "framePieceMoveY": -1430, "framePieceRotateZ": -300, "framePieceMoveTime2": 0.7}]},
      {"name": "Eye", "position": [0, 0]}, {"name": "AxeFalling", "active": false, "position": [-330, 380]},
      {"name": "AxeOnMantel", "active": false}, {"name": "HeadBare", "active": false},
      {"name": "HeadAxe", "position": [-600, -400, -7], "sprite": {}, "collider": {"box": [200, 200]},
       "components": [{"type": "Rudolf", "nowPosition": "Axe", "eye": "/Axe/Eye", "axs": ["/Axe/AxeFalling", "/Axe/AxeOnMantel"],
         "delayTime1": 0.5, "eyeMoveY": 6, "eyeMoveTime": 0.4, "delayTime2": 0.6, "axMoveY": -480, "axMoveTime": 0.5,
         "delayTime3": 0.6, "rudolfs": ["/Axe/HeadAxe", "/Axe/HeadBare"]}]}]}])";
}

struct Axe : PuzzleStage {
    // With the default angles the tiles need 3, 0 and 1 quarter turns to stand upright.
    explicit Axe(const std::vector<int>& angles = {90, 0, 270}) : PuzzleStage(AxeScene(angles)) {
        gm().nowPosition = "Axe";
        // Empties the sound list, so that a test sees no sound from loading.
        NewSfx();
    }
    std::string Tile(int i) { return "/Axe/Tile" + std::to_string(i); }
    void Turn(int i, int times = 1) {
        for (int k = 0; k < times; ++k) {
            game.Click(Tile(i));
            // Longer than the 0.25 s of a turn, so the collider is on again before the next click.
            game.Advance(0.3);
        }
    }
};

TEST(AxePicturePiece, QuarterTurnsAddUpExactlyAndUprightTilesMakeThePainting) {
    Axe a;
    a.Turn(0, 2);  // 90 -> 180 -> 270
    EXPECT_EQ(a.AngleZ(a.Tile(0)), 270.0f);
    a.Turn(2);
    EXPECT_EQ(a.AngleZ(a.Tile(2)), 0.0f) << "a full circle reads exactly 0";
    // Tiles 1 and 2 are upright here, but tile 0 at 270 still holds the painting back.
    EXPECT_FALSE(a.Shown("/Axe/Whole"));
    a.Turn(0);
    EXPECT_EQ(a.AngleZ(a.Tile(0)), 0.0f);
    EXPECT_TRUE(a.Shown("/Axe/Whole"));
    EXPECT_FALSE(a.Shown("/Axe/Tiles"));
    // Four turns, two before tile 2's and one after it, and then a single solved sound.
    EXPECT_EQ(a.NewSfx(), (std::vector<int>{25, 25, 25, 25, 11}));
    // Still turning after: four more quarter turns of one tile bring the solved sound back.
    a.Turn(1, 4);
    // The turns go 90, 180, 270, 0. Only the last leaves all three upright, hence one 11 in the
    // list below.
    EXPECT_EQ(a.AngleZ(a.Tile(1)), 0.0f);
    EXPECT_EQ(a.NewSfx(), (std::vector<int>{25, 25, 25, 25, 11}));
}

TEST(AxePicturePiece, ATurningTileTakesNoClickAndDrawsAboveTheRest) {
    Axe a;
    a.game.Click(a.Tile(0));
    // Three frames are far fewer than a 0.25 s turn needs, so the tile is caught midway, one above
    // its resting order of 32.
    a.game.Step(3);
    EXPECT_EQ(a.Obj(a.Tile(0)).GetSprite().order, 33);
    a.game.Click(a.Tile(0));  // mid-turn: its collider is off
    a.game.Click(a.Tile(1));  // another tile turns meanwhile
    a.game.Advance(0.4);
    // 90 + 90: had the second click counted, this would read 270.
    EXPECT_EQ(a.AngleZ(a.Tile(0)), 180.0f);
    EXPECT_EQ(a.AngleZ(a.Tile(1)), 90.0f);
    EXPECT_EQ(a.Obj(a.Tile(0)).GetSprite().order, 32);
    EXPECT_TRUE(a.Obj(a.Tile(0)).ColliderEnabled());
}

TEST(AxePicture, OnlyTheAxeOnTheWholePaintingBreaksTheFrame) {
    Axe a;
    a.game.Click("/Axe/Clicker");  // nothing selected
    a.Hold("Axe");
    a.game.Click("/Axe/Clicker");  // the painting is still in tiles
    a.game.Advance(1);
    // A refused click must leave the axe in its slot, since a success uses it up.
    EXPECT_TRUE(a.inv().haveItem[0].has_value());
    // Shows the painting directly, without turning tiles, so that the wrong item is the one thing
    // left to refuse the click.
    a.Obj("/Axe/Whole").Show();
    a.Select(0);  // end the selection
    a.Hold("Ear");
    a.game.Click("/Axe/Clicker");
    a.game.Advance(1);
    EXPECT_FALSE(a.Shown("/Axe/Blade"));
    EXPECT_EQ(a.NewSfx(), std::vector<int>{});
}

TEST(AxePicture, TheBladeTheFlashTheCrackAndThePieceOnTheFloor) {
    Axe a;
    a.Obj("/Axe/Whole").Show();
    a.Hold("Axe");
    a.NewSfx();
    a.game.Click("/Axe/Clicker");
    EXPECT_TRUE(a.Shown("/Axe/Blade"));
    EXPECT_FALSE(a.inv().haveItem[0].has_value()) << "the axe is used up";
    EXPECT_EQ(a.Clock(), 9);
    EXPECT_FALSE(a.Arrow(1).ColliderEnabled());
    // At 60 frames a second 38 frames are about 0.63 s, just past delayTime1.
    a.game.Step(38);  // 0.6 s and a little: the flash
    EXPECT_TRUE(a.Shown("/Axe/Flash"));
    a.game.Step(10);  // 0.15 s later the frame cracks
    EXPECT_TRUE(a.Shown("/Axe/Broken"));
    EXPECT_FALSE(a.Shown("/Axe/Whole"));
    EXPECT_TRUE(a.Shown("/Axe/PieceFlying"));
    // Covers both parts of the piece's flight, 0.08 + 0.7 = 0.78 s, before the piece on the floor
    // takes over.
    a.game.Advance(1.0);
    EXPECT_FALSE(a.Shown("/Axe/Flash"));
    EXPECT_FALSE(a.Shown("/Axe/PieceFlying"));
    EXPECT_TRUE(a.Shown("/Axe/PieceOnFloor"));
    EXPECT_TRUE(a.Arrow(1).ColliderEnabled());
    EXPECT_EQ(a.NewSfx(), (std::vector<int>{5, 48, 49}));
}

TEST(Rudolf, TheEyeRollsAndTheAxeDropsToTheMantel) {
    Axe a;
    a.game.Click("/Axe/HeadAxe");
    EXPECT_FALSE(a.Obj("/Axe/HeadAxe").ColliderEnabled());
    EXPECT_FALSE(a.Arrow(1).ColliderEnabled());
    // The first delay and the eye's move end at 0.5 + 0.4 = 0.9 s.
    a.game.Advance(1.0);
    EXPECT_NEAR(a.At("/Axe/Eye").y, 6.0f, 1e-3) << "the eye rolls up";
    // Now at 1.7 s: the axe appears after another 0.6 s, at about 1.5 s, and falls for 0.5 s.
    a.game.Advance(0.7);
    EXPECT_TRUE(a.Shown("/Axe/AxeFalling"));
    a.game.Advance(0.5);
    EXPECT_TRUE(a.Shown("/Axe/AxeOnMantel"));
    EXPECT_FALSE(a.Shown("/Axe/AxeFalling"));
    // From 0 up to 6, then down by twice eyeMoveY, 12, to -6.
    EXPECT_NEAR(a.At("/Axe/Eye").y, -6.0f, 1e-3) << "and down past where it was";
    EXPECT_FALSE(a.Shown("/Axe/HeadBare"));
    // At 2.2 s the bare head was still waiting for delayTime3; by 2.8 s that has run out.
    a.game.Advance(0.6);
    EXPECT_TRUE(a.Shown("/Axe/HeadBare"));
    EXPECT_FALSE(a.Shown("/Axe/HeadAxe"));
    EXPECT_TRUE(a.Arrow(1).ColliderEnabled());
    EXPECT_EQ(a.NewSfx(), std::vector<int>{81});
}

}  // namespace
