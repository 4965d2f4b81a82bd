// The player's comfort settings: how strongly the flashes (the clear effects and the white flashes of
// the story) and the shakes are shown, and whether sounds that carry a clue or a story beat are
// captioned. They change how an effect looks, never how long it takes, so every sequence ends in the
// same state at the same moment whatever the player chose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

enum class EffectLevel { Full, Reduced, Off };

struct ComfortSettings {
    EffectLevel flashes = EffectLevel::Full;
    EffectLevel shakes = EffectLevel::Full;
    bool captions = false;

    bool operator==(const ComfortSettings&) const = default;
};

namespace comfort {

// Reduced halves an effect's strength.
constexpr float kReduced = 0.5f;
// A flash that is off becomes a dim: black, at this share of the flash's strength.
constexpr float kDimShare = 0.3f;

// The tint a flash of `color` at opacity `alpha` is drawn with: as it is, at half its opacity, or
// as a faint black dim over the same time.
constexpr Color FlashTint(EffectLevel level, Color color, float alpha) {
    switch (level) {
    case EffectLevel::Full: return {color.r, color.g, color.b, alpha};
    case EffectLevel::Reduced: return {color.r, color.g, color.b, alpha * kReduced};
    case EffectLevel::Off: break;
    }
    return {0, 0, 0, alpha * kDimShare};
}

// What a shake's reach is multiplied by; an Off shake keeps its timing and moves nothing.
constexpr float ShakeScale(EffectLevel level) {
    return level == EffectLevel::Full ? 1.0f : level == EffectLevel::Reduced ? kReduced : 0.0f;
}

// The settings file's words for the levels: "full", "reduced", "off".
const char* LevelName(EffectLevel level);
std::optional<EffectLevel> ParseLevel(std::string_view name);

}  // namespace comfort
