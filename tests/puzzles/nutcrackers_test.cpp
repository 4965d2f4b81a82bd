#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_stage.h"

namespace {

// The rail at the origin (scale 1, ends -180 and 180), three nutcrackers 200 above it at x -180, 0,
// 180, each with a hidden HeadUp at (0, 0) and a HeadDown at (0, 40), and the walnut shown on the rail
// under the middle one, in state 0.
std::string NutScene() {
    std::string items = "[";
    for (int k = 0; k < 7; ++k) items += std::string(k ? ", " : "") + "\"/Rail/Walnut/State" + std::to_string(k) + "\"";
    items += "]";
    std::string nuts, states;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i), base = "/Rail/Nut" + n;
        nuts += R"(, {"name": "Nut)" + n + R"(", "position": [)" + std::to_string(-180 + 180 * i) + R"(, 200], "children": [
          {"name": "HeadUp", "active": false, "position": [0, 0, -7], "sprite": {}, "collider": {"box": [60, 60]},
           "components": [{"type": "NutcrackerHeadUp", "nowPosition": "Nutcracker", "NutcarakerNumber": )" + n +
                R"(, "itemParent": "/Rail/Walnut", "headFailMoveY": 8, "headFailTime": 0.3, "headUpMoveY": -40,
             "headUpTime": 0.15, "downHead": ")" + base + R"(/HeadDown", "items": )" + items +
                R"(, "answerPosX": )" + std::to_string(-180 + 180 * i) + R"(}]},
          {"name": "HeadDown", "position": [0, 40, -7], "sprite": {}, "collider": {"box": [60, 60]},
           "components": [{"type": "NutcrackerHeadDown", "nowPosition": "Nutcracker", "moveY": 30, "moveTime": 0.15,
             "upHead": ")" + base + R"(/HeadUp", "items": )" + items + R"(}]}]})";
    }
    for (int k = 0; k < 7; ++k)
        states += std::string(k ? ", " : "") + R"({"name": "State)" + std::to_string(k) + R"(", "active": )" +
                  (k == 0 ? "true" : "false") + "}";
    return R"([{"name": "Rail", "children": [
      {"name": "Walnut", "position": [0, 0, -8], "sprite": {}, "collider": {"box": [56, 56]},
       "components": [{"type": "NutcrackerItem", "standardPosition": "/Rail", "clampMinX": -180, "clampMaxX": 180,
         "zoomScale": 1, "nutcrackerDownHeads": ["/Rail/Nut0/HeadDown", "/Rail/Nut1/HeadDown", "/Rail/Nut2/HeadDown"],
         "sortMoveTime": 0.25}],
       "children": [)" + states + "]}" + nuts + "]}]";
}

struct Nuts : PuzzleStage {
    Nuts() : PuzzleStage(NutScene()) {
        gm().nowPosition = "Nutcracker";
        NewSfx();
    }
    std::string Head(int i, const char* which) { return "/Rail/Nut" + std::to_string(i) + "/" + which; }
    // The shown state of the walnut, or -1.
    int State() {
        int shown = -1;
        for (int k = 0; k < 7; ++k)
            if (Shown("/Rail/Walnut/State" + std::to_string(k))) shown = shown == -1 ? k : 99;
        return shown;
    }
    float WalnutX() { return At("/Rail/Walnut").x; }
    // Drags the walnut from where it lies to world x and lets it snap.
    void Slide(float x) {
        game.Press("/Rail/Walnut");
        game.PointerToWorld({x, 40});
        game.Step();
        game.Release();
        game.Advance(0.4);
    }
    // Cocks nutcracker i's head and bites with it.
    void Bite(int i) {
        game.Click(Head(i, "HeadDown"));
        game.Advance(0.3);
        game.Click(Head(i, "HeadUp"));
        game.Advance(0.3);
    }
    // Under nutcracker i, then its bite.
    void SlideAndBite(int i) {
        Slide(-180.0f + 180 * i);
        Bite(i);
    }
};

TEST(Nutcracker, TheChainMiddleRightLeftRightLeftMiddleOpensTheWalnut) {
    Nuts n;
    const int chain[] = {1, 2, 0, 2, 0, 1};
    for (int k = 0; k < 6; ++k) {
        n.SlideAndBite(chain[k]);
        EXPECT_EQ(n.State(), k + 1) << "after bite " << k + 1;
    }
    EXPECT_EQ(n.Clock(), 3);
    n.NewSfx();
    // Solved: no head answers any more.
    n.game.Click(n.Head(2, "HeadDown"));
    n.game.Advance(0.3);
    EXPECT_TRUE(n.Shown(n.Head(2, "HeadDown")));
    EXPECT_EQ(n.NewSfx(), std::vector<int>{});
}

