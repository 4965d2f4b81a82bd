// A small scene around the game controller, for the controller's own tests and for any later test
// that needs a working GameManager and AudioManager:
//   /Main Camera                    main camera at (0, 0, -1000)
//     Arrows/Top Bottom WallLeft WallRight ScrollLeft ScrollRight   screenArrow 0-5, sprite + collider
//     Fade (hidden, full-screen collider)   ClearFlash, ClearDark (hidden overlays)
//     Bubbles/SelfBubble Question Flame (selfBubble, selfBubbleImages) WallBubble WallBubbleImage
//     Texts/Message ItemName Middle End     the four labels
//   /Cabin/Wall0 .. Wall3, Globe4   backGround_Cabin;  /Cabin/Clock/Hands0 .. Hands2   clockHands
//   /Cabin/Box                      a sprite and a collider, with a Host for routines
//   /GameManager (nowPosition "Clock" until the first frame; two languages)
//   /AudioManager (sfxClip 0-30 all playable, 31 empty; bgmClip 0-1)
// Clips: sfx/0 0.5 s, sfx/2 0.3 s, sfx/11 0.25 s, sfx/29 1 s, sfx/30 1 s, bgm/0 and bgm/1 4 s.
//
// InventoryFixture adds the inventory (see InventorySceneJson below) and any extra root objects.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/probes.h"
#include "core/game_manager.h"
#include "game_registry.h"
#include "services/audio_manager.h"

namespace fixtures {

// The sound effect list: the fixture's clips at their numbers, sfx/0 elsewhere, and one empty entry.
inline std::string SfxClipList() {
    std::string list = "[";
    for (int i = 0; i <= 30; ++i) {
        const bool own = i == 2 || i == 11 || i == 29 || i == 30;
        list += "\"sfx/" + std::to_string(own ? i : 0) + "\", ";
    }
    return list + "null]";
}

inline std::string ControllerSceneJson() {
    return R"([
  {"name": "Main Camera", "position": [0, 0, -1000], "camera": {}, "children": [
    {"name": "Arrows", "position": [0, 0, 300], "canvas": {"order": 600}, "children": [
      {"name": "Top", "position": [0, 960], "sprite": {}, "collider": {"box": [240, 160]}},
      {"name": "Bottom", "position": [0, -960], "sprite": {}, "collider": {"box": [240, 160]}},
      {"name": "WallLeft", "position": [-1790, 0], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "WallRight", "position": [1790, 0], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "ScrollLeft", "position": [-1790, -700], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "ScrollRight", "position": [1790, -700], "sprite": {}, "collider": {"box": [160, 240]}}]},
    {"name": "Fade", "active": false, "position": [0, 0, 5], "sprite": {"order": 1000, "color": [1, 1, 1, 0]},
     "collider": {"box": [3840, 2160]}},
    {"name": "ClearFlash", "active": false, "position": [0, 0, 8], "sprite": {"order": 950}},
    {"name": "ClearDark", "active": false, "position": [0, 0, 9], "sprite": {"order": 940}},
    {"name": "Bubbles", "position": [0, 0, 250], "children": [
      {"name": "SelfBubble", "active": false, "position": [-1450, -650], "sprite": {"order": 560}},
      {"name": "Question", "active": false, "position": [-1450, -650], "sprite": {"order": 561}},
      {"name": "Flame", "active": false, "position": [-1450, -650], "sprite": {"order": 561}},
      {"name": "WallBubble", "active": false, "position": [600, 300], "sprite": {"order": 560}},
      {"name": "WallBubbleImage", "active": false, "position": [600, 300], "sprite": {"order": 561}}]},
    {"name": "Texts", "position": [0, 0, 400], "canvas": {"order": 450}, "children": [
      {"name": "Message", "position": [0, -820], "text": {"size": 72}},
      {"name": "ItemName", "position": [1500, 1000], "text": {"size": 64, "align": "right"}},
      {"name": "Middle", "text": {"size": 80, "color": [1, 1, 1, 0]}},
      {"name": "End", "position": [0, 100], "text": {"size": 80}}]}]},
  {"name": "Cabin", "children": [
    {"name": "Wall0", "sprite": {}},
    {"name": "Wall1", "position": [3840, 0], "sprite": {}},
    {"name": "Wall2", "position": [7680, 0], "sprite": {}},
    {"name": "Wall3", "position": [11520, 0], "sprite": {}},
    {"name": "Globe4", "position": [0, 4320], "sprite": {}},
    {"name": "Clock", "children": [
      {"name": "Hands0"}, {"name": "Hands1", "active": false}, {"name": "Hands2", "active": false}]},
    {"name": "Box", "position": [200, 0, -5], "sprite": {}, "collider": {"box": [100, 100]}}]},
  {"name": "GameManager", "components": [{"type": "GameManager",
    "text": "/Main Camera/Texts/Message", "itemText": "/Main Camera/Texts/ItemName",
    "middleText": "/Main Camera/Texts/Middle", "endText": "/Main Camera/Texts/End",
    "textArr": [
      {"text": ["", "My pockets are full. I can't carry any more.", "Engraved on the base:\\nAsk the spirits."]},
      {"text": ["", "주머니가 가득 찼다. 더는 들 수 없다.", "받침에 새겨진 글:\\n영혼에게 물어라."]}],
    "clearTexts": ["The goat has eaten.", "염소는 배를 채웠다."],
    "nowPosition": "Clock",
    "screenArrow": ["/Main Camera/Arrows/Top", "/Main Camera/Arrows/Bottom", "/Main Camera/Arrows/WallLeft",
                    "/Main Camera/Arrows/WallRight", "/Main Camera/Arrows/ScrollLeft", "/Main Camera/Arrows/ScrollRight"],
    "backGround_Cabin": ["/Cabin/Wall0", "/Cabin/Wall1", "/Cabin/Wall2", "/Cabin/Wall3", "/Cabin/Globe4"],
    "fade": "/Main Camera/Fade", "gameClearFade": "/Main Camera/ClearFlash",
    "gameClearFade_Dark": "/Main Camera/ClearDark",
    "clockHands": ["/Cabin/Clock/Hands0", "/Cabin/Clock/Hands1", "/Cabin/Clock/Hands2"],
    "selfBubble": "/Main Camera/Bubbles/SelfBubble",
    "selfBubbleImages": ["/Main Camera/Bubbles/Question", "/Main Camera/Bubbles/Flame"]}]},
  {"name": "AudioManager", "components": [{"type": "AudioManager", "mixer": "Mixer",
    "sfxClip": )" + SfxClipList() + R"(, "bgmClip": ["bgm/0", "bgm/1"]}]}
])";
}

