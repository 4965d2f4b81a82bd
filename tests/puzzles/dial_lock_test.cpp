// The dial locks on a two-dial fixture beside the controller scene: /Lock holds the dials D1, D2
// (children of a window) and the arrows U1, N1 (dial 1 up, down), U2, N2; the camera form's answer
// is 9 1. /Zoom is the same lock in the zoomed-view form, with its clear object /Zoom/Fx.
#include <gtest/gtest.h>

#include <string>

#include "../core/controller_fixture.h"
#include "check/shipped_game.h"
#include "puzzles/dial_lock.h"

namespace {

constexpr float kUp = dial::kDefaultYUp, kDown = dial::kDefaultYDown, kStep = dial::kMoveY;

std::string Arrows(const std::string& root, const std::string& form, const std::string& extra) {
    std::string out;
    for (int d = 1; d <= 2; ++d)
        for (bool up : {true, false}) {
            const std::string name = (up ? "U" : "N") + std::to_string(d);
            const std::string other = (up ? "N" : "U") + std::to_string(d);
            out += R"({"name": ")" + name + R"(", "position": [)" + std::to_string(d * 300) + ", " +
                   (up ? "300" : "-300") + R"(, -8], "sprite": {}, "collider": {"box": [100, 100]},
              "components": [{"type": ")" + form + R"(", "up": )" + (up ? "true" : "false") +
                   R"(, "order": )" + std::to_string(d - 1) + R"(, "setArrow": "/)" + root + "/" + other +
                   R"(", "dialNumbers": ["/)" + root + R"(/Window/D1", "/)" + root + R"(/Window/D2"], "answer": [9, 1])" +
                   extra + "}]},";
        }
    return out;
}

std::string LockJson(bool ifClearOnShown) {
    const std::string camera = R"(, "ifClearOn": ["/Lock/Gate"], "clearChangePosition": "Opened",
        "clearArrow_1Bottom_2Middle_3Top": 1, "clearCameraPosX": 3840, "clearCameraPosY": 0,
        "clearOnObjects": ["/Lock/Open"], "clearOffObjects": ["/Lock/Closed"],
        "buttons": ["/Lock/U1", "/Lock/N1", "/Lock/U2", "/Lock/N2"])";
    std::string arrows = Arrows("Lock", "MatchPasswordArrow", camera);
    arrows.pop_back();
    std::string zoomArrows = Arrows("Zoom", "MatchPasswordArrow_Zoom", R"(, "clear": "/Zoom/Fx")");
    zoomArrows.pop_back();
    return R"([{"name": "Lock", "children": [
      {"name": "Window", "children": [{"name": "D1", "position": [0, -2743]}, {"name": "D2", "position": [0, -2743]}]},
      {"name": "Gate", "active": )" + std::string(ifClearOnShown ? "true" : "false") + R"(},
      {"name": "Closed"}, {"name": "Open", "active": false}, )" + arrows + R"(]},
    {"name": "Zoom", "position": [0, -4000], "children": [
      {"name": "Window", "children": [{"name": "D1", "position": [0, -2743]}, {"name": "D2", "position": [0, -2743]}]},
      {"name": "Fx", "active": false, "components": [{"type": "MatchPasswordClear_Zoom",
        "clearChangePosition": "", "clearArrow_1Up_2Middle_3Down": 2, "clearZoomBackGround": "/Cabin/Wall1",
        "clearBackGroundX": 100, "clearBackGroundY": 200, "clearBackGroundScaleX": 3, "clearBackGroundScaleY": 3,
        "clearOnObjects": ["/Zoom/Open"], "clearOffObjects": ["/Zoom/Window"],
        "clearCollierOffObjects": ["/Cabin/Box"]}]},
      {"name": "Open", "active": false}, )" + zoomArrows + R"(]}])";
}

struct LockGame {
    explicit LockGame(bool ifClearOnShown = true) {
        game.LoadText(LockJson(ifClearOnShown), "lock.json");
        game.Step();
    }
    HeadlessGame game = fixtures::ControllerGame();
    GameObject& Obj(const std::string& path) { return game.Object(path); }
    float Y(const std::string& dial) { return Obj(dial).LocalPosition().y; }
    // One turn: the click, then the step and its extra frame.
    void Turn(const std::string& arrow) {
        game.Click(arrow);
        game.Advance(0.4);
    }
    int CountLines() {
        int n = 0;
        for (const std::string& line : game.log().DebugLines()) n += line.rfind("count: ", 0) == 0;
        return n;
    }
};

