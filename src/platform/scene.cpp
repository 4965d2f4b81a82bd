/*
 * Owns the object tree and runs component hooks as parts of it appear, hide, get copied or are
 * destroyed. Roots sit in roots_ or persistent_ and other objects in their parent's children_,
 * while components_, colliders_ and cameras_ hold plain pointers that Destroy has to clear. Show
 * and hide walks list their objects first and test each again before its hooks, because a hook may
 * change the tree. A destroyed subtree moves to graveyard_ and keeps its memory until
 * FreeDestroyed. Between BeginLoad and EndLoad objects are built silently, then the new roots are
 * shown.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cassert>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/runtime/scheduler.h"

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Tear down without lifecycle calls: the engine is going away.
    for (auto& r : roots_) r->anchor_->alive = false;
    roots_.clear();
    persistent_.clear();
    graveyard_.clear();
}

std::vector<std::unique_ptr<GameObject>>& Scene::ChildrenOf(GameObject* parent) {
    return parent ? parent->children_ : roots_;
}

std::vector<std::unique_ptr<GameObject>>& Scene::ListContaining(const GameObject& o) {
    if (o.parent_) return o.parent_->children_;
    return o.persistent_ ? persistent_ : roots_;
}

// With "Box" and "Box 2" present, asking for "Box" gives "Box 3". For a root, only the scene roots
// are compared, not the persistent ones.
std::string Scene::UniqueChildName(const GameObject* parent, const std::string& wanted) const {
    const auto& siblings = parent ? parent->children_ : roots_;
    auto taken = [&](const std::string& n) {
        return std::any_of(siblings.begin(), siblings.end(), [&](auto& s) { return s->name_ == n; });
    };
    if (!taken(wanted)) return wanted;
    for (int i = 2;; ++i) {
        std::string candidate = wanted + " " + std::to_string(i);
        if (!taken(candidate)) return candidate;
    }
}

// Runs no hooks, which lets CopyTree build a whole subtree before anything is shown. The returned
// reference stays valid when the list grows, since the list holds pointers.
GameObject& Scene::MakeObject(GameObject* parent, std::string name) {
    auto object = std::make_unique<GameObject>(*this, UniqueChildName(parent, name));
    GameObject& o = *object;
    o.parent_ = parent;
    ChildrenOf(parent).push_back(std::move(object));
    return o;
}

GameObject& Scene::CreateChild(GameObject* parent, std::string name) {
    GameObject& o = MakeObject(parent, std::move(name));
    if (!loading_ && o.ActiveInHierarchy()) ShowWalk(o);
    return o;
}

// Existing objects are reused for the leading names, but the last name always makes a new object:
// with /Cabin/Box present, creating it again adds "Box 2" under the same Cabin. Empty names are
// skipped, so "/Cabin/" ends on an existing Cabin instead of making a second one.
GameObject& Scene::Create(std::string_view path) {
    GameObject* parent = nullptr;
    size_t pos = path.empty() || path.front() != '/' ? 0 : 1;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string name(path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos));
        bool last = slash == std::string_view::npos;
        if (!name.empty()) {
            GameObject* existing = parent ? parent->FindChild(name) : nullptr;
            if (!parent)
                for (auto& r : roots_)
                    if (r->name_ == name) existing = r.get();
            if (last || !existing) parent = &CreateChild(parent, name);
            else parent = existing;
        }
        if (last) break;
        pos = slash + 1;
    }
    assert(parent && "Create() needs a path with a name in it");
    return *parent;
}

GameObject* Scene::Find(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    size_t slash = path.find('/', 1);
    std::string_view rootName = path.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
    auto search = [&](const std::vector<std::unique_ptr<GameObject>>& list) -> GameObject* {
        for (auto& r : list)
            if (r->name_ == rootName) {
                if (slash == std::string_view::npos) return r.get();
                return r->Find(path.substr(slash + 1));
            }
        return nullptr;
    };
    // A scene root that matches but lacks the rest of the path also yields null, so the persistent
    // roots still get their turn.
    if (GameObject* o = search(roots_)) return o;
    return search(persistent_);
}

GameObject* Scene::FindByName(std::string_view name) const {
    GameObject* found = nullptr;
    // ForEach cannot stop early, so the whole tree is visited and the test on found keeps the
    // first match.
    ForEach([&](GameObject& o) {
        if (!found && o.name_ == name) found = &o;
    });
    return found;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name_ == name) return r.get();
    return nullptr;
}

GameObject& Scene::Get(std::string_view path) const {
    if (GameObject* o = Find(path)) return *o;
    throw ContentError("no object at " + std::string(path));
}

// Compares the two chains from the root down and decides at the first difference. For /A/B and
// /A/C the chains part at index 1, where the sibling positions of B and C settle it. An object is
// not before itself, which keeps the order strict.
bool Scene::HierarchyBefore(const GameObject& a, const GameObject& b) const {
    if (&a == &b) return false;
    std::vector<const GameObject*> ca, cb;
    for (const GameObject* o = &a; o; o = o->parent_) ca.push_back(o);
    for (const GameObject* o = &b; o; o = o->parent_) cb.push_back(o);
    std::reverse(ca.begin(), ca.end());
    std::reverse(cb.begin(), cb.end());
    if (ca[0] != cb[0]) {
        // Different roots: scene roots come before persistent ones, matching ForEach.
        if (ca[0]->persistent_ != cb[0]->persistent_) return !ca[0]->persistent_;
        return ca[0]->SiblingIndex() < cb[0]->SiblingIndex();
    }
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return true;   // a is an ancestor of b
    if (i == cb.size()) return false;
    return ca[i]->SiblingIndex() < cb[i]->SiblingIndex();
}

GameObject* Scene::MainCamera() const {
    GameObject* best = nullptr;
    // cameras_ is in order of registration, not of hierarchy, so each active candidate is compared
    // with the best so far.
    for (GameObject* o : cameras_)
        if (o->camera_->main && o->ActiveInHierarchy() && (!best || HierarchyBefore(*o, *best))) best = o;
    return best;
}

void Scene::Register(Component& c) {
    // creationIndex_ must stay equal to the component's slot in components_. Destroy uses it to
    // empty the slot and CompactComponents rewrites it.
    c.creationIndex_ = components_.size();
    components_.push_back(&c);
}

void Scene::RegisterCollider(GameObject& o) { colliders_.push_back(&o); }
void Scene::RegisterCamera(GameObject& o) { cameras_.push_back(&o); }

void Scene::MakePersistent(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    // An object that is not a scene root is left where it is.
    if (it == roots_.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    owned->persistent_ = true;
    persistent_.push_back(std::move(owned));
}

// ---- walks ----------------------------------------------------------------------------------------

void Scene::ShowWalk(GameObject& root) {
    // References rather than pointers, so an object destroyed by an earlier hook reads as empty
    // below.
    std::vector<Ref<GameObject>> order;
    auto collect = [&](auto& self, GameObject& o) -> void {
        // Nothing below an inactive object can be active in hierarchy, so the whole branch is
        // skipped.
        if (!o.active_) return;
        order.emplace_back(o);
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, root);
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        // A hook may have started its own walk that already showed this object, or may have
        // switched it or a parent off.
        if (!o || o->shown_ || !o->ActiveInHierarchy()) continue;
        // Set before the hooks run: a nested ShowWalk then passes over this object, and
        // SetActive(false) from a hook sees something to hide.
        o->shown_ = true;
        CallShown(*o);
    }
}

void Scene::CallShown(GameObject& o) {
    auto stillShown = [&] { return !o.Destroyed() && o.shown_ && o.ActiveInHierarchy(); };
    // The size is read again on each pass because a hook may add components. Attach brings those
    // to life itself, and the shown_ test then skips them.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.shown_) continue;
        if (!c.created_) {
            c.created_ = true;
            engine_.Guard(c, [&] { c.OnCreated(); });
            // If the hook hid or destroyed the object, the remaining components are left for a
            // later walk.
            if (!stillShown()) return;
        }
        // OnCreated may have switched the object off and on again. That nested walk has then
        // already called OnShown for this component, and it must not be called twice.
        if (c.shown_) continue;
        c.shown_ = true;
        c.activatedFrame_ = engine_.Clock().frame;
        engine_.Guard(c, [&] { c.OnShown(); });
        if (!stillShown()) return;
    }
}

void Scene::HideWalk(GameObject& root) {
    std::vector<Ref<GameObject>> order;
    auto collect = [&](auto& self, GameObject& o) -> void {
        // Goes by shown_, not active_, because the active flag is already off at the root when
        // SetActive starts this walk.
        if (!o.shown_) return;
        order.emplace_back(o);
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, root);
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        // Skips an object that a hook has meanwhile hidden or made active again.
        if (!o || !o->shown_ || o->ActiveInHierarchy()) continue;
        o->shown_ = false;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Stops routines even of a component that was not shown. StopAll leaves delayed calls
            // alone, so those outlive hiding.
            engine_.GetScheduler().StopAll(c);
            if (!c.shown_) continue;
            c.shown_ = false;
            engine_.Guard(c, [&] { c.OnHidden(); });
        }
    }
}

// ---- copies ----------------------------------------------------------------------------------------

GameObject& Scene::CopyTree(const GameObject& original, GameObject* parent, std::string name,
                            std::unordered_map<const GameObject*, GameObject*>& table,
                            std::vector<std::pair<const Component*, Component*>>& components) {
    GameObject& o = MakeObject(parent, std::move(name));
    // Records which copy stands for which original, for the remap step in Copy.
    table[&original] = &o;
    o.active_ = original.active_;
    o.position_ = original.position_;
    o.rotation_ = original.rotation_;
    o.scale_ = original.scale_;
    if (original.sprite_) {
        // The assignment also copies the owner pointer, which would leave the sprite tied to the
        // original, so it is set again below. The label needs the same.
        o.AddSprite() = *original.sprite_;
        o.sprite_->owner = &o;
    }
    if (original.label_) {
        o.AddLabel() = *original.label_;
        o.label_->owner = &o;
    }
    if (original.collider_) {
        // Called only to create and register the collider. The assignment after it replaces the
        // shape and all its values.
        o.AddBoxCollider({});
        *o.collider_ = *original.collider_;
    }
    if (original.canvas_) o.AddCanvas(original.canvas_->order);
    if (original.camera_) *&o.AddCamera() = *original.camera_;
    for (auto& c : original.components_) {
        Component& copy = o.AddComponent(c->Type());
        c->Type().copy(*c, copy);
        components.emplace_back(c.get(), &copy);
    }
    for (auto& child : original.children_) CopyTree(*child, &o, child->name_, table, components);
    return o;
}

GameObject& Scene::Copy(const GameObject& original, GameObject* parent) {
    std::unordered_map<const GameObject*, GameObject*> table;
    std::vector<std::pair<const Component*, Component*>> components;
    // Copying "Box" twice under one parent gives "Box(Clone)" and "Box(Clone) 2".
    GameObject& copy = CopyTree(original, parent, original.name_ + "(Clone)", table, components);
    // Remapping waits until the whole subtree exists, since a component may refer to an object
    // that is copied after it.
    for (auto& [from, to] : components) to->Type().remap(*to, table);
    // CopyTree wrote the transform fields directly, without the setters that would raise the
    // epoch.
    TouchTransforms();
    if (!loading_ && copy.ActiveInHierarchy()) ShowWalk(copy);
    return copy;
}

// ---- destruction ---------------------------------------------------------------------------------

void Scene::Destroy(GameObject& root) {
    if (root.Destroyed()) return;
    // Plain pointers are enough here: an object that a hook destroys on the way goes to the
    // graveyard and is not freed.
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject& o) -> void {
        subtree.push_back(&o);
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, root);
    Scheduler& scheduler = engine_.GetScheduler();
    // The whole subtree is hidden before the first OnDestroyed runs. Flags are cleared ahead of
    // each hook, so a nested Destroy does not call OnHidden again.
    for (GameObject* o : subtree) {
        if (o->Destroyed() || !o->shown_) continue;
        o->shown_ = false;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            scheduler.StopAll(c);
            if (!c.shown_) continue;
            c.shown_ = false;
            engine_.Guard(c, [&] { c.OnHidden(); });
        }
    }
    // References to the subtree still read as live during this pass, so OnDestroyed can reach its
    // neighbours. A component that never got OnCreated gets no OnDestroyed either.
    for (GameObject* o : subtree) {
        if (o->Destroyed()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            scheduler.Forget(c);
            if (c.created_) engine_.Guard(c, [&] { c.OnDestroyed(); });
        }
    }
    for (GameObject* o : subtree) {
        if (o->Destroyed()) continue;
        o->anchor_->alive = false;
        for (auto& c : o->components_) {
            // Asked a second time because an OnDestroyed hook may have scheduled new work for a
            // component already handled.
            scheduler.Forget(*c);
            c->anchor_->alive = false;
            // The slot is emptied rather than erased, which keeps the other components' indices
            // right until compaction.
            if (c->creationIndex_ < components_.size() && components_[c->creationIndex_] == c.get())
                components_[c->creationIndex_] = nullptr;
        }
        if (o->collider_) std::erase(colliders_, o);
        if (o->camera_) std::erase(cameras_, o);
    }
    if (root.parent_ && root.parent_->Destroyed()) return;  // went with its parent, already detached
    auto& list = ListContaining(root);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &root; });
    if (it != list.end()) {
        // The subtree moves as one piece, so a component that destroys its own object can finish
        // the method it is in.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::Destroy(GameObject& object, double seconds) {
    pendingDestroy_.push_back({Ref<GameObject>(object), engine_.Clock().now + std::max(0.0, seconds)});
}

void Scene::DestroyDue(double now) {
    for (size_t i = 0; i < pendingDestroy_.size();) {
        if (pendingDestroy_[i].due <= now + 1e-6) {
            // Copied out and erased first, because hooks run by Destroy may append to this list
            // and move its storage. The index stays put after the erase, as the next item slides
            // into this place.
            Ref<GameObject> target = pendingDestroy_[i].object;
            pendingDestroy_.erase(pendingDestroy_.begin() + long(i));
            if (GameObject* o = target.Get()) Destroy(*o);
        } else {
            ++i;
        }
    }
}

// Must run where no method of a destroyed object is still on the stack, as this is where the
// memory goes.
void Scene::FreeDestroyed() { graveyard_.clear(); }

// Slides live entries down in order: [A, null, B] becomes [A, B] and B's index changes from 2 to
// 1.
void Scene::CompactComponents() {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[w] = components_[r];
        components_[w]->creationIndex_ = w;
        ++w;
    }
    components_.resize(w);
}

void Scene::DestroyNonPersistent() {
    // Destroy removes items from roots_, so the roots are listed first. One that a hook has
    // already destroyed makes Destroy return at once.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_) doomed.push_back(r.get());
    for (GameObject* o : doomed) Destroy(*o);
}

void Scene::BeginLoad() {
    loading_ = true;
    loadedRoots_.clear();
    for (auto& r : roots_) loadedRoots_.push_back(r.get());  // already there: not new
}

void Scene::AbortLoad() {
    loading_ = false;
    std::vector<GameObject*> fresh;
    for (auto& r : roots_)
        if (std::find(loadedRoots_.begin(), loadedRoots_.end(), r.get()) == loadedRoots_.end()) fresh.push_back(r.get());
    loadedRoots_.clear();
    for (GameObject* o : fresh) Destroy(*o);  // never shown nor created: no hooks run
    // Empties the whole graveyard, including objects destroyed before this load.
    FreeDestroyed();
    CompactComponents();
}

void Scene::EndLoad() {
    // Cleared before the walks so that objects created by their hooks are shown straight away.
    loading_ = false;
    // References, since the hooks of one new root may destroy another that is still waiting.
    std::vector<Ref<GameObject>> fresh;
    for (auto& r : roots_)
        if (std::find(loadedRoots_.begin(), loadedRoots_.end(), r.get()) == loadedRoots_.end()) fresh.emplace_back(*r);
    loadedRoots_.clear();
    TouchTransforms();
    for (auto& ref : fresh)
        if (GameObject* o = ref.Get(); o && o->ActiveInHierarchy()) ShowWalk(*o);
}
