/*
 * Checks the fireplace puzzles in one shared hearth scene: lighting the grate and bringing Santa
 * down, his cross and sack, the burner with its beaker, the logs, and the steam. Each test builds
 * a fresh PuzzleStage, holds an item or shows an object by hand to reach the state it needs, then
 * clicks and reads what is shown, heard and selected. Showing objects directly lets a later puzzle
 * be tested without playing the earlier ones. The timed tests advance by sums of the delays in the
 * scene, so those numbers belong together.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/fireplace.h"

namespace {

using nlohmann::json;

json Box(const char* name, float x, float y, bool shown = true) {
    return {{"name", name}, {"active", shown}, {"position", {x, y}}, {"sprite", json::object()},
            {"collider", {{"box", {150, 150}}}}};
}
// Has no collider, so it can be shown or hidden but is no target for a click, unlike a Box.
json Plain(const char* name, bool shown = true) { return {{"name", name}, {"active", shown}, {"sprite", json::object()}}; }

// The hearth: the grate (lit with "Key" once /Hearth/Piece lies in it), Santa (who takes "Star" as
// his cross and leads to "Sack" once /Hearth/Gifts shows), the burner (lit with "Key", given the
// beaker with "Bell"), the logs (lit with "Key"), and the steam puff.
std::string HearthScene() {
    json grate = Box("Grate", -1200, 400);
    // The stages run in sequence: delayTime1, zoomTime, zoomDelayTime, delayTime2, then the fall
    // of santaMoveTime. The FramePiece test adds up these same values.
    grate["components"] = {{{"type", "FramePiece"}, {"nowPosition", "Fireplace"}, {"itemString", "Key"},
                            {"sfxNumber1", 19}, {"fire", "/Hearth/Fire"}, {"delayTime1", 1}, {"zoomMoveX", 0},
                            {"zoomMoveY", -1300}, {"zoomTime", 1.5}, {"zoomDelayTime", 0.5},
                            {"rudolfs", {"/Hearth/Bare", "/Hearth/Scream"}}, {"sfxNumber2", 22}, {"delayTime2", 1.2},
                            {"santa", {"/Hearth/Falling", "/Hearth/Santa"}}, {"santaMoveY", -850},
                            {"santaMoveTime", 0.45}, {"whiteFade", "/Hearth/Flash"}, {"sfxNumber3", 23},
                            {"framePiece", "/Hearth/Piece"}, {"zooms", {"/Hearth/ZoomA", "/Hearth/ZoomB"}}}};
    json santa = Box("Santa", -800, 400, false);
    santa["components"] = {{{"type", "SantaBody"}, {"nowPosition", "Fireplace"}, {"gifts", {"/Hearth/Gifts"}},
                            {"changePosition", "Sack"}, {"itemString", "Star"}, {"cross", "/Hearth/Cross"}}};
    // The order in both lists matters: the first item lights the flame and the second hands over
    // the beaker; the first bottle is the waiting one, the second replaces it once boiled.
    json burner = Box("Burner", -400, 400);
    burner["components"] = {{{"type", "SantaCross"}, {"nowPosition", "Fireplace"}, {"itemString", {"Key", "Bell"}},
                             {"fire", "/Hearth/Flame"}, {"glassBottles", {"/Hearth/Beaker", "/Hearth/Boiled"}},
                             {"sfxNumber", 31}, {"smoke", "/Hearth/Steam"}}};
    json logs = Box("Logs", 0, 400);
    logs["components"] = {{{"type", "Firewood"}, {"nowPosition", "Fireplace"}, {"itemString", "Key"},
                           {"sfxNumber", 19}, {"fire", "/Hearth/LogFire"}}};
    json steam = Plain("Steam", false);
    steam["position"] = {400, 400};
    steam["components"] = {{{"type", "SantaWaterSmoke"}, {"moveY", 120}, {"moveTime", 1.6}, {"changeShcale", 0.8}}};
    json falling = Plain("Falling", false);
    falling["position"] = {0, 200};
    // The parent sets no position, so the children's coordinates are also their places in the
    // world.
    json hearth = {{"name", "Hearth"},
                   {"children",
                    {grate, santa, burner, logs, steam, falling, Plain("Fire", false), Plain("Piece", false),
                     Plain("Bare"), Plain("Scream", false), Plain("Flash", false), Box("ZoomA", 400, -300),
                     Box("ZoomB", 800, -300, false), Plain("Gifts", false), Plain("Cross", false),
                     Plain("Flame", false), Plain("Beaker", false), Plain("Boiled", false), Plain("LogFire", false)}}};
    return json::array({hearth}).dump();
}

std::string H(const char* name) { return std::string("/Hearth/") + name; }

}  // namespace

TEST(FramePiece, TheMatchesOnTheFramePieceBringSantaDownTheChimneyOnce) {
    PuzzleStage s(HearthScene(), "Fireplace");
    // The wall is put where a zoomed-in view would have it. The zoom then moves y by zoomMoveY,
    // 1600 - 1300 = 300, and brings the scale from 2.5 to 1.5.
    GameObject& wall0 = *s.gm().backGround_Cabin[0];
    wall0.SetLocalPosition({0, 1600, 0});
    wall0.SetLocalScale({2.5f, 2.5f, 1});
    s.Hold("Key");
    s.game.Click(H("Grate"));
    EXPECT_FALSE(s.Shown(H("Fire"))) << "no frame piece in the grate yet";
    s.Obj(H("Piece")).Show();
    s.game.Click(H("Grate"));
    // While the scene plays, the view is switched to "Work" and the arrow is off, so the player
    // can neither click on nor leave; both come back at the end.
    EXPECT_EQ(s.gm().nowPosition, "Work");
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
    EXPECT_TRUE(s.Shown(H("Fire")));
    EXPECT_EQ(s.Clock(), 10);
    EXPECT_EQ(s.Sounds(), std::vector<int>{19});
    EXPECT_NE(s.SlotOf("Key"), -1) << "the matches are kept";
    EXPECT_EQ(s.inv().inventorySelectString, std::nullopt) << "but back in their slot";

    // First delay, zoom and pause make 3 s; the extra 0.02 s steps just over the edge so that the
    // second sound has played.
    s.game.Advance(1 + 1.5 + 0.5 + 0.02);
    EXPECT_NEAR(wall0.LocalScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(wall0.LocalPosition().y, 300, 1e-2);
    EXPECT_EQ(s.Sounds(), (std::vector<int>{19, 22}));
    s.game.Advance(1.2);
    EXPECT_TRUE(s.Shown(H("Scream")));
    EXPECT_FALSE(s.Shown(H("Bare")));
    EXPECT_TRUE(s.Shown(H("Falling")));
    // About 0.42 s into the fall of 0.45 s: the flash is already up although Santa has not landed,
    // so the swap of the figures happens behind it.
    s.game.Advance(0.45 - 0.15 + 0.1);
    EXPECT_TRUE(s.Shown(H("Flash")));
    EXPECT_GT(s.Obj(H("Flash")).Tint().a, 0.4f) << "the flash swells as he lands";
    // This crosses the landing. The falling figure gives way to Santa, the frame piece is gone,
    // and ZoomB replaces ZoomA with its collider still off.
    s.game.Advance(0.1);
    EXPECT_TRUE(s.Shown(H("Santa")));
    EXPECT_FALSE(s.Shown(H("Falling")));
    EXPECT_FALSE(s.Shown(H("Piece")));
    EXPECT_FALSE(s.Shown(H("ZoomA")));
    EXPECT_TRUE(s.Shown(H("ZoomB")));
    EXPECT_FALSE(s.Obj(H("ZoomB")).ColliderEnabled());
    EXPECT_EQ(s.Sounds(), (std::vector<int>{19, 22, 23}));
    s.game.Advance(0.2);
    EXPECT_EQ(s.gm().nowPosition, "Fireplace");
    EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
    EXPECT_NEAR(s.Obj(H("Flash")).Tint().a, 0, 1e-3);

    s.ClearSounds();
    s.Obj(H("Piece")).Show();
    s.game.Click(H("Grate"));
    EXPECT_EQ(s.gm().nowPosition, "Fireplace") << "a burning fire does not start it again";
    EXPECT_TRUE(s.Sounds().empty());
}

TEST(SantaBody, TakesTheCrossUntilThePresentsAreThenLeadsToTheSackWhateverIsHeld) {
    PuzzleStage s(HearthScene(), "Fireplace");
    s.Obj(H("Santa")).Show();
    // A wrong item must change nothing: no cross appears and the axe keeps its slot. The star
    // below is used up instead.
    s.Hold("Axe");
    s.game.Click(H("Santa"));
    EXPECT_FALSE(s.Shown(H("Cross")));
    EXPECT_NE(s.SlotOf("Axe"), -1);
    s.Hold("Star");
    s.game.Click(H("Santa"));
    EXPECT_TRUE(s.Shown(H("Cross")));
    EXPECT_EQ(s.SlotOf("Star"), -1);
    EXPECT_EQ(s.Sounds(), std::vector<int>{5});
    EXPECT_EQ(s.gm().nowPosition, "Fireplace");

    // With the presents out, the same click changes the view, and the item in hand no longer
    // matters.
    s.Obj(H("Gifts")).Show();
    s.Hold("Axe");
    s.game.Click(H("Santa"));
    EXPECT_EQ(s.gm().nowPosition, "Sack");
    EXPECT_NE(s.SlotOf("Axe"), -1) << "the held item is not used";
    // Gives the change of view time to finish before the camera's place and the arrow are read.
    s.game.Advance(0.5);
    EXPECT_NEAR(s.Camera().LocalPosition().x, 7 * 3840, 1);
    EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
}

TEST(SantaCross, LightsTakesTheBeakerAndBoilsItOnceBothAreThere) {
    struct Step {
        const char* item;  // nullptr: nothing selected
        // One digit each for Flame, Beaker, Boiled and Steam, 1 when shown: "1011" is a lit flame,
        // the beaker replaced by the boiled one, and steam.
        std::string flameBeakerBoiledSteam;
        std::vector<int> sounds;
    };
    // The rows share one stage and build on each other, so their order is part of the test.
    const std::vector<Step> steps = {
        {"Bell", "0100", {5}},         // the beaker first: it waits for the flame
        {nullptr, "0100", {}},         // no flame, no boiling
        {"Key", "1100", {56}},
        {"Key", "1011", {31}},         // lit already: the matches boil it like an empty hand
        {nullptr, "1011", {}},         // boiled once only
    };
    PuzzleStage s(HearthScene(), "Fireplace");
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = steps[i];
        if (step.item) s.Hold(step.item);
        // Cleared after Hold and before the click, so a row lists only the sounds of its own
        // click.
        s.ClearSounds();
        s.game.Click(H("Burner"));
        std::string now;
        for (const char* name : {"Flame", "Beaker", "Boiled", "Steam"}) now += s.Shown(H(name)) ? '1' : '0';
        EXPECT_EQ(now, step.flameBeakerBoiledSteam);
        EXPECT_EQ(s.Sounds(), step.sounds);
        if (step.item && std::string(step.item) == "Bell") {
            EXPECT_EQ(s.SlotOf("Bell"), -1);
        }
        if (step.sounds == std::vector<int>{56}) {  // lit: the matches kept, back in their slot
            EXPECT_NE(s.SlotOf("Key"), -1);
            EXPECT_EQ(s.inv().inventorySelectString, std::nullopt);
        }
        // Only one frame passes between rows. The steam hides itself after 1.6 s, so a long
        // advance here would break the last row's final digit.
        s.game.Step();
    }
}

TEST(Firewood, LightsWithItsItemOnce) {
    PuzzleStage s(HearthScene(), "Fireplace");
    s.Hold("Axe");
    s.game.Click(H("Logs"));
    EXPECT_FALSE(s.Shown(H("LogFire")));
    s.Hold("Key");
    s.game.Click(H("Logs"));
    // The second click finds the logs burning and must not play the sound again, hence a single 19
    // below.
    s.game.Click(H("Logs"));
    EXPECT_TRUE(s.Shown(H("LogFire")));
    EXPECT_EQ(s.Sounds(), std::vector<int>{19});
    EXPECT_NE(s.SlotOf("Key"), -1);
    EXPECT_EQ(s.inv().inventorySelectString, std::nullopt) << "kept, but back in its slot";
}

TEST(SantaWaterSmoke, RisesGrowsFadesAndGoesOnlyTheFirstTime) {
    PuzzleStage s(HearthScene(), "Fireplace");
    GameObject& steam = s.Obj(H("Steam"));
    steam.Show();
    // 0.1 s before the end of the 1.6 s: the rise is close to its 120, the scale close to 1 + 0.8,
    // and the tint almost clear.
    s.game.Advance(1.5);
    EXPECT_TRUE(steam.ActiveSelf());
    EXPECT_GT(steam.LocalPosition().y, 400 + 100);
    EXPECT_GT(steam.LocalScale().x, 1.7f);
    EXPECT_LT(steam.Tint().a, 0.2f);
    // At 1.7 s the move is over: the puff has hidden itself and rests at 400 + 120 = 520.
    s.game.Advance(0.2);
    EXPECT_FALSE(steam.ActiveSelf());
    EXPECT_NEAR(steam.LocalPosition().y, 520, 1e-2);
    steam.Show();
    // Longer than the whole animation, so a replay would have hidden the puff again by now.
    s.game.Advance(2);
    EXPECT_TRUE(steam.ActiveSelf()) << "shown again, it plays nothing";
    EXPECT_NEAR(steam.LocalPosition().y, 520, 1e-2);
}
