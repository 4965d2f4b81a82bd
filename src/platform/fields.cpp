/*
 * Non-template support for the setting visitors: it turns JSON into checked values, pairs a
 * component with its copy and makes type names readable. Bad input ends in LoadContext::Fail,
 * which throws, so code after a check can rely on it. The error text comes from the context, whose
 * setting path the loaders extend and restore as they descend.
 */
#include "platform/fields.h"

#include <cmath>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/component_type.h"
#include "platform/scene.h"

void LoadContext::Fail(const std::string& message) const {
    std::string where = file;
    if (object) where += ": " + object->Path();
    if (!component.empty()) where += ": " + component;
    // With component "Door", setting "items[2]" reads "Door.items[2]"; with no component it
    // follows a colon instead.
    if (!setting.empty()) where += (component.empty() ? ": " : ".") + setting;
    throw SceneLoadError(where + ": " + message);
}

GameObject& LoadContext::Resolve(const std::string& path) const {
    GameObject* target = nullptr;
    // Even an absolute path needs a loading object, because the scene is reached through it.
    if (!path.empty() && path.front() == '/') target = object ? object->GetScene().Find(path) : nullptr;
    else if (object && !path.empty()) target = object->Find(path);
    if (!target) Fail("no object at \"" + path + "\"");
    return *target;
}

namespace fields {

const char* JsonTypeName(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "something else";
    }
}

float LoadFloat(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonTypeName(j));
    const double wide = j.get<double>();
    const float value = float(wide);
    // Both widths are tested: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(wide) || !std::isfinite(value))
        ctx.Fail(j.dump() + " is out of range (a number up to about 3.4e38)");
    return value;
}

Component* CounterpartComponent(const Component& original, GameObject& copy) {
    const GameObject& owner = original.Object();
    // Pairs by index, not type. Remap casts the result statically, so the copy must keep its
    // components in the original's order.
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (&owner.ComponentAt(i) == &original && i < copy.ComponentCount()) return &copy.ComponentAt(i);
    return nullptr;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace fields
