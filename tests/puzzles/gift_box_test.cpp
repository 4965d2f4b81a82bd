/*
 * Tests two boxes in one scene: the big one, whose lids must come off before it raises a gift that
 * is dragged from slot to slot, and the hand box with its twitching fingers. Raise and DropAt
 * bring the gift out and play one full drop, so the tests can work through whole sequences of
 * slots. Each helper advances past the animation it starts, because the next click or grab is only
 * taken once that has ended. Positions are local to /Gifts or /Hand, while the pointer works in
 * world coordinates.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/gift_box.h"

namespace {

using nlohmann::json;

json Box(const std::string& name, float x, float y, json components = json::array(), bool shown = true) {
    return {{"name", name}, {"active", shown}, {"position", {x, y, -5}}, {"sprite", json::object()},
            {"collider", {{"box", {150, 150}}}}, {"components", components}};
}

// The big box at /Gifts (scale 1, at (-600, 0)): three lids, the body, the gift with its eight
// wrappings G0..G7, the pigeon and the turkey's pigeon. The hand box at /Hand.
std::string GiftScene() {
    // One definition serves all three lids. A lid at y -600 ends at -600 + 400 = -200.
    json lid = {{"type", "GiftBoxLid"}, {"nowPosition", "Gift Box"}, {"lidMoveY", 400}, {"lidMoveTime", 0.35}};
    json wraps = json::array(), wrapPaths = json::array();
    for (int k = 0; k < 8; ++k) {
        // Only the plain wrapping G0 starts shown; the others follow as drops are accepted.
        wraps.push_back({{"name", "G" + std::to_string(k)}, {"active", k == 0}});
        wrapPaths.push_back("/Gifts/Gift/G" + std::to_string(k));
    }
    json gift = Box("Gift", -150, 125,
                    {{{"type", "Gift"}, {"standardPosition", "/Gifts"}, {"clampMinX", -450}, {"clampMaxX", 450},
                      {"zoomScale", 1}, {"moveY", 300}, {"moveDownTime", 0.25}, {"moveUpTime", 0.35},
                      {"upDelayTime", 0.15}, {"gifts", wrapPaths}, {"pigeon", "/Gifts/Pigeon"},
                      {"turkeyPigeon", "/TurkeyPigeon"}}},
                    false);
    // Box takes no children, so the wrappings are added afterwards.
    gift["children"] = wraps;
    json gifts = {{"name", "Gifts"},
                  {"position", {-600, 0}},
                  {"children",
                   {Box("Lid1", -800, -600, {lid}), Box("Lid2", -600, -600, {lid}), Box("Lid3", -400, -600, {lid}),
                    Box("Body", 0, -400,
                        {{{"type", "GiftBox"}, {"nowPosition", "Gift Box"},
                          {"lids", {"/Gifts/Lid1", "/Gifts/Lid2", "/Gifts/Lid3"}}, {"gift", "/Gifts/Gift"},
                          {"moveY", 125}, {"moveTime", 0.6}}}),
                    gift, {{"name", "Pigeon"}, {"active", false}}}}};
    // Rising is active itself but sits under the inactive LidOpen, so it stays unseen until its
    // parent is shown.
    json hand = {{"name", "Hand"},
                 {"position", {600, -300}},
                 {"children",
                  {Box("Clicker", 0, 0,
                       {{{"type", "GiftBoxHand"}, {"nowPosition", "Gift Box Hand"},
                         {"fingers", {"/Hand/Base", "/Hand/F1", "/Hand/F2", "/Hand/F3"}},
                         {"hands", {"/Hand/LidOpen", "/Hand/LidOpen/Rising"}}, {"fingerTime", 0.25},
                         {"delayTime1", 0.6}, {"moveY", 327}, {"moveTime", 1.2}}}),
                   {{"name", "Base"}}, {{"name", "F1"}}, {{"name", "F2"}, {"active", false}},
                   {{"name", "F3"}, {"active", false}},
                   {{"name", "LidOpen"}, {"active", false},
                    {"children", {{{"name", "Rising"}, {"position", {0, 32}}, {"collider", {{"box", {100, 100}}}}}}}}}}};
    return json::array({gifts, hand, {{"name", "TurkeyPigeon"}}}).dump();
}

// The index of the current wrapping, which equals the number of correct drops in a row; 0 is the
// plain one.
int Wrapping(PuzzleStage& s) { return s.Obj("/Gifts/Gift").GetComponent<Gift>().ReturnObjectNumber(); }

// The gift raised out of the box: every lid off, then the box.
void Raise(PuzzleStage& s) {
    // A lid may already be gone, as in the first test, and clicking it again does no harm. The
    // waits outlast the lids' 0.35 s and the gift's rise of 0.6 s.
    for (const char* lid : {"/Gifts/Lid1", "/Gifts/Lid2", "/Gifts/Lid3"}) s.game.Click(lid);
    s.game.Advance(0.4);
    s.game.Click("/Gifts/Body");
    s.game.Advance(0.7);
}

// Drags the gift to local x and lets go there; the drop plays out.
void DropAt(PuzzleStage& s, float localX) {
    s.game.Press("/Gifts/Gift");
    // The pointer needs world coordinates, so the box's own x of -600 is added to the local one.
    // The step lets the drag take effect.
    s.game.PointerToWorld({-600 + localX, 125});
    s.game.Step();
    s.Obj("/Gifts/Gift").SetLocalPosition({localX, 125, -7});  // exactly there, past the pixels' rounding
    // No step may run between placing the gift and letting go, or the drag would move it back
    // under the pointer.
    s.game.Release();
    // Down, wait and up, plus a small margin; after that the gift can be grabbed again.
    s.game.Advance(0.25 + 0.15 + 0.35 + 0.05);
}

}  // namespace

TEST(GiftBox, TheLidsComeOffOneByOneThenTheBoxRaisesTheGiftOnce) {
    PuzzleStage s(GiftScene(), "Gift Box");
    s.game.Click("/Gifts/Body");
    s.game.Advance(1);
    EXPECT_FALSE(s.Shown("/Gifts/Gift")) << "the lids are still on";
    s.game.Click("/Gifts/Lid1");
    EXPECT_FALSE(s.Obj("/Gifts/Lid1").ColliderEnabled());
    EXPECT_EQ(s.Sounds(), std::vector<int>{33});
    s.game.Advance(0.4);
    EXPECT_FALSE(s.Shown("/Gifts/Lid1"));
    EXPECT_NEAR(s.At("/Gifts/Lid1").y, -200, 1e-2);
    s.game.Click("/Gifts/Body");
    EXPECT_FALSE(s.Shown("/Gifts/Gift")) << "two lids are still on";
    Raise(s);
    EXPECT_TRUE(s.Shown("/Gifts/Gift"));
    EXPECT_NEAR(s.At("/Gifts/Gift").x, -150, 1e-3);
    EXPECT_NEAR(s.At("/Gifts/Gift").y, 125, 1e-2);
    EXPECT_TRUE(s.Obj("/Gifts/Gift").ColliderEnabled());
}

TEST(Gift, ADragOnlySlidesWithinTheBoxTopAndTheReleasePicksTheSlotBelow) {
    PuzzleStage s(GiftScene(), "Gift Box");
    Raise(s);
    s.game.Press("/Gifts/Gift");
    // World x 1500 is local 2100, far past clampMaxX, so the gift stops at 450. Its y ignores the
    // pointer altogether.
    s.game.PointerToWorld({1500, -700});
    s.game.Step();
    EXPECT_NEAR(s.At("/Gifts/Gift").x, 450, 1e-2);
    EXPECT_NEAR(s.At("/Gifts/Gift").y, 125, 1e-2);
    s.game.PointerToWorld({-2000, 900});
    s.game.Step();
    EXPECT_NEAR(s.At("/Gifts/Gift").x, -450, 1e-2);
    EXPECT_NEAR(s.At("/Gifts/Gift").y, 125, 1e-2);
    s.game.Release();
    s.game.Advance(1);

    struct Row {
        // Slots are 300 wide with centres at -450, -150, 150 and 450. An edge belongs to the slot
        // on its right: -301 goes to -450, but -300 to -150.
        float release, slot;
    } rows[] = {{-301, -450}, {-300, -150}, {-1, -150}, {0, 150}, {299, 150}, {300, 450}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.release);
        s.ClearSounds();
        DropAt(s, row.release);
        EXPECT_NEAR(s.At("/Gifts/Gift").x, row.slot, 1e-3);
        EXPECT_NEAR(s.At("/Gifts/Gift").y, 125, 1e-2);
        EXPECT_EQ(s.Sounds(), std::vector<int>{5});
    }
}

TEST(Gift, EightDropsInTheHandsOrderFreeThePigeonAndAWrongSlotStartsOver) {
    PuzzleStage s(GiftScene(), "Gift Box");
    Raise(s);
    // These are the first two slots of the answer below, so the count reaches 2 before the
    // mistake.
    for (float slot : {150.f, -450.f}) DropAt(s, slot);
    EXPECT_EQ(Wrapping(s), 2);
    // The slot 150 would be a right first drop, yet it does not open a new attempt: the count is 0
    // and not 1.
    DropAt(s, 150);  // wrong: candle is next
    EXPECT_EQ(Wrapping(s), 0);
    DropAt(s, -450);  // not the first slot either: the plain wrapping stays
    EXPECT_EQ(Wrapping(s), 0);
    EXPECT_TRUE(s.Shown("/Gifts/Gift/G0"));

    const float answer[] = {150, -450, 450, -150, -450, 450, -150, 150};
    // Only seven of the eight go through DropAt; the last is played by hand below so that the
    // moment between falling and rising can be checked.
    for (int i = 0; i < 7; ++i) {
        DropAt(s, answer[i]);
        EXPECT_EQ(Wrapping(s), i + 1);
    }
    s.game.Press("/Gifts/Gift");
    s.game.PointerToWorld({-600 + 150, 125});
    s.game.Step();
    s.game.Release();
    EXPECT_FALSE(s.Obj("/Gifts/Gift").ColliderEnabled()) << "no grab while it drops";
    // 0.45 s is just past the fall and the wait, 0.4 s together, so the pigeon is out while the
    // gift has barely begun its rise.
    s.game.Advance(0.25 + 0.15 + 0.05);
    EXPECT_TRUE(s.Shown("/Gifts/Pigeon"));
    EXPECT_FALSE(s.Shown("/TurkeyPigeon"));
    EXPECT_EQ(s.Clock(), 12);
    EXPECT_TRUE(s.Shown("/Gifts/Gift")) << "it comes back up first";
    // Covers the rest of the 0.35 s rise, after which the gift is hidden for good.
    s.game.Advance(0.4);
    EXPECT_FALSE(s.Shown("/Gifts/Gift"));
}

TEST(GiftBoxHand, TheFingersTwitchAndTheHandRisesOnce) {
    PuzzleStage s(GiftScene(), "Gift Box Hand");
    s.game.Click("/Hand/Clicker");
    EXPECT_FALSE(s.Arrow(1).ColliderEnabled());
    EXPECT_TRUE(s.Shown("/Hand/F2"));
    EXPECT_FALSE(s.Shown("/Hand/F1"));
    s.game.Advance(0.26);
    EXPECT_TRUE(s.Shown("/Hand/F3"));
    // The second finger's 0.25 s and then delayTime1 have passed, so the fingers are gone and the
    // hand has just started to rise.
    s.game.Advance(0.25 + 0.6 + 0.02);
    EXPECT_FALSE(s.Shown("/Hand/F3"));
    EXPECT_FALSE(s.Shown("/Hand/Base"));
    EXPECT_TRUE(s.Shown("/Hand/LidOpen/Rising"));
    EXPECT_FALSE(s.Obj("/Hand/LidOpen/Rising").ColliderEnabled());
    // The hand starts moveY below its rest, 32 - 327 = -295, so shortly after the start it is
    // still under -268.
    EXPECT_LT(s.At("/Hand/LidOpen/Rising").y, 32 - 300);
    // Outlasts the 1.2 s rise. Only then do the hand's collider and the arrow come on.
    s.game.Advance(1.25);
    EXPECT_NEAR(s.At("/Hand/LidOpen/Rising").y, 32, 1e-2);
    EXPECT_EQ(s.At("/Hand/LidOpen/Rising").z, -1);
    EXPECT_TRUE(s.Obj("/Hand/LidOpen/Rising").ColliderEnabled());
    EXPECT_TRUE(s.Arrow(1).ColliderEnabled());
    s.game.Click("/Hand/Clicker");
    // A replay would show F2 for its first 0.25 s, so 0.1 s is the time to look for it.
    s.game.Advance(0.1);
    EXPECT_FALSE(s.Shown("/Hand/F2")) << "once only";
}
