#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "controller_fixture.h"

namespace {

// Where the panel lies with the first page shown; the tests expect it back here exactly after each
// slide or twitch.
constexpr Vec3 kRest{17, 0, 600};
// The images of slots 5 to 9 stand 964 to the right of the first five, so moving the panel left by
// the same amount puts them where the first page was.
constexpr float kSecondPage = 17 - 964;  // the panel's x with the second page shown

using ArrowState = InventoryFixture::ArrowState;

// Language 0 holds the English name and 1 the Korean one; a free slot gives an empty optional.
std::optional<std::string> Name(InventoryFixture& f, int language, int slot) {
    return f.inv().haveItemNames[language][slot];
}

}  // namespace

TEST(Inventory, ItemsTakeTheLowestFreeSlotWithTheirNamesAndImagesAndFreedSlotsStayFree) {
    InventoryFixture f;
    for (const char* key : {"Axe", "Ear", "Blood"}) EXPECT_TRUE(f.Give(key));
    f.gm().RemoveItem("Ear", Ref<GameObject>(f.Image("Ear")));
    EXPECT_EQ(f.inv().haveItem[2], "Blood");  // nothing closes up behind a freed slot
    EXPECT_FALSE(f.inv().haveItem[1]);
    EXPECT_FALSE(Name(f, 1, 1));
    EXPECT_EQ(f.gm().LowestFreeSlot(), 1);

    // Seed fills the gap at slot 1, and Candle then gets slot 3, the next one free.
    EXPECT_TRUE(f.Give("Seed"));
    EXPECT_TRUE(f.Give("Candle"));
    const char* expected[] = {"Axe", "Seed", "Blood", "Candle"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const char* key = expected[slot];
        EXPECT_EQ(f.inv().haveItem[slot], key);
        EXPECT_EQ(Name(f, 0, slot), key);
        EXPECT_EQ(Name(f, 1, slot), InventoryFixture::Korean(key));
        GameObject& image = f.Image(key);
        EXPECT_TRUE(image.ActiveSelf());
        EXPECT_EQ(f.inv().itemImages[slot], &image);
        // Rows are 730 apart going down from 1260, so slot 3 lies at 1260 - 2190 = -930. With x at
        // 0 this holds for the first page only.
        EXPECT_EQ(image.LocalPosition(), (Vec3{0, 1260.0f - 730.0f * float(slot), -3}));
    }
    EXPECT_FALSE(f.Image("Ear").ActiveSelf());
    EXPECT_EQ(f.gm().LowestFreeSlot(), 4);
    EXPECT_EQ(f.gm().inventoryMoveInt, 3);  // the latest item's slot, left as it is below 5
    f.game.Advance(0.5);
    EXPECT_EQ(f.gm().inventoryMoveInt, 3);
    EXPECT_EQ(f.Panel().LocalPosition(), kRest);
    EXPECT_FALSE(f.Next().ActiveSelf());
}

// The saved game finds an image's slot again from its position alone.
TEST(Inventory, SlotPositionsAreExactAndGiveTheirSlotBack) {
    // The z passed in, here 7, comes back unchanged; x tells the page and y the row.
    const Vec3 expected[10] = {{0, 1260, 7},   {0, 530, 7},   {0, -200, 7},   {0, -930, 7},   {0, -1660, 7},
                               {964, 1260, 7}, {964, 530, 7}, {964, -200, 7}, {964, -930, 7}, {964, -1660, 7}};
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        const Vec3 p = GameManager::SlotPosition(slot, 7);
        EXPECT_EQ(p, expected[slot]);
        // Works back from the position: slot 8 is at y = -930, so (1260 + 930) / 730 gives row 3,
        // and x = 964 adds 5. The division must come out whole, because the conversion to int
        // below would drop a fraction unnoticed.
        const float rows = (1260 - p.y) / 730;
        EXPECT_EQ(rows, std::trunc(rows));
        EXPECT_EQ((p.x == 964 ? 5 : 0) + int(rows), slot);
    }
}

