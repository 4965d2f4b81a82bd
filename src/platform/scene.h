// The scene graph: root objects, look-up, creation, copying from templates, destruction,
// persistent objects, and the lifecycle walks that showing and hiding run.
//
// Walk rules: showing an object calls OnCreated (once per component) and OnShown on it and on every
// descendant that becomes active in hierarchy, parents before children; hiding stops every routine
// hosted by the components of every object that leaves the active hierarchy and calls OnHidden.
// A callback that shows, hides, re-parents or destroys during a walk is safe: the walk works from a
// snapshot and re-checks each object before calling it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene_object.h"

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& GetEngine() const { return engine_; }

    // Creates the object at an absolute path ("/Cabin/Box"), creating missing parents (active, empty).
    GameObject& Create(std::string_view path);
    // Creates a child of `parent` (nullptr: a root); the name is made unique among its siblings.
    GameObject& CreateChild(GameObject* parent, std::string name);

    // An absolute path; scene roots first, then persistent ones. nullptr when nothing is there.
    GameObject* Find(std::string_view path) const;
    // The first object of that name in hierarchy order.
    GameObject* FindByName(std::string_view name) const;
    // A root of the loaded scene (not a persistent one) by name.
    GameObject* FindRoot(std::string_view name) const;
    GameObject& Get(std::string_view path) const;  // throws ContentError when missing

    // A deep copy of `original` and its subtree with every part and component; references that
    // pointed inside the original point inside the copy. Placed under `parent` (nullptr: a root).
    GameObject& Copy(const GameObject& original, GameObject* parent = nullptr);

    // Destroys at once: OnHidden (if shown) and OnDestroyed on every component of the subtree, all
    // routines and delayed calls ended; every reference reads empty from then on.
    void Destroy(GameObject& object);
    // Destroys in the first frame whose time reaches now + seconds, after that frame's routines.
    void Destroy(GameObject& object, double seconds);

    int RootCount() const { return int(roots_.size()); }
    GameObject& Root(int i) const { return *roots_.at(size_t(i)); }
    int PersistentRootCount() const { return int(persistent_.size()); }
    GameObject& PersistentRoot(int i) const { return *persistent_.at(size_t(i)); }

    // Visits every live object in hierarchy order (scene roots, then persistent roots).
    template <class F> void ForEach(F&& visit) const {
        for (auto& r : roots_) Visit(*r, visit);
        for (auto& r : persistent_) Visit(*r, visit);
    }
    // True when a comes before b in hierarchy order.
    bool HierarchyBefore(const GameObject& a, const GameObject& b) const;

    // The main camera: the first object in hierarchy order with a main camera part.
    GameObject* MainCamera() const;

    // Components in creation order; entries of destroyed components are null until compaction.
    const std::vector<Component*>& ComponentsInCreationOrder() const { return components_; }
    const std::vector<GameObject*>& ColliderObjects() const { return colliders_; }

    // Loading: objects and components are built without lifecycle calls; EndLoad then shows every
    // new active root in order.
    void BeginLoad();
    void EndLoad();
    // A load that failed: the objects it made are removed without a single lifecycle call.
    void AbortLoad();
    bool Loading() const { return loading_; }

    // Destroys every root that is not persistent (used by the reload).
    void DestroyNonPersistent();

    // Runs the delayed destructions that are due, then frees destroyed objects.
    void DestroyDue(double now);
    void FreeDestroyed();
    void CompactComponents();

    uint64_t TransformEpoch() const { return epoch_; }
    void TouchTransforms() { ++epoch_; }

    // Internal to the engine: walks and bookkeeping.
    void ShowWalk(GameObject& root);
    void HideWalk(GameObject& root);
    void Register(Component& c);
    void RegisterCollider(GameObject& o);
    void RegisterCamera(GameObject& o);
    void MakePersistent(GameObject& root);
    std::string UniqueChildName(const GameObject* parent, const std::string& wanted) const;
    // The children of `parent`, or the scene roots for nullptr.
    std::vector<std::unique_ptr<GameObject>>& ChildrenOf(GameObject* parent);
    // The list that owns `o`: its parent's children, the scene roots or the persistent roots.
    std::vector<std::unique_ptr<GameObject>>& ListContaining(const GameObject& o);

private:
    template <class F> static void Visit(GameObject& o, F& visit) {
        visit(o);
        for (int i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), visit);
    }
    GameObject& CopyTree(const GameObject& original, GameObject* parent, std::string name,
                         std::unordered_map<const GameObject*, GameObject*>& table,
                         std::vector<std::pair<const Component*, Component*>>& components);
    void CallShown(GameObject& o);
    GameObject& MakeObject(GameObject* parent, std::string name);
    friend class GameObject;

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Component*> components_;
    std::vector<GameObject*> colliders_;
    std::vector<GameObject*> cameras_;
    struct PendingDestroy { Ref<GameObject> object; double due; };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<GameObject*> loadedRoots_;
    uint64_t nextComponentIndex_ = 1;
    uint64_t epoch_ = 1;
    bool loading_ = false;
};
