#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../core/controller_fixture.h"
#include "services/data_manager.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The controller scene plus what the save files touch: an inventory panel with four item images,
// three story lists, the options panel's markers and sliders, and the desktop build marker.
std::string SaveSceneJson(bool desktop) {
    json scene = json::parse(fixtures::ControllerSceneJson());
    for (auto& o : scene)  // the guest book prints message 3
        if (o["name"] == "GameManager")
            for (auto& table : o["components"][0]["textArr"]) table["text"].push_back("I write my name in the guest book.");
    scene.push_back(json::parse(std::string(R"({"name": "Save", "children": [
      {"name": "Panel", "position": [17, 0, 600], "children": [
        {"name": "Axe", "active": false, "position": [0, 1260, -3], "sprite": {}},
        {"name": "Ear", "active": false, "position": [0, 1260, -3], "sprite": {}},
        {"name": "Blood", "active": false, "position": [0, 1260, -3], "sprite": {}},
        {"name": "Seed", "active": false, "position": [0, 1260, -3], "sprite": {}},
        {"name": "PageArrow", "active": false}]},
      {"name": "Story", "children": [
        {"name": "A0"}, {"name": "A1", "active": false}, {"name": "B0"}, {"name": "Shadow", "active": false}]},
      {"name": "Options", "children": [
        {"name": "LanguageMark"}, {"name": "ResolutionMark", "position": [-450.5, 0]},
        {"name": "Master", "collider": {"box": [400, 40]},
         "components": [{"type": "Slider", "length": 400, "minValue": -20, "maxValue": 0, "value": 0,
                         "target": "/AudioManager", "component": "AudioManager", "operation": "MasterSoundVolume"}]},
        {"name": "Music", "collider": {"box": [400, 40]},
         "components": [{"type": "Slider", "length": 400, "minValue": -20, "maxValue": 0, "value": -4,
                         "target": "/AudioManager", "component": "AudioManager", "operation": "BGMSoundVolume"}]},
        {"name": "Effects", "collider": {"box": [400, 40]},
         "components": [{"type": "Slider", "length": 400, "minValue": -20, "maxValue": 0, "value": 0,
                         "target": "/AudioManager", "component": "AudioManager", "operation": "SFXSoundVolume"}]}]},
      {"name": "SteamManager", "active": )") + (desktop ? "true" : "false") + R"(},
      {"name": "GuestBook", "collider": {"box": [200, 200]}, "components": [{"type": "SaveData", "nowPosition": ""}]},
      {"name": "Mark", "active": false, "sprite": {"color": [1, 1, 1, 0]}}]})"));
    scene.push_back(json::parse(R"({"name": "DataManager", "components": [{"type": "DataManager",
      "languageCheck": "/Save/Options/LanguageMark", "steamManager": "/Save/SteamManager",
      "resolutionCheck": "/Save/Options/ResolutionMark",
      "materSlider": "/Save/Options/Master", "bgmSlider": "/Save/Options/Music", "sfxSlider": "/Save/Options/Effects",
      "onOffObjects0": ["/Save/Story/A0", "/Save/Story/A1"], "onOffObjects1": ["/Save/Story/B0"],
      "onOffObjects2": ["/Save/Story/Shadow"],
      "itemImage": ["/Save/Panel/Axe", "/Save/Panel/Ear", "/Save/Panel/Blood", "/Save/Panel/Seed"],
      "inventoryArrow": "/Save/Panel/PageArrow", "saveMark": "/Save/Mark",
      "saveFailedTexts": ["The game could not be saved.", "저장하지 못했다."]}]})"));
    return scene.dump();
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A game whose data directory holds `files` before the scene loads; one frame in.
struct SaveGame {
    HeadlessGame game;
    explicit SaveGame(Files files = {}, bool desktop = true) {
        // The order matters: component types and clips must be known before the scene names them,
        // and the files must be in storage before loading, because the options are read without
        // any call from the test.
        RegisterGameComponents(game.registry());
        for (const char* clip : {"sfx/0", "sfx/2", "sfx/11", "sfx/29", "sfx/30", "bgm/0", "bgm/1"})
            game.AddClip(clip, 0.5);
        for (auto& [name, text] : files) game.storage().Write(name, text);
        game.LoadText(SaveSceneJson(desktop), "save.json");
        game.Step();
    }
    // Both accessors go through the static instance and not through this game's scene. With
    // several SaveGames alive they reach whichever manager the instance names at that moment, so
    // finish saving from one game before building the next.
    GameManager& gm() { return *GameManager::instance; }
    DataManager& dm() { return *DataManager::instance; }
    GameObject& Obj(std::string_view p) { return game.Object(p); }

