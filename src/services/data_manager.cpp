#include "services/data_manager.h"

#include <algorithm>
#include <cmath>

#include "core/item_components.h"
#include "core/support.h"
#include "platform/scene.h"
#include "platform/engine.h"
#include "services/audio_manager.h"

namespace {

constexpr int kSlots = 10;
constexpr float kFailedTextTime = 4;  // seconds the failed save's message shows
constexpr float kSecondPageX = 964;  // item images on slots 5 to 9
constexpr float kFirstSlotY = 1260;
// Rows run downwards on either page: 1260, 530, -200, -930 and -1660 for rows 0 to 4.
constexpr float kSlotStep = 730;

// The four desktop screen modes, named by the resolution marker's x in the options panel.
struct ResolutionRow {
    float markerX;
    int width, height;
    bool fullScreen;
    const char* note;
};
// The options file stores the marker's x and ApplyResolution compares it exactly, so a changed
// markerX no longer matches files saved before.
constexpr ResolutionRow kResolutions[] = {
    {-450.5f, 1920, 1080, true, "전체화면"},
    {-153.5f, 1920, 1080, false, "1920"},
    {76.5f, 1600, 900, false, "이거 두번 출력되냐?"},
    {306.5f, 1280, 720, false, "1280"},
};

// The marker's x for the screen as it is. F11 and Alt+Enter change the mode without the panel, so
// the row the marker stands on may name a mode no longer in use: full screen then takes the
// full-screen row, a window the row of its size, else the first windowed row.
float MarkerForScreen(float markerX, const Screen& screen) {
    const bool full = screen.FullScreen();
    for (const ResolutionRow& row : kResolutions)
        if (row.markerX == markerX && row.fullScreen == full) return markerX;
    const ResolutionRow* windowed = nullptr;
    for (const ResolutionRow& row : kResolutions) {
        if (row.fullScreen != full) continue;
        if (full || (row.width == screen.Width() && row.height == screen.Height())) return row.markerX;
        if (!windowed) windowed = &row;
    }
    return windowed ? windowed->markerX : markerX;
}

// Overwrites every entry, old ones included, unlike vector::resize.
template <class T> void Resize(std::vector<T>& list, size_t n, T fill) { list.assign(n, fill); }

// One note when a saved list and the scene's differ in length; returns the length both share.
size_t Overlap(const char* what, size_t saved, size_t scene) {
    if (saved != scene)
        Debug::Log(std::string("save1: ") + what + " has " + std::to_string(saved) + " entries, the scene " +
                   std::to_string(scene) + "; restoring " + std::to_string(std::min(saved, scene)));
    return std::min(saved, scene);
}

// The item keys the scene's pick-ups carry (their first names).
std::set<std::string> ItemKeys(Scene& scene) {
    std::set<std::string> keys;
    scene.ForEach([&](GameObject& o) {
        if (auto* take = o.FindComponent<GetItem>(); take && take->itemName.size() > 0) keys.insert(take->itemName[0]);
    });
    return keys;
}

bool ValidGame(const std::string& text, std::string* why) { return ParseGameData(text, why).has_value(); }
bool ValidOptions(const std::string& text, std::string* why) { return ParseOptionData(text, why).has_value(); }
bool ValidSettings(const std::string& text, std::string* why) { return ParseSettings(text, why).has_value(); }

}  // namespace

// The test keeps a dying object from clearing the pointer when another has since registered
// itself.
DataManager::~DataManager() {
    if (instance == this) instance = nullptr;
}

void DataManager::OnCreated() {
    instance = this;
    Object().MarkPersistent();
    path = Object().GetScene().GetEngine().GetStorage().Directory().string() + "/";
}

void DataManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void DataManager::OnFirstFrame() {
    OptionLoad();
    LoadSettings();
    // The volume sliders live in the options panel, which is usually hidden at the start: hand their
    // values (the saved ones, or the scene's defaults) to the mixer now, not when the panel opens.
    materSlider->Apply();
    bgmSlider->Apply();
    sfxSlider->Apply();
    const int languages = GameManager::instance->textArr.size();
    Resize(gameData.haveItem, kSlots, std::string());
    Resize(gameData.itemImages, size_t(itemImage.size()), false);
    Resize(gameData.itemImageX, size_t(itemImage.size()), 0.0f);
    Resize(gameData.itemImageY, size_t(itemImage.size()), 0.0f);
    Resize(gameData.haveItemNames, size_t(languages * kSlots), std::string());
    Resize(gameData.objectActive0, size_t(onOffObjects0.size()), false);
    Resize(gameData.objectActive1, size_t(onOffObjects1.size()), false);
    Resize(gameData.objectActive2, size_t(onOffObjects2.size()), false);
}

