// The jigsaw on a fixture beside the controller scene: /Photo (the frame's area, origin at its centre,
// a collider 2000 × 1200 with the frame component) holds the pieces P1..P3 (hidden, 100 × 100),
// clamped to x −300..300, y −200..200; targets at (−300, 200), (300, 200), (0, −200) within 20.
// The position is "Frame"; the items "Axe", "Ear" and "Seed" are the pieces.
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "puzzles/jigsaw.h"

namespace {

// clearFlags is a bare run of JSON members without braces or outer commas; it is pasted into the
// clear component of each piece.
std::string PuzzleJson(const std::string& clearFlags) {
    const std::string pieces = R"(["/Photo/P1", "/Photo/P2", "/Photo/P3"])";
    // The frame and the pieces share these limits, so laying a piece down and dragging it stop at
    // the same edges.
    const std::string clamp = R"("clampMinX": -300, "clampMaxX": 300, "clampMinY": -200, "clampMaxY": 200,
        "layerMin": 40, "posZMin": -3)";
    std::string out;
    for (int i = 1; i <= 3; ++i)
        out += R"(, {"name": "P)" + std::to_string(i) + R"(", "active": false, "sprite": {"order": 40},
          "collider": {"box": [100, 100]}, "components": [
          {"type": "JigsawPuzzlePiece", "pieces": )" + pieces + R"(, "standardPosition": "/Photo", "zoomScale": 1,
           "steamManager": "/Steam", )" + clamp + R"(},
          {"type": "JigsawPuzzleClear", )" + clearFlags + R"(, "pieces": )" + pieces + R"(,
           "clearX": [-300, 300, 0], "clearY": [200, 200, -200], "gap": 20, "clearOnObejects": ["/Photo/Whole"],
           "clearOffObjects": )" + pieces + R"(}]})";
    // itemStrings and photoPieces are matched by index: "Axe" lays P1, "Ear" P2 and "Seed" P3. The
    // clearX and clearY targets follow the same order.
    return R"([{"name": "Steam"}, {"name": "Photo", "position": [0, 0, 0], "sprite": {}, "collider": {"box": [2000, 1200]},
      "components": [{"type": "JigsawPuzzleFrame", "nowPosition": "Frame", "itemStrings": ["Axe", "Ear", "Seed"],
        "photoPieces": )" + pieces + ", " + clamp + R"(}], "children": [{"name": "Whole", "active": false})" + out + "]}]";
}

// Runs one frame before setting the position, then plays the pieces through real pointer input.
// Place takes an item from the pocket to the photo, and Drag moves a piece that is already lying
// there.
struct Puzzle {
    explicit Puzzle(const std::string& clearFlags = R"("clearEffect": true, "clearEffectDark": true, "clearSfxNumber": 11)")
        : game(fixtures::InventoryGame(PuzzleJson(clearFlags))) {
        game.Step();
        GameManager::instance->nowPosition = "Frame";
    }
    HeadlessGame game;
    GameObject& P(int i) { return game.Object("/Photo/P" + std::to_string(i)); }
    void Place(const char* key, Vec2 at) {
        GameManager& gm = *GameManager::instance;
        // The slot must be read before the item is given: the item goes into the lowest free slot,
        // and afterwards that call would name a different one.
        const int slot = gm.LowestFreeSlot();
        gm.GetItem(SceneList<std::string>{key, key}, Ref<GameObject>(game.Object(fixtures::ImagePath(key))), false,
                   false);
        game.Click(fixtures::FramePath(slot));  // selects it
        game.Step();
        game.ClickWorld(at);
        game.Step();
    }
    // Press, move and release are seen in separate frames, so the piece can register the grab
    // before the pointer moves. With equal points this is a press and release on the spot, which
    // still counts as a drop.
    void Drag(Vec2 from, Vec2 to) {
        game.PointerToWorld(from);
        game.PointerDown();
        game.Step();
        game.PointerToWorld(to);
        game.Step(2);
        game.PointerUp();
        game.Step();
    }
};

TEST(Jigsaw, APieceLaidOutsideTheAreaLandsOnItsEdgeAndUsesTheItemUp) {
    Puzzle puzzle;
    // The point lies inside the frame's 2000 × 1200 collider (up to 1000 and 600 from the centre),
    // so the click arrives, but outside the pieces' limits. Hence (900, -550) becomes (300, -200).
    puzzle.Place("Ear", {900, -550});
    EXPECT_TRUE(puzzle.P(2).ActiveSelf());
    EXPECT_EQ(puzzle.P(2).LocalPosition().x, 300);
    EXPECT_EQ(puzzle.P(2).LocalPosition().y, -200);
    EXPECT_FALSE(GameManager::instance->inventory.inventorySelectString);
    EXPECT_FALSE(puzzle.P(1).ActiveSelf());
}