    // Puts an item straight into a slot, the way taking it would.
    void Hold(int slot, const char* key, const char* korean, const char* image) {
        // Fills the parts of the inventory that have to agree: the key, one name per language, and
        // the image with its place on the panel.
        Inventory& inv = gm().inventory;
        inv.haveItem[slot] = key;
        inv.haveItemNames[0][slot] = key;
        inv.haveItemNames[1][slot] = korean;
        GameObject& o = Obj(std::string("/Save/Panel/") + image);
        o.Show();
        // Five slots make a page, 730 apart downwards, and the second page sits at x 964. Slot 3
        // gives (0, -930), and slot 7 gives (964, 1260 - 730 * 2) = (964, -200).
        o.SetLocalPosition({slot >= 5 ? 964.0f : 0.0f, 1260.0f - 730.0f * float(slot % 5), -3});
        inv.itemImages[slot] = Ref<GameObject>(o);
    }
    // Dereferences the result of Read, so the file must exist.
    json File(const char* name) { return json::parse(*game.storage().Read(name)); }
};

}  // namespace

TEST(DataManager, ProgressRoundTripsThroughSave1) {
    std::string saved;
    {
        SaveGame g;
        g.Hold(0, "Axe", "도끼", "Axe");
        g.Hold(3, "Ear", "귀", "Ear");
        g.Hold(7, "Blood", "피", "Blood");
        g.Obj("/Save/Story/A0").Hide();
        g.Obj("/Save/Story/A1").Show();
        // Stands the camera on another wall at height 0. Only the height goes into the file, so
        // the load cannot return to x 3840 and is expected to go to x 0.
        g.Obj("/Main Camera").SetLocalPosition({3840, 0, -1000});
        g.dm().SaveData(1);
        json f = g.File("save1");
        EXPECT_EQ(f["haveItem"], json({"Axe", "", "", "Ear", "", "", "", "Blood", "", ""}));
        // Two languages of ten slots are flattened into one list, so language l and slot s are
        // found at 10 * l + s; the Korean name in slot 3 is entry 13.
        EXPECT_EQ(f["haveItemNames"].size(), 20u);
        EXPECT_EQ(f["haveItemNames"][10 + 3], "귀");
        // These three lists follow the scene's itemImage order, not the slots. Blood is third, and
        // its place is that of slot 7. Seed was never held, so it is hidden and keeps the place
        // the scene gave it.
        EXPECT_EQ(f["itemImages"], json({true, true, true, false}));
        EXPECT_EQ(f["itemImageX"], json({0.0, 0.0, 964.0, 0.0}));
        EXPECT_EQ(f["itemImageY"], json({1260.0, -930.0, -200.0, 1260.0}));
        EXPECT_EQ(f["objectActive0"], json({false, true}));
        EXPECT_EQ(f["objectActive1"], json({true}));
        EXPECT_EQ(f["objectActive2"], json({false}));
        EXPECT_EQ(f["objectActive3"], json::array());
        EXPECT_EQ(f["cameraPositionY"], 0.0);
        saved = *g.game.storage().Read("save1");
        EXPECT_EQ(saved.find('\n'), std::string::npos);
    }
    SaveGame g(Files{{"save1", saved}});
    // Start-up may have played something; after clearing, the history holds just what the load
    // plays.
    g.game.audio().ClearHistory();
    ASSERT_TRUE(g.dm().LoadData(1));
    Inventory& inv = g.gm().inventory;
    EXPECT_EQ(inv.haveItem[0], "Axe");
    EXPECT_EQ(inv.haveItem[3], "Ear");
    EXPECT_EQ(inv.haveItem[7], "Blood");
    // Empty slots are written as "" but must come back as no item at all, not as an item with an
    // empty key.
    EXPECT_FALSE(inv.haveItem[1]);
    EXPECT_EQ(inv.haveItemNames[1][7], "피");
    // The file lists images in scene order, yet each must return to its own slot: the third image
    // to slot 7 and the second to slot 3.
    EXPECT_EQ(inv.itemImages[7].Get(), &g.Obj("/Save/Panel/Blood"));
    EXPECT_EQ(inv.itemImages[3].Get(), &g.Obj("/Save/Panel/Ear"));
    EXPECT_FALSE(g.Obj("/Save/Panel/Seed").ActiveSelf());
    EXPECT_TRUE(g.Obj("/Save/Panel/PageArrow").ActiveSelf());  // an item on the second page
    EXPECT_FALSE(g.Obj("/Save/Story/A0").ActiveSelf());
    EXPECT_TRUE(g.Obj("/Save/Story/A1").ActiveSelf());
    // Inside ±500: back to the first wall, music 1 (the shadow's object is hidden), arrows Middle.
    EXPECT_EQ(g.Obj("/Main Camera").LocalPosition(), (Vec3{0, 0, -1000}));
    EXPECT_TRUE(g.game.Played("bgm/1"));
    EXPECT_EQ(g.gm().screenArrow[2]->Tint().a, 1);
}

