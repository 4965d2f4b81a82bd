// Type-erased knowledge of one component class: how to make one, load its settings from the scene,
// copy them from a template, remap its references, describe them and list their values for the
// content checker. All of it is built from the class's Declare list, once it is registered.
// It also holds the component's named float operations, the ones a slider can be bound to, and the
// sounds, music, messages and items its code uses by fixed number or key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/fields.h"
#include "platform/setting_values.h"

// A sound, piece of music or message the class's code plays or prints by its number, or an item key
// its code compares, whatever the scene says.
struct FixedUse {
    enum class Kind { Sound, Music, Message, ItemKey };
    Kind kind;
    int number = 0;          // Sound, Music, Message
    std::string key;         // ItemKey
    std::string why;         // ends the checker's message
};

struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*create)();
    void (*load)(Component&, const nlohmann::json& settings, LoadContext& ctx);
    void (*copy)(const Component& src, Component& dst);
    void (*remap)(Component&, const fields::RemapTable&);
    std::vector<fields::FieldInfo> (*describe)();
    std::vector<SettingValue> (*values)(Component&);
    // The class (or a base between it and Component) answers a click.
    bool reactsToClicks = false;
    // It answers the button going down (a drag's grab, a hold): a click reaches it as well.
    bool reactsToPresses = false;
    std::vector<FixedUse> fixedUses;
    // Operations taking one float, by the names scene settings use ("BGMSoundVolume").
    using FloatOperation = std::function<void(Component&, float)>;
    std::map<std::string, FloatOperation, std::less<>> operations;

    const FloatOperation* FindOperation(std::string_view name) const {
        auto it = operations.find(name);
        return it == operations.end() ? nullptr : &it->second;
    }

    // One descriptor per class, made on first use.
    template <class T> static ComponentType& Of();
};

namespace fields {
struct NoFields {
    template <class F> void Declare(F&) {}
};
template <class T> concept Declares = Record<T>;
std::string Demangle(const char* mangled);

// A class answers clicks when it (or a base between it and Component) overrides the click hook; a
// base whose override does nothing for some of its members says so with kReactsToClicks.
template <class T> constexpr bool ReactsToClicks() {
    if constexpr (requires { T::kReactsToClicks; }) return T::kReactsToClicks;
    else return !std::is_same_v<decltype(&T::OnPointerClick), void (Component::*)()>;
}
template <class T> constexpr bool ReactsToPresses() {
    return !std::is_same_v<decltype(&T::OnPointerDown), void (Component::*)()>;
}
}  // namespace fields

template <class T> ComponentType& ComponentType::Of() {
    static ComponentType type{
        fields::Demangle(typeid(T).name()),
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            if constexpr (fields::Declares<T>) fields::LoadRecord(static_cast<T&>(c), j, ctx, "type");
            else fields::LoadRecord(*std::make_unique<fields::NoFields>(), j, ctx, "type");
        },
        [](const Component& src, Component& dst) {
            if constexpr (fields::Declares<T>) {
                fields::Copier copier{&src, &dst};
                static_cast<T&>(dst).Declare(copier);
            }
        },
        [](Component& c, const fields::RemapTable& table) {
            if constexpr (fields::Declares<T>) {
                fields::Remapper r{table};
                static_cast<T&>(c).Declare(r);
            }
        },
        []() {
            fields::Describer d;
            if constexpr (fields::Declares<T>) {
                auto probe = std::make_unique<T>();
                probe->Declare(d);
            }
            return d.out;
        },
        [](Component& c) {
            fields::SettingWalker walker;
            if constexpr (fields::Declares<T>) static_cast<T&>(c).Declare(walker);
            return walker.Finish();
        },
        fields::ReactsToClicks<T>(),
        fields::ReactsToPresses<T>(),
        {},
        {}};
    return type;
}

// Component classes by the names the scene files use. Each folder registers its classes in one
// function, one line per class: r.Add<OnClickMove>("OnClickMove").
class ComponentRegistry {
public:
    // Said once, where the class is registered: what its code uses by fixed number or key.
    //     r.Add<GetItem>("GetItem").Sound(2, "an item refused by a full inventory");
    class Uses {
    public:
        explicit Uses(ComponentType& type) : type_(type) {}
        Uses& Sound(int n, std::string why) { return Add({FixedUse::Kind::Sound, n, {}, std::move(why)}); }
        Uses& Music(int n, std::string why) { return Add({FixedUse::Kind::Music, n, {}, std::move(why)}); }
        Uses& Message(int n, std::string why) { return Add({FixedUse::Kind::Message, n, {}, std::move(why)}); }
        Uses& ItemKey(std::string key, std::string why) {
            return Add({FixedUse::Kind::ItemKey, 0, std::move(key), std::move(why)});
        }

    private:
        Uses& Add(FixedUse use) {
            // Registering twice (a second registry in a test) must not list a use twice.
            for (const FixedUse& u : type_.fixedUses)
                if (u.kind == use.kind && u.number == use.number && u.key == use.key) return *this;
            type_.fixedUses.push_back(std::move(use));
            return *this;
        }
        ComponentType& type_;
    };

    template <class T> Uses Add(const std::string& name) {
        ComponentType& type = ComponentType::Of<T>();
        type.name = name;
        byName_[name] = &type;
        return Uses(type);
    }
    const ComponentType* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }
    // A named operation of T taking one float, for sliders:
    //     r.AddOperation<AudioManager>("BGMSoundVolume", &AudioManager::BGMSoundVolume);
    // It is kept on T's descriptor, which every registry shares, like the type's name.
    template <class T, class Method> void AddOperation(const std::string& name, Method method) {
        static_assert(std::is_invocable_v<Method, T&, float>, "an operation takes one float");
        ComponentType::Of<T>().operations[name] = [method](Component& c, float v) {
            std::invoke(method, static_cast<T&>(c), v);
        };
    }
    // The operation `operation` of the registered type `typeName`, or nullptr.
    const ComponentType::FloatOperation* FindOperation(const std::string& typeName, std::string_view operation) const {
        const ComponentType* type = Find(typeName);
        return type ? type->FindOperation(operation) : nullptr;
    }
    const std::map<std::string, const ComponentType*>& All() const { return byName_; }

private:
    std::map<std::string, const ComponentType*> byName_;
};

// ---- GameObject's component templates ------------------------------------------------------------

template <class T> T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
}

template <class T> T* GameObject::FindComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> T& GameObject::GetComponent() const {
    if (T* t = FindComponent<T>()) return *t;
    throw ContentError("object " + Path() + " has no " + ComponentType::Of<T>().name);
}
