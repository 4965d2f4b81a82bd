/*
 * Follows the Christmas tree from hanging single ornaments to the sequence that the last answer
 * sets off. TreeScene builds the tree, Hang clicks it with an item in hand, and HungNow reads back
 * which ornaments show. Completion depends on the four answers and not on how many ornaments hang,
 * which is why "Rope" turns up in the tests as an extra. The long test walks the sequence in time
 * order, so each Advance counts on the ones before it.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/tree_ornaments.h"

namespace {

using nlohmann::json;

// The tree takes "Star", "Bell", "Candle" and "Coin" (the answer, Hung0..Hung3) and "Rope" (Extra,
// not in the answer). Four boxes B1..B4 wait 900 above their places under /Tree/Falling.
std::string TreeScene() {
    json hung = json::array();
    for (const char* name : {"Hung0", "Hung1", "Hung2", "Hung3", "Extra"}) hung.push_back({{"name", name}, {"active", false}});
    json boxes = json::array();
    // The boxes start at y 900 and giftBoxMoveY1 is -900, so they come to rest at y 0.
    for (int i = 1; i <= 4; ++i) boxes.push_back({{"name", "B" + std::to_string(i)}, {"position", {i * 100, 900}}});
    // itemStrings and ornaments pair up by index: "Rope", the fifth item, hangs Extra. In giftBoxs
    // the two parents, Falling and Rest, stand ahead of the four boxes.
    json tree = {
        {"name", "Tree"},
        {"children",
         {{{"name", "Collider"}, {"position", {-600, 0, -8}}, {"sprite", json::object()}, {"collider", {{"box", {600, 600}}}},
           {"components",
            {{{"type", "ChristmasTreeOrnament"}, {"nowPosition", "Christmas Tree"},
              {"itemStrings", {"Star", "Bell", "Candle", "Coin", "Rope"}},
              {"ornaments", {"/Tree/Hung0", "/Tree/Hung1", "/Tree/Hung2", "/Tree/Hung3", "/Tree/Extra"}},
              {"answers", {"/Tree/Hung0", "/Tree/Hung1", "/Tree/Hung2", "/Tree/Hung3"}}, {"treeZoom", "/Tree/Zoom"},
              {"antiClick", "/Tree/Anti"}, {"clearDelayTime", 1.5}, {"giftBoxDropDelayTime", 0.5},
              {"giftBoxs", {"/Tree/Falling", "/Tree/Rest", "/Tree/Falling/B1", "/Tree/Falling/B2", "/Tree/Falling/B3",
                            "/Tree/Falling/B4"}},
              {"giftBoxMoveY1", -900}, {"giftBoxMoveTime1", 0.45}, {"giftBoxMoveY2", 40}, {"giftBoxMoveTime2", 0.1},
              {"rudolf", "/Tree/Rudolf"}, {"rabbit", "/Tree/Rabbit"}}}}},
          {{"name", "Zoom"}, {"position", {-600, 0, -20}}, {"collider", {{"box", {600, 600}}, {"enabled", false}}}},
          {{"name", "Anti"}, {"active", false}},
          {{"name", "Falling"}, {"active", false}, {"children", boxes}},
          {{"name", "Rest"}, {"active", false}},
          {{"name", "Rudolf"}},
          {{"name", "Rabbit"}, {"active", false}}}}};
    for (auto& h : hung) tree["children"].push_back(h);
    return json::array({tree}).dump();
}

// With a null item nothing new is taken in hand, and the tree is clicked with whatever is selected
// at that point.
void Hang(PuzzleStage& s, const char* item) {
    if (item) s.Hold(item);
    s.game.Click("/Tree/Collider");
}

// One digit per ornament, with Extra last: "01000" means that Hung1 alone is shown.
std::string HungNow(PuzzleStage& s) {
    std::string out;
    for (const char* name : {"Hung0", "Hung1", "Hung2", "Hung3", "Extra"}) out += s.Shown(std::string("/Tree/") + name) ? '1' : '0';
    return out;
}

}  // namespace

TEST(ChristmasTreeOrnament, EachOrnamentItemHangsItsOwnOrnamentAndNothingElseDoes) {
    struct Row {
        const char* item;
        std::string hung;
        bool used;
    } rows[] = {{"Bell", "01000", true}, {"Rope", "00001", true}, {"Axe", "00000", false}, {nullptr, "00000", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item ? row.item : "no item");
        PuzzleStage s(TreeScene(), "Christmas Tree");
        Hang(s, row.item);
        EXPECT_EQ(HungNow(s), row.hung);
        // Without an item there is no slot to look up. For the others, slot -1 means the item has
        // left the inventory, which happens for "Rope" too although it is no answer.
        if (row.item) {
            EXPECT_EQ(s.SlotOf(row.item) == -1, row.used);
        }
        EXPECT_EQ(s.Sounds(), row.used ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(s.gm().nowPosition, "Christmas Tree");
    }
}

TEST(ChristmasTreeOrnament, TheFourthOrnamentTurnsTheReindeerDropsThePresentsAndSaves) {
    PuzzleStage s(TreeScene(), "Christmas Tree");
    // Four ornaments hang after this loop, but Hung3 is still missing, so the sequence must not
    // have begun.
    for (const char* item : {"Star", "Rope", "Bell", "Candle"}) Hang(s, item);
    EXPECT_EQ(s.gm().nowPosition, "Christmas Tree") << "three of the four, and an extra";
    // Moves and enlarges the wall as a zoomed view would have it, so that the return to position 0
    // and scale 1 further down can be told from a wall that was at rest all along.
    GameObject& wall1 = *s.gm().backGround_Cabin[1];
    wall1.SetLocalPosition({-1260.5f, 475, 0});
    wall1.SetLocalScale({2, 2, 1});
    s.ClearSounds();
    Hang(s, "Coin");

    // These checks come before any Advance: what they look at has changed with the click itself.
    // "Work" stands in as the position until the sequence ends and clears it.
    EXPECT_EQ(s.gm().nowPosition, "Work");
    EXPECT_TRUE(s.Obj("/Tree/Zoom").ColliderEnabled());
    EXPECT_TRUE(s.Shown("/Tree/Anti"));
    EXPECT_EQ(s.Clock(), 11);
    EXPECT_FALSE(s.Shown("/Tree/Rudolf"));
    EXPECT_TRUE(s.Shown("/Tree/Rabbit"));
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());

    s.game.Advance(1.5 + 0.15 + 0.02);  // the black screen has passed
    EXPECT_EQ(wall1.LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(wall1.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(s.Shown("/Tree/Falling"));

    // Lets the 0.5 s giftBoxDropDelayTime pass, with 0.15 s to spare for the first drop to begin.
    s.game.Advance(0.5 + 0.15);
    EXPECT_TRUE(s.Shown("/Tree/Falling"));
    // The drops begin 0.15 s apart; the last one rests 0.45 + 0.65 s after the first began, and the
    // boxes at rest take over 0.15 s later.
    s.game.Advance(0.45 + 0.65 + 0.05 - 0.02);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(s.At("/Tree/Falling/B" + std::to_string(i)).y, 0, 1e-2) << "box " << i;
    // Sound 81 has to play once for each box; other sounds of the sequence are passed over.
    std::vector<int> bounces;
    for (int n : s.Sounds())
        if (n == 81) bounces.push_back(n);
    EXPECT_EQ(bounces.size(), 4u);
    // The save must wait for the resting boxes, or it would hold a tree with its presents still
    // falling.
    EXPECT_FALSE(s.Saved());

    s.game.Advance(0.15);
    EXPECT_TRUE(s.Shown("/Tree/Rest"));
    EXPECT_FALSE(s.Shown("/Tree/Falling"));
    EXPECT_FALSE(s.gm().nowPosition);
    EXPECT_TRUE(s.Arrow(2).ColliderEnabled()) << "the wall arrows are back";
    EXPECT_TRUE(s.Saved());
    EXPECT_TRUE(s.Shown("/Tree/Anti")) << "the tree's own collider stays covered";
}

TEST(ChristmasTreeOrnament, ALoadCoversTheHooksOnlyOnceEveryAnswerHangs) {
    // The middle row is the telling one: four ornaments hang, but one of them is Extra, so the
    // hooks stay uncovered.
    for (const char* hung : {"11110", "11101", "00000"}) {
        PuzzleStage tree(TreeScene(), "Christmas Tree");
        const char* names[] = {"Hung0", "Hung1", "Hung2", "Hung3", "Extra"};
        for (int i = 0; i < 5; ++i)
            if (hung[i] == '1') tree.Obj(std::string("/Tree/") + names[i]).Show();
        // The ornaments are shown directly and not hung by clicks, so the load is the first chance
        // for the tree to notice that the answer is complete.
        fixtures::SaveAndLoad();
        EXPECT_EQ(tree.Shown("/Tree/Anti"), std::string(hung).substr(0, 4) == "1111") << hung;
        EXPECT_EQ(HungNow(tree), hung) << "a load hangs nothing itself";
        EXPECT_EQ(tree.gm().nowPosition, "Christmas Tree") << "and starts no dressing sequence";
    }
}
