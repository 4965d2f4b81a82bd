/*
 * Makes one forward pass over the SVG text, reading tags with a small strict parser and keeping a
 * stack of the open elements whose paint attributes a shape can inherit. Each parsed tag is tested
 * against that stack, and a qualifying shape yields replacements that are collected, not applied.
 * The text is modified only after the whole document has been followed and the stack is empty, so
 * every early return of 0 leaves it untouched. That delay also keeps the string views and offsets
 * held by the parsed elements valid, since they point into the text itself.
 */
#include "platform/sdl/svg_opacity.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

struct Attribute {
    std::string_view name, value;
    // Half-open range: end is just past the closing quote. Taking the leading space along means
    // that erasing the range leaves no double space behind.
    size_t start = 0, end = 0;  // the attribute in the document, its leading space included
};

struct Element {
    std::string_view name;
    std::vector<Attribute> attributes;
    bool selfClosing = false;

    const Attribute* Find(std::string_view attribute) const {
        for (const Attribute& a : attributes)
            if (a.name == attribute) return &a;
        return nullptr;
    }
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
};

// What an open element passes down to the shapes inside it.
struct Open {
    // These views point into the document, so it must not be modified while an Open is on the
    // stack.
    std::string_view name;
    // An empty optional means the element does not set the attribute, so the lookup goes on to the
    // next ancestor outwards.
    std::optional<std::string_view> fill, stroke, fillOpacity, strokeOpacity;
    bool blocks = false;  // a style, class or marker that this fold does not follow
};

// Replaces the half-open range from start to end with text; an empty text deletes it. Offsets
// refer to the unmodified document.
struct Edit {
    size_t start = 0, end = 0;
    std::string text;
};

// The cast matters for bytes of 0x80 and above, as in UTF-8 text: where char is signed they would
// be negative, which std::isspace does not accept.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A plain decimal number, nothing around it but spaces.
std::optional<double> Number(std::string_view text) {
    // strtod needs a terminated string, which a view into the document is not.
    std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // Requires the whole text to be consumed, so "50%" or "0.5px" gives nullopt, and so do
    // infinities and NaN.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsShape(std::string_view name) {
    for (std::string_view s : {"circle", "ellipse", "rect", "path", "polygon", "polyline", "line"})
        if (name == s) return true;
    return false;
}

// Containers whose content is drawn elsewhere, or not as a plain shape.
bool IsIndirect(std::string_view name) {
    for (std::string_view s : {"defs", "clipPath", "mask", "marker", "pattern", "symbol"})
        if (name == s) return true;
    return false;
}

bool HasMarker(const Element& e) {
    return e.Has("marker") || e.Has("marker-start") || e.Has("marker-mid") || e.Has("marker-end");
}

// Subpaths a path's data starts, 0 without data.
int MoveCount(const Attribute* data) {
    if (!data) return 0;
    // Counts the move commands in either case: "M0 0h4m2 0h4" gives 2.
    return int(std::count_if(data->value.begin(), data->value.end(), [](char c) { return c == 'M' || c == 'm'; }));
}

// Parses the tag that starts at `at` ('<' then a name). Returns the offset past its '>', or 0 for
// markup it cannot follow.
size_t ParseTag(const std::string& svg, size_t at, Element& e) {
    size_t i = at + 1, n = svg.size();
    size_t nameStart = i;
    while (i < n && !IsSpace(svg[i]) && svg[i] != '/' && svg[i] != '>') ++i;
    e.name = std::string_view(svg).substr(nameStart, i - nameStart);
    // 0 can stand for failure because a tag that parses ends past its '<', never at offset 0.
    if (e.name.empty()) return 0;
    for (;;) {
        size_t attrStart = i;
        while (i < n && IsSpace(svg[i])) ++i;
        if (i >= n) return 0;
        if (svg[i] == '>') return i + 1;
        if (svg[i] == '/') {
            if (i + 1 < n && svg[i + 1] == '>') {
                e.selfClosing = true;
                return i + 2;
            }
            return 0;
        }
        // Reached without a space only straight after a closing quote, as in a="1"b="2".
        if (i == attrStart) return 0;  // attributes are separated by spaces
        size_t nameAt = i;
        while (i < n && !IsSpace(svg[i]) && svg[i] != '=' && svg[i] != '>' && svg[i] != '/') ++i;
        std::string_view name = std::string_view(svg).substr(nameAt, i - nameAt);
        while (i < n && IsSpace(svg[i])) ++i;
        if (name.empty() || i >= n || svg[i] != '=') return 0;
        ++i;
        while (i < n && IsSpace(svg[i])) ++i;
        if (i >= n || (svg[i] != '"' && svg[i] != '\'')) return 0;
        char quote = svg[i++];
        size_t valueAt = i;
        while (i < n && svg[i] != quote) ++i;
        // The value runs to the matching quote, so a '>' or '/' inside it does not end the tag; an
        // unclosed quote fails here.
        if (i >= n) return 0;
        std::string_view value = std::string_view(svg).substr(valueAt, i - valueAt);
        ++i;
        e.attributes.push_back({name, value, attrStart, i});
    }
}

