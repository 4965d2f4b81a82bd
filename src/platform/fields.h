// Settings are declared once per component:
//     template <class Fields> void Declare(Fields& f) { f("moveX", moveX); f("moveObject", moveObject); }
// and that one list serves the scene loader, copying from a template, reference remapping, the
// content checker and debug dumps. The visitors for each of those live here.
//
// What a setting means beyond its type is said on its declaration, for the content checker:
//     f("sfxNumber", sfxNumber).Sound().UsedWhen("playSFX");
//     f("itemName", itemName).ItemNames().Keepsake();   // given to keep: nothing needs to ask for it
//     f("screenArrow", screenArrow).Exactly(6, "the six screen arrows").NeedsSprite().NeedsCollider();
// Every visitor's call returns a Hint; only the ones that describe settings keep what it says.
#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/parts.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// A scene file that cannot be loaded. The message names file, object path, component and setting.
class SceneLoadError : public std::runtime_error {
public:
    explicit SceneLoadError(const std::string& what) : std::runtime_error(what) {}
};

// Where a setting is being loaded from, for resolving paths and for error messages.
struct LoadContext {
    std::string file;
    GameObject* object = nullptr;   // the object whose component is loading
    std::string component;
    // Grows while loading descends, for example to "points[2].x", and is put back on the way out.
    // An exception skips the restore, so it still names the failing setting.
    std::string setting;

    [[noreturn]] void Fail(const std::string& message) const;
    // Absolute ("/A/B") or relative to the loading object ("B", "../C"); fails when nothing is there.
    GameObject& Resolve(const std::string& path) const;
};

// Extension point: a setting type the generic loader does not know specialises this with
//   static void Load(T&, const nlohmann::json&, LoadContext&);  static const char* Name();
template <class T> struct FieldCodec;

namespace fields {

// ---- what a setting means ------------------------------------------------------------------------

struct Meaning {
    enum class Kind : unsigned char {
        Plain,
        Sound,          // a sound effect number (AudioManager.sfxClip); 0 plays nothing
        Music,          // a piece of music (AudioManager.bgmClip)
        Message,        // a message number (GameManager.textArr[language].text); 0 prints nothing
        BubbleImage,    // a picture of GameManager.selfBubbleImages
        LeadsTo,        // a position the component sets (it needs a way back out)
        TestsPosition,  // a position the component compares with the current one
        ItemKey,        // an item key the component compares with the selected or held item
        ItemNames,      // an item's name per language; the first is its key
    };
    enum class Length : unsigned char { Any, Exactly, AtLeast, PerLanguage, NoneOrAtLeast };

    Kind kind = Kind::Plain;
    const char* usedWhen = nullptr;  // read only while this bool setting is `usedWhenValue`
    bool usedWhenValue = true;
    bool mayBeEmpty = false;   // an empty reference or entry is allowed
    bool state = false;        // running state, not content: only its length is checked
    bool needsSprite = false;  // the objects it names get their tint set
    bool needsCollider = false;  // the objects it names get their collider switched
    bool keepsake = false;     // ItemNames: an item handed over to keep, which nothing asks for
    Length length = Length::Any;
    int count = 0;             // Exactly, AtLeast, NoneOrAtLeast
    const char* why = "";      // why the length is what it is, for the checker's message
};

// Returned by every visitor's call; says what the setting means, or nothing for visitors that
// only load, copy or remap.
class Hint {
public:
    Hint() = default;
    explicit Hint(Meaning* m) : m_(m) {}

