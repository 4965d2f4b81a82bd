/*
 * Flattens one component's settings into a list of SettingValue that can be searched by path.
 * ReadSettings looks the component's registered type up in a table of reader functions: a hit
 * casts the component and runs its Declare with a SettingWalker, a miss hands its JSON entry to
 * FileReader, which follows the described field types. Both routes append a list before its
 * entries and give a record no value of its own, so Find and Flag need not know which was taken.
 */
#include "services/content_settings.h"

#include <unordered_map>

#include "behaviours/continuous.h"
#include "behaviours/placement_bounce.h"
#include "behaviours/pointer_hold_drag.h"
#include "behaviours/pointer_triggered.h"
#include "behaviours/show_hide_triggered.h"
#include "behaviours/start_triggered.h"
#include "core/game_manager.h"
#include "core/item_components.h"
#include "menus/display.h"
#include "menus/language.h"
#include "menus/language_text.h"
#include "menus/links.h"
#include "menus/options_panel.h"
#include "menus/title_flow.h"
#include "navigation/camera_move.h"
#include "navigation/camera_zoom.h"
#include "navigation/main_camera.h"
#include "navigation/screen_arrow_bottom.h"
#include "navigation/screen_arrow_top.h"
#include "navigation/scroll_arrows.h"
#include "navigation/start_screen_arrow_control.h"
#include "navigation/wall_arrows.h"
#include "platform/component_type.h"
#include "platform/scene.h"
#include "platform/slider.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

using json = nlohmann::json;

// The whole path must match, and a record itself gives no hit, only the settings inside it. The
// pointer leads into values, so it goes stale once that vector grows.
const SettingValue* ComponentSettings::Find(std::string_view path) const {
    for (auto& v : values)
        if (v.path == path) return &v;
    return nullptr;
}

// A value that is present but not a Bool also yields the fallback, so a Number 1 does not read as
// true.
bool ComponentSettings::Flag(std::string_view name, bool fallback) const {
    const SettingValue* v = Find(name);
    return v && v->kind == SettingValue::Kind::Bool ? v->number != 0 : fallback;
}

namespace {

using Reader = void (*)(Component&, SettingWalker&);

// The unchecked cast relies on ReadSettings picking this function by the component's own type. For
// a class without a Declare list the body is empty, and it reads as having no settings.
template <class T> void ReadAs(Component& c, SettingWalker& walker) {
    if constexpr (fields::Declares<T>) static_cast<T&>(c).Declare(walker);
}

// One map pair per listed class, keyed by exact type: a derived class is not found through its
// base and needs its own place in the list.
template <class... T> std::unordered_map<std::type_index, Reader> ReadersOf() {
    return {{std::type_index(typeid(T)), &ReadAs<T>}...};
}

// Every class the game registers. A class missing here is still checked, from its scene entry; the
// registry test in tests/tools names any that is missing.
const std::unordered_map<std::type_index, Reader>& Readers() {
    static const auto readers = ReadersOf<
        // engine
        AudioSource, Slider, SliderHandle,
        // core
        GameManager, GetItem, UseItem, RemoveItem, ItemMove, InventoryMove, InventoryScript,
        // services
        AudioManager, DataManager, SaveData,
        // navigation
        CameraZoom, CameraMove, MainCamera, StartScreenArrowControl, ScreenArrow_Bottom, ScreenArrow_Top,
        ScreenArrow_Left, ScreenArrow_Right, ScreenArrowScroll_Left, ScreenArrowScroll_Right,
        ScreenArrowScroll_Left_ver2, ScreenArrowScroll_Right_ver2,
        // behaviours
        StartBGM, StartColliderOff, StartColliderOff_On, StartColliderOn, StartColliderOn_Off, StartMove,
        StartObjectChange, StartObjectFadeInOut, StartObjectOnOff, StartRotate, StartScaleChange, StartSFX,
        StartShake, PlacementBounce, PlacementBounceCustom, OnClickDownMove, OnClickMove, OnClickMove_ReturnTrip,
        OnClickObjectDownOnUpOff, OnClickObjectOnOff, OnClickRotate, OnClickRotate_Key, OnClickSFX,
        OnClickTextPrint, OnDragRotate, OnDragRotateSort, OnEnterActiveImage, OnEnterObjectOnExitOnOff,
        ThoughtSpeechBubble, OnEnableColliderOff, OnEnableColliderOff_On, OnEnableColliderOn,
        OnEnableObjectFadeInOut, OnEnableObjectOnOff, OnDisableActiveOnOff, OnDisableColliderOn, KeepMove,
        KeepRotate, KeepShakeRotate,
        // menus
        DoesSaveExist, GamePlay, GameQuit, ChangeLanguage, DoubleClickToSelectInitialLanguage, StartLanguageExit,
        MoreGames, OpenURL, OptionIcon, OptionExit, Option_GameExit_Reset_Button, Option_GameExit_Reset_No_Button,
        Option_GameExit_Reset_Yes_Button, ChangeResolution, ChangeResolutionCover, CameraResolution, LanguageText>();
    return readers;
}

// ---- reading a scene entry ----------------------------------------------------------------------

class FileReader {
public:
    FileReader(Component& c, std::vector<SettingValue>& out) : object_(c.Object()), out_(out) {}

