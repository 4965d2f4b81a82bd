// What the dragged puzzle pieces (the planchette, the gift) share: where the pointer is in the world,
// and the offset that keeps a piece where it was grabbed.
#pragma once

#include "core/support.h"

namespace drag {

// The pointer through the main camera, at z 0.
inline Vec3 PointerInWorld(const Component& c) {
    Vec3 p = game::EngineOf(c).ScreenToWorld(game::InputOf(c).PointerPosition(), 0);
    p.z = 0;
    return p;
}

// The piece's offset from the pointer in x and y, and its own world z, which it keeps while dragged.
inline Vec3 OffsetAtPress(const Component& c) {
    const Vec3 at = c.Object().Position(), pointer = PointerInWorld(c);
    return {at.x - pointer.x, at.y - pointer.y, at.z};
}

}  // namespace drag