// Five markers to a row, 192 apart, with n counted from 1: 5 gives x 353.4 in the first row, 6
// starts the second at -414.6. Above 15 the third row runs on to the right.
Vec3 DataManager::LanguageMarkerPosition(int n) {
    if (n <= 5) return {192.0f * n - 606.6f, -78.3f, 0};
    if (n <= 10) return {192.0f * (n - 5) - 606.6f, -125.5f, 0};
    return {192.0f * (n - 10) - 606.6f, -172.52f, 0};
}

std::optional<std::string> DataManager::ReadOrKeepAside(const std::string& name,
                                                        bool (*valid)(const std::string&, std::string*)) {
    Storage& storage = Object().GetScene().GetEngine().GetStorage();
    if (!storage.Occupied(name)) return std::nullopt;
    std::string why = "it is not a file";
    if (storage.Exists(name)) {
        why = "it could not be read or is larger than " + std::to_string(Storage::kMaxFile / 1024) + " KiB";
        std::optional<std::string> text = storage.Read(name);
        if (text && valid(*text, &why)) return text;
    }
    if (!SetAside(name, why)) unreadable_.insert(name);
    return std::nullopt;
}

bool DataManager::SetAside(const std::string& name, const std::string& why) {
    // Keep the player's file: move it aside under a name nothing else has taken.
    Storage& storage = Object().GetScene().GetEngine().GetStorage();
    constexpr int kTries = 100;  // save1.unreadable, then save1.unreadable-2 to -100
    std::string aside;
    bool kept = false;
    for (int i = 1; i <= kTries && !kept; ++i) {
        aside = name + ".unreadable" + (i == 1 ? "" : "-" + std::to_string(i));
        kept = !storage.Occupied(aside) && storage.Rename(name, aside);
    }
    Debug::Log(name + " is unreadable (" + why + "); " +
               (kept ? "kept as " + aside : std::string("left where it is")) + ", going on without it");
    return kept;
}

bool DataManager::WriteSave(const std::string& name, const std::string& text) {
    Storage& storage = Object().GetScene().GetEngine().GetStorage();
    bool ok = true;
    // A directory in the save's place is set aside like a damaged file; a damaged file that could
    // not be set aside when it was read is never written over.
    if (storage.Occupied(name) && !storage.Exists(name)) ok = SetAside(name, "it is not a file");
    else if (unreadable_.count(name)) ok = SetAside(name, "it was unreadable when the game started");
    if (ok) unreadable_.erase(name);
    ok = ok && storage.Write(name, text);
    if (ok) return true;
    Object().GetScene().GetEngine().GetLogs().Diagnostic("storage", "could not write " + name + " in " +
                                                                        storage.Directory().string());
    GameManager& gm = game::Controller();
    if (gm.languageNumber >= 0 && gm.languageNumber < saveFailedTexts.size())
        gm.TextPrint(saveFailedTexts[gm.languageNumber], kFailedTextTime);
    return false;
}

// ---- progress ----------------------------------------------------------------------------------

void DataManager::Save() {
    // Fills gameData from the live scene and writes no file. Empty slots are stored as "", which
    // LoadData turns back into no value.
    GameManager& gm = *GameManager::instance;
    const Inventory& inv = gm.inventory;
    const int languages = gm.textArr.size();
    gameData.haveItem.assign(kSlots, std::string());
    gameData.haveItemNames.assign(size_t(languages * kSlots), std::string());
    for (int i = 0; i < kSlots; ++i) {
        gameData.haveItem[size_t(i)] = inv.haveItem[i].value_or("");
        // Both bounds matter: textArr sets the size of the saved list, while haveItemNames may
        // cover fewer languages, whose names then stay blank.
        for (int l = 0; l < languages && l < inv.haveItemNames.size(); ++l)
            gameData.haveItemNames[size_t(kSlots * l + i)] = inv.haveItemNames[l][i].value_or("");
    }
    const size_t images = size_t(itemImage.size());
    gameData.itemImages.assign(images, false);
    gameData.itemImageX.assign(images, 0.0f);
    gameData.itemImageY.assign(images, kFirstSlotY);
    for (size_t i = 0; i < images; ++i) {
        GameObject& image = *itemImage[long(i)];
        if (!image.ActiveSelf()) continue;
        gameData.itemImages[i] = true;
        gameData.itemImageX[i] = image.LocalPosition().x;
        gameData.itemImageY[i] = image.LocalPosition().y;
    }
    auto flags = [](SceneList<Ref<GameObject>>& objects, std::vector<bool>& out) {
        out.assign(size_t(objects.size()), false);
        for (int i = 0; i < objects.size(); ++i) out[size_t(i)] = objects[i]->ActiveSelf();
    };
    flags(onOffObjects0, gameData.objectActive0);
    flags(onOffObjects1, gameData.objectActive1);
    flags(onOffObjects2, gameData.objectActive2);
    gameData.objectActive3.clear();
    gameData.objectActive4.clear();
    GameObject* camera = Object().GetScene().MainCamera();
    gameData.cameraPositionY = camera ? camera->LocalPosition().y : 0;
}

