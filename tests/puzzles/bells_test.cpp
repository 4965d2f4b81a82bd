#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_stage.h"

namespace {

// Three bells in the view "Christmas Bell" sharing answer `answers`, four lamps, the rail (live),
// the glow (`clear`) and a door at x 0.
std::string BellScene(const std::string& answers) {
    std::string bells;
    const char* tones[] = {"75", "76", "77"};
    for (int i = 0; i < 3; ++i) {
        if (i) bells += ",";
        bells += R"({"name": "Bell)" + std::to_string(i) + R"(", "position": [)" + std::to_string(-600 + 300 * i) +
                 R"(, 300, -7], "sprite": {}, "collider": {"box": [120, 120]}, "components": [{"type": "Bell",
          "nowPosition": "Christmas Bell", "bellNumber": )" + std::to_string(i) + R"(, "rotateZ": 12,
          "ringsrotateTime": 0.9, "sfxNumber": )" + tones[i] + R"(, "clearOnObject": "/Bells/Rail",
          "answers": )" + answers + R"(, "clear": "/Bells/Glow",
          "level": ["/Bells/Lamp1", "/Bells/Lamp2", "/Bells/Lamp3", "/Bells/Lamp4"],
          "bells": ["/Bells/Bell0", "/Bells/Bell1", "/Bells/Bell2"], "doorMoveDelayTime": 0.4,
          "door": "/Bells/Door", "doorMoveX": -260, "doorMoveTime": 1, "doorSFXNumber": 24}]})";
    }
    return R"([{"name": "Bells", "children": [)" + bells + R"(,
      {"name": "Rail"}, {"name": "Glow"},
      {"name": "Lamp1", "active": false}, {"name": "Lamp2", "active": false},
      {"name": "Lamp3", "active": false}, {"name": "Lamp4", "active": false},
      {"name": "Door", "position": [0, 0, -8], "sprite": {}, "collider": {"box": [150, 150]}}]}])";
}

struct Bells : PuzzleStage {
    explicit Bells(const std::string& answers = "[0, 2, 1, 0]") : PuzzleStage(BellScene(answers)) {
        gm().nowPosition = "Christmas Bell";
        NewSfx();
    }
    std::string BellPath(int i) { return "/Bells/Bell" + std::to_string(i); }
    // Rings a bell and lets its swing end.
    void Ring(int i) {
        game.Click(BellPath(i));
        game.Advance(1.0);
    }
    std::string Lamps() {
        std::string s;
        for (int i = 1; i <= 4; ++i) s += Shown("/Bells/Lamp" + std::to_string(i)) ? '1' : '0';
        return s;
    }
};

TEST(Bell, ALoadLightsEveryLampOnlyOnceTheBellsHavePealed) {
    struct Row {
        bool rail, glow;        // the saved flags: the lamps' rail, the glow the peal hides
        std::vector<int> rung;  // bells rung before the save
        const char* loaded;     // the lamps after the load
        const char* thenBell1;  // and after ringing the middle bell
    };
    const Row rows[] = {
        {true, false, {}, "1111", "1111"},     // pealed: lit, and a bell only swings
        {true, true, {0, 2}, "1100", "1110"},  // half way: the progress goes on
        {false, true, {}, "0000", "0000"},     // before the ruby: dark and not live
    };
    for (const Row& row : rows) {
        Bells bells;
        if (!row.rail) bells.Obj("/Bells/Rail").Hide();
        if (!row.glow) bells.Obj("/Bells/Glow").Hide();
        for (int bell : row.rung) bells.Ring(bell);
        fixtures::SaveAndLoad();
        EXPECT_EQ(bells.Lamps(), row.loaded) << row.loaded;
        bells.Ring(1);
        EXPECT_EQ(bells.Lamps(), row.thenBell1) << row.loaded;
    }
}

TEST(Bell, LampsFollowTheOrderAndAWrongBellPutsThemOut) {
    struct Row {
        std::vector<int> rung;
        const char* lamps;
    };
    const Row rows[] = {
        {{0}, "1000"},
        {{0, 2}, "1100"},
        {{0, 2, 1}, "1110"},
        {{2}, "0000"},                // wrong at once
        {{0, 2, 0}, "1000"},          // wrong, but 0 opens the answer: it counts as the first again
        {{0, 2, 0, 1}, "0000"},
        {{0, 2, 0, 2, 1}, "1110"},    // and the answer goes on from there
        {{0, 0, 2}, "1100"},
    };
    for (const Row& row : rows) {
        Bells b;
        std::string trace;
        for (int i : row.rung) trace += std::to_string(i) + " ";
        SCOPED_TRACE(trace);
        for (int i : row.rung) b.Ring(i);
        EXPECT_EQ(b.Lamps(), row.lamps);
        EXPECT_TRUE(b.Shown("/Bells/Glow"));
        std::vector<int> tones;
        for (int i : row.rung) tones.push_back(75 + i);
        EXPECT_EQ(b.NewSfx(), tones) << "every bell rung swings with its own tone";
    }
}

