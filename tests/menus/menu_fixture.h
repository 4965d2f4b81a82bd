// The scene around the title flow and the options panel: the controller scene (tests/core/
// controller_fixture.h) with the camera on the language screen and
//   /Language (-7680, 0)   Ring; English, Korean (ChangeLanguage + DoubleClickToSelectInitialLanguage,
//                          doubleClickTime 0.4); OK (StartLanguageExit)
//   /Title (-3840, 0)      FadeCover (menuFade, hidden), Snow (hidden by the play button), Play (GamePlay),
//                          More (MoreGames), Link (OpenURL), Quit (GameQuit), Icon (OptionIcon), Start (DoesSaveExist)
//   /Main Camera/Options   the options panel, hidden: LanguageMark, Lang0, Lang1, the three sliders,
//                          Resolutions/Mark, Res0..Res3, Cover; Quit and Erase with ExitSure and ResetSure
//                          (each with Yes and No); Close
//   /Main Camera/Probe     far behind everything, counts the clicks that reach the scene
//   /GameHUD               the inventory panel (Axe, Ear, PageArrow), hidden until a game begins
//   /Cabin/Candle, /Cabin/Shadow   the saved story objects; /SteamManager; /DataManager
// The introduction (new game) takes 3.75 s from the click: steps begin at 0, 0.75, 2.25, 3, 3.25
// and the save is written at 3.75.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../core/controller_fixture.h"
#include "services/data_manager.h"
#include "services/save_records.h"

// Counts the clicks it gets.
class ClickCounter : public Component {
public:
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};

