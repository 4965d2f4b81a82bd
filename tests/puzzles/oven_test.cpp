/*
 * Builds a small oven scene from JSON, clicks its two levers and checks what they show, when they
 * jam and how the right pair of numbers starts the cooking. OvenJson writes the scene, Oven loads
 * it on the puzzle stage and adds the kitchen messages, and Step clicks a lever and waits out its
 * turn. A finished turn changes that lever's display and tests for the answer, and a match starts
 * the cooking sequence. Displays are read back from the segments shown, through
 * OvenLever::ReturnNumber.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "puzzles/oven.h"
#include "puzzle_stage.h"

namespace {

// A seven-segment digit: /Oven/<name>/S0..S6, shown as `pattern` says ("1110111" is 0, "" blank).
std::string Digit(const std::string& name, const std::string& pattern) {
    std::string json = R"({"name": ")" + name + R"(", "children": [)";
    // Positions past the end of the pattern count as dark, which is how "" gives a blank digit.
    for (int k = 0; k < 7; ++k)
        json += std::string(k ? ", " : "") + R"({"name": "S)" + std::to_string(k) + R"(", "active": )" +
                (k < int(pattern.size()) && pattern[size_t(k)] == '1' ? "true" : "false") + "}";
    return json + "]}";
}

// Lists the segments in the order S0 to S6. The order matters, since the digit patterns and the
// table behind ReturnNumber go by position in the list.
std::string Segments(const std::string& digit) {
    std::string list = "[";
    for (int k = 0; k < 7; ++k) list += std::string(k ? ", " : "") + "\"/Oven/" + digit + "/S" + std::to_string(k) + "\"";
    return list + "]";
}

constexpr const char* kZero = "1110111";
// Only S2 and S5 are lit, the same two segments that clearOnNumber asks of TimeH for the 1 of 120.
constexpr const char* kOne = "0010010";

// The two levers at "Oven Lever" on displays 1 0 0 and _ _ 0, the fire lit, the raw turkey in and the
// door shut; the answer is 180 / 120 and every wait of the cooking is 0.1 s.
std::string OvenJson(const std::string& extra = "") {
    // The zoom boxes and AntiClick stand 3000 units out, clear of the levers at x -400 and 400, so
    // none of them catches a click meant for a lever. LeverZoom starts with its collider off and
    // OvenZoom with its collider on; the cooking swaps the two.
    std::string json = R"([{"name": "Oven", "children": [
      {"name": "Fire"}, {"name": "Raw"}, {"name": "Roasted", "active": false},
      {"name": "DoorClosed"}, {"name": "DoorOpen", "active": false},
      {"name": "Light", "active": false, "sprite": {}},
      {"name": "Clock", "children": [{"name": "C0", "active": false}, {"name": "C1", "active": false},
        {"name": "Hour", "active": false}, {"name": "Minute", "active": false}, {"name": "Second", "active": false}]},
      {"name": "AntiClick", "active": false, "collider": {"box": [10, 10]}, "position": [3000, 3000]},
      {"name": "LeverZoom", "collider": {"box": [10, 10], "enabled": false}, "position": [3000, -3000]},
      {"name": "OvenZoom", "collider": {"box": [10, 10]}, "position": [-3000, 3000]},
      {"name": "Chair", "sprite": {}},
      )" + Digit("TempH", kOne) + ", " + Digit("TempT", kZero) + ", " + Digit("TempU", kZero) + ", " +
                       Digit("TimeH", "") + ", " + Digit("TimeT", "") + ", " + Digit("TimeU", kZero);
    // The levers differ in place, in the temperature and time flags and in their own three digits.
    // The rest, the whole cooking setup included, goes to both, because either lever can make the
    // step that completes the answer.
    for (const char* lever : {"Temp", "Time"}) {
        const std::string l = lever;
        json += R"(, {"name": ")" + l + R"(Lever", "position": [)" + (l == "Temp" ? "-400" : "400") +
                R"(, 0], "collider": {"box": [100, 100]}, "components": [{"type": "OvenLever",
          "temperature": )" + (l == "Temp" ? "true" : "false") + R"(, "time": )" + (l == "Time" ? "true" : "false") + R"(,
          "nowPosition": "Oven Lever", "number1": )" + Segments(l + "H") + R"(, "number2": )" + Segments(l + "T") +
                R"(, "number3": )" + Segments(l + "U") + R"(, "rotateZ": -15, "rotateTime": 0.2,
          "turkeys": ["/Oven/Fire", "/Oven/Raw", "/Oven/Roasted"], "closeDoor": "/Oven/DoorClosed",
          "clearOnNumber": ["/Oven/TempT/S0", "/Oven/TempT/S1", "/Oven/TempT/S2", "/Oven/TempT/S3", "/Oven/TempT/S4",
                            "/Oven/TempT/S5", "/Oven/TempT/S6", "/Oven/TimeH/S2", "/Oven/TimeH/S5", "/Oven/TimeT/S0",
                            "/Oven/TimeT/S2", "/Oven/TimeT/S3", "/Oven/TimeT/S4", "/Oven/TimeT/S6"],
          "clearOffNumber": ["/Oven/TimeH/S0", "/Oven/TimeH/S1", "/Oven/TimeH/S3", "/Oven/TimeH/S4", "/Oven/TimeH/S6",
                             "/Oven/TimeT/S1", "/Oven/TimeT/S5"],
          "clearDelayTime1": 0.1, "clearDelayTime2": 0.1, "ovenLight": "/Oven/Light", "ovenLightFadeTime": 0.1,
          "clearDelayTime3": 0.1, "clockFadeInTime": 0.1, "clockFadeWaitTime1": 0.1,
          "clocks": ["/Oven/Clock/C0", "/Oven/Clock/C1", "/Oven/Clock/Hour", "/Oven/Clock/Minute", "/Oven/Clock/Second"],
          "clockFadeOutTime1": 0.1, "clockWorkTime": 1.5, "clockFadeWaitTime2": 0.1, "clockFadeOutTime2": 0.1,
          "ovenEndDelayTime": 0.1, "timeNumber1": )" + Segments("TimeH") + R"(, "timeNumber2": )" + Segments("TimeT") +
                R"(, "timeNumber3": )" + Segments("TimeU") + R"(, "ovenZoomColiders": ["/Oven/LeverZoom", "/Oven/OvenZoom"],
          "transparencyOffObjects": ["/Oven/Chair"], "timeLever": "/Oven/TimeLever", "antiClick": "/Oven/AntiClick",
          "textCanvas": "/Main Camera/Texts", "clearOnObjects": ["/Oven/DoorOpen"], "clearOffObjects": ["/Oven/DoorClosed"]
          )" + extra + "}]}";
    }
    return json + "]}]";
}

struct Oven {
    // The position has to equal the levers' nowPosition, "Oven Lever". PuzzleGame sets it after
    // the first frame has run.
    explicit Oven(const std::string& json = OvenJson()) : game(fixtures::PuzzleGame(json, "Oven Lever")) {
        // Each table gets the same two strings, so the message read back does not depend on which
        // table is in use. The resize to 7 makes index 6 valid.
        for (auto& table : GameManager::instance->textArr) {  // messages 4 and 6 of the kitchen
            table.text.resize(7);
            table.text[4] = "The oven is empty.";
            table.text[6] = "Close the door first.";
        }
    }
    HeadlessGame game;

    GameObject& Obj(const std::string& name) { return game.Object("/Oven/" + name); }
    OvenLever& Lever() { return Obj("TempLever").GetComponent<OvenLever>(); }
    // Puts three digits together: 1, 8 and 0 give 100 + 80 + 0 = 180. A blank digit reads as 0, so
    // the time display's blank, blank, 0 comes out as 0, and a caller who must tell blank from 0
    // has to look at the segments.
    int Display(const char* lever) {
        const std::string l = lever;
        auto digits = [&](const char* d) {
            ObjectList list;
            for (int k = 0; k < 7; ++k) list.push_back(&Obj(l + d + "/S" + std::to_string(k)));
            return OvenLever::ReturnNumber(list);
        };
        return 100 * digits("H") + 10 * digits("T") + digits("U");
    }
    // One step: the click, then the turn to its end.
    void Step(const char* lever) {
        game.Click(std::string("/Oven/") + lever + "Lever");
        // Longer than the 0.2 s of rotateTime, so the turn is over and the lever is ready before
        // the next click.
        game.Advance(0.25);
    }
    std::string Message() { return game.Object("/Main Camera/Texts/Message").Label().text; }
};

}  // namespace

// The temperature runs from 100 to 190 by 10 and the time from 0 to 330 by 30. The order of the
// two loops keeps the oven from cooking: the temperature passes 180 while the time is still 0, and
// is back at 100 before the time passes 120.
TEST(OvenLever, EachStepMovesItsDisplayAlongItsCycleAndWrapsRound) {
    Oven oven;
    const std::vector<int> temps = {110, 120, 130, 140, 150, 160, 170, 180, 190, 100};
    for (int expected : temps) {
        oven.Step("Temp");
        EXPECT_EQ(oven.Display("Temp"), expected);
    }
    const std::vector<int> times = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0};
    for (int expected : times) {
        oven.Step("Time");
        EXPECT_EQ(oven.Display("Time"), expected);
    }
    // 0 is blank, blank, 0 again, and the lever has turned 22 steps of -15 degrees
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(oven.Obj("TimeH/S" + std::to_string(k)).ActiveSelf());
    // Twelve turns of -15 degrees make -180. The 720 keeps the value positive for fmod: 540 modulo
    // 360 is 180.
    EXPECT_NEAR(oven.Obj("TimeLever").LocalEuler().z, std::fmod(12 * -15.0 + 720, 360), 1e-2);
    EXPECT_FALSE(oven.Obj("Roasted").ActiveSelf());
}

TEST(OvenLever, DigitsReadByTheTableAndAnythingElseReadsZero) {
    Oven oven;
    ObjectList digit;
    for (int k = 0; k < 7; ++k) digit.push_back(&oven.Obj("TempU/S" + std::to_string(k)));
    for (int d = 0; d <= 9; ++d) {
        OvenLever::ChangeNumber(digit, d);
        EXPECT_EQ(OvenLever::ReturnNumber(digit), d);
    }
    OvenLever::ChangeNumber(digit, 8);
    // An 8 without S4 and S6 has the shape of this table's 9.
    digit[4]->Hide();
    digit[6]->Hide();
    EXPECT_EQ(OvenLever::ReturnNumber(digit), 9) << "a 9 has no bottom segment";
    digit[6]->Show();
    EXPECT_EQ(OvenLever::ReturnNumber(digit), 0) << "a 9 drawn with its bottom is no digit";
    // The digit still holds the unreadable shape from the step before, so a 0 here means that 12
    // drew no readable digit over it.
    OvenLever::ChangeNumber(digit, 12);
    EXPECT_EQ(OvenLever::ReturnNumber(digit), 0) << "12 changes nothing";
    OvenLever::ChangeNumberNone(digit);
    EXPECT_EQ(OvenLever::ReturnNumber(digit), 0);
}

// An open door is reported ahead of an empty oven, as the second row shows. With the fire out
// there is neither a jam nor a message.
TEST(OvenLever, ALeverJamsWithTheDoorOpenOrTheOvenEmptyAndDoesNothingWhileTheFireIsOut) {
    struct Case {
        const char* what;
        bool fire, door, raw;
        std::string message;
    };
    const Case cases[] = {
        {"door open, bird in", true, false, true, "Close the door first."},
        {"door open, no bird", true, false, false, "Close the door first."},
        {"door shut, no bird", true, true, false, "The oven is empty."},
        {"cold firebox", false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Oven oven;
        oven.Obj("Fire").SetActive(c.fire);
        oven.Obj("DoorClosed").SetActive(c.door);
        oven.Obj("Raw").SetActive(c.raw);
        // A test for the answer writes a log line with its count, so an unchanged number of lines
        // shows that none was run.
        const size_t notes = oven.game.log().DebugLines().size();
        oven.game.Click("/Oven/TempLever");
        // Checked straight after the click, while the jam is still playing. With a cold firebox
        // the lever does not move, so there is nothing to check at this point.
        if (c.fire) {
            EXPECT_FALSE(oven.Obj("TempLever").ColliderEnabled()) << "jamming";
        }
        oven.game.Advance(0.5);
        EXPECT_EQ(oven.Message(), c.message);
        EXPECT_EQ(oven.Display("Temp"), 100);
        EXPECT_NEAR(oven.Obj("TempLever").LocalEuler().z, 0, 1e-2) << "back where it was";
        EXPECT_TRUE(oven.Obj("TempLever").ColliderEnabled());
        EXPECT_EQ(oven.game.log().DebugLines().size(), notes) << "no solution test after a jam";
    }
}

TEST(OvenLever, ALoadDrawsTheDisplaysAsTheCookingLeftThemOnlyOnceTheTurkeyIsRoasted) {
    for (bool roasted : {true, false}) {
        Oven oven;
        if (roasted) {  // a fresh start on a save made after the cooking: the displays as the scene has them
            oven.Obj("Raw").Hide();
            oven.Obj("Roasted").Show();
        } else {  // not cooked yet: whatever the levers show stays
            // Five steps from 100 give 150 and one time step gives 30, a pair that is not the
            // answer, so the turkey stays raw.
            for (int i = 0; i < 5; ++i) oven.Step("Temp");
            oven.Step("Time");
        }
        fixtures::SaveAndLoad();
        EXPECT_EQ(oven.Display("Temp"), roasted ? 180 : 150) << roasted;
        EXPECT_EQ(oven.Display("Time"), roasted ? 0 : 30) << roasted;
        EXPECT_FALSE(oven.Obj("AntiClick").ActiveSelf()) << "no second cooking";
        // 100 to 180 or five steps played: turned -15 a step either way; the time lever back at rest
        EXPECT_NEAR(std::remainder(oven.Obj("TempLever").LocalEuler().z, 360.0f), roasted ? -120 : -75, 1e-2) << roasted;
        EXPECT_NEAR(std::remainder(oven.Obj("TimeLever").LocalEuler().z, 360.0f), roasted ? 0 : -15, 1e-2) << roasted;
    }
}

TEST(OvenLever, TheAnswerCooksOnceEndsInTheOvenAndRunsTheTimeDown) {
    Oven oven;
    for (int i = 0; i < 8; ++i) oven.Step("Temp");
    for (int i = 0; i < 3; ++i) oven.Step("Time");
    // At 180 and 90 the count is 15: all 7 segments of the 8 in TempT, the 5 of TimeH that must be
    // dark, and S0, S2 and S3 of the 9 in TimeT. The full 21 are the 14 segments of clearOnNumber
    // and the 7 of clearOffNumber.
    EXPECT_TRUE(oven.game.log().Contains("달성해야할 숫자: 147 count: 15"));
    // The fourth time step, from 90 to 120, completes the answer. The test for it comes when the
    // turn ends, so the 0.3 s below covers the 0.2 s turn and the start of the cooking.
    oven.game.Click("/Oven/TimeLever");
    oven.game.Advance(0.3);
    EXPECT_FALSE(oven.game.storage().Read("save1")) << "no save before the end state is in place";
    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.nowPosition, "Cooking");
    EXPECT_TRUE(oven.Obj("AntiClick").ActiveSelf());
    EXPECT_TRUE(oven.game.Object("/Cabin/Clock/Hands1").ActiveSelf());
    EXPECT_TRUE(oven.game.log().Contains("달성해야할 숫자: 147 count: 21"));
    // The waits set in the scene add up to 2.5 s, ten of 0.1 and one of 1.5, so 8 s leaves room
    // for the whole sequence.
    oven.game.Advance(8);
    EXPECT_EQ(oven.game.log().Diagnostics(), std::vector<std::string>{});
    EXPECT_TRUE(oven.game.storage().Read("save1")) << "saved at the end";
    EXPECT_EQ(gm.nowPosition, "Oven");
    EXPECT_FALSE(oven.Obj("AntiClick").ActiveSelf());
    EXPECT_FALSE(oven.Obj("Raw").ActiveSelf());
    EXPECT_TRUE(oven.Obj("Roasted").ActiveSelf());
    EXPECT_TRUE(oven.Obj("DoorOpen").ActiveSelf());
    EXPECT_FALSE(oven.Obj("DoorClosed").ActiveSelf());
    EXPECT_TRUE(oven.Obj("LeverZoom").ColliderEnabled());
    EXPECT_FALSE(oven.Obj("OvenZoom").ColliderEnabled());
    EXPECT_FALSE(oven.Obj("Clock/C1").ActiveSelf());
    EXPECT_EQ(oven.game.Object("/Main Camera/Texts").FindCanvas()->order, 450);
    EXPECT_EQ(oven.Display("Time"), 0) << "run down to 0";
    EXPECT_NEAR(oven.Obj("TimeLever").LocalEuler().z, 0, 1e-2);
    // the close-up's hands: one minute and one second per second shown (0.1 + 0.1 + 1.5 + 0.1 s: 2 ticks)
    EXPECT_NEAR(oven.Obj("Clock/Minute").LocalEuler().z, 354, 1e-2);
    EXPECT_NEAR(oven.Obj("Clock/Second").LocalEuler().z, 348, 1e-2);
    // cooked: the levers are done
    oven.Step("Temp");
    EXPECT_EQ(oven.Display("Temp"), 180);
}

TEST(OvenLever, TheOtherLeverFinishingItsTurnDuringTheCookingStartsNoSecondOne) {
    // With no segments to match, every successful step is an answer: the second lever's turn ends
    // after the first one's has started the cooking.
    std::string json = OvenJson();
    // Empties both lists in the JSON text of both levers. The entries hold no brackets of their
    // own, so the first closing bracket ends the list, and the search can go on from at + 1
    // because the erased text lies behind the key.
    for (const char* list : {"\"clearOnNumber\": [", "\"clearOffNumber\": ["}) {
        for (size_t at = json.find(list); at != std::string::npos; at = json.find(list, at + 1)) {
            const size_t end = json.find(']', at);
            json.erase(at + std::string(list).size(), end - at - std::string(list).size());
        }
    }
    Oven oven(json);
    oven.game.Click("/Oven/TempLever");
    oven.game.Click("/Oven/TimeLever");
    // Enough for both 0.2 s turns to end, yet well short of the 2.5 s of waits, so the first
    // cooking is still running when the routines are counted.
    oven.game.Advance(0.5);
    EXPECT_EQ(GameManager::instance->nowPosition, "Cooking");
    // The sum over both levers is compared, so the test does not depend on which of them started
    // the cooking.
    EXPECT_EQ(oven.Lever().RunningRoutines("Clear") + oven.Obj("TimeLever").GetComponent<OvenLever>().RunningRoutines("Clear"), 1);
}
