/*
 * Checks a three-bottle pouring puzzle through clicks: which bottle is raised, how much each
 * holds, how the water level moves, and what is played and logged. The scene gives each bottle one
 * child per possible amount and shows just the child for the current one, so a pour swaps children
 * and the new one glides to its own height and scale. The fixture turns this into amounts, a
 * string of raised bottles and a count of visible levels. Those reads are valid right after a
 * click, while heights need time to settle.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "puzzle_stage.h"
#include "puzzles/bottles.h"

namespace {

// Three bottles side by side at "Table", standing at y 0 and lifted by 60; each level i of a bottle of
// capacity C rests at y 10·i and scale i / C (level 0 at 0.001), settling over 0.5 s.
std::string BottlesJson(std::array<int, 3> start) {
    const int caps[3] = {3, 8, 5};
    // Lists cap + 1 paths from L0 up, so that the index of a level equals the amount it stands
    // for. The paths are relative to a bottle, hence the leading "..".
    auto levels = [](int b, int cap) {
        std::string list = "[";
        for (int i = 0; i <= cap; ++i) list += std::string(i ? ", " : "") + "\"../B" + std::to_string(b) + "/L" + std::to_string(i) + "\"";
        return list + "]";
    };
    std::string json = R"([{"name": "Table", "children": [)";
    for (int b = 0; b < 3; ++b) {
        json += std::string(b ? ", " : "") + R"({"name": "B)" + std::to_string(b) + R"(", "position": [)" +
                std::to_string(400 * b - 400) + R"(, 0], "collider": {"box": [200, 300]}, "components": [
          {"type": "GlassBottlePuzzle", "nowPosition": "Table", "bottleNumber": )" + std::to_string(b) + R"(,
           "bottles": ["../B0", "../B1", "../B2"], "bottlePosY": [0, 0, 0],
           "waters3": )" + levels(0, 3) + R"(, "waters8": )" + levels(1, 8) + R"(, "waters5": )" + levels(2, 5) + R"(,
           "bottleUpY": 60, "selectSfxNumber": 11, "waterSfxNumber": 2}], "children": [)";
        for (int i = 0; i <= caps[b]; ++i) {
            // L3 of the eight gets 3 / 8 = 0.375. The empty level gets 0.001 instead of 0.
            const float scale = i ? float(i) / float(caps[b]) : 0.001f;
            json += std::string(i ? ", " : "") + R"({"name": "L)" + std::to_string(i) + R"(", "active": )" +
                    (i == start[size_t(b)] ? "true" : "false") + R"(, "position": [0, )" + std::to_string(10 * i) +
                    R"(], "scale": [1, )" + std::to_string(scale) + R"(], "components": [{"type": "GlassBottleWater",
                    "targetPosY": )" + std::to_string(10 * i) + R"(, "targetScaleY": )" + std::to_string(scale) +
                    R"(, "waterTime": 0.5}]})";
        }
        json += "]}";
    }
    return json + "]}]";
}

struct Bottles {
    explicit Bottles(std::array<int, 3> start = {0, 8, 0}) : game(fixtures::PuzzleGame(BottlesJson(start), "Table")) {}
    HeadlessGame game;

    GameObject& Bottle(int b) { return game.Object("/Table/B" + std::to_string(b)); }
    // Bottle 0's component can answer for all three bottles, since each component is given the
    // same full lists.
    GlassBottlePuzzle& Puzzle() { return Bottle(0).GetComponent<GlassBottlePuzzle>(); }
    void Click(int b) { game.Click("/Table/B" + std::to_string(b)); }
    std::array<int, 3> Amounts() { return {Puzzle().ReturnWaterNumber(0), Puzzle().ReturnWaterNumber(1), Puzzle().ReturnWaterNumber(2)}; }
    // The bottles raised, as "010"; and how many levels each bottle shows (always exactly one).
    std::string Raised() {
        std::string s;
        // Compares with the exact resting height from the scene, so any other height counts as
        // raised.
        for (int b = 0; b < 3; ++b) s += Bottle(b).LocalPosition().y == 0 ? '0' : '1';
        return s;
    }
    int LevelsShown(int b) {
        int n = 0;
        GameObject& bottle = Bottle(b);
        for (int i = 0; i < bottle.ChildCount(); ++i) n += bottle.Child(i).ActiveSelf();
        return n;
    }
};

struct PourCase {
    const char* what;
    std::array<int, 3> start;
    std::vector<int> clicks;
    std::array<int, 3> after;
    std::string raised;
};

}  // namespace

TEST(GlassBottles, ClicksLiftPutDownPourOrMoveTheSelection) {
    // A pour moves the smaller of what the source holds and what the target has room for: 8 into
    // an empty 5 moves 5, and 5 into a 3 holding 1 moves 2. After a pour no bottle is selected, so
    // the last row's 14 clicks pair up into seven pours: 0 3 5, 3 3 2, 0 6 2, 2 6 0, 2 1 5, 3 1 4,
    // 0 4 4.
    const PourCase cases[] = {
        {"a click lifts", {0, 8, 0}, {1}, {0, 8, 0}, "010"},
        {"a second click on it puts it down", {0, 8, 0}, {1, 1}, {0, 8, 0}, "000"},
        {"8 into the empty 5 fills it and leaves 3", {0, 8, 0}, {1, 2}, {0, 3, 5}, "000"},
        {"5 into the 3 holding 1 moves 2 and leaves 3", {1, 2, 5}, {2, 0}, {3, 2, 3}, "000"},
        {"a full target takes the selection and nothing is poured", {3, 5, 0}, {1, 0}, {3, 5, 0}, "100"},
        {"an empty source hands the selection on", {0, 8, 0}, {0, 2}, {0, 8, 0}, "001"},
        {"an empty source is tested before a full target", {0, 5, 5}, {0, 2}, {0, 5, 5}, "001"},
        {"the seven pours of the answer", {0, 8, 0}, {1, 2, 2, 0, 0, 1, 2, 0, 1, 2, 2, 0, 0, 1}, {0, 4, 4}, "000"},
    };
    for (const PourCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, and gone before the next row builds its own.
        Bottles bottles(c.start);
        for (int b : c.clicks) bottles.Click(b);
        EXPECT_EQ(bottles.Amounts(), c.after);
        EXPECT_EQ(bottles.Raised(), c.raised);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(bottles.LevelsShown(b), 1) << "bottle " << b;
    }
}

TEST(GlassBottles, OnceTheEightHoldsFourOrLeavesTheTableEveryClickIsIgnored) {
    // one game at a time: a second audio manager in the process gives way to the first
    {
        Bottles solved({0, 4, 4});
        // Bottle 2 holds 4 and could be lifted in an unsolved puzzle, so only the solved state
        // explains why it stays down.
        solved.Click(2);
        EXPECT_EQ(solved.Raised(), "000");
    }
    {
        Bottles elsewhere;
        GameManager::instance->nowPosition = "Oven";
        elsewhere.Click(1);
        EXPECT_EQ(elsewhere.Raised(), "000");
    }
    {
        Bottles taken;
        taken.Bottle(1).Hide();  // the bottle of water was picked up
        // The click goes to a bottle still on the table: with the eight gone, the others must not
        // answer either.
        taken.Click(0);
        EXPECT_EQ(taken.Raised(), "000");
    }
}

TEST(GlassBottles, TheNewLevelsStartWhereTheOldOnesWereAndSettle) {
    Bottles bottles;
    bottles.Click(1);
    bottles.Click(2);  // 8 -> 5: the 8 drops to 3, the 5 rises to 5
    GameObject& eightAt3 = bottles.game.Object("/Table/B1/L3");
    GameObject& fiveAt5 = bottles.game.Object("/Table/B2/L5");
    // started from level 8's height and scale; a click takes two frames, each moves 1/30 of the way
    EXPECT_NEAR(eightAt3.LocalPosition().y, 80, 4);
    // Two frames of thirty raise the scale from 0.001 to about 0.07, so it must still be near the
    // empty level's.
    EXPECT_NEAR(fiveAt5.LocalScale().y, 0.001, 0.1);
    // With the click's two frames that makes 17 of 30, so the level is still above its goal of 30.
    bottles.game.Step(15);
    EXPECT_GT(eightAt3.LocalPosition().y, 30);
    // a pour while the 5's level is still settling: its successor starts from where it had got to
    bottles.Click(2);
    // Read before the pour, which replaces L5 by L2. The height is relative to the bottle, so
    // lifting the bottle does not change it.
    const float midway = fiveAt5.LocalPosition().y;
    bottles.Click(0);  // 5 -> 3: the 5 keeps 2
    GameObject& fiveAt2 = bottles.game.Object("/Table/B2/L2");
    EXPECT_NEAR(fiveAt2.LocalPosition().y, midway, 2);
    // Twice the 0.5 s settling time, so the levels must now be exactly at their targets.
    bottles.game.Advance(1.0);
    EXPECT_FLOAT_EQ(eightAt3.LocalPosition().y, 30);
    EXPECT_FLOAT_EQ(eightAt3.LocalScale().y, 3.0f / 8);
    EXPECT_FLOAT_EQ(fiveAt2.LocalPosition().y, 20);
    // 8 into 5 leaves 0 3 5, then 5 into 3 leaves 3 3 2.
    EXPECT_EQ(bottles.Amounts(), (std::array<int, 3>{3, 3, 2}));
}

TEST(GlassBottles, SoundsAndNotesFollowTheKindOfClick) {
    Bottles bottles({0, 8, 0});
    auto& log = bottles.game.log();
    // Loading may already have logged or played something, so both logs are compared only from
    // these marks on.
    const size_t before = log.DebugLines().size();
    const size_t soundsBefore = bottles.game.audio().History().size();
    bottles.Click(1);
    bottles.Click(2);
    const std::vector<std::string> notes(log.DebugLines().begin() + long(before), log.DebugLines().end());
    // The first click logs one note, that nothing was selected and the bottle is simply lifted.
    // The second logs two: another bottle was selected, and water is moved.
    EXPECT_EQ(notes, (std::vector<std::string>{"선택된 유리병이 없어서 그냥 들기", "선택된 유리병이 다른 병이다!", "물 옮기기"}));
    const auto& history = bottles.game.audio().History();
    // Must stop the test on failure, because the lines below index into the history.
    ASSERT_EQ(history.size(), soundsBefore + 2);
    EXPECT_EQ(history[soundsBefore].clip, "sfx/11");
    // The pouring click plays the water sound alone, without the select sound before it.
    EXPECT_EQ(history[soundsBefore + 1].clip, "sfx/2");
}
