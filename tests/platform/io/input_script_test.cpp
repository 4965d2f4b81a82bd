/*
 * Parses short input scripts, plays them on a headless game and checks the parse errors, the
 * frames the commands take and what ends up in the game's log. Room() builds the scene, whose
 * components turn clicks and key changes into debug lines, so a test reads the log instead of
 * looking inside the game. MustParse makes the script and Run plays it, handing screenshots,
 * expectations and restarts to callbacks of the host. Run returns the number of failed
 * expectations; a command that cannot run becomes a diagnostic with its script line and is not
 * counted.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../probes.h"
#include "platform/io/input_script.h"

using Kind = InputScript::Command::Kind;

namespace {

// Opens half a second after a click, as a lid on a hinge would.
class Opener : public Component {
public:
    // The delay runs in game time: half a second is 30 frames, so a click that completes in frame
    // 2 opens the lid in frame 32.
    void OnPointerClick() override { CallLater("open", 0.5, [] { Debug::Log("lid opens"); }); }
};

// Writes every change of the Left and Escape keys, with the frame it was seen in.
class KeyLogger : public Component {
public:
    // Both questions are about the change, not the state, so a key held over many frames still
    // gives one line when it goes down and one when it comes up.
    void OnFrame() override {
        const Input& in = Engine::Current().GetInput();
        for (auto [key, name] : {std::pair{Key::Left, "Left"}, std::pair{Key::Escape, "Escape"}}) {
            if (in.KeyWentDown(key)) Debug::Log(std::string(name) + " down " + std::to_string(Time::Frame()));
            if (in.KeyWentUp(key)) Debug::Log(std::string(name) + " up " + std::to_string(Time::Frame()));
        }
    }
};

// The box covers world x 300 to 500 and y -100 to 100, which the pointer commands below rely on.
// Keys has no collider, so it also serves as an object that exists but cannot be clicked.
const char* kRoom = R"([
  {"name": "Main Camera", "position": [0, 0, -1000], "camera": {}},
  {"name": "Box", "position": [400, 0, 0], "collider": {"box": [200, 200]},
   "components": [{"type": "Opener"}, {"type": "Recorder"}]},
  {"name": "Keys", "components": [{"type": "KeyLogger"}]}
])";

// The types are registered before the scene is loaded, since the loader refuses a component type
// it does not know. No frame is stepped here, so a script's first command runs in frame 1.
HeadlessGame Room() {
    HeadlessGame game;
    game.registry().Add<Opener>("Opener");
    game.registry().Add<Recorder>("Recorder");
    game.registry().Add<KeyLogger>("KeyLogger");
    game.LoadText(kRoom);
    return game;
}

// A parse failure is recorded with its message and an empty script is returned, so the test goes
// on without reading an empty optional. ASSERT_TRUE would not compile here, as it needs a function
// returning void.
InputScript MustParse(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, &error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

}  // namespace

TEST(InputScript, ParseErrorsNameTheLine) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"jump 3", "line 1: unknown command \"jump\""},
        {"# warm up\n\nwait", "line 3: wait needs seconds"},
        {"wait soon", "line 1: wait needs seconds from 0 to 3600, got \"soon\""},
        {"wait -1", "line 1: wait needs seconds from 0 to 3600, got \"-1\""},
        {"wait nan", "line 1: wait needs seconds from 0 to 3600, got \"nan\""},
        {"wait 1 2", "line 1: unexpected \"2\" after wait"},
        {"frames 2.5", "line 1: frames needs a whole number from 0 to 216000, got \"2.5\""},
        {"click", "line 1: click needs an object path"},
        {"click Box", "line 1: click needs an absolute object path (\"/Cabin/Box\"), got \"Box\""},
        {"frames 1\r\npress 10", "line 2: press needs a world point X Y"},
        {"drag 10 up", "line 1: drag needs a world point X Y, got \"10 up\""},
        {"key Tab", "line 1: unknown key \"Tab\" (Escape, Left, Right, Up, Down, FullScreen or Space)"},
        {"key down", "line 1: key down needs a key name"},
        {"key up Left now", "line 1: unexpected \"now\" after key"},
        {"shot", "line 1: shot needs a file name"},
        {"focus", "line 1: focus needs lost or back"},
        {"focus away", "line 1: focus needs lost or back, got \"away\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, ReadsCommentsBlankLinesAndPathsWithSpaces) {
    InputScript script = MustParse(
        "# a comment\r\n"
        "   \n"
        "click /Main Camera/Far Wall   # trailing comment\n"
        "press -12.5 40\n"
        "key down Space\n"
        "key Escape\n"
        "shot out/clock #2.png\n"
        "shot out/clock#2.png\n"
        "frames 0\n");
    const auto& c = script.Commands();
    // Nine lines give seven commands: the comment and the line of spaces yield none.
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Kind::Click);
    EXPECT_EQ(c[0].text, "/Main Camera/Far Wall");
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Press);
    EXPECT_EQ(c[1].point, (Vec2{-12.5f, 40}));
    EXPECT_EQ(c[2].kind, Kind::KeyDown);
    EXPECT_EQ(c[2].key, Key::Space);
    EXPECT_EQ(c[3].kind, Kind::KeyTap);
    EXPECT_EQ(c[3].key, Key::Escape);
    EXPECT_EQ(c[4].text, "out/clock");  // a "#" after a space starts a comment
    EXPECT_EQ(c[5].text, "out/clock#2.png");
    EXPECT_EQ(c[6].kind, Kind::Frames);
}

TEST(InputScript, AClickAndAWaitOpenTheLid) {
    const char* opening = "# open the box\nclick /Box\nwait 0.5\n";
    HeadlessGame game = Room();
    // The click takes two frames, press and release, so the lid is due in frame 32; the 30 frames
    // of the wait end exactly there. A shorter wait would miss it.
    MustParse(opening).Run(game, nullptr);
    EXPECT_EQ(game.log().DebugLines(), std::vector<std::string>{"lid opens"});

    HeadlessGame hasty = Room();  // without the wait the lid has not opened yet
    MustParse("click /Box\n").Run(hasty, nullptr);
    EXPECT_TRUE(hasty.log().DebugLines().empty());
}

TEST(InputScript, PointerAndKeyCommandsTakeOneFrameEachAndShotsGoToTheCallback) {
    // The sink is made before the game, so it already hears the Created and Shown events of the
    // load.
    RecorderSink rec;
    HeadlessGame game = Room();
    std::vector<std::string> shots;
    MustParse(
        "press 400 0\n"     // frame 1
        "drag 450 0\n"      // 2
        "release 450 50\n"  // 3: still on the box, so a click
        "key down Left\n"   // 4
        "key up Left\n"     // 5
        "key Escape\n"      // 6 and 7
        "shot end.png\n"
        "frames 2\n")       // 8 and 9
        .Run(game, [&](const std::string& file) { shots.push_back(file); });
    // Down precedes FirstFrame because the press is delivered in frame 1 before the component's
    // own first frame. The release at (450, 50) is still inside the box, hence the Click, which
    // comes before Up.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Box:Created", "Box:Shown", "Box:Enter", "Box:Down",
                                                    "Box:FirstFrame", "Box:Drag", "Box:Click", "Box:Up"}));
    EXPECT_EQ(game.log().DebugLines(),
              (std::vector<std::string>{"Left down 4", "Left up 5", "Escape down 6", "Escape up 7"}));
    EXPECT_EQ(shots, std::vector<std::string>{"end.png"});
    // Three pointer commands, two single key commands, two frames for the tap and the final two
    // make 9; the shot takes none.
    EXPECT_EQ(Time::Frame(), 9);
}

// While the window is away the lid's half second does not pass, and the held key is let go.
TEST(InputScript, FocusLostStopsTheGamesTimeUntilFocusBack) {
    HeadlessGame game = Room();
    // The click ends in frame 2, so the lid is due in frame 32. The five seconds away would be 300
    // frames, far past that, if they counted. The 26 frames after the return end at 31, one short.
    const int failed = MustParse(
        "click /Box\n"     // frames 1 and 2: the lid opens at frame 32
        "key down Left\n"  // 3
        "focus lost\n"     // 4 lets go of Left
        "wait 5\n"
        "focus back\n"     // 5
        "frames 26\n"      // 6 to 31
        "expect lid\n"
        "frames 1\n")
        .Run(game, {}, [](HeadlessGame& g, const std::string&) {
            // The two lines are Left going down and up; a third would be the lid. An empty answer
            // means the expectation holds.
            return g.log().DebugLines().size() == 2 ? "" : "the lid opened early";
        });
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(game.log().Diagnostics().empty());
    EXPECT_EQ(game.log().DebugLines(), (std::vector<std::string>{"Left down 3", "Left up 4", "lid opens"}));
    EXPECT_EQ(Time::Frame(), 32);
}

TEST(InputScript, ACommandThatCannotRunIsReportedAndTheScriptGoesOn) {
    HeadlessGame game = Room();
    // The callbacks for screenshots and restarts are absent, so those two commands are reported
    // and skipped. The click on the last object must still open the lid.
    MustParse("click /Nowhere\nclick /Keys\nshot a.png\nrestart\nclick /Box\nwait 0.5\n").Run(game, nullptr);
    EXPECT_EQ(game.log().Diagnostics(),
              (std::vector<std::string>{"script: line 1: no object /Nowhere",
                                        "script: line 2: /Keys has no collider to click",
                                        "script: line 3: no screenshots in this run; a.png not taken",
                                        "script: line 4: no restarts in this run; the game plays on"}));
    EXPECT_TRUE(game.log().Contains("lid opens"));

    // A hidden object is not clicked: whatever lies behind it would get the click instead.
    HeadlessGame hidden = Room();
    hidden.Object("/Box").Hide();
    MustParse("click /Box\nwait 0.5\n").Run(hidden, nullptr);
    EXPECT_EQ(hidden.log().Diagnostics(), std::vector<std::string>{"script: line 1: /Box is hidden, not clicked"});
    EXPECT_FALSE(hidden.log().Contains("lid opens"));
}

// After a restart the script plays the game the host started, and only that one.
TEST(InputScript, ARestartHandsTheRestOfTheScriptToTheNewGame) {
    HeadlessGame first = Room();
    std::optional<HeadlessGame> second;  // made by the restart, as the host's next start is
    int restarts = 0;
    // The new game lives in the optional outside the lambda, so the reference returned stays valid
    // while Run plays the remaining commands on it.
    auto restart = [&]() -> HeadlessGame& {
        ++restarts;
        return second.emplace(Room());
    };
    auto expect = [](HeadlessGame& g, const std::string&) -> std::string {
        return g.log().Contains("lid opens") ? "" : "the lid is shut";
    };
    // The first expectation passes on the clicked game and the second fails on the new one, whose
    // box was not clicked. The missing object is reported too but leaves the count at 1. Both
    // reports go to the second game's log.
    const int failed = MustParse("click /Box\nwait 0.5\nexpect lid open\nrestart\nexpect lid open\nclick /Nowhere\n")
                           .Run(first, nullptr, expect, restart);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(first.log().Diagnostics(), std::vector<std::string>{});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->log().Diagnostics(), (std::vector<std::string>{"script: line 5: expect lid open: the lid is shut",
                                                                    "script: line 6: no object /Nowhere"}));

    std::string error;
    EXPECT_FALSE(InputScript::Parse("restart now\n", &error));
    EXPECT_EQ(error, "line 1: unexpected \"now\" after restart");
}

TEST(InputScript, ExpectationsAreCheckedInOrderAndFailuresCounted) {
    HeadlessGame game = Room();
    // The host's check sees the game as it is at that line: the lid opens half a second after the click.
    auto lidOpen = [](HeadlessGame& g, const std::string& what) -> std::string {
        if (what != "lid open") return "unknown";
        return g.log().Contains("lid opens") ? "" : "the lid is shut";
    };
    const int failed = MustParse("click /Box\nexpect lid open\nwait 0.5\nexpect lid open\nexpect lid shut\n")
                           .Run(game, nullptr, lidOpen);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(game.log().Diagnostics(), (std::vector<std::string>{"script: line 2: expect lid open: the lid is shut",
                                                                  "script: line 5: expect lid shut: unknown"}));

    // With nobody to check them, expectations fail rather than pass unseen.
    HeadlessGame unchecked = Room();
    EXPECT_EQ(MustParse("expect anything\n").Run(unchecked, nullptr), 1);

    std::string error;
    // Spaces after the word do not count as something to check.
    EXPECT_FALSE(InputScript::Parse("wait 1\nexpect   \n", &error));
    EXPECT_EQ(error, "line 2: expect needs something to check");
}