bool DataManager::SaveData(int nowSlot) {
    Save();
    if (!WriteSave(FileName(nowSlot), ToJson(gameData))) return false;
    // A save during the mark's moment starts it afresh.
    if (saveMark) {
        StopRoutines("ShowSaveMark");
        StopRoutines("SaveMarkFade");
        StartRoutine("ShowSaveMark", ShowSaveMark());
    }
    return true;
}

Routine DataManager::ShowSaveMark() {
    saveMark->Show();
    StartRoutine("SaveMarkFade", GameManager::ObjectFadeIn_ControlAlpa(saveMark, kMarkAlpha, kMarkIn));
    co_await Seconds(kMarkIn + kMarkHeld);
    StopRoutines("SaveMarkFade");
    StartRoutine("SaveMarkFade", GameManager::ObjectFadeOut_FromAlpa(saveMark, kMarkAlpha, kMarkOut));
    co_await Seconds(kMarkOut);
    saveMark->Hide();
}

bool DataManager::LoadData(int nowSlot) {
    std::optional<std::string> text = ReadOrKeepAside(FileName(nowSlot), ValidGame);
    if (!text) return false;
    gameData = *ParseGameData(*text, nullptr);
    GameManager& gm = *GameManager::instance;
    Inventory& inv = gm.inventory;

    const size_t slots = Overlap("haveItem", gameData.haveItem.size(), kSlots);
    const std::set<std::string> known = ItemKeys(Object().GetScene());
    for (size_t i = 0; i < slots; ++i) {
        const std::string& key = gameData.haveItem[i];
        if (key.empty()) {
            inv.haveItem[long(i)].reset();
            continue;
        }
        // A key no pick-up of the scene carries (a scene with pick-ups at all) is kept, and noted.
        if (!known.empty() && !known.count(key))
            Debug::Log("save1: haveItem[" + std::to_string(i) + "] \"" + key + "\" is no item of the game");
        inv.haveItem[long(i)] = key;
        if (i >= 5) inventoryArrow->Show();
    }
    const size_t savedLanguages = gameData.haveItemNames.size() / kSlots;
    const size_t languages = Overlap("haveItemNames (languages)", savedLanguages, size_t(inv.haveItemNames.size()));
    for (size_t l = 0; l < languages; ++l)
        for (size_t i = 0; i < size_t(kSlots); ++i) {
            const std::string& name = gameData.haveItemNames[kSlots * l + i];
            if (name.empty()) inv.haveItemNames[long(l)][long(i)].reset();
            else inv.haveItemNames[long(l)][long(i)] = name;
        }

    size_t images = Overlap("itemImages", gameData.itemImages.size(), size_t(itemImage.size()));
    // Position lists shorter than the image list: the pictures past them cannot be placed.
    const size_t placed = std::min(gameData.itemImageX.size(), gameData.itemImageY.size());
    if (placed < images)
        Debug::Log("save1: itemImageX and itemImageY place " + std::to_string(placed) + " of " + std::to_string(images) +
                   " item images; the rest are not restored");
    images = std::min(images, placed);
    for (size_t j = 0; j < images; ++j) {
        GameObject& image = *itemImage[long(j)];
        image.SetActive(gameData.itemImages[j]);
        if (!gameData.itemImages[j]) continue;
        float x = gameData.itemImageX[j], y = gameData.itemImageY[j];
        image.SetLocalPosition({x, y, image.LocalPosition().z});
        const float row = -std::trunc((y - kFirstSlotY) / kSlotStep);
        if (!(row >= 0 && row <= 4)) {  // NaN fails too
            // A place no slot has: the item stays held, its picture where the file put it.
            Debug::Log("itemImages[" + std::to_string(j) + "]: no slot at " + std::to_string(x) + ", " + std::to_string(y));
            continue;
        }
        const int slot = (x == kSecondPageX ? 5 : 0) + int(row);
        inv.itemImages[slot] = Ref<GameObject>(image);
        GameManager::instance->ItemImageMove(Ref<GameObject>(image), slot);
    }

    auto restore = [](const char* what, SceneList<Ref<GameObject>>& objects, const std::vector<bool>& saved) {
        size_t n = Overlap(what, saved.size(), size_t(objects.size()));
        for (size_t i = 0; i < n; ++i) objects[long(i)]->SetActive(saved[i]);
    };
    restore("objectActive0", onOffObjects0, gameData.objectActive0);
    restore("objectActive1", onOffObjects1, gameData.objectActive1);
    restore("objectActive2", onOffObjects2, gameData.objectActive2);
    // By index: the list may grow under an AfterLoad, and a destroyed component's entry reads null.
    // A content fault in one is one diagnostic; the load goes on to the end.
    Engine& engine = Object().GetScene().GetEngine();
    const std::vector<Component*>& components = Object().GetScene().ComponentsInCreationOrder();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* follower = dynamic_cast<FollowsSavedFlags*>(components[i]))
            engine.Guard(*components[i], [&] { follower->AfterLoad(); });

    const float y = gameData.cameraPositionY;
    if (y > -500 && y < 500) {
        if (GameObject* camera = Object().GetScene().MainCamera()) camera->SetLocalPosition({0, y, -1000});
        AudioManager::Instance().BGMPlay(onOffObjects2[0]->ActiveSelf() ? kMarkedRoomMusic : kRoomMusic);
        gm.ScreenArrowMiddle();
    }
    return true;
}