TEST(DialLock, TheDigitOfEveryRestPositionAndTheUpperZero) {
    for (int k = 0; k <= 10; ++k) {
        float y = kUp;
        for (int i = 0; i < k; ++i) y += kStep;  // the way the steps add up
        EXPECT_EQ(dial::Digit(y, kUp, kStep), k % 10) << "k " << k << " y " << y;
    }
    EXPECT_EQ(dial::Digit(kDown, kUp, kStep), 0);
}

TEST(DialLock, DigitsRollOverBothWays) {
    LockGame lock;
    const std::string d1 = "/Lock/Window/D1";
    lock.Turn("/Lock/N1");  // down from the lower 0: to the upper 0 at once, then to 9
    EXPECT_FLOAT_EQ(lock.Y(d1), kDown - kStep);
    lock.Turn("/Lock/U1");  // 9 up to the upper 0
    EXPECT_FLOAT_EQ(lock.Y(d1), kDown);
    EXPECT_EQ(dial::Digit(lock.Y(d1), kUp, kStep), 0);
    lock.Turn("/Lock/U1");  // from the upper 0 it jumps to the lower one and moves to 1
    EXPECT_FLOAT_EQ(lock.Y(d1), kUp + kStep);
    lock.Turn("/Lock/N1");
    lock.Turn("/Lock/N1");  // 1, 0 at the bottom, then down to 9 again
    EXPECT_FLOAT_EQ(lock.Y(d1), kDown - kStep);
    lock.Turn("/Lock/U1");
    lock.Turn("/Lock/N1");  // from the upper 0 straight down to 9, without a jump
    EXPECT_FLOAT_EQ(lock.Y(d1), kDown - kStep);
}

TEST(DialLock, ADialUnderWayTakesNoClicksButTheOthersDo) {
    LockGame lock;
    lock.game.Click("/Lock/U1");
    EXPECT_FALSE(lock.Obj("/Lock/U1").ColliderEnabled());
    EXPECT_FALSE(lock.Obj("/Lock/N1").ColliderEnabled());
    lock.game.Click("/Lock/N1");  // ignored: the dial is turning
    lock.game.Click("/Lock/U2");
    lock.game.Advance(0.4);
    EXPECT_FLOAT_EQ(lock.Y("/Lock/Window/D1"), kUp + kStep);
    EXPECT_FLOAT_EQ(lock.Y("/Lock/Window/D2"), kUp + kStep);
    EXPECT_TRUE(lock.Obj("/Lock/U1").ColliderEnabled());
    EXPECT_TRUE(lock.Obj("/Lock/N1").ColliderEnabled());
    EXPECT_EQ(lock.CountLines(), 4) << "one test of two dials after each step";
}

TEST(DialLock, TheCameraFormOpensOnItsOwnScreenOnce) {
    LockGame lock;
    GameManager& gm = *GameManager::instance;
    lock.Turn("/Lock/N1");
    lock.Turn("/Lock/N1");  // dial 1 at 8
    lock.Turn("/Lock/U2");
    lock.Turn("/Lock/U2");  // dial 2 at 2
    // Dial 1 reaches 9 while dial 2, on its way down to 1, already reads 1: the lock opens then, and
    // dial 2's step, ending two frames later, neither gives its arrows back nor opens it again.
    lock.game.Click("/Lock/U1");
    lock.game.Click("/Lock/N2");
    lock.game.Advance(0.4);
    EXPECT_EQ(gm.nowPosition, std::nullopt) << "not yet: the fade comes 1.05 s after the last step";
    lock.game.Advance(1.2);
    EXPECT_EQ(gm.nowPosition, std::optional<std::string>("Opened"));
    EXPECT_EQ(lock.game.scene().MainCamera()->LocalPosition().x, 3840);
    EXPECT_EQ(lock.game.scene().MainCamera()->LocalPosition().z, -1000);
    EXPECT_EQ(lock.game.audio().History().size(), 1u) << "one clack of the lock, the only sound here";
    EXPECT_TRUE(lock.Obj("/Lock/Open").ActiveSelf());
    EXPECT_FALSE(lock.Obj("/Lock/Closed").ActiveSelf());
    EXPECT_FALSE(lock.Obj("/Lock/Window/D1").ActiveSelf());
    for (const char* arrow : {"/Lock/U1", "/Lock/N1", "/Lock/U2", "/Lock/N2"})
        EXPECT_FALSE(lock.Obj(arrow).ColliderEnabled()) << arrow;
    EXPECT_TRUE(lock.Obj("/Main Camera/Arrows/Bottom").ColliderEnabled());
    EXPECT_FALSE(lock.Obj("/Main Camera/Arrows/Top").ColliderEnabled());
}

