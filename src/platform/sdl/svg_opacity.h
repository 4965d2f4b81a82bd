#pragma once

#include <string>

// Folds the group opacity of simple shapes into their paint before the SVG parser sees them.
//
// The SVG renderer draws every element with an "opacity" attribute into a layer the size of the
// whole picture and blends that back, which makes a starry sky of a thousand translucent circles
// cost a second to rasterise. For a shape that paints only its fill (or only its stroke), the
// layer gives the same pixels as multiplying the opacity into fill-opacity (or stroke-opacity),
// up to a rounding step of the 8-bit channels, so that is what this does.
//
// Contract:
// - Only a self-closing circle, ellipse, rect, path, polygon, polyline or line is changed, whose
//   "opacity" is a plain number, and whose fill and stroke, as inherited through the presentation
//   attributes of its open ancestors (fill black and stroke none by default), leave exactly one of
//   them painting (a stroked path only when it is one subpath). Its opacity attribute goes; the painting one's opacity attribute is set to the
//   product of the opacity and the one it had or inherited.
// - Left as they are: shapes with an id (a <use> could draw them in another context), a style or
//   class attribute, a filter, mask or marker, or any of those (style, class, marker) on an
//   ancestor; shapes inside defs, clipPath, mask, marker, pattern or symbol; and the whole
//   document when it has a <style> or <use> element, a DOCTYPE or markup it cannot follow.
// - Everything else, comments and spacing included, is copied byte for byte.
// Returns how many shapes were changed.
int FoldShapeOpacity(std::string& svg);
