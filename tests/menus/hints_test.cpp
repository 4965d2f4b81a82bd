// The hint ladder and the hotspot reveal on a small scene: the controller fixture plus
//   /Flags/A (hidden), B, C        the story flags the goals read
//   /Hints (hidden, as in the game) /First    view "Done View",  done when A shows
//   /Hints/Second   view "Zoom View",  done when B is hidden; needs A shown
//   /Hints/Third    view "Here",       done when the Axe is carried; needs C hidden
//   /Spots/Zoom (-800, 300), Spent (-300, 300), Extra (-1300, 300)   hotspots leading to a view
//   /Spots/Covered (300, 300) under Blocker (nearer, answers nothing); Off (collider off);
//   /Spots/Dead (answers nothing); /Spots/Far (off screen)
//   /HotspotReveal  two rings and one spent mark under Pool;  /Main Camera/Hint, /Main Camera/Reveal/On
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/controller_fixture.h"
#include "menus/hints.h"
#include "platform/component_type.h"

namespace {

// A hotspot that leads to a view, as a zoom does, and counts its clicks.
class GoesTo final : public Component {
public:
    std::optional<std::string> to;
    int clicks = 0;
    template <class F> void Declare(F& f) { f("to", to).LeadsTo(); }
    void OnPointerClick() override { ++clicks; }
};

std::string Goal(const char* name, const char* view, const char* done, const char* needs) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "HintGoal", "view": ")" + view +
           R"(", )" + done + (needs[0] ? ", " : "") + needs + R"(, "look": [")" + name + R"( look", "k"], "detail": [")" +
           name + R"( detail", "k"], "step": [")" + name + R"( step", "k"]}]})";
}

