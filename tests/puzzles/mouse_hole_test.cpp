// The mouse hole and its hand on the shipped content, in the "Mouse Hole" view; the hand is shown by
// hand, as the tree-top star would.
#include <gtest/gtest.h>

#include <string>

#include "check/shipped_game.h"
#include "core/game_manager.h"

namespace {

// All objects of this puzzle hang below wall 3, so the helpers take only the rest of the path.
const std::string kWall3 = "/Cabin/Wall3Anchor/Wall3/";

// The room must be entered before the view can be chosen. The member shipped is built before the
// constructor's body, although it is declared below it.
struct MouseHoleGame {
    MouseHoleGame() {
        shipped.PlayIntoTheRoom();
        EXPECT_TRUE(shipped.GoTo("Mouse Hole"));
    }
    ShippedGame shipped;
    GameObject& Obj(const std::string& name) { return shipped.game.Object(kWall3 + name); }
    // The default wait gives the hand time to finish sliding; pass a shorter one to look at a
    // state in between.
    void Click(const std::string& name, double wait = 0.3) {
        shipped.game.Click(kWall3 + name);
        shipped.game.Advance(wait);
    }
    bool Holds(const std::string& key) {
        for (const auto& item : shipped.gm().inventory.haveItem)
            if (item == key) return true;
        return false;
    }
};

// While the hand is hidden, a click on the hole only brings up a line of text and does not make
// the hand appear.
TEST(MouseHole, BeforeTheHandLivesThereTheHoleOnlyScratches) {
    MouseHoleGame hole;
    hole.Click("MouseHoleOpening");
    EXPECT_FALSE(hole.Obj("MouseHand").ActiveSelf());
    const GameManager& gm = hole.shipped.gm();
    EXPECT_EQ(gm.text->text, gm.textArr[0].text[11]);
    EXPECT_EQ(hole.shipped.Faults(), std::vector<std::string>{});
}

TEST(MouseHole, TheHandTakesTheDeadMouseAndComesBackWithTheEar) {
    MouseHoleGame hole;
    GameManager& gm = hole.shipped.gm();
    // Remembers the resting place before the hand moves; both the way out and the return are
    // measured from it.
    const Vec3 inside = hole.Obj("MouseHand").LocalPosition();
    hole.Obj("MouseHand").Show();
    hole.Click("MouseHoleOpening");  // nothing held yet: it only comes out
    EXPECT_NEAR(hole.Obj("MouseHand").LocalPosition().x, inside.x - 234.2f, 0.01f);
    // Hole and hand take turns being clickable: the hole while the hand is inside, the hand while
    // it is out.
    EXPECT_FALSE(hole.Obj("MouseHoleOpening").ColliderEnabled());
    EXPECT_TRUE(hole.Obj("MouseHand").ColliderEnabled());
    EXPECT_TRUE(gm.clockHands[0]->ActiveSelf()) << "the clock keeps its state";

    ASSERT_TRUE(hole.shipped.GiveItem("Dead mouse"));
    ASSERT_TRUE(hole.shipped.Select("Dead mouse"));
    // Waits only 0.1 s, so that the 0.8 s lock can still be observed; the next wait brings the
    // total to 0.9 s and passes it.
    hole.Click("MouseHand", 0.1);
    EXPECT_TRUE(hole.Obj("MouseHand/HandHeldMouse").ActiveSelf());
    EXPECT_FALSE(hole.Holds("Dead mouse"));
    EXPECT_FALSE(hole.Obj("MouseHand").ColliderEnabled()) << "for 0.8 s after taking it";
    hole.shipped.game.Advance(0.8);
    hole.Click("MouseHand");  // nothing it wants: back into the hole
    EXPECT_NEAR(hole.Obj("MouseHand").LocalPosition().x, inside.x, 0.01f);
    EXPECT_TRUE(hole.Obj("MouseHoleOpening").ColliderEnabled());

    // The mouse turns into the ear only across a withdrawal and a second appearance, and that is
    // also when the clock moves on to state 6.
    hole.Click("MouseHoleOpening");  // out again: the mouse has become the ear
    EXPECT_FALSE(hole.Obj("MouseHand/HandHeldMouse").ActiveSelf());
    EXPECT_TRUE(hole.Obj("MouseHand/HandHeldEar").ActiveSelf());
    EXPECT_TRUE(gm.clockHands[6]->ActiveSelf());
    hole.Click("MouseHand/HandHeldEar");
    EXPECT_TRUE(hole.Holds("Ear"));
    EXPECT_EQ(hole.shipped.Faults(), std::vector<std::string>{});
}

// The ear is shown while the hand is still inside, so its being visible must not be enough to take
// it.
TEST(MouseHole, AnEarLeftInTheWithdrawnHandCannotBeTakenThroughTheWall) {
    MouseHoleGame hole;
    hole.Obj("MouseHand").Show();
    hole.Obj("MouseHand/HandHeldEar").Show();
    hole.Click("MouseHand/HandHeldEar");
    EXPECT_FALSE(hole.Holds("Ear"));
}

}  // namespace
