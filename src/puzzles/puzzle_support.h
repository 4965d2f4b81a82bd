// What the puzzles and props share: their lists of objects, switched in list order, and the
// reference to a component's own object that the controller's operations take.
#pragma once

#include "core/game_manager.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace puzzles {

using Objects = SceneList<Ref<GameObject>>;

inline Ref<GameObject> Self(const Component& c) { return Ref<GameObject>(c.Object()); }

// Shows every object of `on`, then hides every object of `off`.
inline void ShowThenHide(const Objects& on, const Objects& off) {
    for (const Ref<GameObject>& o : on) GameManager::ActiveOn(o);
    for (const Ref<GameObject>& o : off) GameManager::ActiveOff(o);
}

// Every object has its own active flag set; an empty list passes.
inline bool AllShown(const Objects& objects) {
    for (const Ref<GameObject>& o : objects)
        if (!o->ActiveSelf()) return false;
    return true;
}

}  // namespace puzzles
