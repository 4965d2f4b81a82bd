#include <gtest/gtest.h>

#include "../core/controller_fixture.h"
#include "check/script_expectations.h"
#include "check/shipped_game.h"
#include "services/data_manager.h"
#include "services/audio_manager.h"

namespace {

// The inventory scene with something nearer than the box over its middle.
const char* kCover = R"([{"name": "Cover", "position": [180, 0, -10], "collider": {"box": [60, 100]}}])";

struct Case {
    const char* expectation;
    const char* problem;  // "" when it holds
};

void CheckAll(InventoryFixture& f, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectation);
        EXPECT_EQ(CheckExpectation(f.game, c.expectation), c.problem);
    }
}

}  // namespace

TEST(ScriptExpectations, EachFormHoldsOrSaysWhatItFoundInstead) {
    InventoryFixture f;
    f.gm().nowPosition = "Clock";
    f.gm().ScreenArrowMiddle();
    f.Give("Axe");
    CheckAll(f, {
        {"position Clock", ""},
        {"position none", "the position is \"Clock\""},
        {"position", "needs a position or none"},
        {"camera 0 0", ""},
        {"camera 0.5 -0.5", ""},  // within a unit
        {"camera 3840 0", "the camera is at 0 0"},
        {"camera left", "needs X Y"},
        {"clickable /Cabin/Box", ""},
        {"unclickable /Cabin/Box", "/Cabin/Box is clickable"},
        {"clickable /Nowhere", "there is no object /Nowhere"},
        {"unclickable /Nowhere", "there is no object /Nowhere"},
        {"clickable /Cabin/Clock", "/Cabin/Clock has no collider"},
        {"hand /Cabin/Box", "the pointer shows no hand over /Cabin/Box"},  // nothing on it answers
        {"no hand /Cabin/Box", ""},
        {"hand /Main Camera/Inventory/Panel/Page1/Frame0", ""},
        {"no hand /Main Camera/Inventory/Panel/Page1/Frame0", "the pointer shows the hand over /Main Camera/Inventory/Panel/Page1/Frame0"},
        {"hand /Nowhere", "there is no object /Nowhere"},
        {"shown /Cabin/Box", ""},
        {"hidden /Cabin/Clock/Hands1", ""},
        {"hidden /Cabin/Box", "/Cabin/Box is shown"},
        {"arrows WallRight WallLeft", ""},
        {"arrows Bottom", "the arrows on are WallLeft WallRight"},
        {"item Axe", ""},
        {"no item Axe", "the inventory holds \"Axe\""},
        {"item Ear", "the inventory does not hold \"Ear\""},
        {"no item Ear", ""},
        {"inventory Axe", ""},
        {"inventory  Axe ", ""},
        {"inventory", "the inventory holds Axe"},
        {"inventory Axe, Axe", "the inventory holds Axe"},  // a duplicate shows
        {"inventory Axe, Ear", "the inventory holds Axe"},
        {"saved", "there is no progress file"},
        {"log Who am I", "the debug log has no line \"Who am I\""},
        {"no log Who am I", ""},
        {"log", "needs the line's text"},
        {"fly", "unknown expectation \"fly\" (position, camera, clickable, unclickable, hand, no hand, shown, hidden, "
                "arrows, item, no item, inventory, log, no log, clock, music, message, text, ending, saved)"},
    });

    f.game.storage().Write("save1", "{}");
    f.game.log().Debug("Who am I, then");  // a line only containing the text is not it
    f.game.log().Debug("Who am I");
    f.gm().ScreenArrowNone();
    f.Obj("/Cabin/Box").SetColliderEnabled(false);
    CheckAll(f, {
        {"saved", ""},
        {"log Who am I", ""},
        {"no log Who am I", "the debug log has the line \"Who am I\""},
        {"log Who am", "the debug log has no line \"Who am\""},
        {"arrows", ""},
        {"clickable /Cabin/Box", "/Cabin/Box's collider is off"},
        {"unclickable /Cabin/Box", ""},
    });
    f.Obj("/Cabin/Box").Hide();
    CheckAll(f, {{"clickable /Cabin/Box", "/Cabin/Box is hidden"}});

    // Slot order counts: a load that put the seed before the axe would not hold.
    f.Give("Seed");
    CheckAll(f, {{"inventory Axe, Seed", ""}, {"inventory Seed, Axe", "the inventory holds Axe, Seed"}});
    f.gm().inventory.haveItem[0].reset();
    f.gm().inventory.haveItem[1].reset();
    CheckAll(f, {{"inventory", ""}, {"inventory Seed", "the inventory is empty"}});
}

