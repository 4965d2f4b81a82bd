// What the navigation components share: the position rule, the arrows' readiness test, the main
// camera and the keys.
#pragma once

#include <optional>
#include <string>

#include "core/game_manager.h"
#include "platform/content_error.h"
#include "platform/engine.h"

namespace navigation {

// The controller in use; a scene without one is a content error, like a missing reference.
inline GameManager& Controller() {
    if (!GameManager::instance) throw ContentError("no GameManager in the scene");
    return *GameManager::instance;
}

// A position setting left empty names the room overview, which is null: null and "" differ when
// positions are compared, so the components turn "" into null before their first frame.
inline void NullIfEmpty(std::optional<std::string>& position) {
    if (position && position->empty()) position.reset();
}

// An arrow reacts only while it shows, its tint alpha exactly 1 (the arrow modes write 0 or 1), and
// no screen fade runs: the fade object stays shown from the start of a fade to black until the
// call that hides it after the fade back.
inline bool ArrowReady(const GameObject& arrow) {
    return arrow.Tint().a == 1.0f && !Controller().fade->ActiveInHierarchy();
}

inline GameObject& MainCameraOf(const Component& c) {
    GameObject* camera = c.Object().GetScene().MainCamera();
    if (!camera) throw ContentError("no main camera in the scene");
    return *camera;
}

inline const Input& InputOf(const Component& c) { return c.Object().GetScene().GetEngine().GetInput(); }

}  // namespace navigation