TEST(Inventory, AFullInventoryRefusesTheItemAndKeepsTheSelectionEvenWhenTakingWouldConsumeIt) {
    InventoryFixture f;
    f.GiveFirst(10);
    f.Select(3);
    ASSERT_EQ(f.inv().inventorySelectString, "Pigeon heart");
    // Takes the sounds made so far out of the way, so that the next call returns just the
    // refusal's own sound.
    f.NewSounds();
    // Set to a known value, so that a refused item asking for the panel hint would be noticed.
    f.gm().inventoryMoveInt = 0;

    // Consuming the selected Pigeon heart first would free slot 3 and make room for the rope. The
    // fullness check has to come before that, or the player would lose the selection on a refused
    // item.
    EXPECT_FALSE(f.Give("Rope", /*useItem=*/true));
    EXPECT_EQ(f.NewSounds(), std::vector<std::string>{"sfx/2"});
    EXPECT_EQ(f.gm().text->text, "My pockets are full. I can't carry any more.");
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(f.inv().haveItem[slot], fixtures::kFixtureItems[slot].key);
    EXPECT_EQ(f.inv().inventorySelectString, "Pigeon heart");
    EXPECT_EQ(f.inv().inventorySelectInt, 3);
    EXPECT_TRUE(f.Chosen(3).ActiveSelf());
    EXPECT_TRUE(f.Image("Pigeon heart").ActiveSelf());
    EXPECT_FALSE(f.Image("Rope").ActiveSelf());
    EXPECT_EQ(f.gm().inventoryMoveInt, 0);
    // The message takes itself down; just over three seconds is enough for it to be gone.
    f.game.Advance(3.05);
    EXPECT_EQ(f.gm().text->text, "");

    // In Korean the refusal speaks Korean.
    f.gm().languageNumber = 1;
    EXPECT_FALSE(f.Give("Rope"));
    EXPECT_EQ(f.gm().text->text, "주머니가 가득 찼다. 더는 들 수 없다.");
}

TEST(Inventory, TakingThatConsumesTheSelectionMayTakeTheSlotJustFreed) {
    InventoryFixture f;
    f.GiveFirst(6);
    f.Select(3);
    // Six items fill slots 0 to 5, so without consuming anything the rope would go to slot 6. The
    // selected item leaves slot 3 first, which makes 3 the lowest free slot when the rope is
    // placed.
    EXPECT_TRUE(f.Give("Rope", /*useItem=*/true));
    EXPECT_EQ(f.inv().haveItem[3], "Rope");
    EXPECT_EQ(Name(f, 1, 3), "밧줄");
    EXPECT_EQ(f.inv().itemImages[3], &f.Image("Rope"));
    EXPECT_EQ(f.Image("Rope").LocalPosition(), (Vec3{0, -930, -3}));
    EXPECT_FALSE(f.Image("Pigeon heart").ActiveSelf());
    EXPECT_FALSE(f.inv().inventorySelectString);
    EXPECT_EQ(f.gm().itemText->text, "");
    // A slot shows its chosen marker while selected and its plain frame otherwise; ending the
    // selection has to swap them back.
    EXPECT_FALSE(f.Chosen(3).ActiveSelf());
    EXPECT_TRUE(f.Frame(3).ActiveSelf());
    EXPECT_EQ(f.gm().LowestFreeSlot(), 6);
}

TEST(Inventory, TheSixthItemLandsOnTheSecondPageAndTwitchesThePanelOnceFromTheFirstPageOnly) {
    InventoryFixture f;
    f.GiveFirst(5);
    EXPECT_FALSE(f.Next().ActiveSelf());
    EXPECT_EQ(f.Panel().LocalPosition(), kRest);

    // Slot 5 is the first of the second page, so inventoryMoveInt becomes 5, which is the request
    // for a hint that the controller picks up in its next frame.
    EXPECT_TRUE(f.Give("Candle"));
    EXPECT_EQ(f.Image("Candle").LocalPosition(), (Vec3{964, 1260, -3}));
    EXPECT_EQ(f.gm().inventoryMoveInt, 5);
    f.game.Step();  // the controller's frame starts the hint, which ends the request at once
    EXPECT_EQ(f.gm().inventoryMoveInt, 0);
    EXPECT_TRUE(f.Next().ActiveSelf());
    float nearest = kRest.x;
    // Samples the panel in every frame, because the twitch returns to where it began and the end
    // position alone would not show it.
    for (int i = 0; i < 20; ++i) {
        nearest = std::min(nearest, f.Panel().LocalPosition().x);
        f.game.Step();
    }
    EXPECT_FLOAT_EQ(nearest, kRest.x - 50);  // one twitch: a second hint would reach further
    EXPECT_EQ(f.Panel().LocalPosition(), kRest);
    EXPECT_EQ(f.gm().RunningRoutines(), 0);

    // With the second page shown, an item taken onto it needs no hint.
    f.PageWith(f.Next());
    ASSERT_EQ(f.Panel().LocalPosition().x, kSecondPage);
    // Bell goes to slot 6, already in view. The request must still be cleared by the next frame,
    // or it could set off a hint later on.
    EXPECT_TRUE(f.Give("Bell"));
    f.game.Step();
    EXPECT_EQ(f.gm().inventoryMoveInt, 0);
    f.game.Advance(0.4);
    EXPECT_EQ(f.Panel().LocalPosition().x, kSecondPage);
    EXPECT_TRUE(f.Back().ActiveSelf());
    EXPECT_FALSE(f.Next().ActiveSelf());
}