// Frames of 1/60 s until their float sum reaches `seconds`, the way the routines add them up.
inline int StepsToReach(float seconds) {
    int steps = 0;
    for (float sum = 0; sum < seconds; sum += 1.0f / 60) ++steps;
    return steps;
}

// The fixture's engine with every component type and the fixture's clips, nothing loaded yet.
inline HeadlessGame FixtureEngine() {
    HeadlessGame game;
    RegisterGameComponents(game.registry());
    game.AddClip("sfx/0", 0.5);
    game.AddClip("sfx/2", 0.3);
    game.AddClip("sfx/11", 0.25);
    game.AddClip("sfx/29", 1.0);
    game.AddClip("sfx/30", 1.0);
    game.AddClip("bgm/0", 4.0);
    game.AddClip("bgm/1", 4.0);
    return game;
}

// The controller scene loaded, before its first frame.
inline HeadlessGame ControllerGame() {
    HeadlessGame game = FixtureEngine();
    game.LoadText(ControllerSceneJson(), "controller.json");
    return game;
}

// ---- the inventory -------------------------------------------------------------------------------

// The items the inventory fixture has images for: key, then the Korean name.
struct FixtureItem {
    const char* key;
    const char* korean;
};
inline constexpr FixtureItem kFixtureItems[] = {
    {"Axe", "도끼"},  {"Ear", "귀"},     {"Blood", "피"}, {"Pigeon heart", "비둘기 심장"},
    {"Seed", "씨앗"}, {"Candle", "양초"}, {"Bell", "종"}, {"Key", "열쇠"},
    {"Star", "별"},   {"Coin", "동전"},  {"Rope", "밧줄"}};

inline constexpr const char* kInventory = "/Main Camera/Inventory";
inline constexpr const char* kPanel = "/Main Camera/Inventory/Panel";
inline constexpr float kPageMoveTime = 0.75f;  // the paging arrows' slide, seconds

// Each page's frames share a parent at the panel's origin, as in the game's HUD.
inline std::string PagePath(int slot) { return std::string(kPanel) + (slot < 5 ? "/Page1" : "/Page2"); }
inline std::string FramePath(int slot) { return PagePath(slot) + "/Frame" + std::to_string(slot); }
inline std::string ChosenPath(int slot) { return PagePath(slot) + "/Chosen" + std::to_string(slot); }
// Where an item's image waits before it is first taken (it then joins its slot's page).
inline std::string ImagePath(std::string_view key) { return std::string(kPanel) + "/" + std::string(key); }

