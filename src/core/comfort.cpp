/*
 * Turns effect levels into the settings file's words and back through one table, so the two
 * directions cannot disagree.
 */
#include "core/comfort.h"

namespace comfort {

namespace {
constexpr struct {
    EffectLevel level;
    const char* name;
} kNames[] = {{EffectLevel::Full, "full"}, {EffectLevel::Reduced, "reduced"}, {EffectLevel::Off, "off"}};
}  // namespace

const char* LevelName(EffectLevel level) {
    for (const auto& n : kNames)
        if (n.level == level) return n.name;
    return "full";
}

std::optional<EffectLevel> ParseLevel(std::string_view name) {
    // The match is exact, case included: "Full" gives nullopt.
    for (const auto& n : kNames)
        if (name == n.name) return n.level;
    return std::nullopt;
}

}  // namespace comfort
