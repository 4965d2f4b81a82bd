/*
 * Builds a scene from JSON documents in two passes. SceneSource collects the parsed documents, and
 * LoadSceneSource gives each to Builder once the object it hangs under exists. Builder creates the
 * objects with their sprites, labels, colliders and other parts, and adds components without their
 * settings. Those settings are loaded after the last file is built, with the whole object tree in
 * place, and persistent roots are marked last. The checks rely on ctx.Fail not returning, since
 * the lines after them use the value just checked.
 */
#include "platform/io/scene_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/component_type.h"
#include "platform/io/json_file.h"
#include "platform/scene.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Turns the parser's error text into the exception that callers of the loader expect.
json ParseText(const std::string& name, const std::string& text) {
    std::string error;
    auto j = json_file::Parse(name, text, error);
    if (!j) throw SceneLoadError(error);
    return std::move(*j);
}

// The settings of each part, loaded through the same declaration machinery as components.
struct SpriteSettings {
    std::string image;
    int order = 0;
    Color color{1, 1, 1, 1};
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    template <class F> void Declare(F& f) {
        f("image", image); f("order", order); f("color", color); f("size", size); f("pivot", pivot);
    }
};

// Alignment stays a word here; BuildObject maps it to TextAlign, where an unknown word can be
// reported as "text.align".
struct TextSettings {
    std::string text;
    Color color{1, 1, 1, 1};
    float size = 48;
    std::string align = "center";
    Vec2 box{0, 0};
    int order = 0;
    bool bold = false;
    std::string font;
    float minSize = 0;
    bool backing = false;
    template <class F> void Declare(F& f) {
        f("text", text); f("color", color); f("size", size); f("align", align); f("box", box);
        f("order", order); f("bold", bold); f("font", font); f("minSize", minSize); f("backing", backing);
    }
};

// The optional box tells "not given" from a box of size zero, and an empty polygon means none was
// given. BuildObject insists on exactly one of the two.
struct ColliderSettings {
    std::optional<Vec2> box;
    Vec2 offset{0, 0};
    std::vector<Vec2> polygon;
    bool enabled = true;
    template <class F> void Declare(F& f) { f("box", box); f("offset", offset); f("polygon", polygon); f("enabled", enabled); }
};

struct CanvasSettings {
    int order = 0;
    template <class F> void Declare(F& f) { f("order", order); }
};

// The viewport is a vector so that a list of the wrong length can still be loaded and then refused
// with a clear message.
struct CameraSettings {
    std::vector<float> viewport{0, 0, 1, 1};
    bool main = true;
    template <class F> void Declare(F& f) { f("viewport", viewport); f("main", main); }
};

// A component waiting for its settings. The settings and file pointers lead into the SceneSource,
// which must stay alive and unchanged until LoadComponents has run.
struct PendingComponent {
    Component* component;
    const json* settings;
    const std::string* file;
};

// Call BuildFile for each file first, then LoadComponents once, and only then read persistent_.
class Builder {
public:
    Builder(Scene& scene, const ComponentRegistry& registry) : scene_(scene), registry_(registry) {}

    // A document is either a bare list of root objects or an object with "objects" and an optional
    // "parent" path. A null parent means the same as none: the objects become roots.
    void BuildFile(const SceneSource::File& file) {
        LoadContext ctx{file.name, nullptr, {}, {}};
        const json* objects = &file.doc;
        GameObject* parent = nullptr;
        if (file.doc.is_object()) {
            for (auto it = file.doc.begin(); it != file.doc.end(); ++it)
                if (it.key() != "parent" && it.key() != "objects") ctx.Fail("unknown key \"" + it.key() + "\"");
            if (auto p = file.doc.find("parent"); p != file.doc.end() && !p->is_null()) {
                if (!p->is_string()) ctx.Fail("\"parent\" must be an object path");
                parent = scene_.Find(p->get<std::string>());
                if (!parent) ctx.Fail("parent \"" + p->get<std::string>() + "\" does not exist (yet)");
            }
            auto o = file.doc.find("objects");
            if (o == file.doc.end()) ctx.Fail("expected \"objects\"");
            objects = &*o;
        }
        if (!objects->is_array()) ctx.Fail("expected a list of objects");
        for (auto& obj : *objects) BuildObject(obj, parent, file.name);
    }