// The clock, the music, the messages and the ending screen, as the controller shows them.
TEST(ScriptExpectations, TheClockTheMusicTheMessagesAndTheEnding) {
    InventoryFixture f;
    CheckAll(f, {
        {"clock 0", ""},
        {"clock 1", "the clock shows state 0"},
        {"clock 3", "needs a clock state from 0 to 2"},
        {"clock noon", "needs a clock state from 0 to 2"},
        {"music none", ""},
        {"music 1", "no music plays"},
        {"music 2", "needs none or a music number from 0 to 1"},
        {"message 1", "no message shows"},
        {"message 0", "needs a message number from 1 to 3"},
        {"message 4", "needs a message number from 1 to 3"},
        {"ending", "the ending text is not shown"},
        {"ending now", "takes nothing after it"},
    });

    GameManager& gm = f.gm();
    gm.ChangeClock(2);
    f.Obj("/Cabin/Clock/Hands1").Show();  // two states at once is a fault of its own
    AudioManager::Instance().BGMPlay(1);
    gm.TextPrint("Engraved on the base:\\nAsk the spirits.", 3);
    f.game.Step();
    CheckAll(f, {
        {"clock 2", "the clock shows state 1 2"},
        {"music 1", ""},
        {"music 0", "music 1 plays"},
        {"music none", "music 1 plays"},
        {"message 2", ""},  // the stored line break is a real one on screen
        {"text Engraved on the base:\\nAsk the spirits.", ""},
        {"text Engraved on the base:", "no label shown reads \"Engraved on the base:\""},
        {"text", "needs the text"},
        {"message 1", "the screen shows \"Engraved on the base:\nAsk the spirits.\""},
    });

    // The middle text counts while it can be seen; faded out, it is gone though its text stays.
    gm.TextDel();
    gm.StartRoutine(gm.MiddleTextPrint("My pockets are full. I can't carry any more.", 0.1f, 0.5f, 0.1f));
    f.game.Advance(0.3);
    CheckAll(f, {{"message 1", ""}});
    f.game.Advance(1);
    CheckAll(f, {{"message 1", "no message shows"}, {"text My pockets are full. I can't carry any more.",
                                                     "no label shown reads \"My pockets are full. I can't carry any more.\""}});

    // In the second language the numbers name its own texts.
    gm.languageNumber = 1;
    gm.TextPrint("주머니가 가득 찼다. 더는 들 수 없다.", 3);
    CheckAll(f, {{"message 1", ""}});

    // The ending: its text, on the ending screen, with no fade over it.
    gm.endText->SetText("The goat has eaten.\n\n");
    CheckAll(f, {{"ending", "the ending text reads \"The goat has eaten.\n\n\""}});  // the Korean one is wanted
    gm.languageNumber = 0;
    CheckAll(f, {{"ending", "the camera is not on the ending screen"}});
    f.game.scene().MainCamera()->SetLocalPosition({34560, 0, -1000});
    CheckAll(f, {{"ending", ""}});
    f.Obj("/Main Camera/Fade").Show();
    f.Obj("/Main Camera/Fade").SetTint({0, 0, 0, 1});
    CheckAll(f, {{"ending", "the screen fade covers it"}});
}

// Clickable means a click at the collider's centre reaches the object, not merely that it could.
TEST(ScriptExpectations, AnObjectCoveredByANearerColliderIsNotClickable) {
    InventoryFixture f(kCover);
    CheckAll(f, {
        {"clickable /Cabin/Box", "a click at its centre reaches /Cover"},
        {"unclickable /Cabin/Box", ""},
        {"clickable /Cover", ""},
    });
}

// "saved now" compares the progress file with the game as it stands, on the shipped content's own
// save lists: a change since the last save shows until the next one.
TEST(ScriptExpectations, SavedNowHoldsOnlyUntilTheGameChanges) {
    ShippedGame shipped;
    EXPECT_EQ(CheckExpectation(shipped.game, "saved now"), "there is no progress file");
    shipped.PlayIntoTheRoom();  // the introduction ends with a save
    EXPECT_EQ(CheckExpectation(shipped.game, "saved now"), "");
    ASSERT_TRUE(shipped.GiveItem("Knife"));
    EXPECT_EQ(CheckExpectation(shipped.game, "saved now"), "slot 0 holds \"Knife\", the save nothing");
    EXPECT_EQ(CheckExpectation(shipped.game, "saved"), "");  // the file is there all the same
    shipped.SaveNow();
    EXPECT_EQ(CheckExpectation(shipped.game, "saved now"), "");
    GameObject& clock = *DataManager::Instance().onOffObjects0[0];
    clock.SetActive(!clock.ActiveSelf());
    EXPECT_EQ(CheckExpectation(shipped.game, "saved now"),
              clock.Path() + (clock.ActiveSelf() ? " is shown, the save has it hidden" : " is hidden, the save has it shown"));
    EXPECT_EQ(CheckExpectation(shipped.game, "saved later"), "takes nothing or now after it");
}