TEST(Inventory, AfterAnItemLeavesThePanelReturnsToTheFirstPageAndOffersTheSecondWhileItHoldsAnItem) {
    using Act = std::function<void(InventoryFixture&)>;
    // The arrows are compared twice: "during" right after the item leaves, before a frame has run,
    // and "after" once the panel is at rest. "slides" tells whether the panel must have moved
    // after a single frame.
    struct Row {
        const char* what;
        Act setUp, leave;
        bool slides;
        ArrowState during, after;
    };
    const Act nothing = [](InventoryFixture&) {};
    const Act consume = [](InventoryFixture& f) { f.gm().useItem(); };
    const Act removeCandle = [](InventoryFixture& f) { f.gm().RemoveItem("Candle", Ref<GameObject>(f.Image("Candle"))); };
    // The first arrow flag of the "after" states is true just where Candle still holds slot 5,
    // that is, where the second page has something to offer. In the third row slot 0 is selected
    // before the page is turned, so the item consumed is on the page out of view.
    const Row rows[] = {
        {"the second page's only item consumed while it shows",
         [](InventoryFixture& f) { f.PageWith(f.Next()); f.Select(5); }, consume, true,
         {false, true, false, true}, {false, true, false, true}},
        {"the second page's only item removed by key while it shows",
         [](InventoryFixture& f) { f.PageWith(f.Next()); }, removeCandle, true,
         {false, true, false, true}, {false, true, false, true}},
        {"a first-page item consumed while the second page shows and keeps its item",
         [](InventoryFixture& f) { f.Select(0); f.PageWith(f.Next()); }, consume, true,
         {false, false, true, false}, {true, true, false, true}},
        {"a first-page item consumed at rest while the second page keeps its item",
         [](InventoryFixture& f) { f.Select(0); }, consume, false,
         {true, true, false, true}, {true, true, false, true}},
        {"the second page's only item removed at rest", nothing, removeCandle, false,
         {false, true, false, true}, {false, true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InventoryFixture f;
        f.GiveFirst(6);
        row.setUp(f);
        const float before = f.Panel().LocalPosition().x;
        row.leave(f);
        // Must be read before the step below, since it checks what the removal itself did to the
        // arrows.
        EXPECT_EQ(f.Arrows(), row.during);
        f.game.Step();
        EXPECT_EQ(f.Panel().LocalPosition().x != before, row.slides);
        f.game.Advance(0.75);
        EXPECT_EQ(f.Panel().LocalPosition(), kRest);
        EXPECT_EQ(f.Arrows(), row.after);
        EXPECT_EQ(f.gm().RunningRoutines(), 0);
    }
}

TEST(Inventory, RemoveItemTakesTheHigherSlotOfAKeyHeldTwiceAndEndsItsSelection) {
    InventoryFixture f;
    f.Give("Axe");
    f.Give("Ear");
    // Puts a second Axe into slot 2 under the Coin's image, so that each of the two copies has a
    // picture of its own to follow.
    f.gm().GetItem(SceneList<std::string>{"Axe", "도끼"}, Ref<GameObject>(f.Image("Coin")), false, false);
    f.Select(0);
    ASSERT_EQ(f.inv().inventorySelectString, "Axe");

    // An item not held changes nothing, not even the image the caller names.
    f.Image("Bell").Show();
    // Bell was shown just above although it is not held, so that hiding its image by mistake would
    // be visible.
    f.gm().RemoveItem("Bell", Ref<GameObject>(f.Image("Bell")));
    EXPECT_TRUE(f.Image("Bell").ActiveSelf());
    EXPECT_EQ(f.inv().inventorySelectString, "Axe");
    EXPECT_EQ(f.gm().RunningRoutines(), 0);

    // Slot 2 is emptied although slot 0 is the one selected. The selection ends all the same,
    // because its key is the one removed, and the image hidden is the one passed in, leaving the
    // Axe's own picture in slot 0 shown.
    f.gm().RemoveItem("Axe", Ref<GameObject>(f.Image("Coin")));
    EXPECT_FALSE(f.inv().haveItem[2]);
    EXPECT_FALSE(Name(f, 0, 2));
    EXPECT_FALSE(Name(f, 1, 2));
    EXPECT_EQ(f.inv().haveItem[0], "Axe");
    EXPECT_EQ(f.inv().haveItem[1], "Ear");
    EXPECT_FALSE(f.Image("Coin").ActiveSelf());
    EXPECT_TRUE(f.Image("Axe").ActiveSelf());
    EXPECT_FALSE(f.inv().inventorySelectString);
    EXPECT_EQ(f.inv().inventorySelectInt, 0);
    EXPECT_EQ(f.gm().itemText->text, "");
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_TRUE(f.Frame(slot).ActiveSelf()) << slot;
        EXPECT_FALSE(f.Chosen(slot).ActiveSelf()) << slot;
    }
}

// The slot selected last outlives its selection; consuming without a selection must not empty it.
TEST(Inventory, ConsumingWithNothingSelectedIsAContentErrorThatEmptiesNoSlot) {
    InventoryFixture f;
    f.GiveFirst(2);
    f.Select(1);
    // Clicking the chosen marker ends the selection: the key goes, but the slot number stays at 1,
    // where Ear still lies.
    f.game.Click(fixtures::ChosenPath(1));
    ASSERT_FALSE(f.inv().inventorySelectString);
    ASSERT_EQ(f.inv().inventorySelectInt, 1);
    // Whether anything is selected must be decided by the key; going by the number left behind
    // would throw away Ear.
    EXPECT_THROW(f.gm().useItem(), ContentError);
    // The error has to come before the rope is stored, so slot 2 stays free and the rope's image
    // hidden.
    EXPECT_THROW(f.Give("Rope", /*useItem=*/true), ContentError);
    EXPECT_EQ(f.inv().haveItem[1], "Ear");
    EXPECT_TRUE(f.Image("Ear").ActiveSelf());
    EXPECT_FALSE(f.inv().haveItem[2]);
    EXPECT_FALSE(f.Image("Rope").ActiveSelf());
}

// Nothing clips the panel, so the page not shown is hidden instead: its frames through their page's
// parent, and the images through the page of the slot they are in. An image on a hidden page is
// still held (shown itself), which is what the saved game reads.
TEST(Inventory, ItemImagesShowAndHideWithTheirSlotsPage) {
    InventoryFixture f;
    GameObject& page2 = f.Obj(fixtures::PagePath(5));
    page2.Hide();
    f.GiveFirst(6);
    GameObject& sixth = f.Image(fixtures::kFixtureItems[5].key);
    EXPECT_EQ(sixth.Parent(), &page2);
    EXPECT_TRUE(sixth.ActiveSelf());
    EXPECT_FALSE(sixth.ActiveInHierarchy());
    EXPECT_EQ(sixth.LocalPosition(), GameManager::SlotPosition(5, -3));
    EXPECT_TRUE(f.Image(fixtures::kFixtureItems[0].key).ActiveInHierarchy());

    // Moved to a free slot of the first page, it comes along.
    f.gm().RemoveItem(fixtures::kFixtureItems[1].key, Ref<GameObject>(f.Image(fixtures::kFixtureItems[1].key)));
    page2.Show();
    f.game.Advance(1);
    // The second page in view for the click that selects slot 5, as paging leaves the panel, then back.
    GameObject& panel = f.Obj(fixtures::kPanel);
    const Vec3 rest = panel.LocalPosition();
    panel.SetLocalPosition(rest - Vec3{GameManager::SlotPosition(5, 0).x, 0, 0});
    f.Select(5);
    panel.SetLocalPosition(rest);
    f.game.Click(fixtures::FramePath(1));
    f.game.Step();
    page2.Hide();
    EXPECT_EQ(f.inv().itemImages[1], &sixth);
    EXPECT_TRUE(sixth.ActiveInHierarchy());
    EXPECT_EQ(sixth.LocalPosition(), GameManager::SlotPosition(1, -3));
}

// The pointing hand over a slot promises only what a click there does: select a held item, move the
// selected one into an empty slot, or put the selection down again. An empty slot with nothing
// selected does nothing, and shows no hand.
TEST(Inventory, TheHandShowsOverASlotOnlyWhenAClickThereDoesSomething) {
    InventoryFixture f;
    f.game.Advance(1);
    auto hand = [&](const std::string& path) { return f.game.engine().TargetAt(f.game.ScreenPointOf(path)); };
    EXPECT_FALSE(hand(fixtures::FramePath(0))) << "empty, nothing selected";
    f.GiveFirst(1);
    EXPECT_TRUE(hand(fixtures::FramePath(0))) << "holds an item to select";
    EXPECT_FALSE(hand(fixtures::FramePath(1)));
    f.Select(0);
    f.game.Step();
    EXPECT_TRUE(hand(fixtures::ChosenPath(0))) << "the selection, to put down";
    EXPECT_TRUE(hand(fixtures::FramePath(1))) << "an empty slot to move the selection to";
}