    Hint& Sound() { return Kind(Meaning::Kind::Sound); }
    Hint& Music() { return Kind(Meaning::Kind::Music); }
    Hint& Message() { return Kind(Meaning::Kind::Message); }
    Hint& BubbleImage() { return Kind(Meaning::Kind::BubbleImage); }
    Hint& LeadsTo() { return Kind(Meaning::Kind::LeadsTo); }
    Hint& TestsPosition() { return Kind(Meaning::Kind::TestsPosition); }
    Hint& ItemKey() { return Kind(Meaning::Kind::ItemKey); }
    Hint& ItemNames(const char* why = "one name per language") {
        Kind(Meaning::Kind::ItemNames);
        return PerLanguage(why);
    }
    Hint& UsedWhen(const char* flag, bool value = true) {
        if (m_) m_->usedWhen = flag, m_->usedWhenValue = value;
        return *this;
    }
    Hint& MayBeEmpty() { return Set(&Meaning::mayBeEmpty); }
    Hint& State() { return Set(&Meaning::state); }
    Hint& NeedsSprite() { return Set(&Meaning::needsSprite); }
    Hint& NeedsCollider() { return Set(&Meaning::needsCollider); }
    Hint& Keepsake() { return Set(&Meaning::keepsake); }
    Hint& Exactly(int n, const char* why) { return Length(Meaning::Length::Exactly, n, why); }
    Hint& AtLeast(int n, const char* why) { return Length(Meaning::Length::AtLeast, n, why); }
    Hint& NoneOrAtLeast(int n, const char* why) { return Length(Meaning::Length::NoneOrAtLeast, n, why); }
    Hint& PerLanguage(const char* why) { return Length(Meaning::Length::PerLanguage, 0, why); }

private:
    Hint& Kind(Meaning::Kind k) {
        if (m_) m_->kind = k;
        return *this;
    }
    Hint& Set(bool Meaning::*flag) {
        if (m_) m_->*flag = true;
        return *this;
    }
    Hint& Length(Meaning::Length l, int n, const char* why) {
        if (m_) m_->length = l, m_->count = n, m_->why = why;
        return *this;
    }
    Meaning* m_ = nullptr;
};

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
// Covers both list kinds, which load and remap item by item. IsSceneList separates them where it
// matters: a plain vector has no SetSetting.
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<SceneList<T>> : std::true_type { using Item = T; };
template <class T> struct IsList<std::vector<T>> : std::true_type { using Item = T; };
template <class T> struct IsSceneList : std::false_type {};
template <class T> struct IsSceneList<SceneList<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using Item = T; };

struct Probe { template <class U> Hint operator()(const char*, U&) { return {}; } };
template <class T> concept Record = requires(T& t, Probe& p) { t.Declare(p); };
template <class T> concept Coded = requires { FieldCodec<T>::Name(); };

// Gives the game object that holds a reference's target, which is the key RemapTable is searched
// by. The target must not be null, as components and parts are dereferenced.
template <class T> GameObject* OwnerOf(T* target) {
    if constexpr (std::is_base_of_v<Component, T>) return &target->Object();
    else if constexpr (std::is_same_v<T, GameObject>) return target;
    else return target->owner;  // a part
}

// ---- loading -----------------------------------------------------------------------------------

const char* JsonTypeName(const nlohmann::json& j);

// Declared ahead because Loader calls Load, Load calls LoadRecord, and LoadRecord creates a
// Loader.
template <class T> void Load(T& value, const nlohmann::json& j, LoadContext& ctx, const char* setting);

struct Loader {
    const nlohmann::json& settings;
    LoadContext& ctx;
    std::vector<std::string> used;
    template <class T> Hint operator()(const char* name, T& value) {
        auto it = settings.find(name);
        used.emplace_back(name);
        if constexpr (IsRef<T>::value) value.SetSetting(name);
        else if constexpr (IsSceneList<T>::value) value.SetSetting(name);
        if (it == settings.end()) return {};  // a missing setting keeps its default
        std::string saved = ctx.setting;
        ctx.setting = saved.empty() ? name : saved + "." + name;
        Load(value, *it, ctx, name);
        ctx.setting = saved;
        return {};
    }
};

