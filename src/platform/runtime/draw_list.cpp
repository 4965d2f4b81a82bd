/*
 * Flattens the scene into draw items, sorts them into drawing order and hashes the result so that
 * two frames can be compared. BuildDrawList walks the roots depth first with one Walk, so items
 * start out in hierarchy order, and then sorts them in place. DrawListSignature reads that
 * finished list through the raw pointers the items hold, so the objects, sprites and labels must
 * still be alive when it runs.
 */
#include "platform/runtime/draw_list.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/parts.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace {

// One instance serves all the roots. Starting on an empty `out`, `next` equals each item's
// position in it, which the reordering in BuildDrawList relies on.
struct Walk {
    std::vector<DrawItem>& out;
    int next = 0;

    // Returning at an inactive object also skips its children, so testing ActiveSelf on the way
    // down amounts to active in hierarchy. `canvas` is a by-value pointer: an own canvas replaces
    // it for this subtree only, and siblings keep the caller's.
    void Visit(const GameObject& o, const Canvas* canvas) {
        if (!o.ActiveSelf()) return;
        if (const Canvas* own = o.FindCanvas()) canvas = own;
        const Sprite* sprite = o.FindSprite();
        const TextLabel* label = o.FindLabel();
        if ((sprite && !sprite->image.empty()) || (label && !label->text.empty())) {
            Mat4 world = o.WorldMatrix();
            if (sprite && !sprite->image.empty()) Add(o, DrawItem::Kind::Sprite, sprite->order, world, canvas);
            if (label && !label->text.empty()) Add(o, DrawItem::Kind::Text, label->order, world, canvas);
        }
        for (int i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), canvas);
    }

    void Add(const GameObject& o, DrawItem::Kind kind, int partOrder, const Mat4& world, const Canvas* canvas) {
        DrawItem& item = out.emplace_back();
        item.kind = kind;
        item.object = &o;
        item.sprite = kind == DrawItem::Kind::Sprite ? o.FindSprite() : nullptr;
        item.label = kind == DrawItem::Kind::Text ? o.FindLabel() : nullptr;
        item.world = world;
        // A part of order 5 under a canvas of order 100 gets the keys (100, 5); outside any canvas
        // it gets (5, 0).
        item.order = canvas ? canvas->order : partOrder;
        item.subOrder = canvas ? partOrder : 0;
        item.z = world.m[3][2];
        item.hierarchyIndex = next++;
    }
};

// A fast word-at-a-time hash; it only has to tell frames apart, not resist anyone.
struct Hasher {
    uint64_t h = 0x243F6A8885A308D3ull;

    // The multiplication carries differences only towards the high bits; the shift folds them back
    // down so that the next word meets them.
    void Word(uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    void Bytes(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            Word(w);
        }
        // The last 1 to 7 bytes go into a zeroed word with their count mixed into the top byte, so
        // a tail that ends in zero bytes differs from a shorter one.
        if (size) {
            uint64_t w = 0;
            std::memcpy(&w, p, size);
            Word(w ^ (uint64_t(size) << 56));
        }
    }
    // Hashes the raw bytes, so it suits only types without padding, such as the integers, enums
    // and pointers passed here.
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    // The length goes first so that neighbouring strings cannot run together: "ab", "c" differs
    // from "a", "bc".
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Floats(const float* f, size_t n) { Bytes(f, n * sizeof(float)); }
};

}  // namespace

// The sort in BuildDrawList repeats this order on its own keys; the two must change together.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.subOrder != b.subOrder) return a.subOrder < b.subOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.hierarchyIndex < b.hierarchyIndex;
}

void BuildDrawList(const Scene& scene, std::vector<DrawItem>& out) {
    out.clear();
    Walk walk{out};
    for (int i = 0; i < scene.RootCount(); ++i) walk.Visit(scene.Root(i), nullptr);
    // Persistent roots continue the same count, so at otherwise equal keys their items draw after
    // the scene's.
    for (int i = 0; i < scene.PersistentRootCount(); ++i) walk.Visit(scene.PersistentRoot(i), nullptr);

    // Items are large (a matrix each), so the sort runs on small keys and the items are then
    // put in place by following the permutation's cycles, each moved once. The hierarchy index
    // makes every key distinct, so an unstable sort is deterministic.
    struct Key {
        int order, subOrder;
        float z;
        int index;
    };
    thread_local std::vector<Key> keys;  // kept between frames, like `out`
    keys.clear();
    for (const DrawItem& item : out) keys.push_back({item.order, item.subOrder, item.z, item.hierarchyIndex});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.subOrder != b.subOrder) return a.subOrder < b.subOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    // Position k takes the item that was at keys[k].index (hierarchy indices are the walk's
    // positions); a done position is marked with -1.
    for (size_t start = 0; start < keys.size(); ++start) {
        // Skips positions already filled or already right. For sorted indices 2, 0, 1: item 0 is
        // held, position 0 takes item 2, position 2 takes item 1, and position 1, whose source is
        // the start, takes the held item.
        if (keys[start].index < 0 || size_t(keys[start].index) == start) continue;
        DrawItem held = out[start];
        size_t at = start;
        for (;;) {
            size_t from = size_t(keys[at].index);
            keys[at].index = -1;
            if (from == start) {
                out[at] = held;
                break;
            }
            out[at] = out[from];
            at = from;
        }
    }
}

// The sort keys are not hashed themselves: they show through the sequence of the items. Object and
// camera addresses go in, so signatures compare only within one run of the program.
uint64_t DrawListSignature(const std::vector<DrawItem>& items, const GameObject* camera, int outputWidth,
                           int outputHeight) {
    Hasher hash;
    hash.Value(outputWidth);
    hash.Value(outputHeight);
    hash.Value(items.size());
    if (camera) {
        hash.Value(camera);
        Mat4 world = camera->WorldMatrix();
        hash.Floats(&world.m[0][0], 16);
        if (const Camera* c = camera->FindCamera()) hash.Floats(c->viewport, 4);
    }
    for (const DrawItem& item : items) {
        hash.Value(item.kind);
        hash.Value(item.object);
        hash.Floats(&item.world.m[0][0], 16);
        if (const Sprite* s = item.sprite) {
            hash.Text(s->image);
            const float looks[8] = {s->tint.r, s->tint.g, s->tint.b, s->tint.a,
                                    s->size.x, s->size.y, s->pivot.x, s->pivot.y};
            hash.Floats(looks, 8);
        }
        if (const TextLabel* l = item.label) {
            // The text itself too, not just its version: a write that bypasses SetText still shows.
            hash.Value(l->version);
            hash.Text(l->text);
            hash.Text(l->font);
            // Alignment and bold share one float without clashing: left plain is 0, right bold is
            // 2 * 2 + 1 = 5.
            const float looks[8] = {l->color.r, l->color.g, l->color.b, l->color.a,
                                    l->fontSize, l->box.x, l->box.y, float(int(l->align) * 2 + (l->bold ? 1 : 0))};
            hash.Floats(looks, 8);
            const float fit[2] = {l->minSize, l->backing ? 1.0f : 0.0f};
            hash.Floats(fit, 2);
        }
    }
    return hash.h;
}