TEST(Jigsaw, TheFrameTakesNothingElsewhereOrWithoutAPiece) {
    Puzzle puzzle;
    GameManager::instance->nowPosition = "Elsewhere";
    // The frame refuses the ear because of the position alone, as the same item is accepted when
    // the position is "Frame". The rope is then refused in the right position because it is not
    // one of the pieces.
    puzzle.Place("Ear", {0, 0});
    GameManager::instance->nowPosition = "Frame";
    puzzle.Place("Rope", {0, 0});
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(puzzle.P(i).ActiveSelf()) << i;
}

// Laying the pieces in turn gives P1, P2 and P3 the orders 40, 41 and 42. Pressing P1 lifts it to
// 42 and moves the other two down by one, so the orders stay within 40 to 42 without gaps.
TEST(Jigsaw, ThePieceTouchedLastLiesOnTopNearestTheCamera) {
    Puzzle puzzle;
    puzzle.Place("Axe", {-200, 0});
    puzzle.Place("Ear", {0, 0});
    puzzle.Place("Seed", {200, 150});  // clear of the controller scene's box at (200, 0)
    // A press on P1 (as its drag begins) puts it on top.
    puzzle.game.PointerToWorld({-200, 0});
    puzzle.game.PointerDown();
    puzzle.game.Step();
    puzzle.game.PointerUp();
    puzzle.game.Step();
    // P1 on top; P2 and P3 keep their order under it.
    EXPECT_EQ(puzzle.P(1).GetSprite().order, 42);
    EXPECT_EQ(puzzle.P(2).GetSprite().order, 40);
    EXPECT_EQ(puzzle.P(3).GetSprite().order, 41);
    // Depth follows the order: each step above 40 brings the piece one unit nearer from z -3, so
    // order 42 gives z -5.
    EXPECT_EQ(puzzle.P(1).LocalPosition().z, -5);
    EXPECT_EQ(puzzle.P(2).LocalPosition().z, -3);
    EXPECT_EQ(puzzle.P(3).LocalPosition().z, -4);
}

TEST(Jigsaw, ADragStopsAtTheEdgeAndTheDropsAreTestedWithinTheGap) {
    Puzzle puzzle;
    puzzle.Place("Axe", {0, 0});
    // The limits hold the piece at (-300, 200), which is also P1's target, so this drag already
    // puts the first piece in its place.
    puzzle.Drag({20, 10}, {-900, 900});  // grabbed off centre, dragged far beyond the corner
    EXPECT_EQ(puzzle.P(1).LocalPosition().x, -300);
    EXPECT_EQ(puzzle.P(1).LocalPosition().y, 200);
    puzzle.Place("Ear", {300, 200});
    // The target is (0, -200), so the piece is 19 off on both axes, just inside the gap of 20.
    puzzle.Place("Seed", {-19, -181});  // within the gap on both axes
    // Dropping the piece where it lies is enough to have all three positions tested.
    puzzle.Drag({-19, -181}, {-19, -181});
    EXPECT_TRUE(puzzle.game.Object("/Photo/Whole").ActiveSelf());
    EXPECT_FALSE(puzzle.P(1).ActiveSelf());
    EXPECT_TRUE(puzzle.game.Played("sfx/29")) << "the clear flash wins over the sound and the dark effect";
    EXPECT_FALSE(puzzle.game.Played("sfx/11"));
}

// Only the flash is switched off here; the dark effect stays on in the flags, yet its sound 30
// must not be heard and the numbered sound plays instead.
TEST(Jigsaw, WithoutTheFlashTheSoundPlaysAndTheDarkEffectIsIgnored) {
    Puzzle puzzle(R"("clearEffect": false, "clearEffectDark": true, "clearSfxNumber": 11)");
    puzzle.Place("Axe", {-300, 200});
    puzzle.Place("Ear", {300, 200});
    puzzle.Place("Seed", {0, -200});
    puzzle.Drag({0, -200}, {0, -200});
    EXPECT_TRUE(puzzle.game.Played("sfx/11"));
    EXPECT_FALSE(puzzle.game.Played("sfx/30"));
}

}  // namespace