// Fills the record through its Declare, then rejects keys that Declare did not name. Loading comes
// first because that pass collects the known names; a bad value is therefore reported before an
// unknown key. `skipKey` lets through one key that is not a setting.
template <class T> void LoadRecord(T& record, const nlohmann::json& j, LoadContext& ctx, const char* skipKey = nullptr) {
    if (!j.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonTypeName(j));
    Loader loader{j, ctx, {}};
    record.Declare(loader);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (skipKey && it.key() == skipKey) continue;
        bool known = false;
        for (auto& u : loader.used) known = known || u == it.key();
        if (!known) {
            std::string saved = ctx.setting;
            ctx.setting = saved.empty() ? it.key() : saved + "." + it.key();
            ctx.Fail("unknown setting");
        }
    }
}

// A finite number that a float holds; anything else stops the load naming the setting.
float LoadFloat(const nlohmann::json& j, LoadContext& ctx);

// A whole number inside T's range: 99999999999 for an int is refused, not wrapped round.
template <class T> T LoadWhole(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail(std::string("expected a whole number, got ") + JsonTypeName(j));
    const bool negative = j.is_number_integer() && !j.is_number_unsigned() && j.get<long long>() < 0;
    if (negative) {
        const long long v = j.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<T>::min()))
            ctx.Fail(std::to_string(v) + " is out of range (at least " + std::to_string(std::numeric_limits<T>::min()) + ")");
        return T(v);
    }
    const unsigned long long v = j.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
        ctx.Fail(std::to_string(v) + " is out of range (at most " + std::to_string(std::numeric_limits<T>::max()) + ")");
    return T(v);
}

template <class T> void Load(T& value, const nlohmann::json& j, LoadContext& ctx, const char* setting) {
    if constexpr (Coded<T>) {
        FieldCodec<T>::Load(value, j, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + JsonTypeName(j));
        value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = T(LoadWhole<std::underlying_type_t<T>>(j, ctx));
    } else if constexpr (std::is_integral_v<T>) {
        value = LoadWhole<T>(j, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = T(LoadFloat(j, ctx));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) ctx.Fail(std::string("expected a string, got ") + JsonTypeName(j));
        value = j.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) { value.reset(); return; }
        typename IsOptional<T>::Item item{};
        Load(item, j, ctx, setting);
        value = std::move(item);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
        constexpr size_t n = std::is_same_v<T, Vec2> ? 2 : (std::is_same_v<T, Vec3> ? 3 : 4);
        bool ok = j.is_array() && (j.size() == n || (std::is_same_v<T, Color> && j.size() == 3));
        if (!ok) ctx.Fail("expected an array of " + std::to_string(n) + " numbers, got " + JsonTypeName(j));
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i) v[i] = LoadFloat(j[i], ctx);
        if constexpr (std::is_same_v<T, Vec2>) value = {v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vec3>) value = {v[0], v[1], v[2]};
        else value = {v[0], v[1], v[2], v[3]};
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if (j.is_null()) { value = T{}; value.SetSetting(setting); return; }
        if (!j.is_string()) ctx.Fail(std::string("expected an object path, got ") + JsonTypeName(j));
        GameObject& obj = ctx.Resolve(j.get<std::string>());
        if constexpr (std::is_same_v<Target, GameObject>) {
            value = T(obj);
        } else if constexpr (std::is_base_of_v<Component, Target>) {
            Target* c = obj.FindComponent<Target>();
            if (!c) ctx.Fail("object " + obj.Path() + " has no component of the referenced type");
            value = T(*c);
        } else if constexpr (std::is_same_v<Target, TextLabel>) {
            if (!obj.FindLabel()) ctx.Fail("object " + obj.Path() + " has no text label");
            value = T(obj.FindLabel());
        } else if constexpr (std::is_same_v<Target, Sprite>) {
            if (!obj.FindSprite()) ctx.Fail("object " + obj.Path() + " has no sprite");
            value = T(obj.FindSprite());
        } else {
            static_assert(sizeof(Target) == 0, "no loader for this reference type");
        }
        value.SetSetting(setting);
    } else if constexpr (IsList<T>::value) {
        if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
        std::vector<typename IsList<T>::Item> items(j.size());
        std::string saved = ctx.setting;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.setting = saved + "[" + std::to_string(i) + "]";
            Load(items[i], j[i], ctx, setting);
        }
        ctx.setting = saved;
        if constexpr (std::is_same_v<T, std::vector<typename IsList<T>::Item>>) value = std::move(items);
        else { value = T(std::move(items)); value.SetSetting(setting); }
    } else if constexpr (Record<T>) {
        LoadRecord(value, j, ctx);
    } else {
        static_assert(sizeof(T) == 0, "no loader for this setting type");
    }
}