std::string Spot(const char* name, int x, const char* extra, const char* view = nullptr) {
    std::string s = std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
                    R"(, 300, -20], "sprite": {}, "collider": {"box": [200, 200])" + extra + "}";
    if (view) s += std::string(R"(, "components": [{"type": "GoesTo", "to": ")") + view + R"("}])";
    return s + "}";
}

std::string Scene() {
    std::string roots = R"([
  {"name": "Flags", "children": [{"name": "A", "active": false}, {"name": "B"}, {"name": "C"}]},
  {"name": "Hints", "active": false, "children": [)" +
                        Goal("First", "Done View", R"("doneShown": ["/Flags/A"])", "") + ", " +
                        Goal("Second", "Zoom View", R"("doneHidden": ["/Flags/B"])", R"("needShown": ["/Flags/A"])") +
                        ", " + Goal("Third", "Here", R"("doneItems": ["Axe"])", R"("needHidden": ["/Flags/C"])") + R"(]},
  {"name": "Spots", "children": [)" +
                        Spot("Zoom", -800, "", "Zoom View") + ", " + Spot("Spent", -300, "", "Done View") + ", " +
                        Spot("Extra", -1300, "", "Elsewhere") + ", " + Spot("Covered", 300, "", "Zoom View") + ", " +
                        R"({"name": "Blocker", "position": [300, 300, -30], "sprite": {}, "collider": {"box": [300, 300]}}, )" +
                        Spot("Off", 800, R"(, "enabled": false)", "Zoom View") + ", " + Spot("Dead", 1200, "") + ", " +
                        Spot("Far", 5000, "", "Zoom View") + R"(]},
  {"name": "HotspotReveal", "components": [{"type": "HotspotReveal", "pool": "Pool",
    "rings": ["Pool/Ring0", "Pool/Ring1"], "marks": ["Pool/Mark0"],
    "fadeInTime": 0.2, "fadeOutTime": 0.4, "toggleOn": "/Main Camera/Reveal/On"}],
   "children": [{"name": "Pool", "active": false, "children": [
                {"name": "Ring0", "active": false, "sprite": {"color": [1, 1, 1, 0]}},
                {"name": "Ring1", "active": false, "sprite": {"color": [1, 1, 1, 0]}},
                {"name": "Mark0", "active": false, "sprite": {"color": [1, 1, 1, 0]}}]}]}])";
    nlohmann::json scene = nlohmann::json::parse(fixtures::ControllerSceneJson());
    for (auto& root : nlohmann::json::parse(roots)) scene.push_back(root);
    for (auto& root : scene)
        if (root["name"] == "Main Camera") {
            root["children"].push_back(nlohmann::json::parse(R"({"name": "Hint", "position": [-1620, 980, 200],
                "sprite": {}, "collider": {"box": [140, 140]},
                "components": [{"type": "HintButton", "showTime": 6, "none": ["Nothing left.", "k"]}]})"));
            root["children"].push_back(nlohmann::json::parse(R"({"name": "Reveal", "position": [-1460, 980, 200],
                "sprite": {}, "collider": {"box": [140, 140]}, "components": [{"type": "RevealButton"}],
                "children": [{"name": "On", "active": false, "sprite": {}}]})"));
        }
    return scene.dump();
}

struct HintsTest : ::testing::Test {
    HeadlessGame game = fixtures::FixtureEngine();
    HintsTest() {
        game.registry().Add<GoesTo>("GoesTo");
        game.LoadText(Scene(), "hints.json");
        game.Step(2);
    }
    GameObject& At(std::string_view path) { return game.Object(path); }
    GameManager& gm() { return *GameManager::instance; }
    std::string Next(std::optional<std::string> view = std::nullopt) {
        const HintGoal* goal = hints::NextGoal(game.engine().GetScene(), gm().inventory, view);
        return goal ? goal->Object().Name() : "none";
    }
    std::string Message() { return At("/Main Camera/Texts/Message").Label().text; }
    bool Shown(std::string_view path) { return At(path).ActiveSelf(); }
    float Alpha(std::string_view path) { return At(path).Tint().a; }
};

TEST_F(HintsTest, TheNextGoalFollowsTheFlagsTheItemsAndTheViewThePlayerIsIn) {
    struct Case {
        bool a, b, c, axe;
        const char* view;
        const char* next;
    };
    const Case cases[] = {
        {false, true, true, false, nullptr, "First"},        // only the first can be done
        {true, true, true, false, nullptr, "Second"},        // the first done opens the second
        {true, false, true, false, nullptr, "none"},         // the third still needs C hidden
        {true, false, false, false, nullptr, "Third"},
        {true, false, false, true, nullptr, "none"},         // its reward carried: done
        {false, true, false, false, nullptr, "First"},       // two open: the first in chain order...
        {false, true, false, false, "Here", "Third"},        // ...unless the other is where the player stands
        {false, true, false, false, "Zoom View", "First"},   // a view whose goal is not open changes nothing
    };
    for (const Case& c : cases) {
        At("/Flags/A").SetActive(c.a);
        At("/Flags/B").SetActive(c.b);
        At("/Flags/C").SetActive(c.c);
        gm().inventory.haveItem[3] = c.axe ? std::optional<std::string>("Axe") : std::nullopt;
        EXPECT_EQ(Next(c.view ? std::optional<std::string>(c.view) : std::nullopt), c.next)
            << c.a << c.b << c.c << c.axe << " in " << (c.view ? c.view : "the room");
    }
}

TEST_F(HintsTest, TheButtonClimbsThreeHintsThenStartsOverForTheNextGoal) {
    std::vector<std::string> said;
    for (int i = 0; i < 4; ++i) {
        game.Click("/Main Camera/Hint");
        said.push_back(Message());
    }
    EXPECT_EQ(said, (std::vector<std::string>{"First look", "First detail", "First step", "First step"}));
    At("/Flags/A").Show();
    game.Click("/Main Camera/Hint");
    EXPECT_EQ(Message(), "Second look");
    At("/Flags/B").Hide();
    game.Click("/Main Camera/Hint");
    EXPECT_EQ(Message(), "Nothing left.");
    const auto lines = game.log().DebugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hint: First 3"), 2);

    // while a sequence holds the options back, the hint button stays quiet too
    At("/Main Camera/Texts/Message").Label().SetText("");
    gm().activateOption = false;
    game.Click("/Main Camera/Hint");
    EXPECT_EQ(Message(), "");
}

TEST_F(HintsTest, SpaceRingsWhatAClickReachesFadesAndNeverTakesTheClick) {
    At("/Flags/A").Show();  // the first goal done: "Done View" has nothing left
    EXPECT_FALSE(At("/HotspotReveal/Pool").ActiveSelf()) << "nothing to draw at rest";
    game.KeyDown(Key::Space);
    game.Advance(0.3);
    // Zoom and Extra get the two rings (Covered is under a blocker, Off, Dead and Far are not
    // reachable); Spent gets the mark
    const Vec3 mark = At("/HotspotReveal/Pool/Mark0").Position();
    EXPECT_TRUE(Shown("/HotspotReveal/Pool/Mark0"));
    EXPECT_NEAR(mark.x, -300, 1);
    EXPECT_NEAR(mark.y, 300, 1);
    std::vector<float> ringed;
    for (const char* ring : {"/HotspotReveal/Pool/Ring0", "/HotspotReveal/Pool/Ring1"}) {
        ASSERT_TRUE(Shown(ring));
        EXPECT_FLOAT_EQ(Alpha(ring), 1);
        EXPECT_EQ(At(ring).FindCollider(), nullptr);
        ringed.push_back(At(ring).Position().x);
    }
    std::sort(ringed.begin(), ringed.end());
    EXPECT_NEAR(ringed[0], -1300, 1);
    EXPECT_NEAR(ringed[1], -800, 1);

    game.Click("/Spots/Zoom");
    EXPECT_EQ(At("/Spots/Zoom").GetComponent<GoesTo>().clicks, 1);

    game.KeyUp(Key::Space);
    game.Advance(0.2);
    EXPECT_GT(Alpha("/HotspotReveal/Pool/Ring0"), 0);
    EXPECT_LT(Alpha("/HotspotReveal/Pool/Ring0"), 1);
    game.Advance(0.3);
    for (const char* ring : {"/HotspotReveal/Pool/Ring0", "/HotspotReveal/Pool/Ring1", "/HotspotReveal/Pool/Mark0"})
        EXPECT_FALSE(Shown(ring)) << ring;
    EXPECT_FALSE(At("/HotspotReveal/Pool").ActiveSelf());
}

TEST_F(HintsTest, AViewWithAGoalStillOpenGetsAFullRingAndTheRingsRunOutQuietly) {
    // "Done View"'s goal is open: Spent wants a ring like Zoom and Extra, and only two rings exist
    game.KeyDown(Key::Space);
    game.Advance(0.3);
    EXPECT_TRUE(Shown("/HotspotReveal/Pool/Ring0"));
    EXPECT_TRUE(Shown("/HotspotReveal/Pool/Ring1"));
    EXPECT_FALSE(Shown("/HotspotReveal/Pool/Mark0"));
    EXPECT_EQ(game.log().Diagnostics(), std::vector<std::string>{});
}

TEST_F(HintsTest, TheHudButtonTurnsTheRevealOnAndOffWithItsLitRim) {
    game.Click("/Main Camera/Reveal");
    game.Advance(0.3);
    EXPECT_TRUE(Shown("/Main Camera/Reveal/On"));
    EXPECT_TRUE(Shown("/HotspotReveal/Pool/Ring0"));
    game.Advance(2);  // stays on without a key held
    EXPECT_TRUE(Shown("/HotspotReveal/Pool/Ring0"));
    game.Click("/Main Camera/Reveal");
    game.Advance(0.5);
    EXPECT_FALSE(Shown("/Main Camera/Reveal/On"));
    EXPECT_FALSE(Shown("/HotspotReveal/Pool/Ring0"));
}

}  // namespace
