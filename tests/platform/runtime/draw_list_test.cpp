/*
 * Checks how a scene becomes a sorted list of things to draw, and how that list is reduced to a
 * number that tells whether the picture would change. Each test loads the same JSON scene into its
 * own headless game and calls BuildDrawList. The signature is computed from a built list, so a
 * scene change shows in it only after a rebuild.
 */
#include "platform/runtime/draw_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "../probes.h"

namespace {

// Farther z first, then hierarchy, inside each draw order; a canvas lifts its subtree to its own
// order, where the parts' own orders sort next; a nested canvas takes over for its subtree.
const char* kLayers = R"([
  {"name": "Cam", "position": [0, 0, -1000], "camera": {}, "children": [
    {"name": "UI", "canvas": {"order": 50}, "children": [
      {"name": "Panel", "sprite": {"image": "panel.svg", "order": 0}},
      {"name": "PanelText", "text": {"text": "Inventory", "order": 2}},
      {"name": "Icon", "position": [0, 0, 900], "sprite": {"image": "icon.svg", "order": 1}},
      {"name": "Inner", "canvas": {"order": -10}, "children": [
        {"name": "Deep", "sprite": {"image": "deep.svg", "order": 99}}]}]}]},
  {"name": "Far", "position": [0, 0, 20], "sprite": {"image": "a.svg", "order": 5}},
  {"name": "Near", "position": [0, 0, -20], "sprite": {"image": "a.svg", "order": 5}},
  {"name": "Second", "sprite": {"image": "a.svg", "order": 5}},
  {"name": "Third", "sprite": {"image": "a.svg", "order": 5}},
  {"name": "Both", "sprite": {"image": "a.svg", "order": 5}, "text": {"text": "t", "order": 5}},
  {"name": "Top", "position": [0, 0, 500], "sprite": {"image": "a.svg", "order": 60}},
  {"name": "Back", "position": [0, 0, -500], "sprite": {"image": "a.svg", "order": -3}},
  {"name": "Group", "position": [0, 0, 40], "children": [
    {"name": "Child", "position": [0, 0, -30], "sprite": {"image": "a.svg", "order": 5}}]},
  {"name": "Hidden", "active": false, "sprite": {"image": "a.svg"}, "children": [
    {"name": "UnderHidden", "sprite": {"image": "a.svg"}}]},
  {"name": "HiddenChild", "children": [
    {"name": "Off", "active": false, "sprite": {"image": "a.svg"}}]},
  {"name": "Blank", "sprite": {"image": ""}, "text": {"text": ""}}
])";

// Flattens the list to names in draw order. The suffix tells apart the two items of an object that
// has both a sprite and a label.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items)
        names.push_back(item.object->Name() + (item.kind == DrawItem::Kind::Text ? ":text" : ""));
    return names;
}

}  // namespace

// Deep has order 99 but comes first, because its nearest canvas, Inner, has order -10 and 99 ranks
// it only inside that canvas. Icon's world z is -1000 + 900 = -100, farther than Panel's -1000,
// yet Panel draws first: order 0 beats 1 before z is compared.
TEST(DrawList, SortsByOrderThenFartherZThenHierarchyWithCanvasesLiftingTheirSubtrees) {
    HeadlessGame game;
    game.LoadText(kLayers);
    std::vector<DrawItem> items;
    BuildDrawList(game.scene(), items);
    // Child's world z is 40 - 30 = 10: between Far (20) and the z = 0 group.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Deep", "Back", "Far", "Child", "Second", "Third", "Both",
                                                      "Both:text", "Near", "Panel", "Icon", "PanelText:text", "Top"}));
    for (const DrawItem& item : items) {
        SCOPED_TRACE(item.object->Name());
        EXPECT_FLOAT_EQ(item.z, item.object->Position().z);
        EXPECT_EQ(item.world.Translation(), item.object->Position());
        // An item points to the part of its own kind and has null for the other, even when the
        // object has both parts.
        EXPECT_EQ(item.sprite, item.kind == DrawItem::Kind::Sprite ? item.object->FindSprite() : nullptr);
        EXPECT_EQ(item.label, item.kind == DrawItem::Kind::Text ? item.object->FindLabel() : nullptr);
    }

    // Showing, hiding and reordering at run time.
    game.Object("/Far").Hide();
    game.Object("/Hidden").Show();
    game.Object("/Top").SetDrawOrder(-100);
    // The vector still holds the first result, so the build must replace its items, not add to
    // them. Top goes from last to first, as -100 is below Inner's -10. Showing Hidden brings in
    // UnderHidden too, after its parent because their z and order are equal.
    BuildDrawList(game.scene(), items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Top", "Deep", "Back", "Hidden", "UnderHidden", "Child",
                                                      "Second", "Third", "Both", "Both:text", "Near", "Panel",
                                                      "Icon", "PanelText:text"}));
}