// ---- copying and remapping ---------------------------------------------------------------------

// Copies every declared setting from `src` to `dst`, two components of the same type.
struct Copier {
    const Component* src;
    const Component* dst;
    template <class T> Hint operator()(const char*, T& field) {
        auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(dst);
        field = *reinterpret_cast<const T*>(reinterpret_cast<const char*>(src) + offset);
        return {};
    }
};

// Copies of a template subtree: original object → its copy.
using RemapTable = std::unordered_map<const GameObject*, GameObject*>;

// Declared ahead because Remapper calls it for each setting and it creates a Remapper for nested
// records.
template <class T> void Remap(T& value, const RemapTable& table);

struct Remapper {
    const RemapTable& table;
    template <class T> Hint operator()(const char*, T& value) {
        Remap(value, table);
        return {};
    }
};

// Remap casts the result to the target's type without a check, so components at equal indices must
// have equal types in the original and the copy.
Component* CounterpartComponent(const Component& original, GameObject& copy);

// Redirects references that point into the copied subtree to the matching object, component or
// part of the copy. Empty references and targets outside the table stay as they are. Lists and
// nested records are walked down to the references they hold.
template <class T> void Remap(T& value, const RemapTable& table) {
    if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        Target* target = value.Get();
        if (!target) return;
        auto it = table.find(OwnerOf(target));
        if (it == table.end()) return;
        // Read before the assignments below replace the reference, and put back afterwards.
        const char* setting = value.Setting();
        if constexpr (std::is_same_v<Target, GameObject>) value = T(it->second);
        else if constexpr (std::is_base_of_v<Component, Target>)
            value = T(static_cast<Target*>(CounterpartComponent(*target, *it->second)));
        else if constexpr (std::is_same_v<Target, TextLabel>) value = T(it->second->FindLabel());
        else if constexpr (std::is_same_v<Target, Sprite>) value = T(it->second->FindSprite());
        value.SetSetting(setting);
    } else if constexpr (IsList<T>::value) {
        for (auto& item : value) Remap(item, table);
    } else if constexpr (Record<T>) {
        Remapper r{table};
        value.Declare(r);
    }
}

// ---- describing (content checker, debug dumps) -------------------------------------------------

template <class T> std::string TypeName() {
    // The branches follow the order in Load, so the description names the conversion that loading
    // would choose. Names nest: a vector of optional floats gives "list of float?". An unsupported
    // type yields "?" here instead of a build error.
    if constexpr (Coded<T>) return FieldCodec<T>::Name();
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) return "int";
    else if constexpr (std::is_floating_point_v<T>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (IsOptional<T>::value) return TypeName<typename IsOptional<T>::Item>() + "?";
    else if constexpr (std::is_same_v<T, Vec2>) return "vec2";
    else if constexpr (std::is_same_v<T, Vec3>) return "vec3";
    else if constexpr (std::is_same_v<T, Color>) return "color";
    else if constexpr (IsRef<T>::value) return "ref";
    else if constexpr (IsList<T>::value) return "list of " + TypeName<typename IsList<T>::Item>();
    else if constexpr (Record<T>) return "record";
    else return "?";
}

struct FieldInfo {
    std::string name;
    std::string type;
    Meaning meaning;
};

// The component's own settings (records inside them are not opened), with what each means.
struct Describer {
    std::vector<FieldInfo> out;
    template <class T> Hint operator()(const char* name, T&) {
        out.push_back({name, TypeName<T>(), {}});
        return Hint(&out.back().meaning);
    }
};

}  // namespace fields