    // Runs in the order the components were added: an object's own before its children's. Each
    // gets a fresh context, so an error names the right file, object and component type.
    void LoadComponents() {
        for (auto& p : pending_) {
            LoadContext ctx{*p.file, &p.component->Object(), p.component->TypeName(), {}};
            p.component->Type().load(*p.component, *p.settings, ctx);
        }
    }

private:
    // A bare number is accepted only where one value is enough, so "rotation": 90 gives {90},
    // while a position must be a list of 2 or 3.
    static std::vector<float> Numbers(const json& j, LoadContext& ctx, size_t min, size_t max) {
        if (j.is_number() && min == 1) return {j.get<float>()};
        if (!j.is_array() || j.size() < min || j.size() > max)
            ctx.Fail("expected " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
        std::vector<float> v;
        for (auto& n : j) v.push_back(fields::LoadFloat(n, ctx));
        return v;
    }

    // Creates one object, then its parts, its components and finally its children by recursion.
    // The name is checked before anything is created, since both the object and the error messages
    // need it.
    void BuildObject(const json& j, GameObject* parent, const std::string& file) {
        std::string parentPath = parent ? parent->Path() : "";
        LoadContext ctx{file, nullptr, {}, {}};
        if (!j.is_object()) ctx.Fail((parentPath.empty() ? std::string("/") : parentPath) + ": expected an object");
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
            ctx.Fail((parentPath.empty() ? std::string("/") : parentPath) + ": an object needs a \"name\"");
        std::string name = nameIt->get<std::string>();
        // The slash separates the steps of an object path, so a name holding one could not be told
        // from two steps.
        if (name.find('/') != std::string::npos) ctx.Fail(parentPath + "/" + name + ": a name cannot contain \"/\"");
        // Asks the scene and not the document, so a clash with an object from another file is
        // caught as well.
        bool duplicate = parent ? parent->FindChild(name) != nullptr : scene_.FindRoot(name) != nullptr;
        if (duplicate) ctx.Fail((parentPath.empty() ? std::string("/") : parentPath) + ": duplicate child name \"" + name + "\"");

        GameObject& o = scene_.CreateChild(parent, name);
        ctx.object = &o;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            // Set before the value is read, so that a failure in any branch names the key at
            // fault.
            ctx.setting = key;
            // These keys are handled outside the loop; listing them keeps them from ending up as
            // unknown.
            if (key == "name" || key == "children" || key == "components") {
            } else if (key == "active") {
                if (!v.is_boolean()) ctx.Fail("expected true or false");
                o.SetActive(v.get<bool>());
            } else if (key == "persistent") {
                if (!v.is_boolean()) ctx.Fail("expected true or false");
                // Only noted here and applied after all settings are loaded. A child may say
                // false, but true is refused for anything except a root.
                if (v.get<bool>()) {
                    if (parent) ctx.Fail("only a root object can be persistent");
                    persistent_.push_back(&o);
                }
            } else if (key == "position") {
                auto n = Numbers(v, ctx, 2, 3);
                // A missing z is 0: [3, 4] becomes (3, 4, 0).
                o.SetLocalPosition({n[0], n[1], n.size() > 2 ? n[2] : 0});
            } else if (key == "rotation") {
                auto n = Numbers(v, ctx, 1, 3);
                // One number is a turn about z, so 90 becomes (0, 0, 90); two numbers are x and y,
                // so [10, 20] becomes (10, 20, 0).
                Vec3 e = n.size() == 1 ? Vec3{0, 0, n[0]} : Vec3{n[0], n[1], n.size() > 2 ? n[2] : 0};
                o.SetLocalEuler(e);
            } else if (key == "scale") {
                auto n = Numbers(v, ctx, 2, 3);
                // A missing z is 1 here and not 0, which would flatten the object.
                o.SetLocalScale({n[0], n[1], n.size() > 2 ? n[2] : 1});
            } else if (key == "sprite") {
                SpriteSettings s;
                fields::LoadRecord(s, v, ctx);
                Sprite& sp = o.AddSprite(s.image);
                sp.order = s.order; sp.tint = s.color; sp.size = s.size; sp.pivot = s.pivot;
            } else if (key == "text") {
                TextSettings s;
                fields::LoadRecord(s, v, ctx);
                TextLabel& l = o.AddLabel(s.text);
                l.color = s.color; l.fontSize = s.size; l.box = s.box; l.order = s.order; l.bold = s.bold;
                l.font = s.font;
                l.minSize = s.minSize; l.backing = s.backing;
                // The label already exists at this point, so a wrong word stops the load after the
                // label was added.
                if (s.align == "left") l.align = TextAlign::Left;
                else if (s.align == "center") l.align = TextAlign::Center;
                else if (s.align == "right") l.align = TextAlign::Right;
                else { ctx.setting = "text.align"; ctx.Fail("expected \"left\", \"center\" or \"right\""); }
            } else if (key == "collider") {
                ColliderSettings s;
                fields::LoadRecord(s, v, ctx);
                // The two sides are equal when both shapes are given (true and true) or neither is
                // (false and false), so one test refuses both cases.
                if (s.box.has_value() == !s.polygon.empty()) ctx.Fail("needs either \"box\" or \"polygon\"");
                if (!s.polygon.empty() && s.polygon.size() < 3) ctx.Fail("a polygon needs at least 3 points");
                Collider& c = s.box ? o.AddBoxCollider(*s.box, s.offset) : o.AddPolygonCollider(s.polygon);
                c.enabled = s.enabled;
            } else if (key == "canvas") {
                CanvasSettings s;
                fields::LoadRecord(s, v, ctx);
                o.AddCanvas(s.order);
            } else if (key == "camera") {
                CameraSettings s;
                fields::LoadRecord(s, v, ctx);
                // Must come before the copy below, which reads indexes 0 to 3 without checking.
                if (s.viewport.size() != 4) { ctx.setting = "camera.viewport"; ctx.Fail("expected 4 numbers"); }
                Camera& cam = o.AddCamera();
                for (int i = 0; i < 4; ++i) cam.viewport[i] = s.viewport[size_t(i)];
                cam.main = s.main;
            } else {
                ctx.Fail("unknown key");
            }
        }
        // Otherwise errors about components would carry the name of the last key the loop visited.
        ctx.setting.clear();

        if (auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) { ctx.setting = "components"; ctx.Fail("expected a list"); }
            for (auto& cj : *comps) {
                if (!cj.is_object()) ctx.Fail("a component must be an object");
                auto type = cj.find("type");
                if (type == cj.end() || !type->is_string()) ctx.Fail("a component needs a \"type\"");
                const ComponentType* t = registry_.Find(type->get<std::string>());
                if (!t) ctx.Fail("unknown component type \"" + type->get<std::string>() + "\"");
                Component& c = o.AddComponent(*t);
                // Keeps the addresses of the JSON element and of the file name, both owned by the
                // source. This is why file is passed by reference all the way down from BuildFile;
                // a copy would leave the pointer dangling.
                pending_.push_back({&c, &cj, &file});
            }
        }
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) { ctx.setting = "children"; ctx.Fail("expected a list"); }
            // Each generation takes two levels of JSON nesting, a list and an object, so the
            // parser's limit of 128 levels keeps this recursion to at most 64 calls deep.
            for (auto& child : *children) BuildObject(child, &o, file);
        }
    }

    Scene& scene_;
    const ComponentRegistry& registry_;
    std::vector<PendingComponent> pending_;

