#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "puzzle_stage.h"
#include "puzzles/socks.h"

namespace {

// Three stockings at x -300, 0, 300 at "Socks", the middle one right, holding the finger and the
// knife. The finger takes 0.4 s; a swap takes 0.5, 0.4, 0.3 and 0.2 s in rounds 1 to 4.
std::string SocksJson() {
    std::string socks;
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string("Sock") + "LMR"[i];
        socks += R"({"name": ")" + name + R"(", "position": [)" + std::to_string(300 * i - 300) +
                 R"(, 0], "collider": {"box": [200, 300]}, "components": [{"type": "SocksPuzzle", "nowPosition": "Socks",
          "answer": )" + (i == 1 ? "true" : "false") + R"(, "finger": "/Mantel/SockM/Finger", "fingerX": 0, "fingerY": 90,
          "fingerZ": 15, "fingerTime": 0.4, "socks": ["/Mantel/SockL", "/Mantel/SockM", "/Mantel/SockR"],
          "mixTime": [0.5, 0.4, 0.3, 0.2], "level": ["/Mantel/C1", "/Mantel/C2", "/Mantel/C3", "/Mantel/C4"],
          "knife": "/Mantel/SockM/Knife", "knifeMask": "/Mantel/SockM/Mask"}])" +
                 (i == 1 ? R"(, "children": [{"name": "Finger"}, {"name": "Knife", "active": false}, {"name": "Mask", "active": false}])" : "") +
                 "}, ";
    }
    return R"([{"name": "Mantel", "children": [)" + socks + R"(
      {"name": "C1", "active": false}, {"name": "C2", "active": false}, {"name": "C3", "active": false},
      {"name": "C4", "active": false}]}])";
}

struct Socks {
    Socks() : game(fixtures::PuzzleGame(SocksJson(), "Socks")) {}
    HeadlessGame game;

    GameObject& Obj(const std::string& path) { return game.Object("/Mantel/" + path); }
    void Click(const char* sock) { game.Click(std::string("/Mantel/") + sock); }
    // A shuffle in round r (0-3) to its end.
    void Shuffle(int round) { game.Advance(0.4 + 10 * (0.5 - 0.1 * round) + 0.1); }
    std::string Candles() {
        std::string s;
        for (const char* c : {"C1", "C2", "C3", "C4"}) s += Obj(c).ActiveSelf() ? '1' : '0';
        return s;
    }
    std::array<float, 3> Xs() {
        return {Obj("SockL").LocalPosition().x, Obj("SockM").LocalPosition().x, Obj("SockR").LocalPosition().x};
    }
    // A sock other than the right one.
    const char* AWrongSock() { return "SockL"; }
};

}  // namespace

TEST(SocksPuzzle, TenSwapsOfTwoDifferentStockingsLeaveThemInTheirThreePlaces) {
    Socks socks;
    const size_t soundsBefore = socks.game.audio().History().size();
    socks.Click("SockR");  // the first click starts round one, whichever stocking it hits
    EXPECT_EQ(socks.Candles(), "1000");
    EXPECT_FALSE(socks.Obj("SockL").ColliderEnabled());
    // every swap starts from where the one before left the stockings: two of them trade places
    int swapsSeen = 0;
    std::array<float, 3> before = socks.Xs();
    for (int frame = 0; frame < 60 * 6; ++frame) {
        const size_t sounds = socks.game.audio().History().size();
        socks.game.Step();
        if (socks.game.audio().History().size() == sounds) continue;
        const std::array<float, 3> at = socks.Xs();  // the swap has only just begun
        if (swapsSeen++ > 0) {
            std::array<float, 3> sorted = before;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_NEAR(sorted[0], -300, 1e-2);
            EXPECT_NEAR(sorted[1], 0, 1e-2);
            EXPECT_NEAR(sorted[2], 300, 1e-2);
        }
        int moving = 0;
        for (int i = 0; i < 3; ++i) moving += at[size_t(i)] != before[size_t(i)] ? 1 : 0;
        EXPECT_EQ(moving, 2) << "swap " << swapsSeen;
        socks.game.Step(29);  // to the frame before the next swap
        before = socks.Xs();
    }
    EXPECT_EQ(swapsSeen, 10);
    EXPECT_TRUE(socks.Obj("SockL").ColliderEnabled());
    EXPECT_EQ(socks.game.audio().History().size() - soundsBefore, 10u);
    EXPECT_NEAR(socks.Obj("SockM/Finger").LocalPosition().y, 0, 1e-3) << "the finger is back in";
}

