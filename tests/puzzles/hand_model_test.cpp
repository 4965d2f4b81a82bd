// The finger pose puzzle on a fixture beside the controller scene: /Hand/Fingers holds F0..F4, each
// with poses F<i>_0..F<i>_3 (pose 1 shown); the answer is every finger in pose 2, the achievement
// every finger in pose 0 except F2 in pose 3; /Frame is the photo that must be shown; /Hand/Solved
// replaces the fingers. The position is "Hand".
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "puzzles/hand_model.h"

namespace {

std::string Pose(int f, int p) { return "\"/Hand/Fingers/F" + std::to_string(f) + "/F" + std::to_string(f) + "_" + std::to_string(p) + "\""; }

std::string HandJson(bool frameShown) {
    std::string answer, text, fingers;
    for (int f = 0; f < 5; ++f) {
        answer += (f ? ", " : "") + Pose(f, 2);
        text += (f ? ", " : "") + Pose(f, f == 2 ? 3 : 0);
    }
    for (int f = 0; f < 5; ++f) {
        std::string poses, list;
        for (int p = 0; p < 4; ++p) {
            poses += std::string(p ? ", " : "") + R"({"name": "F)" + std::to_string(f) + "_" + std::to_string(p) +
                     R"(", "active": )" + (p == 1 ? "true" : "false") + "}";
            list += (p ? ", " : "") + Pose(f, p);
        }
        fingers += std::string(f ? ", " : "") + R"({"name": "F)" + std::to_string(f) + R"(", "position": [)" +
                   std::to_string(-800 + 300 * f) + R"(, 300, -7], "collider": {"box": [100, 100]},
          "components": [{"type": "HandModel", "nowPosition": "Hand", "frameHand": "/Frame", "fingers": [)" + list +
                   R"(], "answerFinders": [)" + answer + R"(], "middleFinger": ["/Hand/Fingers", "/Hand/Solved"],
            "textFingers": [)" + text + R"(]}], "children": [)" + poses + "]}";
    }
    return R"([{"name": "Frame", "active": )" + std::string(frameShown ? "true" : "false") +
           R"(}, {"name": "Hand", "children": [{"name": "Fingers", "children": [)" + fingers +
           R"(]}, {"name": "Solved", "active": false}]}])";
}

struct HandGame {
    explicit HandGame(bool frameShown = true) {
        game.LoadText(HandJson(frameShown), "hand.json");
        game.Step();
        GameManager::instance->nowPosition = "Hand";
    }
    HeadlessGame game = fixtures::ControllerGame();
    void Bend(int finger, int times = 1) {
        for (int i = 0; i < times; ++i) game.Click("/Hand/Fingers/F" + std::to_string(finger));
    }
    int PoseOf(int f) {
        for (int p = 0; p < 4; ++p)
            if (game.Object("/Hand/Fingers/F" + std::to_string(f) + "/F" + std::to_string(f) + "_" + std::to_string(p)).ActiveSelf())
                return p;
        return -1;
    }
    bool Solved() { return game.Object("/Hand/Solved").ActiveSelf(); }
    int Notes(const std::string& note) {
        int n = 0;
        for (const std::string& line : game.log().DebugLines()) n += line == note;
        return n;
    }
};

TEST(HandModel, FourClicksBringAFingerRoundWithASoundEach) {
    HandGame hand;
    hand.Bend(0, 4);
    EXPECT_EQ(hand.PoseOf(0), 1);
    EXPECT_EQ(hand.game.audio().History().size(), 4u);
    EXPECT_TRUE(hand.game.Played("sfx/11"));
}

TEST(HandModel, TheAnswerSolvesOnceAndTheHandIgnoresClicksAfter) {
    HandGame hand;
    for (int f = 0; f < 4; ++f) hand.Bend(f);
    EXPECT_FALSE(hand.Solved());
    hand.Bend(4);
    EXPECT_TRUE(hand.Solved());
    EXPECT_FALSE(hand.game.Object("/Hand/Fingers").ActiveSelf());
    EXPECT_TRUE(hand.game.Played("sfx/29")) << "the clear flash";
}

TEST(HandModel, BeforeThePhotoTheHandBendsButNeverSolves) {
    HandGame hand(false);
    for (int f = 0; f < 5; ++f) hand.Bend(f);
    EXPECT_FALSE(hand.Solved());
    hand.game.Object("/Frame").Show();
    hand.Bend(0, 4);  // round once more to the answer: the first click with the photo shown tests
    EXPECT_TRUE(hand.Solved());
}

TEST(HandModel, ElsewhereNothingBendsOrSounds) {
    HandGame hand;
    GameManager::instance->nowPosition = "Elsewhere";
    hand.Bend(0);
    EXPECT_EQ(hand.PoseOf(0), 1);
    EXPECT_EQ(hand.game.audio().History().size(), 0u);
}

TEST(HandModel, TheAchievementIsNamedOnEveryClickThatKeepsItsGesture) {
    HandGame hand(false);
    hand.Bend(0, 3);
    hand.Bend(1, 3);
    hand.Bend(2, 2);
    hand.Bend(3, 3);
    EXPECT_EQ(hand.Notes("Irresistible Temptation"), 0);
    hand.Bend(4, 3);
    EXPECT_EQ(hand.Notes("Irresistible Temptation"), 1);
    hand.Bend(2, 4);  // round once: the gesture breaks at the first click and forms again at the fourth
    EXPECT_EQ(hand.Notes("Irresistible Temptation"), 2);
}

}  // namespace
