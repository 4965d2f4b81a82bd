/*
 * Hit-tests a collider and finds its middle, both in the object's local space.
 */
#include "platform/parts.h"

bool Collider::Contains(Vec2 p) const {
    if (shape == Shape::Box) {
        return p.x >= offset.x - size.x / 2 && p.x <= offset.x + size.x / 2 && p.y >= offset.y - size.y / 2 &&
               p.y <= offset.y + size.y / 2;
    }
    // Even-odd rule over the polygon's edges.
    bool inside = false;
    // j starts at the last point, so the closing edge is tested too; an empty polygon contains
    // nothing.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[i], b = points[j];
        // A level edge fails the first test, so the division never sees zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Vec2 Collider::Centre() const {
    if (shape == Shape::Box || points.empty()) return offset;
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y};
        hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y};
    }
    // Middle of the bounding box: (0,0), (4,0), (0,2) give (2,1).
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
}