// The controller scene with the inventory in place, plus `extraRoots` (a JSON list of root objects):
//   /Main Camera/Inventory          at (1500, 0, 200), scale 0.6, so that all of the first page is on
//                                   screen and the second page, 964 further right, is off it
//     Panel                         gm.inventoryMove, at rest at (17, 0, 600)
//       Page1, Page2                both shown, at the panel's origin, holding
//         Frame0..9, Chosen0..9     each slot's plain and (hidden) highlighted frame, at the slot's
//                                   place, with collider and InventoryScript (0-4 on Page1)
//       Axe, Ear, … Rope            a hidden image for every kFixtureItems entry, local z -3
//     Next, Back                    hidden paging arrows (InventoryMove, moveX -964 and 964, 0.75 s)
//   /Cabin/Goat/Eye0..Eye3          the goat statue's eyes, only Eye0 shown, Eye0 at (-40, 20)
//   /Cabin/Ghost                    hidden
// Message 3 is "That doesn't belong here." (and its Korean); sound effects 1, 5 and 7 have clips of
// their own: sfx/1, sfx/5, sfx/7.
inline std::string InventorySceneJson(const std::string& extraRoots = "[]") {
    using nlohmann::json;
    json scene = json::parse(ControllerSceneJson());
    json frames = json::array(), chosen = json::array(), eyes = json::array(), panel = json::array();
    json pages[2] = {json::array(), json::array()};
    for (int i = 0; i < 10; ++i) {
        frames.push_back(FramePath(i));
        chosen.push_back(ChosenPath(i));
    }
    for (int i = 0; i < 4; ++i) eyes.push_back("/Cabin/Goat/Eye" + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        for (bool isChosen : {false, true}) {
            const Vec3 at = GameManager::SlotPosition(i, 0);
            pages[i / 5].push_back({{"name", (isChosen ? "Chosen" : "Frame") + std::to_string(i)},
                             {"active", !isChosen}, {"position", {at.x, at.y, at.z}}, {"sprite", json::object()},
                             {"collider", {{"box", {500, 500}}}},
                             {"components", json::array({json{{"type", "InventoryScript"}, {"choise", isChosen},
                                                              {"number", i}, {"inventorys", frames},
                                                              {"inventorys_choise", chosen},
                                                              {"goatStatue", "/Cabin/Goat"}, {"goatStatueEye", eyes},
                                                              {"ghost", "/Cabin/Ghost"}}})}});
        }
    panel.push_back({{"name", "Page1"}, {"children", pages[0]}});
    panel.push_back({{"name", "Page2"}, {"children", pages[1]}});
    for (const FixtureItem& item : kFixtureItems)
        panel.push_back({{"name", item.key}, {"active", false}, {"position", {0, 1260, -3}}, {"sprite", json::object()}});
    auto arrow = [](const char* name, const char* other, float y, float moveX) {
        return json{{"name", name}, {"active", false}, {"position", {-500, y}}, {"sprite", json::object()},
                    {"collider", {{"box", {200, 200}}}},
                    {"components", json::array({json{{"type", "InventoryMove"}, {"arrow", std::string("../") + other},
                                                     {"inventory", "../Panel"}, {"moveX", moveX},
                                                     {"moveTime", kPageMoveTime}}})}};
    };
    json inventory = {{"name", "Inventory"}, {"position", {1500, 0, 200}}, {"scale", {0.6, 0.6, 1}},
                      {"canvas", {{"order", 500}}},
                      {"children", json::array({json{{"name", "Panel"}, {"position", {17, 0, 600}}, {"children", panel}},
                                                arrow("Next", "Back", 1260, -964), arrow("Back", "Next", 530, 964)})}};
    for (auto& root : scene) {
        if (root["name"] == "Main Camera") root["children"].push_back(inventory);
        if (root["name"] == "Cabin") {
            json goat = {{"name", "Goat"}, {"position", {-1200, 600}}, {"children", json::array()}};
            for (int i = 0; i < 4; ++i)
                goat["children"].push_back({{"name", "Eye" + std::to_string(i)}, {"active", i == 0},
                                            {"position", i == 0 ? json{-40, 20} : json{0, 0}}});
            root["children"].push_back(goat);
            root["children"].push_back({{"name", "Ghost"}, {"active", false}});
        }
        if (root["name"] == "GameManager") {
            json& gm = root["components"][0];
            gm["inventorys"] = frames;
            gm["inventorys_choise"] = chosen;
            gm["inventoryMove"] = kPanel;
            gm["inventoryArrows"] = {std::string(kInventory) + "/Next", std::string(kInventory) + "/Back"};
            gm["textArr"][0]["text"].push_back("That doesn't belong here.");
            gm["textArr"][1]["text"].push_back("여기에 맞지 않는다.");
        }
        if (root["name"] == "AudioManager")
            for (int n : {1, 5, 7}) root["components"][0]["sfxClip"][n] = "sfx/" + std::to_string(n);
    }
    for (auto& root : json::parse(extraRoots)) scene.push_back(root);
    return scene.dump();
}

// The inventory scene loaded, before its first frame.
inline HeadlessGame InventoryGame(const std::string& extraRoots = "[]") {
    HeadlessGame game = FixtureEngine();
    for (const char* clip : {"sfx/1", "sfx/5", "sfx/7"}) game.AddClip(clip, 0.5);
    game.LoadText(InventorySceneJson(extraRoots), "inventory.json");
    return game;
}

}  // namespace fixtures