TEST(DialLock, AHiddenConditionKeepsTheCombinationUntested) {
    LockGame lock(false);
    lock.Turn("/Lock/N1");
    lock.Turn("/Lock/U2");
    EXPECT_EQ(lock.CountLines(), 0);
    EXPECT_TRUE(lock.Obj("/Lock/Closed").ActiveSelf());
}

TEST(DialLock, TheZoomFormShowsItsClearObjectWhichRunsTheOpening) {
    LockGame lock;
    GameManager& gm = *GameManager::instance;
    gm.nowPosition = "Zoomed";
    lock.Turn("/Zoom/N1");
    lock.Turn("/Zoom/U2");
    EXPECT_TRUE(lock.Obj("/Zoom/Fx").ActiveSelf());
    EXPECT_FALSE(lock.Obj("/Main Camera/Arrows/Bottom").ColliderEnabled()) << "arrows off";
    lock.game.Click("/Zoom/U1");  // ignored once the lock is open
    lock.game.Advance(1.2);
    EXPECT_FLOAT_EQ(lock.Y("/Zoom/Window/D1"), kDown - kStep);
    EXPECT_EQ(gm.nowPosition, std::nullopt) << "an empty position is the room overview";
    EXPECT_EQ(lock.Obj("/Cabin/Wall1").LocalPosition().x, 100);
    EXPECT_EQ(lock.Obj("/Cabin/Wall1").LocalScale().y, 3);
    EXPECT_TRUE(lock.Obj("/Zoom/Open").ActiveSelf());
    EXPECT_FALSE(lock.Obj("/Zoom/Window").ActiveSelf());
    EXPECT_FALSE(lock.Obj("/Cabin/Box").ColliderEnabled());
    EXPECT_TRUE(lock.Obj("/Main Camera/Arrows/WallLeft").ColliderEnabled()) << "arrow mode Middle";
}

// Santa's sack on the shipped content, set to 5 6 2, the three dials turning side by side.
TEST(DialLock, SantasSackOpensOnItsOwnScreen) {
    ShippedGame shipped;
    shipped.PlayIntoTheRoom();
    GameManager& gm = shipped.gm();
    gm.nowPosition = "Santa's gift bag";
    shipped.game.scene().MainCamera()->SetLocalPosition({26880, 0, -1000});
    gm.ScreenArrowNone();
    const std::string arrows = "/Screens/GiftBag/SackArrows/";
    for (int i = 0; i < 6; ++i) {
        if (i < 5) shipped.game.Click(arrows + "SackUp1");
        shipped.game.Click(arrows + "SackUp2");
        if (i < 2) shipped.game.Click(arrows + "SackUp3");
        shipped.game.Advance(0.4);
    }
    shipped.game.Advance(1.6);
    EXPECT_EQ(gm.nowPosition, std::optional<std::string>("Santa's gift bag"));
    EXPECT_EQ(shipped.game.scene().MainCamera()->LocalPosition().x, 26880);
    EXPECT_TRUE(shipped.game.Object("/Screens/GiftBag/SackOpen").ActiveInHierarchy());
    EXPECT_FALSE(shipped.game.Object("/Screens/GiftBag/SackClosed").ActiveSelf());
    EXPECT_FALSE(shipped.game.Object("/Screens/GiftBag/SackArrows").ActiveSelf());
    EXPECT_TRUE(shipped.game.Object("/Main Camera/Arrows/Bottom").ColliderEnabled());
    shipped.game.Click("/Screens/GiftBag/SackOpen/GlassAngel");
    shipped.game.Advance(0.2);
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
}

}  // namespace
