/*
 * Holds the behaviour of a single scene object: activity, path look-up, parenting, transforms and
 * its optional parts and components. SetActive and SetParent store the change and then ask the
 * scene for a show or hide walk if the object's visibility changed. Transform setters work on
 * local values and go through MarkWorldDirty, and WorldMatrix rebuilds the cached matrix when it
 * is next read. While the scene is loading, changes are stored but no walks or hooks run.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene.h"

// A part shares its owner's anchor, so references to it go empty together with the object. The
// owner must therefore be set before a reference is taken.
const AnchorPtr& Sprite::RefAnchor() const { return owner->RefAnchor(); }
const AnchorPtr& TextLabel::RefAnchor() const { return owner->RefAnchor(); }

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() { anchor_->alive = false; }

std::string GameObject::Path() const {
    if (!parent_) return "/" + name_;
    return parent_->Path() + "/" + name_;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return !Destroyed();
}

void GameObject::SetActive(bool active) {
    if (active_ == active || Destroyed()) return;
    active_ = active;
    if (scene_.Loading()) return;
    if (active) {
        // Under an inactive parent only the flag is stored. The object appears when a walk from
        // that parent reaches it.
        if (ActiveInHierarchy()) scene_.ShowWalk(*this);
    } else if (shown_) {
        scene_.HideWalk(*this);
    }
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// From /Cabin/Box, "../Lamp" steps to Cabin and finds its child Lamp, while "../../Yard" passes
// the root and looks up /Yard. Empty parts and "." change nothing, so an empty path returns the
// object itself.
GameObject* GameObject::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') return scene_.Find(path);
    // Walking up past a root reaches the scene level, where names are root objects.
    const GameObject* at = this;
    bool sceneLevel = false;
    size_t pos = 0;
    for (;;) {
        size_t slash = path.find('/', pos);
        std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part == "..") {
            // There is nothing above the scene level. A path that ends on that level gives null
            // too, as no object stands for it.
            if (sceneLevel) return nullptr;
            at = at->parent_;
            sceneLevel = at == nullptr;
        } else if (!part.empty() && part != ".") {
            at = sceneLevel ? scene_.Find("/" + std::string(part)) : at->FindChild(part);
            sceneLevel = false;
            if (!at) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return sceneLevel ? nullptr : const_cast<GameObject*>(at);
}

// Gives -1 when the object is no longer in its list, as after it was moved to the graveyard.
int GameObject::SiblingIndex() const {
    const auto& siblings = scene_.ListContaining(*this);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* o = other.parent_; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Moving an object under itself or one of its descendants would make a cycle, so such requests
    // are ignored.
    if (parent == parent_ || parent == this || (parent && IsAncestorOf(*parent)) || Destroyed()) return;
    // Read before the move, because these values are worked out through the old parent.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasShown = shown_;

    auto& from = scene_.ListContaining(*this);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken before the erase, which would otherwise delete this object while its
    // method runs.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // Must follow the ListContaining call above, which reads this flag to pick the old list.
    if (persistent_ && parent) persistent_ = false;  // only roots are kept across reloads
    // Done before the object joins the new list, where it would find its own name taken.
    name_ = scene_.UniqueChildName(parent, name_);
    parent_ = parent;
    scene_.ChildrenOf(parent).push_back(std::move(self));
    MarkWorldDirty();

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. An axis where the parent's scale is 0 keeps the world value.
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    if (scene_.Loading()) return;
    bool nowActive = ActiveInHierarchy();
    if (wasShown && !nowActive) scene_.HideWalk(*this);
    else if (!wasShown && nowActive) scene_.ShowWalk(*this);
}

void GameObject::MarkWorldDirty() {
    scene_.TouchTransforms();
    // A dirty object's descendants are dirty already, because WorldMatrix refreshes the parents
    // before it clears a child's flag. The epoch is still raised for each change.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->MarkWorldDirty();
}

void GameObject::SetLocalPosition(Vec3 p) {
    position_ = p;
    MarkWorldDirty();
}
void GameObject::SetLocalScale(Vec3 s) {
    scale_ = s;
    MarkWorldDirty();
}
void GameObject::SetLocalRotation(Quat q) {
    rotation_ = q.Normalized();
    MarkWorldDirty();
}

Mat4 GameObject::WorldMatrix() const {
    if (!worldDirty_) return worldCache_;
    Mat4 local = LocalMatrix();
    // Recurses upwards only as far as the first ancestor whose cache is still valid.
    worldCache_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
    return worldCache_;
}

Vec3 GameObject::Position() const { return WorldMatrix().Translation(); }

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) return SetLocalPosition(world);
    // Turns the world point into the parent's space, since only local positions are stored.
    SetLocalPosition(parent_->WorldMatrix().InverseAffine().TransformPoint(world));
}

Quat GameObject::Rotation() const { return parent_ ? (parent_->Rotation() * rotation_).Normalized() : rotation_; }

void GameObject::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left to recover
    // the local part.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

// Multiplies scales axis by axis up the chain and ignores rotation: 2 under a parent of 3 gives 6.
Vec3 GameObject::LossyScale() const {
    Vec3 s = scale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
    return s;
}

Sprite& GameObject::AddSprite(std::string image) {
    // A second call keeps the same sprite and changes only its image, so earlier references to it
    // stay valid.
    if (!sprite_) {
        sprite_ = std::make_unique<Sprite>();
        sprite_->owner = this;
    }
    sprite_->image = std::move(image);
    return *sprite_;
}

TextLabel& GameObject::AddLabel(std::string text) {
    if (!label_) {
        label_ = std::make_unique<TextLabel>();
        label_->owner = this;
    }
    label_->SetText(std::move(text));
    return *label_;
}

Collider& GameObject::AddBoxCollider(Vec2 size, Vec2 offset) {
    bool fresh = !collider_;
    if (fresh) collider_ = std::make_unique<Collider>();
    collider_->shape = Collider::Shape::Box;
    collider_->size = size;
    collider_->offset = offset;
    // Registered only when new, or the object would appear twice in the scene's collider list.
    if (fresh) scene_.RegisterCollider(*this);
    return *collider_;
}

Collider& GameObject::AddPolygonCollider(std::vector<Vec2> points) {
    bool fresh = !collider_;
    if (fresh) collider_ = std::make_unique<Collider>();
    collider_->shape = Collider::Shape::Polygon;
    collider_->points = std::move(points);
    if (fresh) scene_.RegisterCollider(*this);
    return *collider_;
}

Canvas& GameObject::AddCanvas(int order) {
    if (!canvas_) canvas_ = std::make_unique<Canvas>();
    canvas_->order = order;
    return *canvas_;
}

Camera& GameObject::AddCamera() {
    if (!camera_) {
        camera_ = std::make_unique<Camera>();
        scene_.RegisterCamera(*this);
    }
    return *camera_;
}

Sprite& GameObject::GetSprite() const {
    if (!sprite_) throw ContentError("object " + Path() + " has no sprite");
    return *sprite_;
}

TextLabel& GameObject::Label() const {
    if (!label_) throw ContentError("object " + Path() + " has no text label");
    return *label_;
}

Collider& GameObject::GetCollider() const {
    if (!collider_) throw ContentError("object " + Path() + " has no collider");
    return *collider_;
}

Component& GameObject::AddComponent(const ComponentType& type) {
    return Attach(type.create(), type);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    // The back pointers are set before the hooks below can run, as those may use the object or the
    // type.
    c.object_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    scene_.Register(c);
    // Added to an object that is already shown: it comes to life at once.
    if (!scene_.Loading() && shown_) {
        Engine& engine = scene_.GetEngine();
        c.created_ = true;
        engine.Guard(c, [&] { c.OnCreated(); });
        // OnCreated may have hidden or destroyed the object, or caused a walk that already showed
        // this component, so everything is checked again. On a hidden object or during loading,
        // both hooks wait for a later walk.
        if (shown_ && !c.shown_ && !Destroyed() && ActiveInHierarchy()) {
            c.shown_ = true;
            c.activatedFrame_ = engine.Clock().frame;
            engine.Guard(c, [&] { c.OnShown(); });
        }
    }
    return c;
}

void GameObject::MarkPersistent() {
    // Only a root can be persistent by itself. A child stays or goes with the root above it.
    if (parent_ || persistent_) return;
    scene_.MakePersistent(*this);
}
