/*
 * Builds a small altar scene as JSON and plays it through simulated clicks and advanced game time,
 * checking visibility, positions, sounds and pockets afterwards. The Altar fixture loads the
 * scene, sets the position its components expect and offers helpers for giving offerings and
 * reading the results. An offering goes from the pocket to a falling picture and then to the
 * picture lying in the bowl; once all three lie there, one more click starts the ending. The tests
 * build their own Altar, so nothing carries over, and the order of clicks and waits within a test
 * matters. The ruby socket and the tear and face animations are tested apart from the bowl.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_stage.h"

namespace {

// Ends in a slash so that an image name can be appended directly; the glass borrows the Rope image
// this way.
constexpr const char* kImages = "/Main Camera/Inventory/Panel/";

// The altar in view "Goat Statue": the bowl with its falling pictures (each turning into its offering
// after its fall, as the scene's StartObjectChange does) and the offerings lying in it, the goat's eye
// with its pupils (each gliding, the eye centre at the origin), the tears, the ghost with its faces,
// the dark overlay, and the goat's ruby socket with its spider and mouse.
std::string AltarScene() {
    // Each entry begins with a comma because the list is appended after the bowl's first child,
    // "Lip".
    std::string pictures;
    const char* names[] = {"Heart", "Blood", "Ear"};
    for (int k = 0; k < 3; ++k) {
        const std::string n = names[k];
        // The falling pictures stand at x -40, 0 and 40. They start at y 300 and move by -260,
        // which brings them to y 40, the height of the picture that replaces them.
        pictures += R"(, {"name": ")" + n + R"(Falling", "active": false, "position": [)" + std::to_string(-40 + 40 * k) +
                    R"(, 300], "components": [{"type": "StartObjectChange", "changeObject": "../)" + n +
                    R"(InBowl", "sfxNumber": 38, "delayTime": 0.5}]},
          {"name": ")" + n + R"(InBowl", "active": false, "position": [0, 40, 2], "sprite": {}, "collider": {"box": [40, 20]}})";
    }
    // Only P0, the resting pupil, starts visible, with the eye's centre as its target. The other
    // three aim at (-3, -9), down towards the bowl.
    std::string pupils;
    const char* pupilNames[] = {"P0", "P_heart", "P_blood", "P_ear"};
    for (int i = 0; i < 4; ++i)
        pupils += std::string(i ? ", " : "") + R"({"name": ")" + pupilNames[i] + R"(", "active": )" + (i ? "false" : "true") +
                  R"(, "components": [{"type": "GoatStatueEye", "targetX": )" + (i ? "-3" : "0") + R"(, "targetY": )" +
                  (i ? "-9" : "0") + R"(, "standardMoveTime": 0.12}]})";
    // The bowl's lists are matched by index, so heart, blood and ear must keep the same order in
    // itemString, items, the fall values and answers. The pupils list has one entry more, because
    // the resting pupil comes first and shifts the others by one.
    return R"([{"name": "Altar", "children": [
      {"name": "Eye", "position": [-400, 400], "children": [)" + pupils + R"(]},
      {"name": "Tears", "active": false, "components": [{"type": "GoatStatueBloodyTears",
        "tears": ["T0", "T1", "T2"], "delayTime": 0.3}],
       "children": [{"name": "T0"}, {"name": "T1", "active": false}, {"name": "T2", "active": false}]},
      {"name": "Ghost", "active": false, "children": [{"name": "Calm"}, {"name": "Horror", "active": false,
        "components": [{"type": "GhostFace", "rotateCount": 0, "rotateZ1": 4, "rotateTime1": 1.2, "moveTargetX": 0,
          "moveTargetY": -20, "moveTime": 0.5, "delayTime1": 0.6}]}]},
      {"name": "Dark", "active": false, "sprite": {}},
      {"name": "Spider", "active": false}, {"name": "Ruby", "active": false},
      {"name": "MouseFalling", "active": false, "position": [-380, -80]}, {"name": "LooseMouse", "active": false},
      {"name": "Socket", "position": [300, 400, -6], "sprite": {}, "collider": {"box": [100, 100]},
       "components": [{"type": "GoatStatueRuby", "nowPosition": "Goat Statue", "itemString": "Coin", "ruby": "../Ruby",
         "spider": "../Spider", "mouses": ["../MouseFalling", "../LooseMouse"], "moveY": -520, "dropTime": 0.6}]},
      {"name": "Bowl", "position": [0, -300, -6], "sprite": {}, "collider": {"box": [240, 80]},
       "components": [{"type": "GoatStatueBowl", "nowPosition": "Goat Statue",
         "itemString": ["Pigeon heart", "Blood", "Ear"], "items": ["HeartFalling", "BloodFalling", "EarFalling"],
         "itemsStartPosY": [300, 300, 300], "itemMoveY": [-260, -260, -260], "itemMoveTime": [0.5, 0.6, 0.5],
         "pupils": ["/Altar/Eye/P0", "/Altar/Eye/P_heart", "/Altar/Eye/P_blood", "/Altar/Eye/P_ear"],
         "itemName": ["Bloodied glass", "피 묻은 잔"], "itemImage": ")" + std::string(kImages) + R"(Rope",
         "answers": ["HeartInBowl", "BloodInBowl", "EarInBowl"], "clearDelayTime1": 1.5, "shakeTime1": 1.5,
         "shakeTime2": 2, "bloodyTears": "/Altar/Tears", "pupilUpTime": 1.2, "clearDelayTime2": 1.5,
         "ghost": "/Altar/Ghost", "changeSchaleTime1": 2.5, "changeSchaleTime2": 2, "shadowDark": "/Altar/Dark",
         "ghostFaces": ["/Altar/Ghost/Calm", "/Altar/Ghost/Horror"], "clearOffObjects": ["/Altar/Ghost", "/Altar/Tears"]}],
       "children": [{"name": "Lip"})" + pictures + R"(]}]}])";
}

// The base loads the scene before this constructor's body runs, so gm() can be used there. The
// position must equal the nowPosition of the bowl and the socket. NewSfx() is called for its side
// effect: later calls then report only newer sounds.
struct Altar : PuzzleStage {
    Altar() : PuzzleStage(AltarScene()) {
        gm().nowPosition = "Goat Statue";
        NewSfx();
    }
    std::string Bowl(const std::string& child = "") { return "/Altar/Bowl" + (child.empty() ? "" : "/" + child); }
    // Selects the offering as the player would, which turns the goat's eye down to the bowl, and
    // gives it; then lets it land.
    void Offer(const char* key) {
        Hold(key);
        game.Click(Bowl());
        // One second outlasts the slowest fall (0.6 s) and the 0.5 s change delay. With a shorter
        // wait the next offering could meet a bowl that is still busy.
        game.Advance(1.0);
    }
    // An empty pocket holds no value and so never equals a key.
    bool Holds(const std::string& key) {
        for (const auto& k : inv().haveItem)
            if (k == key) return true;
        return false;
    }
    // Adds one for each log line equal to the whole note; a line that merely contains it does not
    // count.
    int Notes(const std::string& note) {
        int n = 0;
        for (const auto& line : game.log().DebugLines()) n += line == note;
        return n;
    }
};

TEST(GoatStatueBowl, EachOfferingDropsIntoTheBowlAndTheEyeComesBackUp) {
    struct Row {
        const char* key;
        const char* picture;
        int sound;
        const char* pupil;
    };
    const Row rows[] = {{"Pigeon heart", "Heart", 5, "/Altar/Eye/P_heart"},
                        {"Blood", "Blood", 28, "/Altar/Eye/P_blood"},
                        {"Ear", "Ear", 5, "/Altar/Eye/P_ear"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // A fresh altar per row keeps one offering's pupil, sounds and pockets out of the next.
        Altar a;
        a.Hold(row.key);
        // Drops the sounds made while selecting, so the list checked below starts at the click on
        // the bowl.
        a.NewSfx();
        a.game.Click(a.Bowl());
        EXPECT_FALSE(a.Holds(row.key));
        EXPECT_EQ(a.Holds("Bloodied glass"), std::string(row.key) == "Blood") << "only the blood gives a glass back";
        EXPECT_TRUE(a.Shown(a.Bowl(std::string(row.picture) + "Falling")));
        // The click itself swaps the looking pupil for the resting one, which then needs time to
        // glide back to the centre.
        EXPECT_FALSE(a.Shown(row.pupil));
        EXPECT_TRUE(a.Shown("/Altar/Eye/P0"));
        a.game.Advance(1.0);
        EXPECT_TRUE(a.Shown(a.Bowl(std::string(row.picture) + "InBowl")));
        EXPECT_FALSE(a.Shown(a.Bowl(std::string(row.picture) + "Falling")));
        EXPECT_NEAR(a.At("/Altar/Eye/P0").x, 0, 1e-3);
        EXPECT_NEAR(a.At("/Altar/Eye/P0").y, 0, 1e-3) << "the eye looks up again";
        // The order counts too: first the sound of giving the item, then 38 from the picture's
        // change on landing.
        EXPECT_EQ(a.NewSfx(), (std::vector<int>{row.sound, 38}));
        EXPECT_FALSE(a.Shown("/Altar/Ghost"));
    }
}

TEST(GoatStatueBowl, NothingIsTakenWhileAnOfferingFallsOrTwiceOrWithoutRoomForTheGlass) {
    {
        SCOPED_TRACE("the bowl clicked before the heart has landed");
        Altar a;
        a.Hold("Pigeon heart");
        a.game.Click(a.Bowl());
        a.Hold("Ear", 0.4);  // quicker than the heart's fall
        a.game.Click(a.Bowl());
        // Long enough for the ear to have landed had it been accepted, so the hidden picture below
        // really shows a refusal.
        a.game.Advance(1.0);
        EXPECT_TRUE(a.Holds("Ear"));
        EXPECT_FALSE(a.Shown(a.Bowl("EarInBowl")));
    }
    {
        SCOPED_TRACE("a second heart after the first lies in the bowl");
        Altar a;
        a.Offer("Pigeon heart");
        a.Offer("Pigeon heart");
        EXPECT_TRUE(a.Holds("Pigeon heart"));
        EXPECT_FALSE(a.Shown(a.Bowl("HeartFalling")));
    }
    {
        SCOPED_TRACE("the blood with every pocket full");
        Altar a;
        a.GiveFirst(10);  // Axe, Ear, Blood, Pigeon heart, ... : slot 2 holds the blood
        a.Select(2);
        a.NewSfx();
        a.game.Click(a.Bowl());
        a.game.Advance(1.0);
        // The blood would bring a glass back, so without a free pocket the exchange is refused as
        // a whole: the blood stays and no picture falls.
        EXPECT_TRUE(a.Holds("Blood"));
        EXPECT_FALSE(a.Shown(a.Bowl("BloodInBowl")));
        EXPECT_EQ(a.NewSfx(), std::vector<int>{2}) << "only the full pockets' refusal";
    }
}

// The axe is refused while offerings are missing. Once all three lie in the bowl, a click starts
// the ending whatever is selected, and the selected item is not used up.
TEST(GoatStatueBowl, AWrongItemChangesNothingButTheFullBowlStillEndsTheNight) {
    Altar a;
    a.Hold("Axe");
    a.game.Click(a.Bowl());
    a.game.Advance(1.0);
    EXPECT_TRUE(a.Holds("Axe"));
    EXPECT_FALSE(a.Shown("/Altar/Ghost"));
    for (const char* key : {"Pigeon heart", "Blood", "Ear"}) a.Offer(key);
    EXPECT_FALSE(a.Shown("/Altar/Ghost")) << "the third landing alone does not end it";
    a.Select(0);  // the axe again
    a.game.Click(a.Bowl());
    a.game.Step();
    EXPECT_TRUE(a.Shown("/Altar/Ghost"));
    EXPECT_TRUE(a.Holds("Axe"));
}

TEST(GoatStatueBowl, TheEndingPlaysOnceThroughToTheEndingScreen) {
    Altar a;
    for (const char* key : {"Pigeon heart", "Blood", "Ear"}) a.Offer(key);
    // Selects the Korean text, which the ending label is compared with below.
    a.gm().languageNumber = 1;
    a.NewSfx();
    a.game.Click(a.Bowl());
    EXPECT_TRUE(a.Shown("/Altar/Ghost"));
    // With the arrow and the offerings no longer clickable, the player can neither turn away nor
    // disturb the bowl during the ending.
    EXPECT_FALSE(a.Arrow(1).ColliderEnabled());
    for (const char* answer : {"HeartInBowl", "BloodInBowl", "EarInBowl"})
        EXPECT_FALSE(a.Obj(a.Bowl(answer)).ColliderEnabled());
    a.game.Advance(2.0);
    a.game.Click(a.Bowl());  // a second click must not start it again
    a.game.Advance(1.5);
    EXPECT_TRUE(a.Shown("/Altar/Tears"));
    // The waits add up: the tears are checked at 3.5 s, the changed face at 17.5 s, the cleared
    // altar at 26.5 s and the finished fade at 30 s. Changing a duration in the scene may move
    // these checkpoints.
    a.game.Advance(14.0);
    EXPECT_TRUE(a.Shown("/Altar/Ghost/Horror"));
    EXPECT_FALSE(a.Shown("/Altar/Ghost/Calm"));
    EXPECT_NEAR(a.Obj("/Cabin/Wall2").LocalScale().x, 2.5f, 1e-4);
    a.game.Advance(9.0);
    EXPECT_FALSE(a.Shown("/Altar/Ghost"));
    EXPECT_FALSE(a.Shown("/Altar/Tears"));
    EXPECT_FALSE(a.Shown("/Altar/Dark"));
    // Screens lie 3840 units apart, so the ending screen is the seventh to the right, at x 26880.
    EXPECT_NEAR(a.Camera().LocalPosition().x, 7 * 3840.0f, 1);
    EXPECT_EQ(a.Obj("/Main Camera/Texts/End").Label().text, "염소는 배를 채웠다.\n\n\n\n\n\n\n");
    a.game.Advance(3.5);
    EXPECT_FALSE(a.Shown("/Main Camera/Fade")) << "the ending screen fades in";
    // Covers everything since the first click on the full bowl, so a restart by the second click
    // would show up here as a repeated sound.
    EXPECT_EQ(a.NewSfx(), std::vector<int>{74});
    EXPECT_TRUE(a.game.Played("bgm/1"));
    EXPECT_EQ(a.Notes("Hollowmere"), 1);
}

// An empty hand does nothing. With the right item the ruby, spider and falling mouse appear at
// once, the item leaves its pocket, and the arrow stays locked until the 0.6 s drop has ended and
// the loose mouse has replaced the falling one.
TEST(GoatStatueRuby, TheRubyLetsTheSpiderOutAndDropsTheMouse) {
    Altar a;
    a.game.Click("/Altar/Socket");  // nothing selected
    EXPECT_FALSE(a.Shown("/Altar/Ruby"));
    a.Hold("Coin");  // the fixture's stand-in for the ruby
    a.NewSfx();
    a.game.Click("/Altar/Socket");
    EXPECT_TRUE(a.Shown("/Altar/Ruby"));
    EXPECT_TRUE(a.Shown("/Altar/Spider"));
    EXPECT_TRUE(a.Shown("/Altar/MouseFalling"));
    EXPECT_EQ(a.Clock(), 4);
    EXPECT_FALSE(a.inv().haveItem[0].has_value());
    EXPECT_FALSE(a.Arrow(1).ColliderEnabled());
    a.game.Advance(0.8);
    EXPECT_TRUE(a.Shown("/Altar/LooseMouse"));
    EXPECT_FALSE(a.Shown("/Altar/MouseFalling"));
    EXPECT_TRUE(a.Arrow(1).ColliderEnabled());
    EXPECT_EQ(a.NewSfx(), (std::vector<int>{5, 58}));
}

// The tears change every 0.3 s and stop at the last picture. At 2.35 s a repeating run would have
// made seven changes and be back at T1 (7 mod 3 = 1), so seeing T2 proves that it stays.
TEST(GoatAnimations, TearsRunAndStayAndAFaceWithoutShakesOnlyMoves) {
    Altar a;
    a.Obj("/Altar/Tears").Show();
    // The ghost must be shown as well, since a child of a hidden object is not active in the
    // scene.
    a.Obj("/Altar/Ghost").Show();
    a.Obj("/Altar/Ghost/Horror").Show();
    a.game.Advance(0.35);
    EXPECT_FALSE(a.Shown("/Altar/Tears/T0"));
    EXPECT_TRUE(a.Shown("/Altar/Tears/T1"));
    a.game.Advance(2.0);
    EXPECT_TRUE(a.Shown("/Altar/Tears/T2"));
    EXPECT_NEAR(a.At("/Altar/Ghost/Horror").y, -20, 1e-3);
    // 345 degrees is the same as -15. The scene's rotateZ1 of 4 plays no part in the result
    // because rotateCount is 0.
    EXPECT_NEAR(a.AngleZ("/Altar/Ghost/Horror"), 345, 1e-2);
}

}  // namespace