TEST(SocksPuzzle, UnevenFramesLeaveTheStockingsInLineRoundAfterRound) {
    // A window's frames do not all last alike: a swap that begins in a short frame used to start
    // from where the last one had not quite landed, and the stockings crept out of line.
    Socks socks;
    const float steps[] = {0.0005f, 0.09f, 0.016f, 0.004f, 0.06f, 0.033f, 0.001f};
    int frame = 0;
    socks.Click("SockL");
    for (int round = 0; round < 3; ++round) {
        for (int guard = 0; guard < 2000 && (frame < 20 || !socks.Obj("SockL").ColliderEnabled()); ++guard) {
            socks.game.backend().SetStep(steps[frame++ % 7]);
            socks.game.Step();
        }
        socks.game.backend().SetStep(1.0f / 60);
        socks.game.Step();  // the last swap's last step
        frame = 0;
        std::array<float, 3> xs = socks.Xs();
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::array<float, 3>{-300, 0, 300})) << "round " << round + 1;
        socks.Click("SockM");
    }
}

TEST(SocksPuzzle, AMissPutsTheCandlesOutAndShufflesAndTheNextClickBeginsAgain) {
    Socks socks;
    socks.Click("SockM");
    socks.Shuffle(0);
    socks.Click("SockM");
    socks.Shuffle(1);
    EXPECT_EQ(socks.Candles(), "1100");
    socks.Click(socks.AWrongSock());
    EXPECT_EQ(socks.Candles(), "0000");
    EXPECT_FALSE(socks.Obj("SockM").ColliderEnabled()) << "shuffling at round one's speed";
    socks.game.Advance(0.4 + 10 * 0.5 - 0.1);
    EXPECT_FALSE(socks.Obj("SockM").ColliderEnabled());
    socks.game.Advance(0.2);
    EXPECT_TRUE(socks.Obj("SockM").ColliderEnabled());
    socks.Click(socks.AWrongSock());  // no candle lit: this begins round one
    EXPECT_EQ(socks.Candles(), "1000");
}

TEST(SocksPuzzle, ALoadLightsEveryCandleOnlyOnceTheGameWasWon) {
    struct Row {
        bool won;
        int rounds;  // right picks made before the save
        const char* candles;
    };
    for (const Row& row : {Row{true, 0, "1111"}, Row{false, 0, "0000"}, Row{false, 2, "1100"}}) {
        Socks socks;
        if (row.won) {  // as a fresh start finds it: the knife shown, the candles as the scene has them
            socks.Obj("SockM/Finger").Hide();
            socks.Obj("SockM/Knife").Show();
            socks.Obj("SockM/Mask").Show();
        }
        if (row.rounds) socks.Click("SockM");
        for (int round = 0; round + 1 < row.rounds; ++round) {
            socks.Shuffle(round);
            socks.Click("SockM");
        }
        fixtures::SaveAndLoad();
        EXPECT_EQ(socks.Candles(), row.candles) << row.won << " " << row.rounds;
    }
}

TEST(SocksPuzzle, AStockingWithoutItsMaskCostsALoadOneDiagnosticAndNothingElse) {
    std::string json = SocksJson();
    const std::string mask = R"(, "knifeMask": "/Mantel/SockM/Mask")";
    json.erase(json.find(mask), mask.size());  // the left stocking's only
    HeadlessGame game = fixtures::PuzzleGame(json, "Socks");
    game.Object("/Mantel/SockM/Mask").Show();
    fixtures::SaveAndLoad();
    EXPECT_EQ(game.log().Diagnostics().size(), 1u);
    EXPECT_TRUE(game.Object("/Mantel/C4").ActiveSelf()) << "the other stockings still light the candles";
}

TEST(SocksPuzzle, TheFourthRightPickShowsTheKnifeWithoutAnotherShuffle) {
    Socks socks;
    socks.Click("SockL");
    for (int round = 0; round < 4; ++round) {
        socks.Shuffle(round);
        socks.Click("SockM");
    }
    EXPECT_EQ(socks.Candles(), "1111");
    EXPECT_TRUE(socks.Obj("SockM").ColliderEnabled()) << "no shuffle";
    EXPECT_FALSE(socks.Obj("SockM/Finger").ActiveSelf());
    EXPECT_TRUE(socks.Obj("SockM/Knife").ActiveSelf());
    EXPECT_TRUE(socks.Obj("SockM/Mask").ActiveSelf());
    socks.Click(socks.AWrongSock());  // the game is over
    EXPECT_EQ(socks.Candles(), "1111");
    EXPECT_TRUE(socks.Obj("SockL").ColliderEnabled());
}