// The controller scene one frame in: past the controller's first frame, with a frame's delta time
// in effect for routines started from the test.
struct ControllerFixture {
    HeadlessGame game;
    Host* host = nullptr;  // on /Cabin/Box

    ControllerFixture() : ControllerFixture(fixtures::ControllerGame()) {}
    // Any scene built on the controller scene, loaded and not yet stepped.
    explicit ControllerFixture(HeadlessGame loaded) : game(std::move(loaded)) {
        host = &game.Object("/Cabin/Box").AddComponent<Host>();
        game.Step();
    }

    GameManager& gm() { return *GameManager::instance; }
    AudioManager& audio() { return *AudioManager::instance; }
    GameObject& Obj(std::string_view path) { return game.Object(path); }
    Ref<GameObject> Box() { return Ref<GameObject>(game.Object("/Cabin/Box")); }
    GameObject& Camera() { return game.Object("/Main Camera"); }
    GameObject& Arrow(int i) { return *gm().screenArrow[i]; }
};

// The inventory scene one frame in, nothing held.
struct InventoryFixture : ControllerFixture {
    // The paging arrows as the player meets them: shown or not, clickable or not.
    struct ArrowState {
        bool nextShown, nextOn, backShown, backOn;
        friend bool operator==(const ArrowState&, const ArrowState&) = default;
        friend std::ostream& operator<<(std::ostream& out, const ArrowState& a) {
            return out << "{next " << (a.nextShown ? "shown" : "hidden") << (a.nextOn ? "+on" : "+off") << ", back "
                       << (a.backShown ? "shown" : "hidden") << (a.backOn ? "+on" : "+off") << "}";
        }
    };

    explicit InventoryFixture(const std::string& extraRoots = "[]")
        : InventoryFixture(fixtures::InventoryGame(extraRoots)) {}
    // Any scene built on InventorySceneJson, loaded and not yet stepped.
    explicit InventoryFixture(HeadlessGame loaded) : ControllerFixture(std::move(loaded)) {
        for (const auto& item : fixtures::kFixtureItems) images_[item.key] = &Obj(fixtures::ImagePath(item.key));
    }

    Inventory& inv() { return gm().inventory; }
    GameObject& Panel() { return Obj(fixtures::kPanel); }
    GameObject& Next() { return *gm().inventoryArrows[0]; }
    GameObject& Back() { return *gm().inventoryArrows[1]; }
    ArrowState Arrows() { return {Next().ActiveSelf(), Next().ColliderEnabled(), Back().ActiveSelf(), Back().ColliderEnabled()}; }
    GameObject& Frame(int slot) { return Obj(fixtures::FramePath(slot)); }
    GameObject& Chosen(int slot) { return Obj(fixtures::ChosenPath(slot)); }
    // An item's image, wherever it hangs now.
    GameObject& Image(std::string_view key) { return *images_.at(std::string(key)); }
    static const char* Korean(std::string_view key) {
        for (const auto& item : fixtures::kFixtureItems)
            if (key == item.key) return item.korean;
        ADD_FAILURE() << "no fixture item " << key;
        return "";
    }

    // Takes a fixture item through the controller, as a scene item would, into the lowest free slot.
    bool Give(std::string_view key, bool useItem = false) {
        SceneList<std::string> names{std::string(key), Korean(key)};
        return gm().GetItem(names, Ref<GameObject>(Image(key)), useItem, false);
    }
    // The first `count` fixture items, one per slot from 0, each hint played out.
    void GiveFirst(int count) {
        for (int i = 0; i < count; ++i) {
            Give(fixtures::kFixtureItems[i].key);
            game.Advance(0.4);
        }
    }
    // Selects the item in `slot` through its plain frame.
    void Select(int slot) { game.Click(fixtures::FramePath(slot)); }
    // Pages the panel with an arrow and lets the slide finish.
    void PageWith(GameObject& arrow) {
        game.Click(arrow.Path());
        game.Advance(fixtures::kPageMoveTime + 0.05);
    }

    // The clips started since the last call (or since the fixture was made).
    std::vector<std::string> NewSounds() {
        std::vector<std::string> out;
        const auto& history = game.audio().History();
        for (size_t i = soundsSeen_; i < history.size(); ++i) out.push_back(history[i].clip);
        soundsSeen_ = history.size();
        return out;
    }

private:
    size_t soundsSeen_ = 0;
    std::map<std::string, GameObject*> images_;
};