TEST(DrawList, ReusesTheListsStorage) {
    HeadlessGame game;
    game.LoadText(kLayers);
    std::vector<DrawItem> items;
    BuildDrawList(game.scene(), items);
    const DrawItem* storage = items.data();
    size_t capacity = items.capacity();
    // Going from z -20 to 30 puts Near ahead of Far at 20, so the second build has to reorder the
    // items, while their number stays the same and the storage has no need to grow.
    game.Object("/Near").SetLocalPosition({10, 0, 30});
    BuildDrawList(game.scene(), items);
    EXPECT_EQ(items.data(), storage);
    EXPECT_EQ(items.capacity(), capacity);
}

TEST(DrawList, SignatureChangesWithWhatIsShownAndOnlyThen) {
    HeadlessGame game;
    game.LoadText(kLayers);
    std::vector<DrawItem> items;
    auto signature = [&](int w = 1920, int h = 1080) {
        BuildDrawList(game.scene(), items);
        return DrawListSignature(items, game.scene().MainCamera(), w, h);
    };

    struct Case {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    // The cases run in order on one game and their changes add up, so the repeated tint and text
    // must come before the cases that really change them: after "u", setting "t" would be a
    // change. Some cases write a field directly, so the signature must follow the values, not
    // calls to setters.
    const Case cases[] = {
        {"a frame passes", [&] { game.Step(); }, false},
        {"the same tint again", [&] { game.Object("/Far").SetTint({1, 1, 1, 1}); }, false},
        {"the same text again", [&] { game.Object("/Both").Label().SetText("t"); }, false},
        {"a hidden object moves", [&] { game.Object("/Hidden").SetLocalPosition({5, 5, 0}); }, false},
        {"a tint", [&] { game.Object("/Far").SetTint({1, 1, 1, 0.5f}); }, true},
        {"a position", [&] { game.Object("/Near").SetLocalPosition({1, 0, -20}); }, true},
        {"a parent's rotation", [&] { game.Object("/Group").SetLocalEuler({0, 0, 10}); }, true},
        {"a scale", [&] { game.Object("/Second").SetLocalScale({2, 2, 1}); }, true},
        {"a label's text", [&] { game.Object("/Both").Label().SetText("u"); }, true},
        {"a label's colour", [&] { game.Object("/Cam/UI/PanelText").Label().SetColor({1, 0, 0, 1}); }, true},
        {"a label's text written directly", [&] { game.Object("/Cam/UI/PanelText").Label().text = "Bag"; }, true},
        {"an image", [&] { game.Object("/Third").GetSprite().image = "b.svg"; }, true},
        {"a draw order", [&] { game.Object("/Back").SetDrawOrder(70); }, true},
        {"hiding", [&] { game.Object("/Cam/UI/Icon").Hide(); }, true},
        {"the camera's position", [&] { game.Object("/Cam").SetLocalPosition({100, 0, -1000}); }, true},
        {"the camera's viewport", [&] { game.Object("/Cam").FindCamera()->viewport[1] = 0.125f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = signature();
        c.change();
        EXPECT_EQ(signature() != before, c.changes);
    }
    // Nothing in the scene differs between these two calls; the output size alone must alter the
    // signature.
    EXPECT_NE(signature(1920, 1080), signature(1600, 1200));
}
