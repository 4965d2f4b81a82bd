// What the navigation components share besides the game's support: the arrows' readiness test.
#pragma once

#include <optional>
#include <string>

#include "core/support.h"

namespace navigation {

// An arrow reacts only while it shows, its tint alpha exactly 1 (the arrow modes write 0 or 1), no
// screen fade runs (the fade object stays shown from the start of a fade to black until the call
// that hides it after the fade back) and the options panel is closed: its keys would otherwise turn
// the room behind it.
inline bool ArrowReady(const GameObject& arrow) {
    const GameManager& gm = game::Controller();
    if (gm.openedOptions && gm.openedOptions->ActiveInHierarchy()) return false;
    return arrow.Tint().a == 1.0f && !gm.fade->ActiveInHierarchy();
}

// Whether a hotspot accepting clicks at `position` would take one now: the pointer hand and the
// hotspot rings ask, so that a zoomed view's edges show no hand over the overview's hotspots. With
// no controller it says yes and leaves the click to report what is wrong.
inline bool AcceptsClicksAt(const std::optional<std::string>& position) {
    return !GameManager::instance || GameManager::instance->nowPosition == position;
}

}  // namespace navigation
