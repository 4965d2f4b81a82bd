// The optional parts of a scene object that the engine draws or hit-tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

class GameObject;

// A picture from content/art (SVG or PNG), drawn centred on the object's position, tinted.
struct Sprite {
    std::string image;       // path under content/art
    Color tint{1, 1, 1, 1};  // every write sets all four channels
    int order = 0;           // draw order; higher draws later (on top)
    Vec2 size{0, 0};         // world units; 0 × 0 takes the picture's own size
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size that sits on the object's position
    GameObject* owner = nullptr;
    const AnchorPtr& RefAnchor() const;  // the owner's
};

enum class TextAlign { Left, Center, Right };

// UTF-8 text drawn in a box centred on the object's position.
struct TextLabel {
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 48;      // world units
    TextAlign align = TextAlign::Center;
    Vec2 box{0, 0};           // wrapping box in world units; 0 width = no wrapping, 0 height = any lines
    float minSize = 0;        // above 0: the text shrinks, down to this size, until it fits the box
    bool backing = false;     // a dark outline and soft shadow under the glyphs, to read on any picture
    int order = 0;
    bool bold = false;
    std::string font;         // a font family drawn from first, the game's own after it; empty: only the game's
    uint64_t version = 0;     // bumped on every change, so a rendered text can be cached
    GameObject* owner = nullptr;

    void SetText(std::string t) { if (t != text) { text = std::move(t); ++version; } }
    void SetColor(Color c) { if (!(c == color)) { color = c; ++version; } }
    const AnchorPtr& RefAnchor() const;  // the owner's
};

// A 2D shape in the object's local space that receives pointer events while enabled.
struct Collider {
    enum class Shape { Box, Polygon };
    Shape shape = Shape::Box;
    Vec2 size{0, 0};           // box width and height
    Vec2 offset{0, 0};         // box centre
    std::vector<Vec2> points;  // polygon, in order
    bool enabled = true;

    bool Contains(Vec2 local) const;
    Vec2 Centre() const;
};

// Marks an object whose subtree draws at the canvas's order (screen UI parented to the camera).
struct Canvas {
    int order = 0;
};

// The camera shows 3840 × 2160 world units centred on its position, inside its viewport rectangle
// (fractions of the window, origin top left); outside it the window is black.
struct Camera {
    float viewport[4] = {0, 0, 1, 1};  // x, y, width, height
    bool main = true;
    static constexpr float kViewWidth = 3840, kViewHeight = 2160;
};
