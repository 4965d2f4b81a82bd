/*
 * Builds a one-row sliding puzzle from JSON in a headless game and clicks through it as a player
 * would. RowJson turns a string such as "12-" into the scene, Box loads it, and Tiles reads the
 * cells back in the same notation, so start and result compare as plain text. The later tests
 * follow what comes after the solving move: the grid locks, the lid shrinks away, its clicker
 * screams and then opens, and a separate web gives way to one item.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "puzzle_stage.h"
#include "puzzles/sliding_box.h"

namespace {

// A row of three cells 400 apart under a lid, at "Sliding Puzzle". `tiles` says what each cell holds at
// the start ("12-": P1 in A, P2 in B, C empty); solved is P1 in B and P2 in C.
std::string RowJson(const std::string& tiles) {
    const char* names[] = {"A", "B", "C"};
    // Paths are relative to the cell itself. The order in B's list matters: C stands last, and the
    // case with two gaps expects the tile to go there.
    const char* neighbours[] = {R"(["../B"])", R"(["../A", "../C"])", R"(["../B"])"};
    // A tile missing from the string is given as /Box/Star, a real object that lies in no cell.
    // With "-1-", '1' is found at index 1 and gives /Box/Lid/B/P1, while '2' falls back to the
    // star.
    auto pieceAt = [&](char tile) {
        const size_t cell = tiles.find(tile);
        return cell == std::string::npos ? std::string("/Box/Star") : "/Box/Lid/" + std::string(names[cell]) + "/P" + tile;
    };
    std::string cells;
    for (int i = 0; i < 3; ++i) {
        // 400 * i - 400 puts the cells at -400, 0 and 400, so B's centre is x = 0, which the slide
        // test relies on. Boxes 380 wide leave a gap of 20 between neighbours.
        cells += std::string(i ? ", " : "") + R"({"name": ")" + names[i] + R"(", "position": [)" +
                 std::to_string(400 * i - 400) + R"(, 0], "collider": {"box": [380, 380]}, "components": [{"type": "SlidingPuzzle",
          "nowPosition": "Sliding Puzzle", "movableObjects": )" + neighbours[i] + R"(, "places": ["../B", "../C"],
          "pieces": [")" + pieceAt('1') + R"(", ")" + pieceAt('2') + R"("], "antiClick": "/Box/AntiClick", "clearDelayTime": 0.2,
          "lids": ["/Box/Lid", "/Box/LidClicker"], "lidSchaleChangeTime": 0.5}])";
        // A '-' leaves the cell without children, which is how Tiles recognises an empty cell.
        if (tiles[size_t(i)] != '-')
            cells += R"(, "children": [{"name": "P)" + std::string(1, tiles[size_t(i)]) +
                     R"(", "components": [{"type": "SlidingPuzzlePiece", "moveTime": 0.2}]}])";
        cells += "}";
    }
    // AntiClick and LidClicker are 1200 wide, enough to span the row from -590 to 590. Both start
    // inactive and are turned on by the solving.
    return R"([{"name": "Box", "children": [
      {"name": "Lid", "children": [)" + cells + R"(]},
      {"name": "AntiClick", "active": false, "position": [0, 0, -5], "collider": {"box": [1200, 400]}},
      {"name": "LidClicker", "active": false, "position": [0, 0, -6], "collider": {"box": [1200, 400]}, "components": [
        {"type": "SlidingPuzzleLid", "nowPosition": "Sliding Puzzle",
         "lids": ["../Closed", "../Horror", "../After", "../ClosedBody", "../Open"], "horrorTime": 1, "starDecoration": "../Star"}]},
      {"name": "Closed", "active": false}, {"name": "Horror", "active": false}, {"name": "After", "active": false},
      {"name": "ClosedBody"}, {"name": "Open", "active": false}, {"name": "Star", "active": false},
      {"name": "Web", "position": [0, 800], "collider": {"box": [200, 200]}, "components": [
        {"type": "SlidingPuzzleBoxSpiderWeb", "nowPosition": "Sliding Puzzle", "itemString": "Icicle", "dropBox": "../Dropped"}]},
      {"name": "Dropped", "active": false}]}])";
}

struct Box {
    explicit Box(const std::string& tiles = "12-") : game(fixtures::PuzzleGame(RowJson(tiles), "Sliding Puzzle")) {
        // Taken once the scene is loaded, so Sounds counts only what the test itself causes.
        soundsBefore = game.audio().History().size();
    }
    HeadlessGame game;
    size_t soundsBefore = 0;

    GameObject& Obj(const std::string& path) { return game.Object("/Box/" + path); }
    void Click(const char* cell) { game.Click(std::string("/Box/Lid/") + cell); }
    // What each cell holds, as the constructor's string.
    std::string Tiles() {
        // The tiles are named "P1" and "P2", so dropping the first letter leaves the digit. Only a
        // cell's first child is read.
        std::string s;
        for (const char* c : {"A", "B", "C"}) {
            GameObject& cell = Obj(std::string("Lid/") + c);
            s += cell.ChildCount() ? cell.Child(0).Name().substr(1) : "-";
        }
        return s;
    }
    size_t Sounds() { return game.audio().History().size() - soundsBefore; }
};

}  // namespace

TEST(SlidingPuzzle, ATileSlidesOnlyIntoAnEmptyNeighbourTheLastListedFirst) {
    struct Case {
        const char* what;
        const char* start;
        const char* click;
        const char* after;
        size_t sounds;
    };
    // In the last case the tile in B has gaps on both sides; "-1-" becomes "--1" because C follows
    // A in B's list.
    const Case cases[] = {
        {"next to the gap", "12-", "B", "1-2", 1},
        {"no empty neighbour", "12-", "A", "12-", 0},
        {"the empty cell itself", "12-", "C", "12-", 0},
        {"two empty neighbours: the one listed last", "-1-", "B", "--1", 1},
    };
    // A new Box per case keeps an earlier move or sound out of the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box box(c.start);
        box.Click(c.click);
        EXPECT_EQ(box.Tiles(), c.after);
        EXPECT_EQ(box.Sounds(), c.sounds);
    }
}

TEST(SlidingPuzzle, AMovedTileKeepsItsPlaceOnScreenAndEasesIntoItsNewCell) {
    Box box;
    GameObject& p2 = box.Obj("Lid/B/P2");
    box.Click("B");
    EXPECT_EQ(p2.Parent()->Name(), "C");
    EXPECT_NEAR(p2.Position().x, 0, 1e-3) << "still over B on screen";
    // Five frames are about 0.08 s of the 0.2 s slide, so the tile must be strictly between B at 0
    // and C at 400.
    box.game.Step(5);
    const float midway = p2.Position().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 400);
    // moved back while still sliding: the new slide starts from where it is
    box.Click("C");
    EXPECT_EQ(p2.Parent()->Name(), "B");
    EXPECT_GT(p2.Position().x, 0);
    // Longer than a whole 0.2 s slide, so the tile has settled. B stands at x = 0, hence both the
    // local and the screen position end at 0.
    box.game.Advance(0.5);
    EXPECT_NEAR(p2.LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(p2.Position().x, 0, 1e-3);
}

TEST(SlidingPuzzle, TheCompletingMoveLocksTheGridAndTheLidShrinksAway) {
    Box box;
    // "12-" becomes "1-2": P2 is home but P1 is not, so the grid must stay unlocked.
    box.Click("B");
    EXPECT_FALSE(box.Obj("AntiClick").ActiveSelf());
    box.Click("A");  // P1 into B: solved while it is still sliding
    EXPECT_TRUE(box.Obj("AntiClick").ActiveSelf());
    EXPECT_TRUE(box.game.Object("/Cabin/Clock/Hands13").ActiveSelf());
    box.game.Advance(0.9);  // 0.2 s and half a second more, then 0.2 s into the shrink
    EXPECT_TRUE(box.Obj("Lid").ActiveSelf());
    EXPECT_LT(box.Obj("Lid").LocalScale().x, 1);
    // 1.4 s in all, past the end of the shrink at 0.2 + 0.5 + 0.5 = 1.2 s.
    box.game.Advance(0.5);
    EXPECT_FALSE(box.Obj("Lid").ActiveSelf());
    EXPECT_TRUE(box.Obj("LidClicker").ActiveSelf());
    // The lid is hidden at nine tenths of its size; it does not shrink to nothing.
    EXPECT_NEAR(box.Obj("Lid").LocalScale().x, 0.9, 1e-3);
}

TEST(SlidingPuzzleLid, ScreamsOnceIgnoresClicksMeanwhileThenOpensOnTheStar) {
    Box box;
    // The clicker and the closed lid are shown by hand, which spares this test solving the grid
    // first.
    box.Obj("LidClicker").Show();
    box.Obj("Closed").Show();
    box.game.Click("/Box/LidClicker");
    EXPECT_TRUE(box.Obj("Horror").ActiveSelf());
    EXPECT_FALSE(box.Obj("Closed").ActiveSelf());
    box.game.Click("/Box/LidClicker");  // during the scream: nothing
    EXPECT_TRUE(box.Obj("Horror").ActiveSelf());
    EXPECT_FALSE(box.Obj("Open").ActiveSelf());
    box.game.Advance(1.0);
    EXPECT_TRUE(box.Obj("After").ActiveSelf());
    EXPECT_FALSE(box.Obj("LidClicker").ColliderEnabled());
    // The collider is off when After appears; 0.3 s later a click must count again.
    box.game.Advance(0.3);
    box.game.Click("/Box/LidClicker");
    EXPECT_TRUE(box.Obj("Open").ActiveSelf());
    EXPECT_TRUE(box.Obj("Star").ActiveSelf());
    EXPECT_FALSE(box.Obj("ClosedBody").ActiveSelf());
    EXPECT_FALSE(box.Obj("LidClicker").ActiveSelf());
}

TEST(SlidingPuzzleBoxSpiderWeb, OnlyTheNamedItemCutsTheWebAndTheItemIsKeptButPutBack) {
    Box box;
    auto& inventory = GameManager::instance->inventory;
    // Nothing selected and a wrong item must both leave the web whole, so one Box can serve both
    // tries and the cut after them.
    for (std::optional<std::string> selected : {std::optional<std::string>{}, std::optional<std::string>{"Knife"}}) {
        inventory.inventorySelectString = selected;
        box.game.Click("/Box/Web");
        EXPECT_TRUE(box.Obj("Web").ActiveSelf());
        EXPECT_FALSE(box.Obj("Dropped").ActiveSelf());
    }
    inventory.inventorySelectString = "Icicle";
    box.game.Click("/Box/Web");
    EXPECT_FALSE(box.Obj("Web").ActiveSelf());
    EXPECT_TRUE(box.Obj("Dropped").ActiveSelf());
    // Cutting clears the selection, so the next click in the room is not made with the item.
    EXPECT_EQ(inventory.inventorySelectString, std::nullopt);
}
