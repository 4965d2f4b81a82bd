// The keeper of the game's files in the per-user data directory: the progress "save1", the options
// "save0" and the player's later settings "settings" (the comfort settings; save_records.h has the
// formats).
//
// Progress is the inventory (keys and names in every language), where the item images sit in it,
// the shown flags of three lists of story objects and the camera's height. Options are the
// language, the resolution marker and the three volume sliders.
//
// A file that cannot be read never stops the game and is never lost: it is kept aside under a new
// name next to where it was, one note in the debug log says so, and the game goes on as if it were
// not there. A save made with other list lengths (an earlier version of the scene) restores what
// both have in common and notes the difference.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/slider.h"
#include "services/save_records.h"

// A component whose finished look is not itself saved but follows from flags that are: a load,
// once every saved flag is back, calls AfterLoad on each such component of the scene, shown or not,
// so that a puzzle solved before the save looks solved again. Only what the flags say is drawn: a
// save made before the puzzle was solved leaves the scene's own arrangement as it is.
class FollowsSavedFlags {
public:
    virtual void AfterLoad() = 0;

protected:
    ~FollowsSavedFlags() = default;
};

class DataManager final : public Component {
public:
    // The DataManager in use: the most recently created one.
    static inline DataManager* instance = nullptr;
    // The manager in use; a scene without one is a content error.
    static DataManager& Instance();

    // The room's music a loaded save starts: the second piece once the music marker
    // (onOffObjects2[0]) shows.
    static constexpr int kRoomMusic = 1, kMarkedRoomMusic = 2;

    OptionData optionData;            // the options last loaded or saved
    Ref<GameObject> languageCheck;    // the marker over the chosen language in the options panel
    Ref<GameObject> steamManager;     // shown only in the desktop store build: resolutions apply then
    Ref<GameObject> resolutionCheck;  // the marker over the chosen resolution; its x names it
    Ref<Slider> materSlider, bgmSlider, sfxSlider;  // master, music and effects volume
    SceneList<Ref<GameObject>> onOffObjects0, onOffObjects1, onOffObjects2;  // story objects saved shown or not
    SceneList<Ref<GameObject>> itemImage;  // every item image that can enter the inventory
    Ref<GameObject> inventoryArrow;        // the page arrow, shown when an item sits in slot 5 or above
    // Told to the player when a save could not be written, one per language.
    SceneList<std::string> saveFailedTexts;
    // Shown a moment in a corner after every save of the progress that was written, so the player
    // knows it is kept; none in a scene without one.
    Ref<GameObject> saveMark;

    template <class F> void Declare(F& f) {
        f("optionData", optionData);
        f("languageCheck", languageCheck); f("steamManager", steamManager); f("resolutionCheck", resolutionCheck);
        f("materSlider", materSlider); f("bgmSlider", bgmSlider); f("sfxSlider", sfxSlider);
        f("onOffObjects0", onOffObjects0); f("onOffObjects1", onOffObjects1); f("onOffObjects2", onOffObjects2).AtLeast(1, "loading a save reads entry 0, the music marker");
        f("itemImage", itemImage); f("inventoryArrow", inventoryArrow);
        f("saveFailedTexts", saveFailedTexts).PerLanguage("the player is told in their language that a save failed");
        f("saveMark", saveMark).NeedsSprite().MayBeEmpty();
    }

    ~DataManager() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Reads "save0" if it is there.
    void OptionLoad();
    // False when the file could not be written: the player is told, the previous file stays, and
    // the next save point tries again. A written progress save shows the save mark.
    bool SaveData(int nowSlot);
    // The save mark's moment: in, held, out (seconds).
    static constexpr float kMarkIn = 0.3f, kMarkHeld = 1.4f, kMarkOut = 0.6f, kMarkAlpha = 0.85f;
    // False when the file is missing or unreadable (it is then kept aside); the scene is untouched.
    bool LoadData(int nowSlot);
    // Writes "save0" and "settings".
    bool SaveOptionData();
    // Moves the resolution marker onto the screen mode in use, which F11 may have changed.
    void SyncResolutionMarker();
    // False when "save0" is missing or unreadable; the scene's defaults then stay.
    bool LoadOptionData();
    // Reads "settings" into the controller's comfort settings; false when it is missing or
    // unreadable (kept aside), and the defaults are used.
    bool LoadSettings();
    bool SaveSettings();
    static constexpr const char* kSettingsFile = "settings";

    // The file name of a slot: "save" + the number.
    std::string FileName(int slot) const { return fileName + std::to_string(slot); }
    // The language marker's place in the options panel for language n.
    static Vec3 LanguageMarkerPosition(int n);
    const GameData& CurrentGameData() const { return gameData; }

private:
    void Save();
    Routine ShowSaveMark();
    // Reads a save file: nothing when it is missing; an unreadable one is kept aside and reported.
    std::optional<std::string> ReadOrKeepAside(const std::string& name, bool (*valid)(const std::string&, std::string*));
    void ApplyResolution(float markerX);
    // Moves whatever has the name `name` (a damaged file, a directory) to a free name beside it;
    // false when it could not be moved.
    bool SetAside(const std::string& name, const std::string& why);
    // Writes a save file, never over anything that is not a plain save file; tells the player when
    // it fails.
    bool WriteSave(const std::string& name, const std::string& text);

    GameData gameData;
    std::set<std::string> unreadable_;  // damaged files that could not be set aside: never written over
    std::string path;               // the data directory and "/"
    std::string fileName = "save";
};

// The save point in the room: a click at its position saves the progress.
class SaveData final : public Component {
public:
    static constexpr int kSavedMessage = 3;  // "I write my name in the guest book. ..."

    std::optional<std::string> nowPosition;
    template <class F> void Declare(F& f) { f("nowPosition", nowPosition).TestsPosition(); }
    void OnFirstFrame() override;
    void OnPointerClick() override;
};