namespace fixtures {

using nlohmann::json;
using Files = std::vector<std::pair<std::string, std::string>>;

struct MenuSetup {
    Files files{};        // written to the data directory before the scene loads
    bool desktop = true;  // /SteamManager shown
    bool fast = false;    // GamePlay.fast
    int width = 1920, height = 1080;
    std::string storeUrl = "https://store.example/hollowmere";  // the more-games button's desktop address
};

// When the new game's steps begin, in seconds from the click.
struct IntroductionTimes {
    static constexpr double text = 0.75, textOut = 2.25, room = 3, fadeOut = 3.25, saved = 3.75;
};

inline json Button(const char* name, Vec2 at, json components) {
    return {{"name", name}, {"position", {at.x, at.y}}, {"sprite", json::object()},
            {"collider", {{"box", {200, 100}}}}, {"components", std::move(components)}};
}

inline json Confirmation(const char* name, bool exit) {
    const std::string sure = std::string("/Main Camera/Options/") + name;
    json pair = {{"sure", sure}, {"Yes", sure + "/Yes"}, {"No", sure + "/No"}};
    json no = pair;
    no["type"] = "Option_GameExit_Reset_No_Button";
    return {{"name", name}, {"active", false}, {"position", {0, 0, -20}}, {"sprite", json::object()},
            {"children", {Button("Yes", {-200, -200}, {{{"type", "Option_GameExit_Reset_Yes_Button"}, {"exit", exit}, {"reset", !exit}}}),
                          Button("No", {200, -200}, {no})}}};
}

inline json OptionsPanel() {
    const char* mark = "/Main Camera/Options/LanguageMark";
    json slider = {{"type", "Slider"}, {"length", 400}, {"minValue", -20}, {"maxValue", 0},
                   {"target", "/AudioManager"}, {"component", "AudioManager"}};
    json sliders = json::array();
    const std::pair<const char*, const char*> bound[] = {
        {"Master", "MasterSoundVolume"}, {"Music", "BGMSoundVolume"}, {"Effects", "SFXSoundVolume"}};
    for (int i = 0; i < 3; ++i) {
        json s = slider;
        s["operation"] = bound[i].second;
        s["value"] = i == 1 ? -4 : 0;
        sliders.push_back({{"name", bound[i].first}, {"position", {0, 300 - 100 * i}}, {"collider", {{"box", {400, 40}}}},
                           {"components", {s}}});
    }
    json resolutions = {{"name", "Resolutions"}, {"position", {0, -400}},
                        {"children", {{{"name", "Mark"}, {"position", {-450.5, 0}}}}}};
    const struct { float x; int w, h; bool full; } modes[] = {
        {-450.5f, 1920, 1080, true}, {-153.5f, 1920, 1080, false}, {76.5f, 1600, 900, false}, {306.5f, 1280, 720, false}};
    for (int i = 0; i < 4; ++i)
        resolutions["children"].push_back(Button(("Res" + std::to_string(i)).c_str(), {modes[i].x, 0},
            {{{"type", "ChangeResolution"}, {"steamManager", "/SteamManager"},
              {"check", "/Main Camera/Options/Resolutions/Mark"}, {"resolutionX", modes[i].w},
              {"resolutionY", modes[i].h}, {"fullScreen", modes[i].full}}}));
    resolutions["children"].push_back({{"name", "Cover"}, {"position", {-72, 0, -10}}, {"collider", {{"box", {900, 120}}}},
                                       {"components", {{{"type", "ChangeResolutionCover"}, {"steamManager", "/SteamManager"}}}}});
    json panel = {{"name", "Options"}, {"active", false}, {"position", {0, 0, 200}}, {"canvas", {{"order", 700}}},
                  {"children", {{{"name", "LanguageMark"}, {"position", {-606.6, -78.3}}}}}};
    auto& children = panel["children"];
    for (int n = 0; n < 2; ++n)
        children.push_back(Button(("Lang" + std::to_string(n)).c_str(), {192.0f * float(n) - 606.6f, -78.3f},
                                  {{{"type", "ChangeLanguage"}, {"check", mark}, {"languageNumber", n}}}));
    for (auto& s : sliders) children.push_back(s);
    children.push_back(resolutions);
    children.push_back(Button("Quit", {-300, -700}, {{{"type", "Option_GameExit_Reset_Button"},
        {"sure", "/Main Camera/Options/ExitSure"}, {"Yes", "/Main Camera/Options/ExitSure/Yes"}, {"No", "/Main Camera/Options/ExitSure/No"}}}));
    children.push_back(Button("Erase", {300, -700}, {{{"type", "Option_GameExit_Reset_Button"},
        {"sure", "/Main Camera/Options/ResetSure"}, {"Yes", "/Main Camera/Options/ResetSure/Yes"}, {"No", "/Main Camera/Options/ResetSure/No"}}}));
    children.push_back(Confirmation("ExitSure", true));
    children.push_back(Confirmation("ResetSure", false));
    children.push_back(Button("Close", {1500, 900}, {{{"type", "OptionExit"}, {"option", "/Main Camera/Options"},
        {"exitSure", "/Main Camera/Options/ExitSure"}, {"resetSure", "/Main Camera/Options/ResetSure"}}}));
    return panel;
}

inline std::string MenuSceneJson(const MenuSetup& setup) {
    json scene = json::parse(ControllerSceneJson());
    for (auto& o : scene) {
        if (o["name"] == "Main Camera") {
            o["position"] = {-7680, 0, -1000};
            o["components"] = {{{"type", "CameraResolution"}}};
            o["children"].push_back(OptionsPanel());
            o["children"].push_back({{"name", "Probe"}, {"position", {0, 0, 1500}}, {"collider", {{"box", {3840, 2160}}}},
                                     {"components", {{{"type", "ClickCounter"}}}}});
        }
        if (o["name"] == "Cabin") {
            o["children"].push_back({{"name", "Candle"}});
            o["children"].push_back({{"name", "Shadow"}, {"active", false}});
        }
        if (o["name"] == "GameManager") {
            json& gm = o["components"][0];
            gm["steamManager"] = "/SteamManager";
            const char* intro[] = {"Christmas Eve.\\nThe stove is cold.", "크리스마스 이브.\\n난로는 차갑게 식었다."};
            for (int l = 0; l < 2; ++l) {
                json& text = gm["textArr"][l]["text"];
                while (text.size() < 7) text.push_back("...");
                text.push_back(intro[l]);
            }
        }
    }
    const json ring = {{"check", "/Language/Ring"}};
    const json confirm = {{"optionCheck", "/Main Camera/Options/LanguageMark"},
                          {"optionLanguages", {"/Main Camera/Options/Lang0", "/Main Camera/Options/Lang1"}},
                          {"menuFade", "/Title/FadeCover"}};
    auto languageButton = [&](const char* name, float x, int n) {
        json change = ring, twice = confirm;
        change["type"] = "ChangeLanguage";
        change["languageNumber"] = n;
        twice["type"] = "DoubleClickToSelectInitialLanguage";
        twice["doubleClickTime"] = 0.4;
        return Button(name, {x, 0}, {change, twice});
    };
    json ok = confirm;
    ok["type"] = "StartLanguageExit";
    scene.push_back({{"name", "Language"}, {"position", {-7680, 0}}, {"children", {
        {{"name", "Ring"}, {"position", {-600, 0}}}, languageButton("English", -600, 0), languageButton("Korean", 0, 1),
        Button("OK", {600, -600}, {ok})}}});

    json play = {{"type", "GamePlay"}, {"fast", setup.fast}, {"startFadeInTime", 0.5}, {"startDelayTime1", 0.25},
                 {"textSize", 96}, {"textFadeInTime", 0.5}, {"textDelayTime", 1}, {"textFadeOutTime", 0.5},
                 {"startDelayTime2", 0.25}, {"bgmFadeOutTime", 0.5}, {"startDelayTime3", 0.25}, {"startFadeOutTime", 0.5},
                 {"onObjects", {"/GameHUD"}}, {"offObjects", {"/Title/Snow"}}};
    scene.push_back({{"name", "Title"}, {"position", {-3840, 0}}, {"children", {
        {{"name", "FadeCover"}, {"active", false}}, {{"name", "Snow"}},
        Button("Play", {0, -200}, {play}),
        Button("More", {0, -400}, {{{"type", "MoreGames"}, {"steamManager", "/SteamManager"},
                                    {"steamUrl", setup.storeUrl}, {"appStoreUrl", "https://apps.example/hollowmere"}}}),
        Button("Link", {-1600, 900}, {{{"type", "OpenURL"}, {"url", "https://hollowmere.example/news"}}}),
        Button("Quit", {0, -600}, {{{"type", "GameQuit"}}}),
        Button("Icon", {1600, 900}, {{{"type", "OptionIcon"}, {"option", "/Main Camera/Options"}}}),
        {{"name", "Start"}, {"components", {{{"type", "DoesSaveExist"}, {"menuFade", "/Title/FadeCover"}, {"steamManager", "/SteamManager"}}}}}}}});
    scene.push_back({{"name", "GameHUD"}, {"active", false}, {"children", {{{"name", "Panel"}, {"children", {
        {{"name", "Axe"}, {"active", false}, {"position", {0, 1260}}, {"sprite", json::object()}},
        {{"name", "Ear"}, {"active", false}, {"position", {0, 1260}}, {"sprite", json::object()}},
        {{"name", "PageArrow"}, {"active", false}}}}}}}});
    scene.push_back({{"name", "SteamManager"}, {"active", setup.desktop}});
    scene.push_back({{"name", "DataManager"}, {"components", {{
        {"type", "DataManager"}, {"languageCheck", "/Main Camera/Options/LanguageMark"}, {"steamManager", "/SteamManager"},
        {"resolutionCheck", "/Main Camera/Options/Resolutions/Mark"}, {"materSlider", "/Main Camera/Options/Master"},
        {"bgmSlider", "/Main Camera/Options/Music"}, {"sfxSlider", "/Main Camera/Options/Effects"},
        {"onOffObjects0", {"/Cabin/Candle"}}, {"onOffObjects1", json::array()}, {"onOffObjects2", {"/Cabin/Shadow"}},
        {"itemImage", {"/GameHUD/Panel/Axe", "/GameHUD/Panel/Ear"}}, {"inventoryArrow", "/GameHUD/Panel/PageArrow"}}}}});
    return scene.dump();
}

// The options of a player who chose Korean and 1280 x 720 before.
inline std::string KoreanOptions() {
    return ToJson(OptionData{1, 306.5f, 0, -4, 0});
}

// A game in progress: the axe in slot 0, the candle gone, the camera on a wall.
inline std::string ProgressWithAxe() {
    GameData d;
    d.haveItem.assign(10, "");
    d.haveItem[0] = "Axe";
    d.haveItemNames.assign(20, "");
    d.haveItemNames[0] = "Axe";
    d.haveItemNames[10] = "도끼";
    d.itemImages = {true, false};
    d.itemImageX = {0, 0};
    d.itemImageY = {1260, 1260};
    d.objectActive0 = {false};
    d.objectActive2 = {false};
    return ToJson(d);
}

}  // namespace fixtures

