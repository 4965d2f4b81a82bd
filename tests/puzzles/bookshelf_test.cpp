// The bookshelf on a fixture beside the controller scene: /Shelf holds Book0..Book12 (Book k at
// slot k, except that Book0 and Book1 have changed places), the marker Up and Solved, shown on
// success; the shelf's position is "Shelf".
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "puzzles/bookshelf.h"

namespace {

std::string ShelfJson(bool lastBookShown) {
    std::string books, list;
    // Every book gets the same list in answer order: the index in it is the slot where that book
    // belongs.
    for (int k = 0; k < 13; ++k) list += std::string(k ? ", " : "") + "\"/Shelf/Book" + std::to_string(k) + "\"";
    for (int k = 0; k < 13; ++k) {
        // Book 0 starts at slot 1 and Book 1 at slot 0, so one swap solves the shelf.
        const int slot = k == 0 ? 1 : k == 1 ? 0 : k;
        books += R"({"name": "Book)" + std::to_string(k) + R"(", "active": )" +
                 (k == 12 && !lastBookShown ? "false" : "true") + R"(, "position": [)" + std::to_string(46 * slot) +
                 R"(, 0, -7], "sprite": {}, "collider": {"box": [40, 200]}, "components": [{"type": "BookshelfGame",
                 "nowPosition": "Shelf", "books": [)" + list + R"(], "up": "/Shelf/Up", "gap": 5,
                 "clearOnObjects": ["/Shelf/Solved"], "clearOffObjects": []}]},)";
    }
    // The shelf is moved and doubled in size, so code mixing world and local coordinates would
    // miss the 46-unit slots the tests read.
    return R"([{"name": "Shelf", "position": [-300, 0], "scale": [2, 2, 1], "children": [)" + books +
           R"({"name": "Up", "active": false, "position": [0, -125, -8]}, {"name": "Solved", "active": false}]}])";
}

struct ShelfGame {
    explicit ShelfGame(bool lastBookShown = true) {
        game.LoadText(ShelfJson(lastBookShown), "shelf.json");
        game.Step();
        GameManager::instance->nowPosition = "Shelf";
    }
    // Initialised before the constructor's body runs, so the controller scene is already there
    // when the shelf is loaded.
    HeadlessGame game = fixtures::ControllerGame();
    Vec3 At(int book) { return game.Object("/Shelf/Book" + std::to_string(book)).LocalPosition(); }
    void Click(int book) {
        game.Click("/Shelf/Book" + std::to_string(book));
        game.Step();
    }
    bool Shown(const char* name) { return game.Object(std::string("/Shelf/") + name).ActiveSelf(); }
    // Counts from the start of the game, not from the last call.
    size_t Sounds() { return game.audio().History().size(); }
};

TEST(BookshelfGame, NothingAnswersUntilTheThirteenthBookStands) {
    // Only Book12 is hidden; the clicked Book0 is shown and has its collider, so the silence comes
    // from the missing book.
    ShelfGame shelf(false);
    shelf.Click(0);
    EXPECT_FALSE(shelf.Shown("Up"));
    EXPECT_EQ(shelf.Sounds(), 0u);
}

TEST(BookshelfGame, SelectingMarksTheBookAndASwapSolves) {
    ShelfGame shelf;
    shelf.Click(0);
    EXPECT_TRUE(shelf.Shown("Up"));
    // Book 0 stands at slot 1, and the marker takes that x: 46 * 1.
    EXPECT_EQ(shelf.game.Object("/Shelf/Up").LocalPosition().x, 46);
    EXPECT_EQ(shelf.game.Object("/Shelf/Up").LocalPosition().y, BookshelfGame::kMarkerY);
    EXPECT_EQ(shelf.At(0).y, BookshelfGame::kBookY);
    EXPECT_FALSE(shelf.Shown("Solved")) << "no test after a selection";
    shelf.Click(1);
    EXPECT_FALSE(shelf.Shown("Up"));
    EXPECT_EQ(shelf.At(0).x, 0);
    EXPECT_EQ(shelf.At(1).x, 46);
    EXPECT_EQ(shelf.At(1).y, BookshelfGame::kBookY);
    // The swap exchanges x alone; the depth from the scene must survive it.
    EXPECT_EQ(shelf.At(1).z, -7);
    EXPECT_TRUE(shelf.Shown("Solved"));
    EXPECT_EQ(shelf.Sounds(), 3u) << "two book sounds and the clear flash";
}

TEST(BookshelfGame, ABookClickedTwiceIsPutBackAndTheOrderTested) {
    ShelfGame shelf;
    shelf.Click(1);
    shelf.Click(0);  // solved: book 0 to slot 0
    // Hidden by hand, because it would otherwise still be showing from the swap and prove nothing
    // below.
    shelf.game.Object("/Shelf/Solved").Hide();
    shelf.Click(5);
    shelf.Click(5);
    EXPECT_FALSE(shelf.Shown("Up"));
    // Slot 5 is 46 * 5 = 230: the second click returns the book to where it stood.
    EXPECT_EQ(shelf.At(5).x, 230);
    EXPECT_TRUE(shelf.Shown("Solved")) << "a dropped selection on a solved shelf passes again";
}

}  // namespace
