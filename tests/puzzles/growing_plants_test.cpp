/*
 * Runs the two plant sequences on small pots built as JSON and checks them at chosen moments. The
 * table's pot needs both seed and water, and whichever is shown second sets off sinking, soaking,
 * sprouting and blooming. The frozen pot needs only water, then swaps its pictures behind a fade
 * and returns to the room. Expected times are sums of the delays in the JSON, so a changed delay
 * must be changed in the sums too.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/growing_plants.h"

namespace {

using nlohmann::json;

// The table's pot: /Pot/SeedParent (with /Pot/SeedParent/Seed) and /Pot/Water, both hidden and both
// carrying GrowPlant1; the soil, `sprouts` growth images and the moonflower.
std::string TablePot(int sprouts = 3) {
    json images = json::array();
    for (int i = 0; i < sprouts; ++i) images.push_back("/Pot/Sprout" + std::to_string(i));
    // One configuration serves both the seed's parent and the water, because either may be the one
    // that completes the pair.
    json grow = {{"type", "GrowPlant1"}, {"seedParent", "/Pot/SeedParent"}, {"seed", "/Pot/SeedParent/Seed"},
                 {"water", "/Pot/Water"}, {"soil", "/Pot/Soil"}, {"seedDelayTime", 0.5}, {"seedMoveY", -30},
                 {"seedMoveTime", 1}, {"waterDelayTime", 0.3}, {"waterMoveX", 0}, {"waterMoveY", -20},
                 {"waterChangeScaleTime", 1.2}, {"growDelayTime", 0.4}, {"plants", images}, {"growTime", 3},
                 {"potPlant", "/Pot/Moonflower"}};
    json pot = {{"name", "Pot"},
                {"children",
                 {{{"name", "SeedParent"}, {"active", false}, {"components", {grow}},
                   {"children", {{{"name", "Seed"}, {"position", {0, 10}}}}}},
                  {{"name", "Water"}, {"active", false}, {"scale", {0.8, 0.6, 1}}, {"components", {grow}}},
                  {{"name", "Soil"}, {"scale", {1.2, 1, 1}}},
                  {{"name", "Moonflower"}, {"active", false}}}}};
    // Adds exactly the objects named in the images list above; the two loops must use the same
    // count and names.
    for (int i = 0; i < sprouts; ++i) pot["children"].push_back({{"name", "Sprout" + std::to_string(i)}, {"active", false}});
    return json::array({pot}).dump();
}

// The frozen pot seen from its own screen four screens right of the hearth's wall.
std::string FrozenPot() {
    json pot = {{"name", "Frozen"},
                {"children",
                 {{{"name", "Water"}, {"active", false},
                   {"components", {{{"type", "GrowPlant2"}, {"delayTime1", 0.5}, {"water", "/Frozen/Water"},
                                    {"waterMoveX", 0}, {"waterMoveY", -40}, {"waterChangeScaleTime", 1.5},
                                    {"delayTime2", 0.5}, {"fadeInTime", 0.8}, {"delayTime3", 0.5},
                                    {"sfxNumber", 32}, {"sfxDelayTime", 0.5},
                                    {"pot", {"/Frozen/Before", "/Frozen/After"}}, {"fadeOutTime", 1}}}}},
                  {{"name", "Before"}},
                  {{"name", "After"}, {"active", false}}}}};
    return json::array({pot}).dump();
}

// Comes to 3.4 s, counted from the moment both seed and water are present.
constexpr double kUntilSprout = 0.5 + 1 + 0.3 + 1.2 + 0.4;  // the seed, the water, the soil

}  // namespace

TEST(GrowPlant1, SeedAndWaterInEitherOrderGrowTheMoonflowerOnce) {
    for (bool seedFirst : {true, false}) {
        SCOPED_TRACE(seedFirst ? "seed first" : "water first");
        PuzzleStage s(TablePot(), "Table");
        s.Obj(seedFirst ? "/Pot/SeedParent" : "/Pot/Water").Show();
        // Longer than the whole sequence of 3.4 + 3 = 6.4 s, so a lone seed or lone water that
        // started it would be noticed.
        s.game.Advance(10);
        EXPECT_EQ(s.Clock(), 0) << "alone, nothing grows";
        s.Obj(seedFirst ? "/Pot/Water" : "/Pot/SeedParent").Show();
        s.game.Step();
        EXPECT_EQ(s.Clock(), 2);
        EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
        // The seed waits 0.5 s and sinks for 1 s, from y 10 by -30 to -20; the extra 0.1 s puts
        // the check safely after the end.
        s.game.Advance(0.5 + 1 + 0.1);
        EXPECT_NEAR(s.At("/Pot/SeedParent/Seed").y, -20, 1e-2) << "the seed has sunk";
        // Takes off the 1.6 s already played, so the total since the start is 3.4 s and the first
        // sprout has just appeared.
        s.game.Advance(kUntilSprout - 1.6);
        EXPECT_NEAR(s.Obj("/Pot/Water").LocalScale().x, 0, 1e-2);
        EXPECT_NEAR(s.Obj("/Pot/Soil").LocalScale().x, 0, 1e-2);
        // The soil shrinks in width only, from 1.2 to 0, while its height stays at 1.
        EXPECT_NEAR(s.Obj("/Pot/Soil").LocalScale().y, 1, 1e-3);
        EXPECT_TRUE(s.Shown("/Pot/Sprout0"));
        EXPECT_FALSE(s.Shown("/Pot/SeedParent/Seed"));
        // Three images share the 3 s of growth, so each stays for 1 s.
        s.game.Advance(1.0);
        EXPECT_FALSE(s.Shown("/Pot/Sprout0"));
        EXPECT_TRUE(s.Shown("/Pot/Sprout1"));
        s.game.Advance(2.0);
        EXPECT_TRUE(s.Shown("/Pot/Moonflower"));
        // Both objects that carry the component are put away at the end, and the arrow is released
        // again.
        EXPECT_FALSE(s.Shown("/Pot/SeedParent"));
        EXPECT_FALSE(s.Shown("/Pot/Water"));
        EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
    }
}

// With one image its share is the full 3 s. The checks at 2.95 s and 3.05 s after sprouting
// enclose the change to the moonflower.
TEST(GrowPlant1, ASingleGrowthImageStaysForTheWholeGrowth) {
    PuzzleStage s(TablePot(1), "Table");
    s.Obj("/Pot/SeedParent").Show();
    s.Obj("/Pot/Water").Show();
    s.game.Advance(kUntilSprout + 2.95);
    EXPECT_TRUE(s.Shown("/Pot/Sprout0"));
    EXPECT_FALSE(s.Shown("/Pot/Moonflower"));
    s.game.Advance(0.1);
    EXPECT_TRUE(s.Shown("/Pot/Moonflower"));
}

TEST(GrowPlant2, TheWaterSoaksInAndTheRoomComesBackWithThePotInBloom) {
    PuzzleStage s(FrozenPot(), "Pot");
    // Starts the camera away from the room, so that its return to x 0 can be seen.
    s.Camera().SetLocalPosition({4 * 3840, 0, -1000});
    s.Obj("/Frozen/Water").Show();
    s.game.Step();
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
    // The delays add up to 3.8 s. Stopping 0.05 s short shows the old pot still in place while the
    // fade is up.
    s.game.Advance(0.5 + 1.5 + 0.5 + 0.8 + 0.5 - 0.05);
    EXPECT_TRUE(s.Shown("/Frozen/Before"));
    EXPECT_NEAR(s.Obj("/Frozen/Water").LocalScale().x, 0, 1e-2);
    EXPECT_TRUE(s.Obj("/Main Camera/Fade").ActiveSelf());
    // Crosses the 3.8 s mark, where the pot's change and the camera's jump both happen behind the
    // fade.
    s.game.Advance(0.1);
    EXPECT_FALSE(s.Shown("/Frozen/Before"));
    EXPECT_TRUE(s.Shown("/Frozen/After"));
    EXPECT_NEAR(s.Camera().LocalPosition().x, 0, 1);
    EXPECT_EQ(s.Sounds(), std::vector<int>{32});
    s.game.Advance(0.5 + 0.5 + 1.0);  // the sound's clip, the delay, the fade back
    // An empty position means the overview, so the player is back in the room.
    EXPECT_FALSE(s.gm().nowPosition);
    EXPECT_TRUE(s.Arrow(2).ColliderEnabled());
    EXPECT_FALSE(s.Shown("/Frozen/Water"));
}