// The menu scene one frame in: every component has had its first frame.
struct MenuGame {
    HeadlessGame game;

    explicit MenuGame(const fixtures::MenuSetup& setup = {})
        : game(HeadlessGame::Options{.width = setup.width, .height = setup.height}) {
        RegisterGameComponents(game.registry());
        game.registry().Add<ClickCounter>("ClickCounter");
        for (const char* clip : {"sfx/0", "sfx/2", "sfx/11", "sfx/29", "sfx/30", "bgm/0", "bgm/1"}) game.AddClip(clip, 0.5);
        for (auto& [name, text] : setup.files) game.storage().Write(name, text);
        game.LoadText(fixtures::MenuSceneJson(setup), "menus.json");
        game.Step();
    }

    GameManager& gm() { return *GameManager::instance; }
    DataManager& dm() { return *DataManager::instance; }
    GameObject& Obj(std::string_view path) { return game.Object(path); }
    Vec3 Camera() { return game.Object("/Main Camera").LocalPosition(); }
    bool Exists(const char* file) { return game.storage().Exists(file); }

    // A click on nothing but the scene's far probe, unless something lies in front of it.
    void ClickEmpty() { game.ClickScreen({20, 20}); }
    int ProbeClicks() { return game.Object("/Main Camera/Probe").GetComponent<ClickCounter>().clicks; }

    float MusicDecibels() {
        float db = 0;
        game.audio().GetFloat("BGMVolume", db);
        return db;
    }
    // Opens the options panel from the title menu and waits until its first frame is past.
    void OpenOptions() {
        game.Click("/Title/Icon");
        game.Step();
    }
};
