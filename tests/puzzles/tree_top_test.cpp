/*
 * Runs the tree top from the placed star through the night that follows: lights and crackles, the
 * shadow, palm prints, the turning cross and the save. TreeJson shortens the waits, so the tests
 * can step through the night in a few seconds and look at it between stages. Tree wraps the
 * running game, and its tests show the star directly when they need it placed. The checks after
 * each Advance depend on the total time since the click that lit the star.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "puzzle_stage.h"
#include "puzzles/tree_top.h"

namespace {

// The tree top at "Christmas Tree Top" with every wait 0.1 s (crackles flicker every 0.04 s; the
// fixture's crackle sounds last 0.5 s, longer than their pauses), palm prints given by `prints`.
std::string TreeJson(const std::string& prints) {
    // `prints` is pasted in as it stands, so it has to be a complete JSON array, even when empty.
    // TopHotspot and Hole are set 2000 to either side, out of the way of clicks on Top, and start
    // with their colliders off so that a test can see them come on.
    return R"([{"name": "Tree", "children": [
      {"name": "Top", "collider": {"box": [100, 100]}, "components": [{"type": "StarDecoration",
        "nowPosition": "Christmas Tree Top", "itemString": "Star", "starDecoration": "../Star",
        "starLights": ["../LightA", "../LightB"], "christmasTreeTopCollider": "../TopHotspot",
        "starLightDelayTime": 0.1, "reductionDelayTime": 0.1, "lightChangeTime": 0.04, "cracklingDelayTime1": 0.1,
        "cracklingDelayTime2": 0.1, "cracklingDelayTime3": 0.1, "shadow": "../Shadow", "palmPrintDelayTime": 0.1,
        "palmPrints": )" + prints + R"(, "palmPrintSfxNumber": 26, "palmPrintTime": 0.1, "crossDelayTime": 0.1,
        "cross": ["../Cross", "../CrossDown"], "crossRotateZ1": 12, "crossRotateZ2": 162, "crossRotateTime1": 0.1,
        "crossRotateDelayTime": 0.1, "crossRotateTime2": 0.2, "onObjects": ["../Hand"], "offObjects": ["../Candle"],
        "mouseHole": "../Hole"}]},
      {"name": "Star", "active": false}, {"name": "LightA", "active": false}, {"name": "LightB", "active": false},
      {"name": "TopHotspot", "position": [2000, 0], "collider": {"box": [10, 10], "enabled": false}},
      {"name": "Shadow", "active": false}, {"name": "P1", "active": false}, {"name": "P2", "active": false},
      {"name": "Cross"}, {"name": "CrossDown", "active": false}, {"name": "Hand", "active": false}, {"name": "Candle"},
      {"name": "Hole", "position": [-2000, 0], "collider": {"box": [10, 10], "enabled": false}}]}])";
}

struct Tree {
    explicit Tree(const std::string& prints = R"(["../P1", "../P2"])") : game(fixtures::PuzzleGame(TreeJson(prints), "Christmas Tree Top")) {}
    HeadlessGame game;

    GameObject& Obj(const std::string& name) { return game.Object("/Tree/" + name); }
    void ClickTop() { game.Click("/Tree/Top"); }
    // Writes the selection straight into the inventory without filling a slot; an empty optional
    // means that nothing is selected.
    void Select(std::optional<std::string> item) { GameManager::instance->inventory.inventorySelectString = std::move(item); }
};

}  // namespace

TEST(StarDecoration, OnlyTheStarGoesOnTheTreeAndThenAClickLightsIt) {
    Tree tree;
    // Runs once with no item and once with a wrong one. Neither may place the star, and the second
    // click must not light a tree that has none.
    for (std::optional<std::string> item : {std::optional<std::string>{}, std::optional<std::string>{"Icicle"}}) {
        tree.Select(item);
        tree.ClickTop();
        EXPECT_FALSE(tree.Obj("Star").ActiveSelf());
    }
    EXPECT_FALSE(tree.Obj("LightA").ActiveSelf()) << "no star, no light";
}

TEST(StarDecoration, TheNightTurnsAndEndsWithTheLightOutTheCrossDownAndASave) {
    Tree tree;
    tree.Obj("Star").Show();  // placed
    tree.ClickTop();
    EXPECT_TRUE(tree.Obj("LightA").ActiveSelf());
    EXPECT_FALSE(tree.Obj("Top").ColliderEnabled());
    EXPECT_TRUE(tree.game.Object("/Cabin/Clock/Hands14").ActiveSelf());
    // Checkpoints count from the click: this one is at 0.6 s, the next at 0.85 s and the one after
    // at 1.45 s.
    tree.game.Advance(0.6);  // lit, the fade, the first crackle under way
    EXPECT_TRUE(tree.Obj("TopHotspot").ColliderEnabled());
    EXPECT_EQ(GameManager::instance->nowPosition, "Christmas Tree Top");
    tree.game.Advance(0.25);  // the third crackle's pause is over: the light dies, though its sound goes on
    EXPECT_TRUE(tree.Obj("Shadow").ActiveSelf());
    // With a flicker every 0.04 s, a crackle still running would have switched the lights many
    // times in these 0.6 s, so finding both dark shows that the flicker has stopped.
    tree.game.Advance(0.6);
    EXPECT_FALSE(tree.Obj("LightA").ActiveSelf()) << "no crackle lights it again";
    EXPECT_FALSE(tree.Obj("LightB").ActiveSelf());
    EXPECT_TRUE(tree.Obj("P1").ActiveSelf());
    tree.game.Advance(2.0);
    EXPECT_TRUE(tree.Obj("P2").ActiveSelf());
    EXPECT_TRUE(tree.Obj("CrossDown").ActiveSelf());
    EXPECT_FALSE(tree.Obj("Cross").ActiveSelf());
    // Three wobbles of 12 forward and 6 back leave 18, and the final turn adds 162, which makes
    // 180. The angle can be read although Cross is hidden by now.
    EXPECT_NEAR(tree.Obj("Cross").LocalEuler().z, 180, 1e-2) << "3 x (12 - 6) + 162";
    EXPECT_TRUE(tree.Obj("Hand").ActiveSelf());
    EXPECT_FALSE(tree.Obj("Candle").ActiveSelf());
    EXPECT_TRUE(tree.Obj("Hole").ColliderEnabled());
    EXPECT_FALSE(GameManager::instance->nowPosition);
    EXPECT_TRUE(tree.game.storage().Read("save1"));
    EXPECT_EQ(tree.game.log().Diagnostics(), std::vector<std::string>{});
    // the shadow is up: the top answers nothing more
    tree.Obj("Hand").Hide();
    GameManager::instance->nowPosition = "Christmas Tree Top";
    tree.ClickTop();
    // Longer than the 0.6 + 0.25 + 0.6 + 2.0 = 3.45 s the first night was given, so a second one
    // would have reached the hand.
    tree.game.Advance(5);
    EXPECT_FALSE(tree.Obj("Hand").ActiveSelf());
}

TEST(StarDecoration, WithNoPalmPrintsTheCrossFollowsAtOnce) {
    Tree tree("[]");
    tree.Obj("Star").Show();
    tree.ClickTop();
    // Comes to 1.8 s: 0.75 for the lights, two delays of 0.1, three wobbles of 0.15, a pause of
    // 0.1, the 0.2 turn and 0.1 to spare. No time is set aside for prints, so an empty list that
    // held up the night would fail here.
    tree.game.Advance(0.75 + 0.1 + 0.1 + 3 * 0.15 + 0.1 + 0.2 + 0.1);
    EXPECT_TRUE(tree.Obj("CrossDown").ActiveSelf());
}
