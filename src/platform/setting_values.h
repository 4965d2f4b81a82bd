// A component's settings as one flat list of values, each with the path of names and list indices
// that leads to it ("textArr[1].text", "cabinObjects[12]") and what its declaration says it means.
// Made from the class's Declare list on the loaded component, so a setting the scene file leaves out
// shows its real default. The content checker and debug dumps read components through it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fields.h"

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
    fields::Meaning meaning;     // as declared for `name`
    fields::Meaning topMeaning;  // as declared for `top`
};

struct ComponentSettings {
    Component* component = nullptr;
    std::vector<SettingValue> values;

    const SettingValue* Find(std::string_view path) const;
    // A bool setting, or `fallback` when there is none by that name.
    bool Flag(std::string_view name, bool fallback) const;
};

namespace fields {

// Collects the values of one Declare list; Finish() hands them over with their meanings.
class SettingWalker {
public:
    template <class T> Hint operator()(const char* name, T& value) {
        const int saved = current_;
        current_ = int(meanings_.size());
        if (prefix_.empty()) top_ = name, topIndex_ = current_;
        Meaning& meaning = meanings_.emplace_back();
        Add(name, value, prefix_.empty() ? std::string(name) : prefix_ + "." + name, false);
        current_ = saved;
        return Hint(&meaning);  // a deque keeps it in place while later settings are added
    }

    std::vector<SettingValue> Finish() {
        for (size_t i = 0; i < values_.size(); ++i) {
            values_[i].meaning = meanings_[size_t(owners_[i].own)];
            values_[i].topMeaning = meanings_[size_t(owners_[i].top)];
        }
        return std::move(values_);
    }

private:
    // Codec types that can be empty (clips) say so; the others (mixer groups) hold nothing to check.
    template <class T> static constexpr bool kCanBeEmpty = requires(const T& t) { FieldCodec<T>::IsEmpty(t); };

    template <class T> void Add(const char* name, T& value, const std::string& path, bool entry);
    SettingValue& Push(SettingValue::Kind kind, const char* name, const std::string& path, bool entry) {
        SettingValue& v = values_.emplace_back();
        owners_.push_back({current_, topIndex_});
        v.kind = kind; v.path = path; v.name = name; v.top = top_; v.entry = entry;
        return v;
    }

    std::vector<SettingValue> values_;
    struct Owners {
        int own, top;
    };
    std::vector<Owners> owners_;  // the meanings of each value, by index
    std::deque<Meaning> meanings_;
    int current_ = -1, topIndex_ = -1;
    std::string prefix_, top_;
};

template <class T> void SettingWalker::Add(const char* name, T& value, const std::string& path, bool entry) {
    using SK = SettingValue::Kind;
    if constexpr (Coded<T>) {
        if constexpr (kCanBeEmpty<T>) Push(SK::Clip, name, path, entry).empty = FieldCodec<T>::IsEmpty(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Push(SK::Bool, name, path, entry).number = value ? 1 : 0;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        Push(SK::Number, name, path, entry).number = static_cast<long long>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Push(SK::Text, name, path, entry).text = value;
    } else if constexpr (IsOptional<T>::value) {
        if constexpr (std::is_same_v<typename IsOptional<T>::Item, std::string>) Push(SK::Text, name, path, entry).text = value;
        else if (value) Add(name, *value, path, entry);
    } else if constexpr (IsRef<T>::value) {
        SettingValue& v = Push(SK::Reference, name, path, entry);
        if (auto* target = value.Get()) v.target = OwnerOf(target);
        v.empty = v.target == nullptr;
    } else if constexpr (IsList<T>::value) {
        Push(SK::List, name, path, entry).size = int(value.size());
        // Lists of flags and numbers other than whole ones (saved states, viewports) hold nothing to check.
        using Item = typename IsList<T>::Item;
        if constexpr (!std::is_same_v<Item, bool> && !std::is_floating_point_v<Item>) {
            int i = 0;
            for (auto& item : value) Add(name, item, path + "[" + std::to_string(i++) + "]", true);
        }
    } else if constexpr (Record<T>) {
        std::string saved = prefix_;
        prefix_ = path;
        value.Declare(*this);
        prefix_ = saved;
    }
    // Floats, vectors and colours hold nothing a check looks at.
}

}  // namespace fields
