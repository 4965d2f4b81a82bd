/*
 * Runs the turkey and pigeon puzzles against one shared JSON scene. PigeonScene builds that scene,
 * and a test hands it to a PuzzleStage together with the view the player stands in, which must
 * match a component's nowPosition for its click to count. A test then clicks by object path,
 * advances the clock just past the configured time, and checks which objects are shown, where they
 * are and whether their colliders are on. A further click shows whether the puzzle repeats or is
 * spent.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/turkey_pigeons.h"

namespace {

using nlohmann::json;

// Gives the object a 150 by 150 collider so that it can be clicked. Boxes in the scene stand at
// least 400 apart, so a click on one does not land on its neighbour.
json Box(const char* name, float x, float y, bool shown = true) {
    return {{"name", name}, {"active", shown}, {"position", {x, y}}, {"collider", {{"box", {150, 150}}}}};
}

// The oven's turkey (cut with "Key"), its pigeon and seed; the freed pigeon of the gift box; the
// dead pigeon and its heart.
std::string PigeonScene() {
    json clicker = Box("Clicker", -1200, 400);
    clicker["components"] = {{{"type", "RoastedTurkey"}, {"nowPosition", "Oven"}, {"itemString", "Key"},
                              {"turkeys", {"/Oven/Whole", "/Oven/Cut"}}, {"delayTime1", 0.5},
                              {"pigeon", "/Oven/Anchor/Pigeon"}, {"seed", "/Oven/Seed"}, {"pigeonMoveTime", 0.8}}};
    // Starts hidden at the local origin of Anchor, so (0, 0) is where the slide has to end,
    // whatever Anchor's own position is.
    json pigeon = Box("Pigeon", 0, 0, false);
    pigeon["components"] = {{{"type", "TurkeyPigeon"}, {"nowPosition", "Oven"},
                             {"pigeons", {"/Oven/Anchor/Pigeon/Rest", "/Oven/Anchor/Pigeon/Peck"}}, {"cockTime", 0.25}}};
    pigeon["children"] = {{{"name", "Rest"}}, {{"name", "Peck"}, {"active", false}}};
    json oven = {{"name", "Oven"},
                 {"children",
                  {clicker, {{"name", "Whole"}}, {{"name", "Cut"}, {"active", false}}, Box("Seed", -400, 400),
                   {{"name", "Anchor"}, {"position", {-800, 400}}, {"children", {pigeon}}}}}};
    json freed = Box("Clicker", -1200, -200);
    freed["components"] = {{{"type", "Pigeon"}, {"nowPosition", "Gift Box"},
                            {"pigeons", {"/Gift/AtRest", "/Gift/Flying", "/Gift/Perched"}}, {"moveX", -200},
                            {"moveY", 900}, {"moveTime", 0.9}}};
    json gift = {{"name", "Gift"},
                 {"children",
                  {freed, {{"name", "AtRest"}}, {{"name", "Flying"}, {"active", false}},
                   {{"name", "Perched"}, {"active", false}}}}};
    json body = Box("Body", -600, -200);
    // The move is an offset from where the heart starts: -600 + 60 puts Moving at x -540.
    body["components"] = {{{"type", "PigeonCorpse"}, {"nowPosition", "Pigeon Corpse"},
                           {"pigeonHearts", {"/Corpse/Moving", "/Corpse/Out"}}, {"moveX", 60}, {"moveY", -20},
                           {"moveTime", 0.8}}};
    json corpse = {{"name", "Corpse"},
                   {"children", {body, {{"name", "Moving"}, {"position", {-600, -200}}}, {{"name", "Out"}, {"active", false}}}}};
    return json::array({oven, gift, corpse}).dump();
}

}  // namespace

TEST(RoastedTurkey, TheKnifeOpensTheTurkeyOnceAndThePigeonSlidesOutBeforeTheSeedCanBeTaken) {
    // Only the first row meets both conditions, the held item and the view. The others break one
    // each, and nullptr means nothing is held.
    struct Row {
        const char* item;
        const char* position;
        bool cut;
    } rows[] = {{"Key", "Oven", true}, {"Axe", "Oven", false}, {nullptr, "Oven", false}, {"Key", "Table", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item ? row.item : "no item") + " at " + row.position);
        // A new stage for each row, so a turkey cut in one row cannot affect the next.
        PuzzleStage s(PigeonScene(), row.position);
        if (row.item) s.Hold(row.item);
        s.game.Click("/Oven/Clicker");
        EXPECT_EQ(s.Shown("/Oven/Cut"), row.cut);
        EXPECT_EQ(s.Shown("/Oven/Whole"), !row.cut);
        if (!row.cut) continue;
        EXPECT_NE(s.SlotOf("Key"), -1) << "the knife is kept";
        EXPECT_EQ(s.inv().inventorySelectString, std::nullopt) << "but back in its slot";
        EXPECT_EQ(s.Sounds(), std::vector<int>{5});
        // The pigeon appears after delayTime1, 0.5, so at 0.55 it is about 0.05 into its 0.8
        // slide: shown, still left of its resting place, with the seed locked.
        s.game.Advance(0.55);
        EXPECT_TRUE(s.Shown("/Oven/Anchor/Pigeon"));
        EXPECT_FALSE(s.Obj("/Oven/Seed").ColliderEnabled());
        EXPECT_LT(s.At("/Oven/Anchor/Pigeon").x, 0);
        // Brings the total to 1.35, past the 0.5 delay plus the 0.8 slide.
        s.game.Advance(0.8);
        EXPECT_NEAR(s.At("/Oven/Anchor/Pigeon").x, 0, 1e-3);
        EXPECT_NEAR(s.At("/Oven/Anchor/Pigeon").y, 0, 1e-3);
        EXPECT_TRUE(s.Obj("/Oven/Seed").ColliderEnabled());
        s.ClearSounds();
        s.game.Click("/Oven/Clicker");
        EXPECT_TRUE(s.Sounds().empty()) << "a cut turkey is not cut again";
    }
}

TEST(TurkeyPigeon, PecksOnEveryClickButNeverTwiceAtOnce) {
    PuzzleStage s(PigeonScene(), "Oven");
    // The scene hides the pigeon until the turkey is cut; showing it directly tests the peck
    // without the oven puzzle.
    s.Obj("/Oven/Anchor/Pigeon").Show();
    // The second round proves that a finished peck leaves the pigeon ready for another.
    for (int round = 0; round < 2; ++round) {
        s.ClearSounds();
        s.game.Click("/Oven/Anchor/Pigeon");
        EXPECT_TRUE(s.Shown("/Oven/Anchor/Pigeon/Peck"));
        EXPECT_FALSE(s.Shown("/Oven/Anchor/Pigeon/Rest"));
        s.game.Click("/Oven/Anchor/Pigeon");  // mid-peck: its collider is off
        EXPECT_EQ(s.Sounds(), std::vector<int>{61});
        // Just past the cockTime of 0.25, when the resting picture and the collider return.
        s.game.Advance(0.3);
        EXPECT_TRUE(s.Shown("/Oven/Anchor/Pigeon/Rest"));
        EXPECT_FALSE(s.Shown("/Oven/Anchor/Pigeon/Peck"));
        EXPECT_TRUE(s.Obj("/Oven/Anchor/Pigeon").ColliderEnabled());
    }
}

TEST(Pigeon, FliesOffOnceAndPerchesElsewhere) {
    PuzzleStage s(PigeonScene(), "Gift Box");
    s.game.Click("/Gift/Clicker");
    // The arrow is off during the flight and must be on again once the pigeon has perched.
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
    EXPECT_TRUE(s.Shown("/Gift/Flying"));
    EXPECT_FALSE(s.Shown("/Gift/AtRest"));
    // Past the moveTime of 0.9, with a little room for the last frame.
    s.game.Advance(1.0);
    EXPECT_NEAR(s.At("/Gift/Flying").y, 900, 1e-2);
    EXPECT_FALSE(s.Shown("/Gift/Flying"));
    EXPECT_TRUE(s.Shown("/Gift/Perched"));
    EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
    s.ClearSounds();
    s.game.Click("/Gift/Clicker");
    EXPECT_TRUE(s.Sounds().empty());
    EXPECT_FALSE(s.Shown("/Gift/Flying"));
}

TEST(PigeonCorpse, SqueezesTheHeartOutOnce) {
    PuzzleStage s(PigeonScene(), "Pigeon Corpse");
    s.game.Click("/Corpse/Body");
    EXPECT_FALSE(s.Obj("/Corpse/Body").ColliderEnabled());
    s.game.Advance(0.85);
    EXPECT_NEAR(s.At("/Corpse/Moving").x, -540, 1e-2);
    EXPECT_FALSE(s.Shown("/Corpse/Moving"));
    EXPECT_TRUE(s.Shown("/Corpse/Out"));
    EXPECT_TRUE(s.Obj("/Corpse/Body").ColliderEnabled());
    // The collider is on again, so this click does reach the body; what stops a repeat is the
    // puzzle's own state.
    s.game.Click("/Corpse/Body");
    s.game.Advance(1.0);
    EXPECT_NEAR(s.At("/Corpse/Moving").x, -540, 1e-2) << "a second click moves nothing";
}
