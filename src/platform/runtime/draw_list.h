// The draw list: what a frame shows, back to front.
//
// Every sprite (with an image) and text label (with text) of an object that is active in hierarchy
// is one item. Items sort by draw order, then farther z first (a larger world z is farther from the
// camera), then hierarchy order. A canvas gives its whole subtree the canvas's draw order; inside
// it the part's own order sorts next, so an item under a canvas sorts by (canvas order, own order,
// z, hierarchy). Outside any canvas the part's own order is the draw order. The nearest canvas
// ancestor (the object itself included) is the one that counts.
//
// An object with both a sprite and a label gives two items; at equal keys the sprite draws first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

class GameObject;
class Scene;
struct Sprite;
struct TextLabel;

struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    const GameObject* object = nullptr;
    const Sprite* sprite = nullptr;     // set for Kind::Sprite
    const TextLabel* label = nullptr;   // set for Kind::Text
    Mat4 world;                         // the object's world matrix
    int order = 0;                      // the canvas's order under a canvas, else the part's own
    int subOrder = 0;                   // the part's own order under a canvas, else 0
    float z = 0;                        // world z; larger is farther
    int hierarchyIndex = 0;             // position in a depth-first walk, items counted in turn
};

// Fills `out` (cleared first; its capacity is reused, so a steady scene allocates nothing).
void BuildDrawList(const Scene& scene, std::vector<DrawItem>& out);

// True when a draws before b.
bool DrawsBefore(const DrawItem& a, const DrawItem& b);

// A hash of everything that changes the picture: the items in order, their images, tints, sizes,
// pivots and matrices, the labels' texts and looks, the camera's world matrix and viewport, and the
// output size. Equal signatures mean the last drawn frame can be shown again. `camera` may be null.
uint64_t DrawListSignature(const std::vector<DrawItem>& items, const GameObject* camera, int outputWidth,
                           int outputHeight);