TEST(DataManager, ACameraOutsideTheWallBandRestoresStateButNeitherMovesNorPlays) {
    SaveGame first;
    first.Obj("/Save/Story/Shadow").Show();
    // Height -2160 is outside the band of ±500 around the first wall.
    first.Obj("/Main Camera").SetLocalPosition({0, -2160, -1000});
    first.dm().SaveData(1);
    std::string saved = *first.game.storage().Read("save1");

    SaveGame g(Files{{"save1", saved}});
    // Any place other than the origin will do: a load that wrongly moved the camera to the first
    // wall would show up as x 0.
    g.Obj("/Main Camera").SetLocalPosition({7680, 0, -1000});
    g.game.audio().ClearHistory();
    ASSERT_TRUE(g.dm().LoadData(1));
    EXPECT_TRUE(g.Obj("/Save/Story/Shadow").ActiveSelf());
    EXPECT_EQ(g.Obj("/Main Camera").LocalPosition().x, 7680);
    EXPECT_TRUE(g.game.audio().History().empty());

    // With the camera in the band, the shadow's flag picks music 2.
    SaveGame inBand;
    inBand.Obj("/Save/Story/Shadow").Show();
    inBand.dm().SaveData(1);
    SaveGame h(Files{{"save1", *inBand.game.storage().Read("save1")}});
    // The fixture has no music 2: the content error ends the load there, after the objects were restored.
    EXPECT_THROW(h.dm().LoadData(1), ContentError);
    EXPECT_TRUE(h.Obj("/Save/Story/Shadow").ActiveSelf());
}

TEST(DataManager, OptionsRoundTripAndApplyLanguageMarkerResolutionAndSliders) {
    std::string saved;
    {
        SaveGame g;
        g.gm().languageNumber = 1;
        g.Obj("/Save/Options/ResolutionMark").SetLocalPosition({76.5f, 0, 0});
        g.Obj("/Save/Options/Music").GetComponent<Slider>().SetValue(-10);
        g.dm().SaveOptionData();
        saved = *g.game.storage().Read("save0");
        // The whole text is compared, so member order, the absence of spaces and the ".0" on whole
        // floats are all part of the format.
        EXPECT_EQ(saved, R"({"languageNumber":1,"resolutionPosX":76.5,"masterVolume":0.0,"bgmVolume":-10.0,"effectVolume":0.0})");
    }
    // Nothing below asks for a load: building the game with save0 present is enough to apply the
    // options.
    SaveGame g(Files{{"save0", saved}});
    EXPECT_EQ(g.game.log().DebugLines(), (std::vector<std::string>{"save0파일 존재", "이거 두번 출력되냐?"}));
    EXPECT_EQ(g.gm().languageNumber, 1);
    Vec3 mark = g.Obj("/Save/Options/LanguageMark").LocalPosition();
    // Language 1 sits one column of 192 to the right of language 0: -606.6 + 192 = -414.6.
    EXPECT_NEAR(mark.x, -414.6f, 1e-3);
    EXPECT_NEAR(mark.y, -78.3f, 1e-3);
    // The saved marker place, 76.5, is what selects the mode: one change, to a window 1600 wide.
    ASSERT_EQ(g.game.screen().resolutions.size(), 1u);
    EXPECT_EQ(g.game.screen().resolutions[0].width, 1600);
    EXPECT_FALSE(g.game.screen().resolutions[0].fullScreen);
    EXPECT_EQ(g.Obj("/Save/Options/ResolutionMark").LocalPosition().x, 76.5f);
    float db = 0;
    g.game.audio().GetFloat("BGMVolume", db);
    EXPECT_FLOAT_EQ(db, -20);  // -10 on the volume scale, through the slider's binding

    // The phone build moves no marker and changes no screen mode.
    SaveGame phone(Files{{"save0", saved}}, false);
    EXPECT_TRUE(phone.game.screen().resolutions.empty());
    // The saved 76.5 is ignored and the scene's own place stays.
    EXPECT_EQ(phone.Obj("/Save/Options/ResolutionMark").LocalPosition().x, -450.5f);
}