TEST(Nutcracker, AWrongBiteMakesTheWalnutWholeAgain) {
    struct Row {
        const char* what;
        std::vector<int> bites;  // each: the walnut slid under that nutcracker, then its bite
        int state;
    };
    const Row rows[] = {
        {"the left one first, on the whole walnut", {0}, 0},
        {"right twice", {1, 2, 2}, 0},
        {"the middle one out of turn", {1, 2, 0, 1}, 0},
        {"left at state 4 goes on", {1, 2, 0, 2}, 4},
        {"and a wrong one at 5 goes back", {1, 2, 0, 2, 0, 2}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Nuts n;
        for (int i : row.bites) n.SlideAndBite(i);
        EXPECT_EQ(n.State(), row.state);
        EXPECT_EQ(n.Clock(), 0);
    }
}

TEST(Nutcracker, ABiteOverAnEmptySlotLeavesTheWalnutAsItIs) {
    Nuts n;
    n.SlideAndBite(1);
    n.Bite(0);  // the walnut lies under the middle one
    n.Bite(2);
    EXPECT_EQ(n.State(), 1);
    EXPECT_TRUE(n.Shown(n.Head(0, "HeadDown")));
    EXPECT_EQ(n.At(n.Head(0, "HeadDown")).y, 40.0f) << "the open jaw rests where it began";
    EXPECT_EQ(n.NewSfx(), std::vector<int>(6, 15)) << "every head moved with its sound";
}

TEST(Nutcracker, AHeadMidMovementTakesNoSecondClick) {
    Nuts n;
    n.game.Click(n.Head(1, "HeadDown"));
    n.game.Advance(0.3);
    n.game.Click(n.Head(1, "HeadUp"));
    n.game.Click(n.Head(1, "HeadUp"));  // still biting: its collider is off
    n.game.Advance(0.3);
    EXPECT_EQ(n.State(), 1) << "one bite, one step";
    EXPECT_TRUE(n.Shown(n.Head(1, "HeadDown")));
    EXPECT_FALSE(n.Shown(n.Head(1, "HeadUp")));
}

TEST(Nutcracker, WithNoWalnutOnTheRailTheOuterHeadsOnlyJiggle) {
    Nuts n;
    n.Obj("/Rail/Walnut").Hide();
    for (int i : {0, 2, 1}) {
        n.game.Click(n.Head(i, "HeadDown"));
        n.game.Advance(0.3);
    }
    n.NewSfx();
    for (int i : {0, 2}) {
        n.game.Click(n.Head(i, "HeadUp"));
        n.game.Advance(0.4);
        EXPECT_TRUE(n.Shown(n.Head(i, "HeadUp")));
        EXPECT_NEAR(n.At(n.Head(i, "HeadUp")).y, 0.0f, 1e-3) << "back where it was";
        EXPECT_TRUE(n.Obj(n.Head(i, "HeadUp")).ColliderEnabled());
    }
    n.game.Click(n.Head(1, "HeadUp"));
    n.game.Advance(0.3);
    EXPECT_TRUE(n.Shown(n.Head(1, "HeadDown"))) << "the middle one bites the air";
    EXPECT_EQ(n.NewSfx(), (std::vector<int>{67, 67, 15}));
}

TEST(Nutcracker, TheWalnutSnapsIntoTheNearestOpenSlot) {
    struct Row {
        float dropX;
        float slot;
    };
    const Row rows[] = {{-100, -180}, {-80, 0}, {85, 0}, {95, 180}, {400, 180}, {-900, -180}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dropX);
        Nuts n;
        n.Slide(row.dropX);
        EXPECT_EQ(n.WalnutX(), row.slot) << "exactly on the slot";
        EXPECT_EQ(n.At("/Rail/Walnut").y, 0.0f) << "on the rail";
        EXPECT_TRUE(n.Obj("/Rail/Walnut").ColliderEnabled());
    }
}

// Over a shut jaw the walnut goes back where it was picked up, even when that jaw has shut since.
TEST(Nutcracker, AShutJawSendsTheWalnutBackToItsSlot) {
    Nuts n;
    n.game.Click(n.Head(2, "HeadDown"));  // nutcracker 2 cocks its head: the slot under it closes
    n.game.Advance(0.3);
    n.Slide(180);
    EXPECT_EQ(n.WalnutX(), 0.0f);
    n.Slide(-180);
    n.game.Click(n.Head(0, "HeadDown"));
    n.game.Advance(0.3);
    n.Slide(180);  // both ends shut now: back to the left, where it came from
    EXPECT_EQ(n.WalnutX(), -180.0f);
}

}  // namespace
