/*
 * Builds a scene around one item component, puts the inventory in a known state, clicks, and
 * compares what the player would notice: shown objects, sounds, text and slot contents. ThingJson
 * makes the scene for GetItem, UseItem, RemoveItem and ItemMove, while the InventoryMove and
 * InventoryScript tests run on the fixture's own scene. The table-driven component tests build a
 * new InventoryFixture per row, so no selection or slot leaks into the next row. Where sounds
 * count, NewSounds() is called once and its result dropped just before the action, so that setup
 * noise stays out of the expectation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "controller_fixture.h"
#include "core/item_components.h"

using nlohmann::json;

namespace {

constexpr const char* kThing = "/Thing";
// The text a component is expected to print for trueTextNumber 2; kMessage3 is the one for
// falseTextNumber 3.
const std::string kMessage2 = "Engraved on the base:\nAsk the spirits.";
const std::string kMessage3 = "That doesn't belong here.";
using ArrowState = InventoryFixture::ArrowState;

// A root "Thing" with a collider and one component of `type` with `settings`, beside four switch
// objects for its lists: /Switches/On and /Switches/FalseOn hidden, /Switches/Off and
// /Switches/FalseOff shown, and a shelf with a book for ItemMove.
std::string ThingJson(const char* type, json settings) {
    // settings is a copy, so adding the type here leaves the caller's table row as it was.
    settings["type"] = type;
    json roots = json::array();
    roots.push_back({{"name", "Thing"}, {"position", {-1200, -400}}, {"sprite", json::object()},
                     {"collider", {{"box", {200, 200}}}}, {"components", json::array({settings})}});
    // Each pair starts with its "on" object hidden and its "off" object shown, so acting on either
    // list changes something a test can see.
    roots.push_back({{"name", "Switches"},
                     {"children", json::array({json{{"name", "On"}, {"active", false}}, json{{"name", "Off"}},
                                               json{{"name", "FalseOn"}, {"active", false}},
                                               json{{"name", "FalseOff"}}})}});
    roots.push_back({{"name", "Shelf"}, {"position", {-600, -400}},
                     {"children", json::array({json{{"name", "Book"}, {"position", {0, 300, 4}}, {"sprite", json::object()},
                                                    {"collider", {{"box", {100, 100}}}}}})}});
    return roots.dump();
}

// The success lists only. The failure lists come from FailureSettings and name the other pair,
// which shows which branch a component took.
const json kSwitches = {{"onObjects", {"/Switches/On"}}, {"offObjects", {"/Switches/Off"}}};

// "On Off FalseOn FalseOff", 1 for shown.
std::string Switches(InventoryFixture& f) {
    std::string s;
    // An untouched scene reads "0101". Success shows On and hides Off, giving "1001"; failure
    // shows FalseOn and hides FalseOff, giving "0110".
    for (const char* name : {"On", "Off", "FalseOn", "FalseOff"})
        s += f.Obj(std::string("/Switches/") + name).ActiveSelf() ? '1' : '0';
    return s;
}

json Merge(json settings, const json& more) {
    // update() overwrites keys that exist already, so the right-hand settings win. It replaces
    // whole values: a list in `more` takes the place of the earlier list instead of extending it.
    settings.update(more);
    return settings;
}

// The settings of an item lying in the scene, a rope, with the given ones on top.
json RopeSettings(const json& extra = json::object()) {
    return Merge({{"itemName", {"Rope", "밧줄"}}, {"itemImage", fixtures::ImagePath("Rope")}}, extra);
}

// GetItem and UseItem use different keys for the time and the sound of a failure, so the caller
// passes both names. The remaining keys are the same for the two components.
json FailureSettings(const char* timeSetting, const char* soundSetting) {
    return {{"falseTextNumber", 3},
            {timeSetting, 2},
            {soundSetting, 7},
            {"falseOnObjects", {"/Switches/FalseOn"}},
            {"falseOffObjects", {"/Switches/FalseOff"}},
            {"bubbles", {"/Main Camera/Bubbles/WallBubble", "/Main Camera/Bubbles/WallBubbleImage"}}};
}

// The first slot holding the key, or -1 when it is not held. Rows use the same -1 for an item that
// must not have been taken.
int SlotOf(InventoryFixture& f, const char* key) {
    for (int i = 0; i < Inventory::kSlots; ++i)
        if (f.inv().haveItem[i] == key) return i;
    return -1;
}

}  // namespace

// ---- GetItem -------------------------------------------------------------------------------------

TEST(GetItem, TakingHidesTheThingSoundsStoresPrintsInTheCurrentLanguageAndSwitches) {
    struct Row {
        const char* what;
        json settings;
        // State after the click: false means that taking the item hid its scene object.
        bool thingShown;
        std::vector<std::string> sounds;
        std::string message;
    };
    // Sound number 0 is a real sound for GetItem and plays sfx/0; silence needs playSFX false.
    // UseItem treats its success sound 0 differently, as its own table shows.
    const Row rows[] = {
        {"defaults, sound 0", RopeSettings(kSwitches), false, {"sfx/0"}, "밧줄"},
        {"sound 7", Merge(RopeSettings({{"sfxNumber", 7}}), kSwitches), false, {"sfx/7"}, "밧줄"},
        {"no hiding, sound or name",
         Merge(RopeSettings({{"activeOffGameObject", false}, {"playSFX", false}, {"printItemString", false}}),
               kSwitches),
         true, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InventoryFixture f(ThingJson("GetItem", row.settings));
        // Set before the click because the message is printed in the language current at that
        // moment. Language 1 picks the second entry of itemName.
        f.gm().languageNumber = 1;
        // Axe occupies slot 0, so the rope has to land in slot 1, the index used by the assertions
        // below.
        f.Give("Axe");
        f.game.Click(kThing);
        EXPECT_EQ(f.Obj(kThing).ActiveSelf(), row.thingShown);
        EXPECT_EQ(f.NewSounds(), row.sounds);
        EXPECT_EQ(f.gm().text->text, row.message);
        EXPECT_EQ(f.inv().haveItem[1], "Rope");  // the key stays the first name whatever the language
        // Names are indexed by language first and slot second, the reverse of what the
        // slot-centred haveItem might suggest.
        EXPECT_EQ(f.inv().haveItemNames[1][1], "밧줄");
        EXPECT_TRUE(f.Image("Rope").ActiveSelf());
        // Storing an item also shows its panel image and moves it to its slot's place. Slot 1 lies
        // at x 0; slot 6, the same place one page on, lies at x 964.
        EXPECT_EQ(f.Image("Rope").LocalPosition(), (Vec3{0, 530, -3}));
        EXPECT_EQ(f.inv().itemImages[1], &f.Image("Rope"));
        EXPECT_EQ(f.gm().inventoryMoveInt, 1);
        // The object lists are applied in the last row too, where hiding, sound and printing are
        // all turned off.
        EXPECT_EQ(Switches(f), "1001");
    }
}

TEST(GetItem, WithANeededItemItTakesOnlyWhileThatItemIsSelectedAndOtherwiseFails) {
    struct Row {
        const char* what;
        const char* need;
        std::optional<int> select;  // slot of Axe, Ear, Blood
        bool taken;
        int ropeSlot;
    };
    // Axe, Ear and Blood fill slots 0 to 2. When Blood is consumed its slot is free before the
    // rope is stored, so the rope goes to 2; when nothing is consumed it goes to 3.
    const Row rows[] = {
        {"another item selected", "Blood", 1, false, -1},
        {"nothing selected", "Blood", std::nullopt, false, -1},
        {"the needed item selected, consumed", "Blood", 2, true, 2},
        {"an empty setting needs nothing", "", 1, true, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // useItem is on only when an item is needed, so the last row must not eat the selected
        // Ear. With playSFX off, a sound after the click can only come from the failure branch.
        const json settings =
            Merge(RopeSettings(FailureSettings("falseStringTime", "falseSFXNumber")),
                  {{"needItemString", row.need}, {"useItem", *row.need != '\0'}, {"playSFX", false},
                   {"selfBubble", true}, {"selfBubbleImageNumber", 1}});
        InventoryFixture f(ThingJson("GetItem", settings));
        f.GiveFirst(3);
        if (row.select) f.Select(*row.select);
        f.NewSounds();
        f.game.Click(kThing);
        EXPECT_EQ(SlotOf(f, "Rope"), row.ropeSlot);
        EXPECT_EQ(f.Obj(kThing).ActiveSelf(), !row.taken);
        if (row.taken) {
            EXPECT_EQ(f.NewSounds(), std::vector<std::string>{});
            // These settings carry no success lists, so a successful take must leave the switches
            // in their starting state and in particular not touch the failure pair.
            EXPECT_EQ(Switches(f), "0101");
            EXPECT_EQ(SlotOf(f, "Blood"), row.need[0] ? -1 : 2);
            continue;
        }
        EXPECT_EQ(f.gm().text->text, kMessage3);
        EXPECT_EQ(f.NewSounds(), std::vector<std::string>{"sfx/7"});
        // The failure branch works on the false lists and opens the listed bubbles, while the item
        // stays in the scene and the inventory is unchanged.
        EXPECT_EQ(Switches(f), "0110");
        EXPECT_TRUE(f.Obj("/Main Camera/Bubbles/WallBubble").ActiveSelf());
        EXPECT_TRUE(f.Obj("/Main Camera/Bubbles/SelfBubble").ActiveSelf());
        // Flame is the picture expected for selfBubbleImageNumber 1, shown along with the bubble
        // itself.
        EXPECT_TRUE(f.Obj("/Main Camera/Bubbles/Flame").ActiveSelf());
        EXPECT_EQ(SlotOf(f, "Blood"), 2);
        // falseStringTime is 2 seconds; the extra 0.05 leaves a few frames for the text to be
        // cleared.
        f.game.Advance(2.05);
        EXPECT_EQ(f.gm().text->text, "");  // falseStringTime
    }
}

TEST(GetItem, AFullInventoryRefusesTheItemAndNoneOfTheComponentsOwnStepsHappen) {
    InventoryFixture f(ThingJson("GetItem", Merge(RopeSettings({{"useItem", true}, {"sfxNumber", 7}}), kSwitches)));
    // Ten items fill the slots. Slot 3, the Pigeon heart, is then selected so that useItem would
    // have something to consume.
    f.GiveFirst(10);
    f.Select(3);
    f.NewSounds();
    f.game.Click(kThing);
    // The refusal has its own sound, sfx/2, and the component's sfx/7 must not follow it.
    EXPECT_EQ(f.NewSounds(), std::vector<std::string>{"sfx/2"});
    EXPECT_EQ(f.gm().text->text, "My pockets are full. I can't carry any more.");
    EXPECT_TRUE(f.Obj(kThing).ActiveSelf());
    EXPECT_EQ(Switches(f), "0101");
    EXPECT_EQ(SlotOf(f, "Rope"), -1);
    EXPECT_EQ(f.inv().inventorySelectString, "Pigeon heart");
    // Consuming the selected item would have made room for the rope, but fullness is decided
    // first, so the item stays both held and selected.
    EXPECT_EQ(f.inv().haveItem[3], "Pigeon heart");
}

TEST(GetItem, ConsumingWithNothingSelectedTakesNothingAndKeepsTheSlotSelectedLast) {
    InventoryFixture f(ThingJson("GetItem", RopeSettings({{"useItem", true}})));
    f.GiveFirst(1);
    f.Select(0);
    // Clicking the chosen mark ends the selection, yet inventorySelectInt still reads 0. Consuming
    // by that number alone would destroy the Axe, so the component has to check that something is
    // selected.
    f.game.Click(fixtures::ChosenPath(0));
    f.game.Click(kThing);
    EXPECT_TRUE(f.game.log().DiagnosticContains("useItem with no item selected"));
    EXPECT_EQ(f.inv().haveItem[0], "Axe");
    EXPECT_TRUE(f.Image("Axe").ActiveSelf());
    // The take is abandoned as a whole: the rope is not stored and its object stays in the scene.
    EXPECT_EQ(SlotOf(f, "Rope"), -1);
    EXPECT_TRUE(f.Obj(kThing).ActiveSelf());
}

// ---- UseItem -------------------------------------------------------------------------------------

TEST(UseItem, SucceedsAtItsPositionWithItsItemAndFailsWithAnyOtherOrNone) {
    struct Row {
        const char* what;
        json settings;
        // The value given to nowPosition before the click; no value means the overview.
        std::optional<std::string> at;
        std::optional<int> select;  // slot of Axe, Ear, Blood
        std::vector<std::string> sounds;
        std::string message, switches;
        bool bloodKept;
    };
    // Both outcomes are configured in every row, so a wrong branch shows up in sound, text and
    // switches alike. A later Merge wins, which lets `extra` override one success setting.
    const json success = {{"nowPosition", "Clock"},      {"itemString", "Blood"},
                          {"trueTextNumber", 2},         {"trueTextTime", 3},
                          {"trueOnObjects", {"/Switches/On"}}, {"trueOffObjects", {"/Switches/Off"}}};
    auto with = [&](const json& extra) {
        return Merge(Merge(success, FailureSettings("falseTextTime", "falseSoundNumber")), extra);
    };
    // Away from its position the component does nothing, not even its failure steps, although
    // Blood is selected. At its position, a wrong item and no item fail alike. A success sound of
    // 0 means silence here, unlike GetItem's sfxNumber.
    const Row rows[] = {
        {"the wanted item: sound 5 unless set", with(json::object()), "Clock", 2, {"sfx/5"}, kMessage2, "1001", false},
        {"sound 0 is silent", with({{"trueSoundNumber", 0}}), "Clock", 2, {}, kMessage2, "1001", false},
        {"an item it only looks at", with({{"useItem", false}}), "Clock", 2, {"sfx/5"}, kMessage2, "1001", true},
        {"another item", with(json::object()), "Clock", 1, {"sfx/7"}, kMessage3, "0110", true},
        {"nothing selected", with(json::object()), "Clock", std::nullopt, {"sfx/7"}, kMessage3, "0110", true},
        {"away from its position", with(json::object()), std::nullopt, 2, {}, "", "0101", true},
        {"an empty position is the overview", with({{"nowPosition", ""}}), std::nullopt, 2, {"sfx/5"}, kMessage2,
         "1001", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InventoryFixture f(ThingJson("UseItem", row.settings));
        f.GiveFirst(3);
        if (row.select) f.Select(*row.select);
        f.gm().nowPosition = row.at;
        f.NewSounds();
        f.game.Click(kThing);
        EXPECT_EQ(f.NewSounds(), row.sounds);
        EXPECT_EQ(f.gm().text->text, row.message);
        EXPECT_EQ(Switches(f), row.switches);
        // Blood starts in slot 2 and must either still be there or be gone, so this comparison
        // also catches an item that changed slots.
        EXPECT_EQ(SlotOf(f, "Blood") == 2, row.bloodKept);
        EXPECT_EQ(f.Image("Blood").ActiveSelf(), row.bloodKept);
        // "0110" is the switch pattern of a failure, and the bubbles belong to that branch alone.
        EXPECT_EQ(f.Obj("/Main Camera/Bubbles/WallBubble").ActiveSelf(), row.switches == "0110");
    }
}

// ---- RemoveItem ----------------------------------------------------------------------------------

TEST(RemoveItem, AtItsPositionSoundsAndTakesTheItemAwayIfHeld) {
    struct Row {
        const char* what;
        std::optional<std::string> at;
        bool held;
        std::vector<std::string> sounds;
        bool removes;
    };
    const Row rows[] = {
        {"held", "Clock", true, {"sfx/0"}, true},
        {"not held: the sound still plays", "Clock", false, {"sfx/0"}, false},
        {"away from its position", std::nullopt, true, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InventoryFixture f(ThingJson("RemoveItem", {{"nowPosition", "Clock"}, {"itemString", "Ear"},
                                                    {"itemImage", fixtures::ImagePath("Ear")}, {"sfxPlay", true}}));
        // Two items are Axe and Ear, one is Axe alone, which makes the not-held case.
        f.GiveFirst(row.held ? 2 : 1);
        f.gm().nowPosition = row.at;
        f.NewSounds();
        f.game.Click(kThing);
        EXPECT_EQ(f.NewSounds(), row.sounds);
        // Ear sits in slot 1 only when it was given and the click did not remove it; both other
        // cases give -1.
        EXPECT_EQ(SlotOf(f, "Ear"), row.held && !row.removes ? 1 : -1);
        EXPECT_EQ(f.Image("Ear").ActiveSelf(), row.held && !row.removes);
        EXPECT_EQ(f.inv().haveItem[0], "Axe");
    }
}

// ---- ItemMove ------------------------------------------------------------------------------------

TEST(ItemMove, SlidesAShownItemIntoReachWithNeitherColliderTakingClicksMeanwhile) {
    // The book starts at (0, 300, 4). The target sets x and y only, so z must still be 4 after the
    // slide.
    InventoryFixture f(ThingJson("ItemMove", {{"item", "/Shelf/Book"}, {"itemTargetX", 100}, {"itemTargetY", 0},
                                              {"moveTime", 0.5}}));
    GameObject& thing = f.Obj(kThing);
    GameObject& book = f.Obj("/Shelf/Book");
    auto& move = thing.GetComponent<ItemMove>();

    // A hidden item makes the click do nothing. Had the colliders been switched off here, no slide
    // would run to switch them on again.
    book.Hide();
    f.game.Click(kThing);
    EXPECT_EQ(move.RunningRoutines(), 0);
    EXPECT_TRUE(thing.ColliderEnabled());

    book.Show();
    f.game.Click(kThing);
    EXPECT_FALSE(thing.ColliderEnabled());
    EXPECT_FALSE(book.ColliderEnabled());
    // The number of routines a slide uses is not fixed by the test; what matters is that the
    // second click does not add to it.
    const int running = move.RunningRoutines();
    f.game.Click(kThing);  // not delivered: its collider is off
    EXPECT_EQ(move.RunningRoutines(), running);
    // A little more than moveTime, since the colliders come back only after the move has landed.
    f.game.Advance(0.55);
    EXPECT_EQ(book.LocalPosition(), (Vec3{100, 0, 4}));
    EXPECT_TRUE(thing.ColliderEnabled());
    EXPECT_TRUE(book.ColliderEnabled());

    // Sideways only, the item stays clickable.
    move.itemTargetX = -50;
    // The book already lies at y 0, so just x is left to travel, from 100 to -50. The new target
    // takes effect because the component reads its field at the click.
    f.game.Click(kThing);
    EXPECT_TRUE(book.ColliderEnabled());
    f.game.Advance(0.55);
    EXPECT_EQ(book.LocalPosition(), (Vec3{-50, 0, 4}));
}

// ---- InventoryMove -------------------------------------------------------------------------------

TEST(InventoryMove, TheArrowsPageThePanelExactlyAndHandOverToEachOther) {
    InventoryFixture f;
    // A page holds five slots, so the sixth item is the first one on the second page and makes the
    // next arrow appear.
    f.GiveFirst(6);
    ASSERT_TRUE(f.Next().ActiveSelf());
    f.game.Click(f.Next().Path());
    // The first and third flags tell whether the next and back arrows show. While the panel slides
    // the arrows shown stay as they were, and only the second flag has dropped.
    EXPECT_EQ(f.Arrows(), (ArrowState{true, false, false, true}));
    f.game.Advance(fixtures::kPageMoveTime);
    // One page is 964 wide, so the panel's x goes from 17 to -947. The comparison is exact because
    // a leftover error would add up over repeated paging.
    EXPECT_EQ(f.Panel().LocalPosition(), (Vec3{17 - 964, 0, 600}));
    EXPECT_EQ(f.Arrows(), (ArrowState{false, true, true, true}));

    f.game.Click(f.Back().Path());
    f.game.Advance(fixtures::kPageMoveTime);
    EXPECT_EQ(f.Panel().LocalPosition(), (Vec3{17, 0, 600}));
    EXPECT_EQ(f.Arrows(), (ArrowState{true, true, false, true}));
}

// ---- InventoryScript -----------------------------------------------------------------------------

TEST(InventoryScript, FramesSelectChangeAndEndTheSelectionSilentlyAndTheSlotSelectedLastStays) {
    InventoryFixture f;
    f.GiveFirst(2);
    // Dropped here once; the check near the end then covers the whole run of selecting, changing
    // and ending.
    f.NewSounds();
    f.Select(0);
    // A slot's frame and its chosen mark trade places: the frame is clicked to select, the mark to
    // end the selection.
    EXPECT_FALSE(f.Frame(0).ActiveSelf());
    EXPECT_TRUE(f.Chosen(0).ActiveSelf());
    EXPECT_EQ(f.inv().inventorySelectString, "Axe");
    EXPECT_EQ(f.inv().inventorySelectInt, 0);
    EXPECT_EQ(f.gm().itemText->text, "Axe");

    f.gm().languageNumber = 1;
    EXPECT_EQ(f.gm().itemText->text, "Axe");  // until the selection changes
    // Changing from one filled slot to another needs no click on the old mark, and the label is
    // now written in language 1.
    f.Select(1);
    EXPECT_TRUE(f.Frame(0).ActiveSelf());
    EXPECT_FALSE(f.Chosen(0).ActiveSelf());
    EXPECT_FALSE(f.Frame(1).ActiveSelf());
    EXPECT_TRUE(f.Chosen(1).ActiveSelf());
    EXPECT_EQ(f.inv().inventorySelectString, "Ear");
    EXPECT_EQ(f.gm().itemText->text, "귀");

    f.game.Click(fixtures::ChosenPath(1));
    EXPECT_TRUE(f.Frame(1).ActiveSelf());
    EXPECT_FALSE(f.Chosen(1).ActiveSelf());
    // Only the string tells whether something is selected. The number keeps the last slot, here 1,
    // so code must not take it as proof of a selection.
    EXPECT_FALSE(f.inv().inventorySelectString);
    EXPECT_EQ(f.inv().inventorySelectInt, 1);
    EXPECT_EQ(f.gm().itemText->text, "");
    EXPECT_EQ(f.NewSounds(), std::vector<std::string>{});
    EXPECT_EQ(f.inv().haveItem[1], "Ear");
}

TEST(InventoryScript, AnEmptySlotWithNothingSelectedOnlyWritesTheNote) {
    InventoryFixture f;
    f.GiveFirst(2);
    // Giving items may have written notes already, so the test counts from here.
    const size_t notes = f.game.log().DebugLines().size();
    f.Select(3);
    ASSERT_EQ(f.game.log().DebugLines().size(), notes + 1);
    EXPECT_EQ(f.game.log().DebugLines().back(), "빈 인벤토리는 선택할 수 없습니다.");
    EXPECT_FALSE(f.inv().inventorySelectString);
    // kNoSelection still stands because no slot was selected earlier in this fixture.
    EXPECT_EQ(f.inv().inventorySelectInt, Inventory::kNoSelection);
    EXPECT_TRUE(f.Frame(3).ActiveSelf());
    EXPECT_FALSE(f.Chosen(3).ActiveSelf());
    EXPECT_FALSE(f.inv().haveItem[3]);
}

TEST(InventoryScript, TheSelectedItemMovesToAnEmptySlotWithItsNamesAndImageAndThePanelStaysWhileItsPageHoldsIt) {
    InventoryFixture f;
    f.GiveFirst(6);
    f.Select(2);
    // The selection survives paging, which is what lets an item be carried from slot 2 on the
    // first page to slot 6 on the second.
    f.PageWith(f.Next());
    f.NewSounds();
    f.Select(6);
    EXPECT_EQ(f.inv().haveItem[6], "Blood");
    EXPECT_EQ(f.inv().haveItemNames[0][6], "Blood");
    EXPECT_EQ(f.inv().haveItemNames[1][6], "피");
    // The old slot must be cleared in each parallel array, key, names and image, or the item would
    // exist twice.
    EXPECT_FALSE(f.inv().haveItem[2]);
    EXPECT_FALSE(f.inv().haveItemNames[0][2]);
    EXPECT_FALSE(f.inv().haveItemNames[1][2]);
    EXPECT_EQ(f.Image("Blood").LocalPosition(), (Vec3{964, 530, -3}));
    EXPECT_EQ(f.inv().itemImages[6], &f.Image("Blood"));
    EXPECT_FALSE(f.inv().itemImages[2]);
    // A move ends the selection, so neither slot is left with its chosen mark.
    EXPECT_FALSE(f.inv().inventorySelectString);
    EXPECT_EQ(f.gm().itemText->text, "");
    EXPECT_FALSE(f.Chosen(2).ActiveSelf());
    EXPECT_TRUE(f.Frame(2).ActiveSelf());
    EXPECT_TRUE(f.Frame(6).ActiveSelf());
    EXPECT_EQ(f.NewSounds(), std::vector<std::string>{"sfx/1"});
    // Long enough for a slide back to have shown. The second page holds Candle and Blood, so the
    // panel has to stay.
    f.game.Advance(0.8);
    EXPECT_EQ(f.Panel().LocalPosition().x, 17 - 964);
    EXPECT_EQ(f.Arrows(), (ArrowState{false, true, true, true}));
}

TEST(InventoryScript, MovingTheSecondPagesOnlyItemToTheFirstSendsThePanelBackAndHidesBothArrows) {
    InventoryFixture f;
    f.GiveFirst(6);
    // Removing Ear leaves a gap in slot 1; later items do not close up, so Candle remains in slot
    // 5.
    f.gm().RemoveItem("Ear", Ref<GameObject>(f.Image("Ear")));
    f.PageWith(f.Next());
    f.Select(5);
    f.Select(1);
    EXPECT_EQ(f.inv().haveItem[1], "Candle");
    EXPECT_EQ(f.Image("Candle").LocalPosition(), (Vec3{0, 530, -3}));
    // The arrows are hidden as soon as the item moves, and the second check makes sure that the
    // end of the slide does not bring them back.
    EXPECT_EQ(f.Arrows(), (ArrowState{false, true, false, true}));
    f.game.Advance(0.75);
    EXPECT_EQ(f.Panel().LocalPosition(), (Vec3{17, 0, 600}));
    EXPECT_EQ(f.Arrows(), (ArrowState{false, true, false, true}));
}

TEST(InventoryScript, TheGoatsEyesFollowTheSelectionWhileTheStatueShowsAndTheGhostDoesNot) {
    struct Step {
        const char* what;
        std::string click;  // a slot's frame
        bool ghost, goat;   // shown during the click
        const char* eyes;   // Eye0..Eye3 afterwards, 1 for shown
    };
    using fixtures::ChosenPath, fixtures::FramePath;
    // The steps share one fixture and build on each other, so their order matters. After Blood
    // moves to slot 4, FramePath(4) selects it. Blood shows eye 2, Pigeon heart eye 1, Ear eye 3,
    // and Axe or no selection eye 0.
    const Step steps[] = {
        {"Blood", FramePath(2), false, true, "0010"},
        {"Pigeon heart", FramePath(3), false, true, "0100"},
        {"Ear", FramePath(1), false, true, "0001"},
        {"the selection ends", ChosenPath(1), false, true, "1000"},
        {"Axe", FramePath(0), false, true, "1000"},
        {"Blood again", FramePath(2), false, true, "0010"},
        {"moved to an empty slot", FramePath(4), false, true, "1000"},
        {"Blood with the ghost about", FramePath(4), true, true, "1000"},
        {"Ear with the statue hidden", FramePath(1), false, false, "1000"},
        {"the statue back, the selection ends", ChosenPath(1), false, true, "1000"},
    };
    InventoryFixture f;
    // The explicit return type matters: without it the lambda would return a copy and later
    // changes would miss the scene.
    auto eye = [&f](int i) -> GameObject& { return f.Obj("/Cabin/Goat/Eye" + std::to_string(i)); };
    auto eyes = [&eye] {
        std::string shown;
        for (int i = 0; i < 4; ++i) shown += eye(i).ActiveSelf() ? '1' : '0';
        return shown;
    };
    f.GiveFirst(4);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Set before each click because the eyes react to the click itself; with the ghost shown
        // or the statue hidden they stay as they are.
        f.Obj("/Cabin/Ghost").SetActive(step.ghost);
        f.Obj("/Cabin/Goat").SetActive(step.goat);
        f.game.Click(step.click);
        EXPECT_EQ(eyes(), step.eyes);
        for (int i = 0; i < 4; ++i) {
            if (!eye(i).ActiveSelf()) continue;
            // The eye that takes over stands where the previous one stood, so the place must
            // survive every change.
            EXPECT_EQ(eye(i).LocalPosition(), (Vec3{-40, 20, 0})) << i;
        }
    }

    // The highest eye shown gives way, even to a click on an empty slot with nothing selected.
    eye(1).Show();
    // Eyes 0 and 1 are now both shown, and a distinct place marks eye 1 so that the test can tell
    // whose position is handed on.
    eye(1).SetLocalPosition({5, 5, 0});
    // Slot 2 has been empty since Blood moved to slot 4.
    f.Select(2);
    EXPECT_EQ(eyes(), "1000");
    EXPECT_EQ(eye(0).LocalPosition(), (Vec3{5, 5, 0}));
}