// ---- options -------------------------------------------------------------------------------------

void DataManager::OptionLoad() {
    // With no file, or one that LoadOptionData rejects, the scene's own defaults stay.
    if (!Object().GetScene().GetEngine().GetStorage().Exists("/" + FileName(0))) return;
    Debug::Log("save0파일 존재");
    LoadOptionData();
}

bool DataManager::SaveOptionData() {
    optionData.languageNumber = GameManager::instance->languageNumber;
    SyncResolutionMarker();
    optionData.resolutionPosX = resolutionCheck->LocalPosition().x;
    optionData.masterVolume = materSlider->value;
    optionData.bgmVolume = bgmSlider->value;
    optionData.effectVolume = sfxSlider->value;
    const bool options = WriteSave(FileName(0), ToJson(optionData));
    return SaveSettings() && options;
}

bool DataManager::LoadSettings() {
    GameManager& gm = game::Controller();
    gm.comfort = ComfortSettings{};
    std::optional<std::string> text = ReadOrKeepAside(kSettingsFile, ValidSettings);
    if (!text) return false;
    gm.comfort = *ParseSettings(*text, nullptr);
    return true;
}

bool DataManager::SaveSettings() { return WriteSave(kSettingsFile, ToJson(game::Controller().comfort)); }

bool DataManager::LoadOptionData() {
    std::optional<std::string> text = ReadOrKeepAside(FileName(0), ValidOptions);
    if (!text) return false;
    optionData = *ParseOptionData(*text, nullptr);
    GameManager& gm = game::Controller();
    if (optionData.languageNumber < 0 || optionData.languageNumber >= gm.textArr.size()) {
        // A damaged member: noted, and the scene's language kept.
        Debug::Log("save0: languageNumber " + std::to_string(optionData.languageNumber) + " is none of the " +
                   std::to_string(gm.textArr.size()) + " languages; keeping language " + std::to_string(gm.languageNumber));
        optionData.languageNumber = gm.languageNumber;
    }
    gm.languageNumber = optionData.languageNumber;
    languageCheck->SetLocalPosition(LanguageMarkerPosition(optionData.languageNumber));
    if (steamManager->ActiveSelf()) {
        resolutionCheck->SetLocalPosition({optionData.resolutionPosX, 0, 0});
        ApplyResolution(optionData.resolutionPosX);
    }
    materSlider->SetValue(optionData.masterVolume);
    bgmSlider->SetValue(optionData.bgmVolume);
    sfxSlider->SetValue(optionData.effectVolume);
    return true;
}

void DataManager::SyncResolutionMarker() {
    if (!steamManager->ActiveSelf()) return;
    const float x = MarkerForScreen(resolutionCheck->LocalPosition().x, Object().GetScene().GetEngine().GetScreen());
    resolutionCheck->SetLocalPosition({x, 0, 0});
}

// An x that matches no row changes nothing; 306.5 gives 1280 by 720 in a window.
void DataManager::ApplyResolution(float markerX) {
    for (const ResolutionRow& row : kResolutions) {
        if (row.markerX != markerX) continue;
        Object().GetScene().GetEngine().GetScreen().SetResolution(row.width, row.height, row.fullScreen);
        Debug::Log(row.note);
        return;
    }
}

// ---- the save point ------------------------------------------------------------------------------

void SaveData::OnFirstFrame() {
    // An optional holding "" differs from one holding nothing, so a blank setting is turned into
    // no value for the comparison in OnPointerClick.
    if (nowPosition && nowPosition->empty()) nowPosition.reset();
}

void SaveData::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    // The save first: it never waits on a message, and "saved" is shown only when it was.
    if (DataManager::Instance().SaveData(1)) game::PrintMessage(kSavedMessage, 3);
}

DataManager& DataManager::Instance() {
    if (!instance) throw ContentError("no DataManager in the scene");
    return *instance;
}
