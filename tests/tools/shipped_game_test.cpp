// The shipped-game fixture the puzzle tests stand on: into the room, into a view and a view inside
// a view through real clicks, an item given and selected, with no content error on the way.
#include <gtest/gtest.h>

#include "check/shipped_game.h"
#include "core/game_manager.h"

namespace {

TEST(ShippedGameFixture, ReachesViewsAndGivesItemsAsThePlayerWould) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    ASSERT_FALSE(shipped.gm().nowPosition) << "the room overview";

    ASSERT_TRUE(shipped.GoTo("Clock"));
    // A view inside a view: the tree first, then its first ornament.
    ASSERT_TRUE(shipped.GoTo("Ball (1)"));
    EXPECT_EQ(shipped.gm().nowPosition, "Ball (1)");
    EXPECT_FALSE(shipped.GoTo("Nowhere"));

    ASSERT_TRUE(shipped.GiveItem("Matches"));
    EXPECT_EQ(shipped.gm().inventory.haveItem[0], "Matches");
    EXPECT_FALSE(shipped.GiveItem("No such thing"));
    ASSERT_TRUE(shipped.Select("Matches"));
    EXPECT_FALSE(shipped.Select("Knife")) << "not carried";

    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
    EXPECT_EQ(shipped.SavedFiles().size(), 2u) << "the options file and the introduction's save";
}

}  // namespace