std::string Format(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

// The edits that fold `e`'s opacity into its paint, if it qualifies.
std::vector<Edit> Fold(const Element& e, const std::vector<Open>& open) {
    const Attribute* opacity = e.Find("opacity");
    // Requiring a self-closing tag means the shape has no child elements that the fold would have
    // to consider.
    if (!opacity || !IsShape(e.name) || !e.selfClosing) return {};
    if (e.Has("id") || e.Has("style") || e.Has("class") || e.Has("filter") || e.Has("mask") || HasMarker(e))
        return {};
    for (const Open& o : open)
        if (o.blocks || IsIndirect(o.name)) return {};
    // Finds the value in effect: the shape's own attribute, else that of the nearest ancestor that
    // sets it, else the fallback. The stack is walked from the back because the innermost element
    // is last.
    auto inherited = [&](std::string_view attribute, std::optional<std::string_view> Open::*field,
                         std::string_view fallback) {
        if (const Attribute* own = e.Find(attribute)) return Trim(own->value);
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it).*field) return Trim(*((*it).*field));
        return fallback;
    };
    bool fills = inherited("fill", &Open::fill, "black") != "none";
    bool strokes = inherited("stroke", &Open::stroke, "none") != "none";
    if (fills == strokes) return {};  // both would overlap inside the layer; neither draws
    // A stroke crossing itself from one subpath to another is blended twice at the crossing
    // without the layer: only strokes of one piece are folded.
    if (strokes && e.name == "path" && MoveCount(e.Find("d")) > 1) return {};
    std::string_view paintOpacity = fills ? "fill-opacity" : "stroke-opacity";
    // Nothing set anywhere counts as 1, so the product is then the shape's opacity alone.
    auto had = Number(inherited(paintOpacity, fills ? &Open::fillOpacity : &Open::strokeOpacity, "1"));
    auto alpha = Number(opacity->value);
    if (!had || !alpha) return {};
    // Each factor is clamped before multiplying: opacity 1.5 with fill-opacity 0.5 gives 0.5, not
    // 0.75.
    double product = std::clamp(*alpha, 0.0, 1.0) * std::clamp(*had, 0.0, 1.0);

    // The opacity attribute becomes the paint's; an own paint opacity attribute goes.
    std::vector<Edit> edits;
    // With opacity="0.5" and fill-opacity="0.4" on a filled circle, the opacity attribute is
    // replaced by fill-opacity="0.2" and the next edit removes the old one, so the attribute does
    // not appear twice. An inherited value needs no removal, as the shape's own attribute
    // overrides it.
    edits.push_back({opacity->start, opacity->end, " " + std::string(paintOpacity) + "=\"" + Format(product) + "\""});
    if (const Attribute* own = e.Find(paintOpacity)) edits.push_back({own->start, own->end, ""});
    return edits;
}

}  // namespace

int FoldShapeOpacity(std::string& svg) {
    // A plain text search, so a match inside a comment also leaves the document unchanged.
    for (std::string_view refused : {"<style", "<use", "<!DOCTYPE", "<!ENTITY", "feImage"})
        if (svg.find(refused) != std::string::npos) return 0;
    std::vector<Open> open;
    std::vector<Edit> edits;
    int shapes = 0;
    size_t i = 0, n = svg.size();
    while ((i = svg.find('<', i)) != std::string::npos) {
        // Moves i past the next occurrence of the given terminator, or returns false and leaves i
        // alone when there is none.
        auto skipTo = [&](std::string_view end) {
            size_t at = svg.find(end, i);
            if (at == std::string::npos) return false;
            i = at + end.size();
            return true;
        };
        std::string_view rest = std::string_view(svg).substr(i);
        if (rest.starts_with("<!--")) {
            if (!skipTo("-->")) return 0;
        } else if (rest.starts_with("<![CDATA[")) {
            if (!skipTo("]]>")) return 0;
        } else if (rest.starts_with("<?")) {
            if (!skipTo("?>")) return 0;
        } else if (rest.starts_with("<!")) {
            // Comments and CDATA sections also begin with "<!", so they have to be tested before
            // this branch.
            return 0;
        } else if (rest.starts_with("</")) {
            size_t close = svg.find('>', i);
            if (close == std::string::npos) return 0;
            std::string_view name = Trim(std::string_view(svg).substr(i + 2, close - i - 2));
            // A closing tag must match the innermost open element; otherwise the stack would no
            // longer describe the real ancestors.
            if (open.empty() || open.back().name != name) return 0;
            open.pop_back();
            i = close + 1;
        } else {
            Element e;
            size_t next = ParseTag(svg, i, e);
            if (next == 0) return 0;
            // Runs before the element is pushed, so the stack holds only its ancestors.
            std::vector<Edit> folded = Fold(e, open);
            // Counts shapes rather than edits, since one shape can produce two.
            if (!folded.empty()) ++shapes;
            for (Edit& edit : folded) edits.push_back(std::move(edit));
            // A self-closing element has no content to inherit from it and no closing tag to pop
            // it.
            if (!e.selfClosing) {
                Open o;
                o.name = e.name;
                auto value = [&](std::string_view a) -> std::optional<std::string_view> {
                    if (const Attribute* at = e.Find(a)) return at->value;
                    return std::nullopt;
                };
                o.fill = value("fill");
                o.stroke = value("stroke");
                o.fillOpacity = value("fill-opacity");
                o.strokeOpacity = value("stroke-opacity");
                o.blocks = e.Has("style") || e.Has("class") || HasMarker(e);
                open.push_back(o);
            }
            i = next;
        }
        if (i > n) return 0;
    }
    if (!open.empty()) return 0;
    // A shape's two edits can come in either order, depending on which attribute is written first.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
    // Applied from the last to the first, because a replacement of a different length shifts only
    // the text after it and the offsets still to be used stay correct.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) svg.replace(it->start, it->end - it->start, it->text);
    return shapes;
}