public:
    std::vector<GameObject*> persistent_;
};

}  // namespace

SceneSource SceneSource::FromDirectory(const fs::path& directory) {
    SceneSource source;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder that cannot be opened gives an empty loop with ec set, so the test after the loop
    // still catches it.
    if (ec) throw SceneLoadError(directory.string() + ": cannot read the scene folder: " + ec.message());
    // Directory order is unspecified; sorting makes the build order, and with it the order of
    // roots and components, the same on each run.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw SceneLoadError(f.string() + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        source.AddText(f.string(), text.str());
    }
    return source;
}

SceneSource SceneSource::FromText(std::string name, const std::string& text) {
    SceneSource source;
    source.AddText(std::move(name), text);
    return source;
}

void SceneSource::AddText(std::string name, const std::string& text) {
    // Parsing comes first because it needs the name before the move, and because a fault then
    // throws with files unchanged.
    json doc = ParseText(name, text);
    files.push_back({std::move(name), std::move(doc)});
}

void LoadSceneSource(Scene& scene, const SceneSource& source, const ComponentRegistry& registry) {
    Builder builder(scene, registry);
    // A file that adds under another file's object waits until that object exists.
    std::vector<const SceneSource::File*> waiting;
    for (auto& f : source.files) waiting.push_back(&f);
    // Goes round until every file is built. If a.json hangs under /B, which b.json creates, the
    // first round skips a and builds b, and the second builds a. Each round either shortens the
    // list or ends in the failure below, so the loop stops.
    while (!waiting.empty()) {
        bool progress = false;
        for (auto it = waiting.begin(); it != waiting.end();) {
            const json& doc = (*it)->doc;
            // A file without a parent, or with one that is not a string, counts as ready;
            // BuildFile then builds it at the root or reports the wrong type.
            bool ready = true;
            if (doc.is_object())
                if (auto p = doc.find("parent"); p != doc.end() && p->is_string()) ready = scene.Find(p->get<std::string>()) != nullptr;
            if (ready) {
                builder.BuildFile(**it);
                it = waiting.erase(it);
                progress = true;
            } else {
                ++it;
            }
        }
        // Also reached when files wait for each other in a circle. The exception is what leaves
        // the loop, as nothing is erased here.
        if (!progress) builder.BuildFile(*waiting.front());  // fails with the missing parent's name
    }
    builder.LoadComponents();
    for (GameObject* o : builder.persistent_) o->MarkPersistent();
}
