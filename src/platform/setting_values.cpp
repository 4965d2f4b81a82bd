/*
 * Linear lookups by exact path over a component's flattened settings.
 */
#include "platform/setting_values.h"

const SettingValue* ComponentSettings::Find(std::string_view path) const {
    for (auto& v : values)
        if (v.path == path) return &v;
    return nullptr;
}

bool ComponentSettings::Flag(std::string_view name, bool fallback) const {
    const SettingValue* v = Find(name);
    // A setting of another kind, even Number 1, yields the fallback.
    return v && v->kind == SettingValue::Kind::Bool ? v->number != 0 : fallback;
}