TEST(Bell, ASwingGoesOutAndBackAndCannotBeRungAgainMidway) {
    Bells b;
    b.game.Click(b.BellPath(1));
    b.game.Advance(0.2);
    EXPECT_NE(b.AngleZ(b.BellPath(1)), 0.0f);
    EXPECT_FALSE(b.Obj(b.BellPath(1)).ColliderEnabled());
    b.game.Click(b.BellPath(1));  // its collider is off: the click goes nowhere
    b.game.Click(b.BellPath(0));  // another bell rings meanwhile
    b.game.Advance(1.0);
    EXPECT_EQ(b.NewSfx(), (std::vector<int>{76, 75}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.AngleZ(b.BellPath(i)), 0.0f) << "bell " << i << " hangs exactly as before";
        EXPECT_TRUE(b.Obj(b.BellPath(i)).ColliderEnabled());
    }
}

TEST(Bell, BeforeTheRailOrElsewhereTheBellsOnlySwing) {
    Bells b;
    b.Obj("/Bells/Rail").Hide();
    b.Ring(0);
    EXPECT_EQ(b.Lamps(), "0000");
    EXPECT_EQ(b.NewSfx(), std::vector<int>{75});
    b.Obj("/Bells/Rail").Show();
    b.gm().nowPosition = std::nullopt;
    b.Ring(0);
    EXPECT_EQ(b.Lamps(), "0000");
    EXPECT_EQ(b.NewSfx(), std::vector<int>{});
}

// The last lamp starts the peal on the bell that lit it: it rings no swing of its own, the chord
// sounds four times, the door slides and hides, and only then the bottom arrow comes back.
void ExpectPeal(Bells& b, int last) {
    b.game.Click(b.BellPath(last));
    b.game.Step();
    EXPECT_EQ(b.Lamps(), "1111");
    EXPECT_FALSE(b.Shown("/Bells/Glow"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(b.Obj(b.BellPath(i)).ColliderEnabled());
    EXPECT_FALSE(b.Arrow(1).ColliderEnabled()) << "no way out during the peal";
    b.game.Advance(1.0);
    b.game.Click(b.BellPath(0));  // a bell rung during the peal: its collider is off
    b.game.Advance(1.5);
    EXPECT_TRUE(b.Shown("/Bells/Door"));
    EXPECT_LT(b.At("/Bells/Door").x, 0.0f) << "the door is sliding";
    b.game.Advance(1.5);
    EXPECT_FALSE(b.Shown("/Bells/Door"));
    EXPECT_TRUE(b.Arrow(1).ColliderEnabled());
    const std::vector<int> chord{75, 76, 77};
    std::vector<int> expected;
    for (int k = 0; k < 4; ++k) expected.insert(expected.end(), chord.begin(), chord.end());
    expected.push_back(24);
    EXPECT_EQ(b.NewSfx(), expected);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.AngleZ(b.BellPath(i)), 0.0f);
        EXPECT_TRUE(b.Obj(b.BellPath(i)).ColliderEnabled());
    }
    // Solved: the bells still ring, the lamps stay as they are.
    b.Ring(1);
    EXPECT_EQ(b.Lamps(), "1111");
    EXPECT_EQ(b.NewSfx(), std::vector<int>{76});
}

TEST(Bell, TheLastLampRingsThePealAndOpensTheDoor) {
    Bells b("[0, 2, 1, 2]");
    for (int i : {0, 2, 1}) b.Ring(i);
    b.NewSfx();
    ExpectPeal(b, 2);
}

// The peal hides and shows the other bells to end their swings; the bell it runs on is spared, so a
// peal rung from the first or second bell plays to its end as well.
TEST(Bell, APealRungFromTheFirstBellIsNotCutShort) {
    Bells b("[1, 2, 1, 0]");
    b.Ring(1);
    b.Ring(2);
    b.game.Click(b.BellPath(1));  // still swinging when the peal starts
    b.game.Advance(0.1);
    b.NewSfx();
    ExpectPeal(b, 0);
}

}  // namespace
