/*
 * Builds small scenes as JSON, runs the content checker over them and compares its findings with
 * the lines expected. CleanScene gives a scene without findings; a test changes a fresh copy,
 * finding the spot with At or ComponentAt, and Check loads it on a headless game and returns the
 * findings as objects and as text. Some tests look for a line among the findings, others compare
 * the whole text and so depend on the clean scene staying silent. The remaining tests check a
 * content folder, or hold the registered classes' declarations against fixed tables.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/component_type.h"
#include "platform/headless/headless_game.h"
#include "check/shipped_game.h"
#include "platform/io/scene_file.h"
#include "check/content_check.h"
#include "check/content_rules.h"
#include "navigation/back_navigation.h"

#include "../temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A lock of a kind the checker has never heard of, as a puzzle added later would be: it is checked
// by what its declarations say, nothing else.
class LockProbe final : public Component {
public:
    // The fields cover one setting of each meaning the probe declares: a message, a position, a
    // reference, item keys and a sound under a flag.
    int clearTextNumber = 0;
    std::optional<std::string> clearChangePosition;
    Ref<GameObject> door;
    std::vector<std::string> itemStrings;
    bool hasBell = false;
    int bellSound = 0;

    // Pairs each setting's name in the scene with what its value stands for, which is all the
    // checker has to go on. UsedWhen ties bellSound to hasBell, so a scene that wants the sound
    // number checked has to switch the flag on as well.
    template <class F> void Declare(F& f) {
        f("clearTextNumber", clearTextNumber).Message();
        f("clearChangePosition", clearChangePosition).LeadsTo();
        f("door", door).NeedsCollider();
        f("itemStrings", itemStrings).ItemKey();
        f("hasBell", hasBell);
        f("bellSound", bellSound).Sound().UsedWhen("hasBell");
    }
};

// Hands an item over to keep, as the altar gives back the bloodied glass.
class KeepsakeProbe final : public Component {
public:
    SceneList<std::string> itemName;
    // Keepsake lifts the warning that nothing asks for an item. It works by the item's name, so it
    // also covers a GetItem elsewhere in the scene that hands over the same item.
    template <class F> void Declare(F& f) { f("itemName", itemName).ItemNames().Keepsake(); }
};

// A declaration that reads a setting under a flag the class does not have.
class MisdeclaredProbe final : public Component {
public:
    int sfxNumber = 0;
    // "playSound" is deliberately no field of this class. The fault lies in the class and not in
    // an object, so its line starts at "/". It appears only for a scene that uses the class: the
    // clean scene stays silent although the probe is registered there too.
    template <class F> void Declare(F& f) { f("sfxNumber", sfxNumber).Sound().UsedWhen("playSound"); }
};


// A collider 100 wide and 100 high, reaching 50 to each side of its object's centre. The layout
// cases count on this size: seen at ×2 it covers 200 by 200.
json Box() { return {{"box", {100, 100}}}; }
// An object with a sprite, a collider and exactly one component, which ComponentAt therefore finds
// at index 0. It has no position of its own; a layout case sets one afterwards.
json Hotspot(const std::string& name, json component) {
    return {{"name", name}, {"sprite", json::object()}, {"collider", Box()}, {"components", json::array({component})}};
}
// The sound and music lists are checked for their length and for empty entries, so one clip name
// repeated is enough and only one clip of each kind has to be added to the game.
json Repeated(const std::string& value, int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(value);
    return list;
}
// The numbers run from 0 to n - 1 and must match the names CleanScene gives its objects:
// "/Inventory/Frame" with 10 gives Frame0 to Frame9. With 0 the result is an empty list, ready to
// be appended to.
json Paths(const std::string& prefix, int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(prefix + std::to_string(i));
    return list;
}

// A small scene in which every check finds nothing: the controller and audio manager with every
// reference and list they need, two walls' worth of hotspots (a zoom, a camera move, an item and
// the lock it opens, a message, two sounds, a collider switch) and music.
json CleanScene() {
    json arrows = json::array();
    // The arrows' places and their 240 by 160 boxes are what the layout cases measure against.
    // Bottom covers x from -120 to 120 and y from -1040 to -880, so a pick-up shown at (0, -940)
    // is under it, and a text from (100, -940) to (300, -740) overlaps it by a corner.
    const std::pair<const char*, json> places[] = {{"Top", {0, 960}},           {"Bottom", {0, -960}},
                                                   {"WallLeft", {-1790, 0}},    {"WallRight", {1790, 0}},
                                                   {"ScrollLeft", {-1790, -700}}, {"ScrollRight", {1790, -700}}};
    for (const auto& [name, position] : places)
        arrows.push_back({{"name", name}, {"position", position}, {"sprite", {{"image", "ui/arrow.svg"}}},
                          {"collider", {{"box", {240, 160}}}}});
    // Holds the objects the controller refers to by path. Fade needs both its sprite and its place
    // here: one case takes the sprite away and expects a fault. The overlays start inactive, and
    // the checker must still find them.
    json camera = {{"name", "Main Camera"}, {"position", {0, 0, -1000}}, {"camera", json::object()},
                   {"children", json::array({
                        {{"name", "Arrows"}, {"children", arrows}},
                        {{"name", "Fade"}, {"active", false}, {"sprite", json::object()}, {"collider", Box()}},
                        {{"name", "ClearFlash"}, {"active", false}, {"sprite", json::object()}},
                        {{"name", "ClearDark"}, {"active", false}, {"sprite", json::object()}},
                        {{"name", "SelfBubble"}, {"active", false}, {"sprite", json::object()}},
                        {{"name", "BubbleImage"}, {"active", false}, {"sprite", json::object()}},
                        {{"name", "Message"}, {"text", json::object()}},
                        {{"name", "ItemName"}, {"text", json::object()}},
                        {{"name", "Middle"}, {"text", json::object()}},
                        {{"name", "End"}, {"text", json::object()}},
                    })}};

    json inventory = json::array();
    // Each page place has a frame and a choice mark, numbered alike, because the controller's two
    // lists are built from the same numbers with Paths.
    for (int i = 0; i < 10; ++i) {
        inventory.push_back({{"name", "Frame" + std::to_string(i)}, {"sprite", json::object()}, {"collider", Box()}});
        inventory.push_back({{"name", "Choice" + std::to_string(i)}, {"active", false}, {"sprite", json::object()},
                             {"collider", Box()}});
    }
    for (const char* name : {"NextPage", "PreviousPage"})
        inventory.push_back({{"name", name}, {"active", false}, {"sprite", json::object()}, {"collider", Box()}});
    inventory.push_back({{"name", "KnifeImage"}, {"active", false}, {"sprite", json::object()}});

    json clock = json::array();
    // Six states, the fewest clockHands may have, with only the first one showing. Taking one away
    // is enough to cause a fault.
    for (int i = 0; i < 6; ++i) clock.push_back({{"name", "Hands" + std::to_string(i)}, {"active", i == 0}});

    // The hotspots lean on one another: Drawer wants the "Knife" that Knife gives, and waits at
    // "Clock", which ClockHotspot on Wall2 leads to. The message numbers 1 and 2 fit tables of
    // three entries, and sounds 3 and 12 fit a list of 55. Changing a name or a number here can
    // upset several cases at once.
    json wall0 = {{"name", "Wall0"}, {"sprite", {{"image", "wall0/wall.svg"}}}, {"children", json::array({
        Hotspot("Knife", {{"type", "GetItem"}, {"itemName", {"Knife", "칼"}}, {"itemImage", "/Inventory/KnifeImage"}}),
        Hotspot("Drawer", {{"type", "UseItem"}, {"nowPosition", "Clock"}, {"itemString", "Knife"},
                           {"trueTextNumber", 2}, {"falseTextNumber", 1}}),
        Hotspot("Note", {{"type", "OnClickTextPrint"}, {"textNumber", 1}, {"textTime", 3}}),
        Hotspot("Chime", {{"type", "OnClickSFX"}, {"sfxNumber", 12}}),
        {{"name", "Lamp"}, {"sprite", json::object()}, {"collider", Box()}},
        Hotspot("Switch", {{"type", "OnClickObjectOnOff"}, {"colliderOnObjects", {"../Lamp"}}, {"sfxNumber", 3}}),
        Hotspot("Spinner", {{"type", "OnClickMove"}, {"moveObject", "../Lamp"}, {"moveX", 10}, {"moveTime", 1}}),
        // The view holding all of the above, which it keeps from answering in the overview.
        {{"name", "DeskHotspot"}, {"position", {0, 0, -20}}, {"sprite", json::object()},
         {"collider", {{"box", {600, 600}}}},
         {"components", json::array({{{"type", "CameraZoom"}, {"changePosition", "Tree Frame"},
                                      {"backGround", "/Cabin/Wall0"}, {"moveX", 0}, {"moveY", 0}, {"zoomX", 2},
                                      {"zoomY", 2}, {"arrowNuber_Bottom1_Middle2_Top3_None4", 1}}})}},
    })}};
    // The zoom's framing centre is the move turned round and divided by the zoom: moves of -500
    // and -200 at ×2 frame (250, 100). The background has to be the wall that the back arrow
    // restores on leaving "Clock", which is entry 2 of backGround_Cabin.
    json wall2 = {{"name", "Wall2"}, {"position", {7680, 0}}, {"sprite", json::object()}, {"children", json::array({
        Hotspot("ClockHotspot", {{"type", "CameraZoom"}, {"changePosition", "Clock"}, {"backGround", "/Cabin/Wall2"},
                                 {"moveX", -500}, {"moveY", -200}, {"zoomX", 2}, {"zoomY", 2},
                                 {"arrowNuber_Bottom1_Middle2_Top3_None4", 1}}),
    })}};
    // The 4 screens have to agree with the back-navigation table, which leaves "Pot" by moving the
    // camera back by 4.
    json wall3 = {{"name", "Wall3"}, {"position", {11520, 0}}, {"sprite", json::object()}, {"children", json::array({
        Hotspot("PotHotspot", {{"type", "CameraMove"}, {"changePosition", "Pot"}, {"moveX", 4}, {"fadeTime", 0.15}}),
    })}};
    // Wall2 has to stay the third child, because a layout case reaches it as child 2 of the cabin
    // instead of by its path.
    json cabin = {{"name", "Cabin"}, {"children", json::array({
        wall0, {{"name", "Wall1"}, {"position", {3840, 0}}, {"sprite", json::object()}}, wall2, wall3,
        {{"name", "Globe4"}, {"position", {0, 4320}}, {"sprite", json::object()}},
        {{"name", "Clock"}, {"children", clock}},
    })}};

    // The language tables go by position, English first and Korean second, as Check names the
    // languages. Both message tables have three entries and start with an empty one; a differing
    // length or a gap in a message that is used is a fault. screenArrow starts empty here and is
    // filled below.
    json gm = {{"type", "GameManager"},
               {"text", "/Main Camera/Message"}, {"itemText", "/Main Camera/ItemName"},
               {"middleText", "/Main Camera/Middle"}, {"endText", "/Main Camera/End"},
               {"textArr", json::array({{{"text", {"", "It won't open.", "It slides open."}}},
                                        {{"text", {"", "열리지 않는다.", "스르르 열린다."}}}})},
               {"clearTexts", {"The goat has eaten.", "염소는 배를 채웠다."}},
               {"screenArrow", Paths("/Main Camera/Arrows/", 0)},
               {"backGround_Cabin", {"/Cabin/Wall0", "/Cabin/Wall1", "/Cabin/Wall2", "/Cabin/Wall3", "/Cabin/Globe4"}},
               {"fade", "/Main Camera/Fade"}, {"gameClearFade", "/Main Camera/ClearFlash"},
               {"gameClearFade_Dark", "/Main Camera/ClearDark"},
               {"clockHands", Paths("/Cabin/Clock/Hands", 6)},
               {"selfBubble", "/Main Camera/SelfBubble"}, {"selfBubbleImages", {"/Main Camera/BubbleImage"}},
               {"inventorys", Paths("/Inventory/Frame", 10)}, {"inventorys_choise", Paths("/Inventory/Choice", 10)},
               {"inventoryMove", "/Inventory"}, {"inventoryArrows", {"/Inventory/NextPage", "/Inventory/PreviousPage"}}};
    // Appends the six arrows by name, since they have no numbers for Paths to count. Exactly six
    // entries are required.
    for (const char* name : {"Top", "Bottom", "WallLeft", "WallRight", "ScrollLeft", "ScrollRight"})
        gm["screenArrow"].push_back(std::string("/Main Camera/Arrows/") + name);

    // The order of the top-level objects matters to the cases: one takes the cabin as element 1,
    // another removes the controller as element 3. New objects belong at the end.
    return json::array({
        camera, cabin,
        {{"name", "Inventory"}, {"position", {1620, 0}}, {"children", inventory}},
        {{"name", "GameManager"}, {"components", json::array({gm})}},
        {{"name", "AudioManager"}, {"components", json::array({
            {{"type", "AudioManager"}, {"sfxClip", Repeated("sfx/0", 55)}, {"bgmClip", Repeated("bgm/0", 3)}}})}},
        {{"name", "Music"}, {"components", json::array({{{"type", "StartBGM"}, {"bgmNumber", 2}}})}},
    });
}

// The object at an absolute path of `scene`, through the "children" lists.
json& At(json& scene, const std::string& path) {
    // Follows the path one list at a time, with `list` as the level to search and `found` as the
    // object last matched. The result points into the scene, so it must not be kept while the list
    // that holds it grows.
    json* list = &scene;
    json* found = nullptr;
    // The leading slash is dropped first, as splitting "/Cabin/Wall0" whole would give an empty
    // first name that no object has.
    std::stringstream parts(path.substr(1));
    for (std::string name; std::getline(parts, name, '/');) {
        found = nullptr;
        // The search runs to the end of the list, so of two objects with the same name the later
        // one is taken.
        for (json& o : *list)
            if (o["name"] == name) found = &o;
        // A wrong path in a test stops it here, before a change could be made to nothing and the
        // scene checked unaltered.
        if (!found) throw std::runtime_error("no object " + path);
        // Every object passed on the way, the last one included, gets a list of children if it has
        // none. That lets the loop go on, and lets a caller append a child to the result directly.
        if (!found->contains("children")) (*found)["children"] = json::array();
        list = &(*found)["children"];
    }
    return *found;
}
// Gives the first component only. The object should have one already, because indexing into JSON
// that lacks the entry creates it instead of failing.
json& ComponentAt(json& scene, const std::string& path) { return At(scene, path)["components"][0]; }

// The findings are kept for HasFaults, which tells faults from mere warnings; the joined text
// serves the comparisons and the failure messages.
struct Checked {
    std::vector<Finding> findings;
    std::string lines;  // every finding's line, one a line
};

// Loads `scene` on the headless game, with the art folder holding the two pictures the clean scene
// names, and checks it in two languages.
Checked Check(const json& scene, const fs::path& art) {
    HeadlessGame game;
    // The game's classes and the three probes have to be registered before the scene is loaded,
    // since a component of an unknown type keeps a scene from loading.
    RegisterGameComponents(game.registry());
    game.registry().Add<LockProbe>("LockProbe");
    game.registry().Add<MisdeclaredProbe>("MisdeclaredProbe");
    game.registry().Add<KeepsakeProbe>("KeepsakeProbe");
    // The two clips that the clean scene's sound and music lists name, given a length in place of
    // a sound file.
    game.AddClip("sfx/0", 0.1);
    game.AddClip("bgm/0", 0.5);
    SceneSource source = SceneSource::FromText("test.json", scene.dump());
    game.Load(source);
    CheckOptions options;
    options.artDir = art;
    // The order counts: entry 0 of a language list is read as English and entry 1 as Korean, so an
    // empty second entry is reported "for ko".
    options.languages = {"en", "ko"};
    Checked out;
    // The checker gets the loaded scene and also its source.
    out.findings = CheckScene(game.scene(), &source, options);
    for (const auto& f : out.findings) out.lines += f.Line() + "\n";
    return out;
}

class ContentCheck : public ::testing::Test {
protected:
    // The folder is a member and so exists before this body runs. The clean scene names just these
    // two pictures; without them it would report missing pictures in every test.
    ContentCheck() {
        art.Write("ui/arrow.svg", "<svg/>");
        art.Write("wall0/wall.svg", "<svg/>");
    }
    TempDir art{"hollowmere-check"};
};

TEST_F(ContentCheck, CleanSceneReportsNothing) {
    // The ground the other tests stand on: once this scene reports anything, tests that compare
    // the whole text fail too, so look here first.
    Checked result = Check(CleanScene(), art.path());
    EXPECT_TRUE(result.findings.empty()) << result.lines;
}

// Each broken scene reports its fault on one line, with the object path and the setting.
TEST_F(ContentCheck, EachBrokenSceneReportsItsFaultWithPathAndSetting) {
    using Mutation = std::function<void(json&)>;
    // kWall0 ends in a slash so that a hotspot's name can be added straight to it. The changes
    // capture both by reference and run within this test, while the strings still exist.
    const std::string kClock = "/Cabin/Wall2/ClockHotspot", kWall0 = "/Cabin/Wall0/";
    struct Case {
        const char* what;
        Mutation mutate;
        // One or more wanted findings, split at line breaks. Each is matched as part of the
        // output, so it may stop before the end of the real line.
        std::string line;
    };
    // Each case makes one small change and names the finding that should follow. Numbers sit close
    // to their limit where that tells more: music 3 in a list of three is one too far, because the
    // entries count from 0.
    const std::vector<Case> cases = {
        // Positions and the back-navigation table.
        {"a zoom to a misspelt view", [&](json& s) { ComponentAt(s, kClock)["changePosition"] = "Clok"; },
         kClock + ": CameraZoom.changePosition: \"Clok\" has no row in the back-navigation table"},
        {"a zoom moving another wall's background",
         [&](json& s) { ComponentAt(s, kClock)["backGround"] = "/Cabin/Wall1"; },
         kClock + ": CameraZoom.backGround: the back arrow restores backGround_Cabin[2] (/Cabin/Wall2) on leaving "
                  "\"Clock\", not /Cabin/Wall1"},
        {"a zoom to a view left by a camera move", [&](json& s) { ComponentAt(s, kClock)["changePosition"] = "Pot"; },
         kClock + ": CameraZoom.changePosition: the back arrow leaves \"Pot\" by moving the camera back 4 screens"},
        {"a camera move the back arrow does not undo",
         [&](json& s) { ComponentAt(s, "/Cabin/Wall3/PotHotspot")["moveX"] = 3; },
         "/Cabin/Wall3/PotHotspot: CameraMove.moveX: moves the camera (3, 0) screens, but the back arrow leaves "
         "\"Pot\" by moving it back 4"},
        {"a lock waiting at a position nothing leads to",
         [&](json& s) { ComponentAt(s, kWall0 + "Drawer")["nowPosition"] = "Kitchen"; },
         kWall0 + "Drawer: UseItem.nowPosition: \"Kitchen\" is a position nothing leads to"},
        // References and list lengths.
        {"five screen arrows", [](json& s) { ComponentAt(s, "/GameManager")["screenArrow"].erase(5); },
         "/GameManager: GameManager.screenArrow: 5 entries, needs exactly 6"},
        {"an empty screen arrow", [](json& s) { ComponentAt(s, "/GameManager")["screenArrow"][2] = nullptr; },
         "/GameManager: GameManager.screenArrow[2]: empty reference"},
        {"four backgrounds", [](json& s) { ComponentAt(s, "/GameManager")["backGround_Cabin"].erase(4); },
         "/GameManager: GameManager.backGround_Cabin: 4 entries, needs exactly 5"},
        {"a clock with five states", [](json& s) { ComponentAt(s, "/GameManager")["clockHands"].erase(5); },
         "/GameManager: GameManager.clockHands: 5 entries, needs at least 6"},
        {"one message table for two languages", [](json& s) { ComponentAt(s, "/GameManager")["textArr"].erase(1); },
         "/GameManager: GameManager.textArr: 1 entry, needs 2 (one message table per language)"},
        {"an empty ending text", [](json& s) { ComponentAt(s, "/GameManager")["clearTexts"][1] = ""; },
         "/GameManager: GameManager.clearTexts[1]: empty text for ko"},
        {"no fade overlay", [](json& s) { ComponentAt(s, "/GameManager").erase("fade"); },
         "/GameManager: GameManager.fade: empty reference"},
        {"a move with nothing to move", [&](json& s) { ComponentAt(s, kWall0 + "Spinner").erase("moveObject"); },
         kWall0 + "Spinner: OnClickMove.moveObject: empty reference"},
        {"a sound's collider switch with no object",
         [&](json& s) { ComponentAt(s, kWall0 + "Chime")["colliderOff"] = true; },
         kWall0 + "Chime: OnClickSFX.colliderOffObject: empty reference"},
        {"a collider switched on an object without one",
         [&](json& s) { At(s, kWall0 + "Lamp").erase("collider"); },
         kWall0 + "Switch: OnClickObjectOnOff.colliderOnObjects[0]: /Cabin/Wall0/Lamp has no collider"},
        {"a fade overlay without a sprite", [](json& s) { At(s, "/Main Camera/Fade").erase("sprite"); },
         "/GameManager: GameManager.fade: /Main Camera/Fade has no sprite"},
        {"a top arrow with a short list", [](json& s) {
             // The arrow has no component in the clean scene, so the list is given whole. Two
             // entries, one of them empty, fall far short of the 56 wanted, and it is the length
             // that the case asks for.
             At(s, "/Main Camera/Arrows/Top")["components"] = json::array(
                 {{{"type", "ScreenArrow_Top"}, {"cabinObjects", {"/Cabin/Wall0", nullptr}}}});
         },
         "/Main Camera/Arrows/Top: ScreenArrow_Top.cabinObjects: 2 entries, needs at least 56"},
        {"no controller", [](json& s) { s.erase(3); }, "/: no GameManager"},
        {"two audio managers", [](json& s) { s.push_back({{"name", "Audio2"}, {"components", At(s, "/AudioManager")["components"]}}); },
         "/Audio2: AudioManager: a second AudioManager (the first is /AudioManager)"},
        // Message, sound and music numbers.
        {"a message beyond the tables", [&](json& s) { ComponentAt(s, kWall0 + "Note")["textNumber"] = 7; },
         kWall0 + "Note: OnClickTextPrint.textNumber: message 7 is missing in en, ko"},
        {"a message one language lacks",
         [](json& s) { ComponentAt(s, "/GameManager")["textArr"][1]["text"][2] = ""; },
         kWall0 + "Drawer: UseItem.trueTextNumber: message 2 is missing in ko"},
        {"message tables of two lengths",
         [](json& s) { ComponentAt(s, "/GameManager")["textArr"][1]["text"].push_back("더."); },
         "/GameManager: GameManager.textArr[1].text: 4 messages in ko, but 3 in en"},
        {"a sound beyond the list", [&](json& s) { ComponentAt(s, kWall0 + "Chime")["sfxNumber"] = 60; },
         kWall0 + "Chime: OnClickSFX.sfxNumber: sound 60 is beyond AudioManager.sfxClip (55 entries)"},
        {"a default sound beyond the list",  // UseItem plays sound 5 unless told otherwise
         [](json& s) { ComponentAt(s, "/AudioManager")["sfxClip"] = Repeated("sfx/0", 4); },
         kWall0 + "Drawer: UseItem.trueSoundNumber: sound 5 is beyond AudioManager.sfxClip (4 entries)"},
        {"music beyond the list", [](json& s) { ComponentAt(s, "/Music")["bgmNumber"] = 3; },
         "/Music: StartBGM.bgmNumber: music 3 is beyond AudioManager.bgmClip (3 entries)"},
        {"an empty sound entry", [](json& s) { ComponentAt(s, "/AudioManager")["sfxClip"][12] = nullptr; },
         "/AudioManager: AudioManager.sfxClip[12]: no clip"},
        {"a sound the controller plays itself",
         [](json& s) { ComponentAt(s, "/AudioManager")["sfxClip"] = Repeated("sfx/0", 20); },
         "/AudioManager: AudioManager.sfxClip: 20 entries, but GameManager plays sound 29 for the solved puzzle's flash"},
        // Layout.
        {"a framing past the edge of the art", [&](json& s) {
             // The picture needs a known size before its edge can be passed. With moves of -2000
             // and -200 at ×2 the framing centre is (1000, 100), and half a zoomed view is 960 by
             // 540, so the view reaches (1960, 640). Half the picture is 1920 by 1080: the width
             // is passed by 40, the height is not.
             At(s, "/Cabin/Wall2")["sprite"]["size"] = {3840, 2160};
             ComponentAt(s, kClock)["moveX"] = -2000;
         },
         kClock + ": CameraZoom.moveX: frames (1000, 100) at ×2, which shows (1960, 640) from the centre of "
                  "/Cabin/Wall2's 3840 × 2160 picture"},
        {"a hotspot under the inventory column", [&](json& s) { At(s, kClock)["position"] = {1600, 20}; },
         kClock + ": CameraZoom: its centre (1600, 20) lies under the inventory column"},
        {"a lock that its view shows under the inventory column", [&](json& s) {
             // The position is set before the lock is copied, so the copy waits at "Clock" too and
             // is measured in that view.
             At(s, kWall0 + "Drawer")["components"][0]["nowPosition"] = "Clock";
             // Element 1 is the cabin and its child 2 is Wall2. The lock is copied there, and the
             // one on Wall0 stays.
             s[1]["children"][2]["children"].push_back(At(s, kWall0 + "Drawer"));
             // The view frames (250, 100) at ×2, so (1050, 100) shows at ((1050 - 250) × 2, (100 -
             // 100) × 2) = (1600, 0), which is in the inventory column.
             s[1]["children"][2]["children"].back()["position"] = {1050, 100};
         },
         "/Cabin/Wall2/Drawer: UseItem: in \"Clock\" its centre shows at (1600, 0), under the inventory column"},
        // Without a position test an object belongs to the closest zoom that shows all of it.
        {"a pick-up its view shows under the bottom arrow", [&](json& s) { At(s, kWall0 + "Knife")["position"] = {0, -470}; },
         kWall0 + "Knife: GetItem: in \"Tree Frame\" its centre shows at (0, -940), under the bottom arrow"},
        {"a clue whose text runs partly under the bottom arrow",
         [&](json& s) { At(s, kWall0 + "Note")["position"] = {100, -420}; },
         kWall0 + "Note: OnClickTextPrint: in \"Tree Frame\" its text (100, -940) … (300, -740) runs under the bottom arrow"},
        {"a puzzle part, its component still to come, under the inventory column",
         [&](json& s) { At(s, kWall0 + "Lamp")["position"] = {800, 0}; },
         kWall0 + "Lamp: in \"Tree Frame\" its centre shows at (1600, 0), under the inventory column"},
        // Sprites.
        {"a misspelt picture", [](json& s) { At(s, "/Cabin/Wall0")["sprite"]["image"] = "wall0/wal.svg"; },
         "/Cabin/Wall0: sprite.image: \"wall0/wal.svg\" does not exist under content/art/"},
        {"a picture outside the art folder",
         [](json& s) { At(s, "/Cabin/Wall0")["sprite"]["image"] = "../wall0/wall.svg"; },
         "/Cabin/Wall0: sprite.image: \"../wall0/wall.svg\" lies outside content/art/"},
        // Items.
        {"an item named in one language", [&](json& s) { ComponentAt(s, kWall0 + "Knife")["itemName"] = {"Knife"}; },
         kWall0 + "Knife: GetItem.itemName: 1 entry, needs 2 (one name per language)"},
        {"an item without its Korean name", [&](json& s) { ComponentAt(s, kWall0 + "Knife")["itemName"][1] = ""; },
         kWall0 + "Knife: GetItem.itemName[1]: empty text for ko"},
        // Labels in the player's language.
        {"a label without its Korean text", [](json& s) {
             // The list has its two entries, but the second is empty: a different fault from a
             // list that is too short, and reported on the entry itself.
             s.push_back({{"name", "Sign"}, {"text", {{"text", "Pantry"}}},
                          {"components", json::array({{{"type", "LanguageText"}, {"texts", {"Pantry", ""}}}})}});
         },
         "/Sign: LanguageText.texts[1]: empty text for ko"},
        {"a label in one language", [](json& s) {
             // Here the entry is absent altogether, so the finding names the whole list and the
             // length it needs.
             s.push_back({{"name", "Sign"}, {"text", {{"text", "Pantry"}}},
                          {"components", json::array({{{"type", "LanguageText"}, {"texts", {"Pantry"}}}})}});
         },
         "/Sign: LanguageText.texts: 1 entry, needs 2 (one text per language)"},
        {"a lock wanting an item that does not exist",
         [&](json& s) { ComponentAt(s, kWall0 + "Drawer")["itemString"] = "Knfie"; },
         kWall0 + "Drawer: UseItem.itemString: \"Knfie\" is the key of no item"},
        {"an item needing an item that does not exist",
         [&](json& s) { ComponentAt(s, kWall0 + "Knife")["needItemString"] = "Whetstone"; },
         kWall0 + "Knife: GetItem.needItemString: \"Whetstone\" is the key of no item"},
        // A class added later is checked by its declarations alone.
        {"a later lock's settings", [](json& s) {
             // Five faults from one component, one for each meaning. "Knife" is a real key, so
             // only entry 1 of the item list is reported; the door is the lock itself, which has
             // no collider; and hasBell is on so that sound 99 is looked at.
             s.push_back({{"name", "Lock"}, {"components", json::array({{{"type", "LockProbe"},
                 {"clearTextNumber", 9}, {"clearChangePosition", "Nowhere"}, {"itemStrings", {"Knife", "Rope"}},
                 {"door", "/Lock"}, {"hasBell", true}, {"bellSound", 99}}})}});
         },
         "/Lock: LockProbe.clearTextNumber: message 9 is missing in en, ko\n"
         "/Lock: LockProbe.clearChangePosition: \"Nowhere\" has no row in the back-navigation table\n"
         "/Lock: LockProbe.door: /Lock has no collider\n"
         "/Lock: LockProbe.itemStrings[1]: \"Rope\" is the key of no item\n"
         "/Lock: LockProbe.bellSound: sound 99 is beyond AudioManager.sfxClip"},
        {"a later lock's empty reference", [](json& s) {
             // With no settings given, the door keeps its empty default, and a reference that
             // needs a collider may not be empty.
             s.push_back({{"name", "Lock"}, {"components", json::array({{{"type", "LockProbe"}}})}});
         },
         "/Lock: LockProbe.door: empty reference"},
        {"a declaration under a flag the class lacks", [](json& s) {
             // No setting is needed: having the class in the scene brings its declaration into the
             // check.
             s.push_back({{"name", "Odd"}, {"components", json::array({{{"type", "MisdeclaredProbe"}}})}});
         },
         "/: MisdeclaredProbe.sfxNumber: declared as used when \"playSound\" is set, but the class has no such flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that no change carries over into the next one.
        json scene = CleanScene();
        c.mutate(scene);
        Checked result = Check(scene, art.path());
        // A warning alone would not do: at least one finding must count as a fault.
        EXPECT_TRUE(HasFaults(result.findings));
        // Other findings beside the wanted ones are allowed, since one change can set off several.
        // A sound list cut to 4 entries, for instance, puts Drawer's default sound 5 out of reach
        // and Chime's sound 12 as well.
        std::stringstream expected(c.line);
        for (std::string line; std::getline(expected, line);)
            EXPECT_NE(result.lines.find(line), std::string::npos) << "wanted: " << line << "\ngot:\n" << result.lines;
    }
}

// The bottom arrow's table: its list must reach index 55, the objects it switches need their
// parts, and a row nothing leads to is only a warning while the scenes are being built.
TEST_F(ContentCheck, BackNavigationRowsNeedTheirObjectsAndAreWarnedWhenUnreached) {
    // Gives the bottom arrow a list of the first cabinObjects entries of the table, each with an
    // object to match. The number may not exceed the table's own length, which is 56.
    auto withArrow = [](int cabinObjects, bool colliders) {
        json scene = CleanScene();
        json objects = json::array();
        json paths = json::array();
        for (int i = 0; i < cabinObjects; ++i) {
            // The names come from the table itself, because the checker compares every entry's
            // object with the name in the same place.
            const std::string name(back_navigation::kCabinObjectNames[size_t(i)]);
            json o = {{"name", name}, {"sprite", json::object()}};
            // The sprite is there in either case, so leaving out the colliders shows which rows
            // need one and which need only the sprite.
            if (colliders) o["collider"] = Box();
            objects.push_back(o);
            paths.push_back("/CabinObjects/" + name);
        }
        // The parent's name has to agree with the paths collected above, which all begin with
        // "/CabinObjects/".
        scene.push_back({{"name", "CabinObjects"}, {"children", objects}});
        At(scene, "/Main Camera/Arrows/Bottom")["components"] =
            json::array({{{"type", "ScreenArrow_Bottom"}, {"cabinObjects", paths}}});
        return scene;
    };
    const std::string arrow = "/Main Camera/Arrows/Bottom: ScreenArrow_Bottom";

    Checked whole = Check(withArrow(56, true), art.path());
    // Rows that nothing leads to are still reported here, but as warnings, which HasFaults does
    // not count.
    EXPECT_FALSE(HasFaults(whole.findings)) << whole.lines;
    EXPECT_NE(whole.lines.find("warning: " + arrow + ": back-navigation row \"Mouse Trap\": nothing in the scene leads to it"),
              std::string::npos) << whole.lines;
    // ClockHotspot leads to "Clock", so that row must not be among the warnings.
    EXPECT_EQ(whole.lines.find("row \"Clock\""), std::string::npos) << whole.lines;

    // Every entry given is right, so the missing ones are what the finding is about.
    Checked short_ = Check(withArrow(30, true), art.path());
    EXPECT_NE(short_.lines.find(arrow + ".cabinObjects: 30 entries, needs at least 56"), std::string::npos) << short_.lines;

    // The length is right again; only the colliders are gone. The finding also says which view's
    // leaving needs the collider.
    Checked bare = Check(withArrow(56, false), art.path());
    EXPECT_NE(bare.lines.find(arrow + ".cabinObjects[9]: /CabinObjects/ClockHotspot has no collider; leaving \"Clock\" enables its collider"),
              std::string::npos) << bare.lines;
    // Entry 26 is only made opaque (it has its sprite); 55 is also made clickable.
    EXPECT_EQ(bare.lines.find("cabinObjects[26]"), std::string::npos) << bare.lines;
    // 55 is the last index of the 56 entries, so this also shows that the check runs to the end of
    // the list.
    EXPECT_NE(bare.lines.find(arrow + ".cabinObjects[55]: /CabinObjects/RockingChair has no collider"), std::string::npos);

    // The list holds the objects the table names, in its order: two swapped entries are faults.
    json swapped = withArrow(56, true);
    // A reference into the scene, so the swap changes the scene that is checked next.
    auto& list = At(swapped, "/Main Camera/Arrows/Bottom")["components"][0]["cabinObjects"];
    // Length, sprites and colliders all stay right, which leaves the order as the only thing to
    // report. Entry 3 now holds the object that belongs in entry 4.
    std::swap(list[3], list[4]);
    Checked wrong = Check(swapped, art.path());
    EXPECT_NE(wrong.lines.find(arrow + ".cabinObjects[3]: holds /CabinObjects/FireplaceHotspotA, but the "
                                       "back-navigation table's entry 3 is \"SnowGlobeHotspot\""),
              std::string::npos) << wrong.lines;
}

// A click that tests no position answers in the overview unless a hotspot covers it; the design's
// own open props are let through by name.
TEST_F(ContentCheck, ClickOutsideEveryOverviewHotspotIsAWarningUnlessMeantSo) {
    json scene = CleanScene();
    // DeskHotspot is 600 wide around the wall's centre and so covers x from -300 to 300. At 900
    // the note is well clear of it, and the chime at -900 likewise.
    At(scene, "/Cabin/Wall0/Note")["position"] = {900, 0};
    At(scene, "/Cabin/Wall0/Chime")["position"] = {-900, 0};
    // Renamed last, because At could no longer find it as "Chime". The new name is one of the open
    // props.
    At(scene, "/Cabin/Wall0/Chime")["name"] = "RockingChair";
    Checked result = Check(scene, art.path());
    EXPECT_FALSE(HasFaults(result.findings)) << result.lines;
    // The whole text is compared, which shows that the renamed chime, though just as far out,
    // gives no warning.
    EXPECT_EQ(result.lines, "warning: /Cabin/Wall0/Note: OnClickTextPrint: tests no position and lies outside every "
                            "overview hotspot, so it answers in the room overview too\n");
}

TEST_F(ContentCheck, ItemNothingAsksForIsAWarning) {
    json scene = CleanScene();
    // A complete pick-up with a name in both languages, so that the only thing left to report is
    // that nothing asks for it.
    At(scene, "/Cabin/Wall0")["children"].push_back(
        Hotspot("Walnut", {{"type", "GetItem"}, {"itemName", {"Walnut", "호두"}}, {"itemImage", "/Inventory/KnifeImage"}}));
    Checked result = Check(scene, art.path());
    EXPECT_FALSE(HasFaults(result.findings)) << result.lines;
    EXPECT_EQ(result.lines, "warning: /Cabin/Wall0/Walnut: GetItem.itemName[0]: no component asks for the item \"Walnut\"\n");

    // An item declared a keepsake is meant to be asked for by nothing, wherever else it is carried.
    At(scene, "/Cabin/Wall0")["children"].push_back(
        Hotspot("Bowl", {{"type", "KeepsakeProbe"}, {"itemName", {"Walnut", "호두"}}}));
    // The first walnut is still in the scene and still asked for by nothing; the keepsake of the
    // same name is what silences its warning.
    Checked kept = Check(scene, art.path());
    EXPECT_EQ(kept.lines, "") << kept.lines;
}

TEST(CheckContent, SceneThatDoesNotLoadIsOneFaultWithItsLoadError) {
    TempDir dir{"hollowmere-check"};
    // The folder stands for the whole content, with its scene files under "scenes". The scene is
    // well-formed JSON, and the unknown component type is what stops the loading.
    dir.Write("scenes/10_wall0.json", R"([{"name": "Cabin", "components": [{"type": "NoSuchThing"}]}])");
    auto findings = CheckContent(dir.path());
    // Exactly one: a scene that fails to load is not checked further, so the absent controller is
    // not reported on top. The test must also stop here if the list is empty, as the lines below
    // use its first entry.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(HasFaults(findings));
    EXPECT_NE(findings[0].Line().find("the scene does not load: "), std::string::npos) << findings[0].Line();
    EXPECT_NE(findings[0].Line().find("10_wall0.json"), std::string::npos) << findings[0].Line();
    EXPECT_NE(findings[0].Line().find("unknown component type \"NoSuchThing\""), std::string::npos) << findings[0].Line();
}

TEST(CheckContent, ContentErrorsOfTheFirstFramesAreFaults) {
    TempDir dir{"hollowmere-check"};
    // This scene loads, but it asks for music where there is no audio manager.
    dir.Write("scenes/00_music.json", R"([{"name": "Music", "components": [{"type": "StartBGM", "bgmNumber": 1}]}])");
    std::string lines;
    for (const auto& f : CheckContent(dir.path())) lines += f.Line() + "\n";
    // The same lack is found twice over: once by looking at the scene and once by running its
    // first frames, where StartBGM reports an error. Of the second only the beginning is compared,
    // up to the object's path.
    EXPECT_NE(lines.find("/: no AudioManager"), std::string::npos) << lines;
    EXPECT_NE(lines.find("in the first frames: scene: StartBGM on /Music: "), std::string::npos) << lines;
}


// What the checker learns from the classes themselves, across everything the game registers: a
// flag named by a declaration exists and is a flag, the classes that answer clicks are known as such,
// and the back-navigation table's fixed numbers fit the lists they index.
TEST(ContentCheckClasses, TheGamesDeclarationsAreSound) {
    // No scene is loaded for this: the declarations are read from the registered types. The probes
    // above are left out, or MisdeclaredProbe would fail the test.
    ComponentRegistry registry;
    RegisterGameComponents(registry);
    for (const auto& [name, type] : registry.All()) {
        const auto fields = type->describe();
        for (const auto& field : fields) {
            if (!field.meaning.usedWhen) continue;
            // The flag must be a setting of the same class, so the search stays among that class's
            // own fields.
            auto flag = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == field.meaning.usedWhen; });
            // The type is looked at only once the flag has been found, since the end of the list
            // has no field to read.
            EXPECT_TRUE(flag != fields.end() && flag->type == "bool") << name << "." << field.name;
        }
    }
    // Classes of both sorts are listed, so the test fails if clicks are overlooked and also if
    // they are seen where there are none.
    const std::pair<const char*, bool> clicks[] = {
        {"GetItem", true}, {"UseItem", true}, {"OnClickMove", true}, {"CameraZoom", true}, {"ScreenArrow_Bottom", true},
        {"GamePlay", true}, {"StartMove", false}, {"OnEnableColliderOn", false}, {"GameManager", false}, {"KeepRotate", true},
        {"OnClickSFX", true}, {"StartSFX", false}};
    for (const auto& [name, reacts] : clicks) {
        // Stops the test when a class is not registered, because the next line uses the result.
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_EQ(registry.Find(name)->reactsToClicks, reacts) << name;
    }

    // The number of entries a class declares for a list. A setting that is not found gives -1,
    // which fails the comparisons below instead of passing unnoticed.
    auto length = [&](const char* type, const char* setting) {
        for (const auto& f : registry.Find(type)->describe())
            if (f.name == setting) return f.meaning.count;
        return -1;
    };
    // An index needs a list one longer than itself: to reach entry 5 a list must have 6. The clock
    // may have more states than that, while the bottom arrow's declared count has to equal the
    // table's.
    EXPECT_GE(length("GameManager", "clockHands"), back_navigation::kMouseCaughtClock + 1);
    EXPECT_EQ(length("ScreenArrow_Bottom", "cabinObjects"), back_navigation::kCabinObjectCount);
    // Tells whether a class declares that it uses a number fixed in its code. No setting in a
    // scene shows such a number, so the checker can know of it only from this list.
    auto uses = [&](const char* type, FixedUse::Kind kind, int number) {
        const auto& list = registry.Find(type)->fixedUses;
        return std::any_of(list.begin(), list.end(), [&](const FixedUse& u) { return u.kind == kind && u.number == number; });
    };
    EXPECT_TRUE(uses("ScreenArrow_Bottom", FixedUse::Kind::Sound, back_navigation::kMouseCaughtSound));
    EXPECT_TRUE(uses("ScreenArrow_Bottom", FixedUse::Kind::Sound, back_navigation::kPigeonSound));
}

// The props the checker lets answer in the overview are objects of the shipped scene.
TEST(ContentCheckClasses, TheOpenPropsAreObjectsOfTheShippedScene) {
    ShippedGame shipped;
    // The exemption goes by name alone. If a prop were renamed in the scene, its entry would match
    // nothing and the renamed object would start to give warnings.
    for (std::string_view name : content_rules::OpenProps()) {
        bool found = false;
        // An earlier match is kept while the rest of the scene is visited, so a later object with
        // another name cannot undo it.
        shipped.game.scene().ForEach([&](GameObject& o) { found = found || o.Name() == name; });
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace

// The caption table: each caption's sound must exist, a sound has one caption, and a clue's caption
// is there in every language; a story beat's may leave a language out.
TEST_F(ContentCheck, TheCaptionTableNeedsItsSoundsAndEveryLanguageForAClue) {
    // Adds the caption component to an object with a text of its own, which "." refers to, so that
    // only the table under test can cause a finding.
    auto withCaptions = [](json captions) {
        json scene = CleanScene();
        At(scene, "/Main Camera")["children"].push_back(
            {{"name", "Caption"}, {"text", json::object()},
             {"components", json::array({{{"type", "Captions"}, {"line", "."}, {"captions", captions}}})}});
        return scene;
    };
    // Ends in a dot because every expected line goes on with the setting's name.
    const std::string at = "/Main Camera/Caption: Captions.";
    struct Case {
        const char* what;
        json captions;
        // The complete output, line breaks included; empty means that nothing at all is reported.
        std::string lines;
    };
    // Sound 60 is out of range because the clean scene's list has 55 entries, 0 to 54. The first
    // case pairs a full clue with a beat that has no Korean text, which must pass, and the later
    // ones differ from it by a single fault. Without a sound the number is 0, which the checker
    // takes as not given.
    const Case cases[] = {
        {"a clue and a story beat, the beat in one language",
         {{{"sound", 12}, {"clue", true}, {"text", {"Bell", "종"}}}, {{"sound", 3}, {"text", {"Scream", ""}}}}, ""},
        {"a sound that does not exist",
         {{{"sound", 60}, {"text", {"Bell", "종"}}}},
         at + "captions[0].sound: sound 60 is beyond AudioManager.sfxClip (55 entries)\n"},
        {"a clue missing in one language",
         {{{"sound", 12}, {"clue", true}, {"text", {"Bell", ""}}}},
         at + "captions[0].text: sound 12 is a clue, but its caption is missing in ko\n"},
        {"a clue in none",
         {{{"sound", 12}, {"clue", true}}},
         at + "captions[0].text: sound 12 is a clue, but its caption is missing in en, ko\n"},
        {"a sound captioned twice",
         {{{"sound", 12}, {"text", {"Bell", "종"}}}, {{"sound", 12}, {"text", {"Bong", "댕"}}}},
         at + "captions[1].sound: sound 12 has a caption already (captions[0]); only that one shows\n"},
        {"a caption without its sound",
         {{{"text", {"Bell", "종"}}}},
         at + "captions[0].sound: no sound given (0 is the pick-up's, no clue or story beat)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared for equality and not searched for, so an additional finding fails the case as
        // surely as a missing one.
        EXPECT_EQ(Check(withCaptions(c.captions), art.path()).lines, c.lines);
    }
}