TEST(DataManager, LanguageMarkerGrid) {
    struct Case { int n; float x, y; };
    // The first row holds languages 0 to 5, and later rows start one column in: 6 stands under 1,
    // 10 under 5, and 11 opens the third row. Columns are 192 apart.
    for (Case c : {Case{0, -606.6f, -78.3f}, Case{5, 353.4f, -78.3f}, Case{6, -414.6f, -125.5f},
                   Case{10, 353.4f, -125.5f}, Case{11, -414.6f, -172.52f}}) {
        Vec3 p = DataManager::LanguageMarkerPosition(c.n);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.n;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.n;
    }
}

TEST(DataManager, AnUnreadableFileIsKeptAsideReportedOnceAndTheGameGoesOn) {
    SaveGame reference;
    reference.dm().SaveData(1);
    std::string good = *reference.game.storage().Read("save1");
    json wrongType = json::parse(good);
    // Still valid JSON with the right member names, so it gets past the parser and has to be
    // refused by the type check.
    wrongType["haveItem"] = 5;
    json missing = json::parse(good);
    missing.erase("cameraPositionY");
    struct Case { const char* what; std::string text; };
    // The last case passes its length, 4, because its text begins with a zero byte and would
    // otherwise be cut to an empty string, repeating the first case.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 7)},
        {"not an object", "[]"},
        {"wrong types", wrongType.dump()},
        {"missing member", missing.dump()},
        {"binary noise", std::string("\x00\xff\x13{", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame g(Files{{"save1", c.text}});
        // Drops the start-up lines, so that the count below covers this load alone.
        g.game.log().Clear();
        EXPECT_FALSE(g.dm().LoadData(1));
        EXPECT_FALSE(g.game.storage().Exists("save1"));
        EXPECT_EQ(g.game.storage().Read("save1.unreadable"), c.text);  // nothing of the player's is lost
        ASSERT_EQ(g.game.log().DebugLines().size(), 1u);
        EXPECT_NE(g.game.log().DebugLines()[0].find("save1 is unreadable"), std::string::npos);
        // A refused file must not be half applied.
        EXPECT_FALSE(g.gm().inventory.haveItem[0]);
    }
    // A second damaged file does not overwrite the first one kept aside.
    SaveGame g(Files{{"save1", "{"}, {"save1.unreadable", "older"}});
    EXPECT_FALSE(g.dm().LoadData(1));
    EXPECT_EQ(g.game.storage().Read("save1.unreadable"), "older");
    // The kept file's name was taken, so the new one gets a numbered name and both texts survive.
    EXPECT_EQ(g.game.storage().Read("save1.unreadable-2"), "{");

    // A damaged options file: the scene's defaults stay, the file is kept aside.
    SaveGame o(Files{{"save0", R"({"languageNumber":"ko"})"}});
    EXPECT_EQ(o.gm().languageNumber, 0);
    EXPECT_TRUE(o.game.storage().Exists("save0.unreadable"));
    EXPECT_TRUE(o.game.screen().resolutions.empty());
}

TEST(DataManager, ASaveWithOtherListLengthsRestoresTheOverlapAndNotesTheDifference) {
    SaveGame reference;
    reference.Hold(2, "Ear", "귀", "Ear");
    reference.dm().SaveData(1);
    json f = json::parse(*reference.game.storage().Read("save1"));
    f["objectActive0"] = json({false});                    // shorter than the scene's two
    f["objectActive1"] = json({false, true, true});        // longer than the scene's one
    f["haveItemNames"] = json(std::vector<std::string>(10, ""));  // one language only
    f["haveItemNames"][2] = "Ear";
    f["itemImages"].push_back(true);                       // an image this scene does not have
    f["itemImageX"].push_back(0);
    // The three image lists describe the same images entry by entry, so they grow together.
    f["itemImageY"].push_back(1260);

    SaveGame g(Files{{"save1", f.dump()}});
    // The scene starts with A1 hidden. Showing it first proves that an entry absent from the file
    // is left alone, not reset.
    g.Obj("/Save/Story/A1").Show();
    g.game.log().Clear();
    ASSERT_TRUE(g.dm().LoadData(1));
    EXPECT_FALSE(g.Obj("/Save/Story/A0").ActiveSelf());
    EXPECT_TRUE(g.Obj("/Save/Story/A1").ActiveSelf());  // not in the save: left as the scene has it
    EXPECT_FALSE(g.Obj("/Save/Story/B0").ActiveSelf());
    EXPECT_EQ(g.gm().inventory.haveItemNames[0][2], "Ear");
    EXPECT_FALSE(g.gm().inventory.haveItemNames[1][2]);  // the language the save lacks stays empty
    EXPECT_TRUE(g.Obj("/Save/Panel/Ear").ActiveSelf());
    std::vector<std::string> notes = g.game.log().DebugLines();
    // Four things differ: the number of languages, the images, objectActive0 and objectActive1.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0], "save1: haveItemNames (languages) has 1 entries, the scene 2; restoring 1");
    // A difference in length is worth a debug line but is not reported as a diagnostic.
    EXPECT_TRUE(g.game.log().Diagnostics().empty());
}

// A save whose image positions are shorter than its image list restores the pictures it can place
// and says so.
TEST(DataManager, ImagePositionsShorterThanTheImagesAreNoted) {
    SaveGame reference;
    reference.Hold(0, "Axe", "도끼", "Axe");
    reference.Hold(1, "Ear", "귀", "Ear");
    reference.dm().SaveData(1);
    json f = json::parse(*reference.game.storage().Read("save1"));
    f["itemImageX"] = json({0});
    SaveGame g(Files{{"save1", f.dump()}});
    g.game.log().Clear();
    ASSERT_TRUE(g.dm().LoadData(1));
    EXPECT_TRUE(g.Obj("/Save/Panel/Axe").ActiveSelf());
    EXPECT_TRUE(g.game.log().Contains("save1: itemImageX and itemImageY place 1 of 4 item images"));
}

// A save that cannot be written keeps the previous one, tells the player in their language instead
// of "saved", and the next save point tries again; a directory in the save's place is set aside like
// a damaged file; a damaged file that could not be set aside is never written over.
TEST(DataManager, AFailedSaveTellsThePlayerAndNeverWritesOverWhatItCouldNotSetAside) {
    const std::string message = "/Main Camera/Texts/Message";
    {
        SaveGame g;
        fs::create_directory(g.game.storage().Directory() / "save1");
        std::ofstream(g.game.storage().Directory() / "save1" / "inside") << "a player's file";
        g.game.Click("/Save/GuestBook");
        g.game.Step();
        EXPECT_TRUE(g.game.storage().Exists("save1")) << "saved once the directory was set aside";
        EXPECT_TRUE(fs::exists(g.game.storage().Directory() / "save1.unreadable" / "inside"));
        EXPECT_EQ(g.Obj(message).FindLabel()->text, "I write my name in the guest book.");
    }
    {
        // Damaged, and every name to set it aside under is taken.
        SaveGame g(Files{{"save1", "{"}});
        for (int i = 1; i <= 100; ++i)
            fs::create_directory(g.game.storage().Directory() /
                                 (i == 1 ? std::string("save1.unreadable") : "save1.unreadable-" + std::to_string(i)));
        g.game.log().Clear();
        EXPECT_FALSE(g.dm().LoadData(1));
        EXPECT_EQ(g.game.storage().Read("save1"), "{") << "left where it is";
        g.game.Click("/Save/GuestBook");
        g.game.Step();
        EXPECT_EQ(g.game.storage().Read("save1"), "{") << "never written over";
        EXPECT_EQ(g.Obj(message).FindLabel()->text, "The game could not be saved.");
        EXPECT_TRUE(g.game.log().DiagnosticContains("storage: could not write save1"));

        // Room made: the next save point sets the damaged file aside and saves.
        fs::remove(g.game.storage().Directory() / "save1.unreadable-100");
        g.game.Click("/Save/GuestBook");
        g.game.Step();
        EXPECT_EQ(g.game.storage().Read("save1.unreadable-100"), "{");
        EXPECT_NE(g.game.storage().Read("save1"), "{");
    }
}

// A language number outside the languages there are is a damaged member: noted, the scene's kept,
// and the rest of the options still apply.
TEST(DataManager, AnOutOfRangeLanguageIsNotedAndTheScenesLanguageKept) {
    for (int language : {99, -1, 2}) {
        SCOPED_TRACE(language);
        SaveGame g(Files{{"save0", R"({"languageNumber":)" + std::to_string(language) +
                                       R"(,"resolutionPosX":76.5,"masterVolume":0.0,"bgmVolume":-10.0,"effectVolume":0.0})"}});
        EXPECT_EQ(g.gm().languageNumber, 0);
        EXPECT_EQ(g.dm().bgmSlider->value, -10.0f);
        EXPECT_TRUE(g.game.log().Contains("save0: languageNumber " + std::to_string(language) + " is none of the 2 languages"));
        g.gm().nowPosition.reset();
        g.game.Click("/Save/GuestBook");
        EXPECT_TRUE(g.game.storage().Exists("save1")) << "saving still works";
    }
}

TEST(DataManager, TheGuestBookSavesAtItsPositionOnly) {
    SaveGame g;
    // The book is set up with an empty position, which stands for no position. At "Clock" a click
    // must do nothing; once the position is cleared, the same click saves.
    g.gm().nowPosition = "Clock";
    g.game.Click("/Save/GuestBook");
    EXPECT_FALSE(g.game.storage().Exists("save1"));
    g.gm().nowPosition.reset();
    g.game.Click("/Save/GuestBook");
    EXPECT_TRUE(g.game.storage().Exists("save1"));
}

// Every written save of the progress shows the save mark a moment; the options, and a save that
// failed, show none.
TEST(DataManager, AWrittenSaveShowsTheMarkAMomentAndAFailedOneNone) {
    SaveGame g;
    GameObject& mark = g.Obj("/Save/Mark");
    g.dm().SaveOptionData();
    g.game.Step();
    EXPECT_FALSE(mark.ActiveSelf()) << "the options are no progress";

    g.game.Click("/Save/GuestBook");
    EXPECT_TRUE(mark.ActiveSelf());
    g.game.Advance(DataManager::kMarkIn + 0.1);
    EXPECT_NEAR(mark.Tint().a, DataManager::kMarkAlpha, 0.02f) << "quiet: never fully opaque";
    g.game.Advance(DataManager::kMarkHeld - 0.2);
    g.dm().SaveData(1);  // a second save during the first one's moment starts it afresh
    g.game.Advance(DataManager::kMarkIn + DataManager::kMarkHeld);
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_GT(mark.Tint().a, 0.5f);
    g.game.Advance(DataManager::kMarkOut + 0.1);
    EXPECT_FALSE(mark.ActiveSelf());

    fs::create_directory(g.game.storage().Directory() / "save1.unreadable");
    fs::remove(g.game.storage().Directory() / "save1");
    fs::create_directory(g.game.storage().Directory() / "save1");
    for (int i = 2; i <= 100; ++i) fs::create_directory(g.game.storage().Directory() / ("save1.unreadable-" + std::to_string(i)));
    EXPECT_FALSE(g.dm().SaveData(1));
    g.game.Step();
    EXPECT_FALSE(mark.ActiveSelf()) << "nothing was kept, so nothing says it was";
}
