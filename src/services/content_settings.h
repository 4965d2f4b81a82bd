// A component's settings as the content checker reads them: one flat list of values, each with the
// path of names and list indices that leads to it ("textArr[1].text", "cabinObjects[12]").
//
// Classes the checker knows are read through their Declare list on the loaded component, so a
// setting the scene file leaves out shows its real default. A class it does not know (one added
// since) is read from its entry in the scene file instead, by the names and types its Declare list
// describes: a setting left out is then an empty reference or list, and unseen otherwise.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "platform/audio_source.h"
#include "platform/fields.h"

class Component;
class GameObject;

struct SettingValue {
    enum class Kind { Bool, Number, Text, Reference, List, Clip };
    Kind kind = Kind::Number;
    std::string path;        // "textArr[1].text[3]"
    std::string name;        // the declared name the value belongs to ("text" above)
    std::string top;         // the component's own setting it lies in ("textArr" above)
    bool entry = false;      // an entry of a list
    long long number = 0;    // Number; Bool as 0 or 1
    std::optional<std::string> text;  // Text; nothing for null
    GameObject* target = nullptr;     // Reference: the object it leads to
    bool empty = false;      // Reference or Clip that holds nothing
    int size = 0;            // List
};

struct ComponentSettings {
    Component* component = nullptr;
    bool fromFile = false;  // read from the scene file: defaults were not seen
    std::vector<SettingValue> values;

    const SettingValue* Find(std::string_view path) const;
    // A bool setting, or `fallback` when it was not seen.
    bool Flag(std::string_view name, bool fallback) const;
};

// Collects the values of one Declare list.
class SettingWalker {
public:
    std::vector<SettingValue> values;

    template <class T> void operator()(const char* name, T& value) {
        if (prefix_.empty()) top_ = name;
        Add(name, value, prefix_.empty() ? std::string(name) : prefix_ + "." + name, false);
    }

private:
    template <class T> void Add(const char* name, T& value, const std::string& path, bool entry);
    SettingValue& Push(SettingValue::Kind kind, const char* name, const std::string& path, bool entry) {
        SettingValue& v = values.emplace_back();
        v.kind = kind; v.path = path; v.name = name; v.top = top_; v.entry = entry;
        return v;
    }

    std::string prefix_, top_;
};

template <class T> void SettingWalker::Add(const char* name, T& value, const std::string& path, bool entry) {
    using SK = SettingValue::Kind;
    if constexpr (std::is_same_v<T, ClipRef>) {
        Push(SK::Clip, name, path, entry).empty = !value;
    } else if constexpr (fields::Coded<T>) {
        // Other codec types (mixer groups) hold nothing a check looks at.
    } else if constexpr (std::is_same_v<T, bool>) {
        Push(SK::Bool, name, path, entry).number = value ? 1 : 0;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        Push(SK::Number, name, path, entry).number = static_cast<long long>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Push(SK::Text, name, path, entry).text = value;
    } else if constexpr (fields::IsOptional<T>::value) {
        if constexpr (std::is_same_v<typename fields::IsOptional<T>::Item, std::string>) Push(SK::Text, name, path, entry).text = value;
        else if (value) Add(name, *value, path, entry);
    } else if constexpr (fields::IsRef<T>::value) {
        SettingValue& v = Push(SK::Reference, name, path, entry);
        if (auto* target = value.Get()) v.target = fields::OwnerOf(target);
        v.empty = v.target == nullptr;
    } else if constexpr (fields::IsList<T>::value) {
        Push(SK::List, name, path, entry).size = int(value.size());
        // Lists of flags and numbers other than whole ones (saved states, viewports) hold nothing to check.
        using Item = typename fields::IsList<T>::Item;
        if constexpr (!std::is_same_v<Item, bool> && !std::is_floating_point_v<Item>) {
            int i = 0;
            for (auto& item : value) Add(name, item, path + "[" + std::to_string(i++) + "]", true);
        }
    } else if constexpr (fields::Record<T>) {
        std::string saved = prefix_;
        prefix_ = path;
        value.Declare(*this);
        prefix_ = saved;
    }
    // Floats, vectors and colours hold nothing a check looks at.
}

// The settings of `c`, through its Declare list when the checker knows its class, otherwise from
// `fileEntry` (its object in the scene file's "components" list). Nothing when neither works.
std::optional<ComponentSettings> ReadSettings(Component& c, const nlohmann::json* fileEntry);

// Whether the checker reads this class through its Declare list.
bool KnowsClass(std::type_index type);