    // `type` as the Describer names it: "int", "string?", "ref", "list of ref", "record", ...
    void Add(const std::string& name, const std::string& top, const std::string& type, const json* j,
             const std::string& path, bool entry) {
        using SK = SettingValue::Kind;
        static const std::string kList = "list of ";
        // Each recursion strips one "list of ", so entries are read by the element type. A "list
        // of record" textArr holding [{"text": ["a", "b"]}] yields textArr with size 1,
        // textArr[0].text with size 2, then its two texts. A missing or non-array value still
        // yields a list, of size 0.
        if (type.rfind(kList, 0) == 0) {
            Push(SK::List, name, top, path, entry).size = j && j->is_array() ? int(j->size()) : 0;
            if (j && j->is_array())
                for (size_t i = 0; i < j->size(); ++i)
                    Add(name, top, type.substr(kList.size()), &(*j)[i], path + "[" + std::to_string(i) + "]", true);
        } else if (type == "ref") {
            // The empty mark follows the JSON alone and target follows the lookup, so a path whose
            // lookup gives null still has empty false and can be told from a reference left blank.
            SettingValue& v = Push(SK::Reference, name, top, path, entry);
            if (j && j->is_string()) v.target = Resolve(j->get<std::string>());
            v.empty = !j || j->is_null();
        } else if (type == "clip") {
            Push(SK::Clip, name, top, path, entry).empty = !j || j->is_null();
        } else if (!j) {
            // Left at a default this reader cannot see.
        } else if (type == "record") {
            if (j->is_object())
                for (auto it = j->begin(); it != j->end(); ++it) Infer(it.key(), top, *it, path + "." + it.key(), false);
        } else {
            Infer(name, top, *j, path, entry);
        }
    }

private:
    // A value whose declared type is not described (inside a record): taken by its JSON type.
    void Infer(const std::string& name, const std::string& top, const json& j, const std::string& path, bool entry) {
        using SK = SettingValue::Kind;
        // With no declared type, a reference path cannot be told from other text and becomes Text.
        // Null and fractional numbers match no branch and add nothing.
        if (j.is_boolean()) Push(SK::Bool, name, top, path, entry).number = j.get<bool>() ? 1 : 0;
        else if (j.is_number_integer()) Push(SK::Number, name, top, path, entry).number = j.get<long long>();
        else if (j.is_string()) Push(SK::Text, name, top, path, entry).text = j.get<std::string>();
        else if (j.is_array()) {
            Push(SK::List, name, top, path, entry).size = int(j.size());
            for (size_t i = 0; i < j.size(); ++i) Infer(name, top, j[i], path + "[" + std::to_string(i) + "]", true);
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) Infer(it.key(), top, *it, path + "." + it.key(), false);
        }
    }

    // A leading slash searches the scene; any other path is looked up from the object that carries
    // the component.
    GameObject* Resolve(const std::string& path) const {
        if (!path.empty() && path[0] == '/') return object_.GetScene().Find(path);
        return object_.Find(path);
    }

    // The returned reference points into out_, which a further Push may reallocate, so callers
    // finish with the value before they recurse.
    SettingValue& Push(SettingValue::Kind kind, const std::string& name, const std::string& top,
                       const std::string& path, bool entry) {
        SettingValue& v = out_.emplace_back();
        v.kind = kind; v.name = name; v.top = top; v.path = path; v.entry = entry;
        return v;
    }

    GameObject& object_;
    std::vector<SettingValue>& out_;
};

}  // namespace

bool KnowsClass(std::type_index type) { return Readers().count(type) != 0; }

// For a class in the table fileEntry is ignored, and a result comes back even if its list is
// empty.
std::optional<ComponentSettings> ReadSettings(Component& c, const json* fileEntry) {
    ComponentSettings settings;
    settings.component = &c;
    auto it = Readers().find(c.Type().type);
    if (it != Readers().end()) {
        SettingWalker walker;
        it->second(c, walker);
        settings.values = std::move(walker.values);
        return settings;
    }
    if (!fileEntry || !fileEntry->is_object()) return std::nullopt;
    settings.fromFile = true;
    FileReader reader(c, settings.values);
    // The loop follows the described fields, not the JSON keys: an undescribed key is skipped, and
    // an absent field goes in as nullptr so that lists, references and clips still get a value.
    for (const auto& field : c.Type().describe()) {
        auto j = fileEntry->find(field.name);
        reader.Add(field.name, field.name, field.type, j == fileEntry->end() ? nullptr : &*j, field.name, false);
    }
    return settings;
}
