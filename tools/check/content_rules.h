// What the content checker knows beyond the components' own declarations: the positions that only a
// sequence sets, and the props that answer in the room overview on purpose. Everything else it
// learns from the registered classes (their Declare lists and fixed uses) and from the
// back-navigation table itself (navigation/back_navigation.h).
#pragma once

#include <span>
#include <utility>
#include <string_view>

namespace content_rules {

// Positions a sequence sets or a long fade leads to, which have no row of their own.
std::span<const std::string_view> SequencePositions();

// Objects whose click components test no position and that lie outside every overview hotspot on
// purpose, so that they answer in the room overview as well as in their view. Each must name an
// object of the scene.
std::span<const std::string_view> OpenProps();

// Glyphs painted on a picture that the player reads or answers with, marked by the empty children
// of an object: that object's path and the glyphs' size in its units.
std::span<const std::pair<std::string_view, float>> GlyphMarkers();

// Item keys that a component asks for although no item carries them, on purpose: a lock that never
// opens (the front door's key).
std::span<const std::string_view> KeysOfNoItem();

}  // namespace content_rules
