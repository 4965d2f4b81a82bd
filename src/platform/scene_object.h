// A scene object: name, active flag, parent and ordered children, a transform, optional parts
// (sprite, text label, collider, canvas, camera) and any number of components.
//
// Sibling names are unique, so every object has a path ("/Cabin/Wall2/Clock"). Showing and hiding
// run the lifecycle walks of the Scene; see scene.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/math.h"
#include "platform/parts.h"
#include "platform/ref.h"

class Component;
class Scene;
struct ComponentType;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    std::string Path() const;
    Scene& GetScene() const { return scene_; }
    const AnchorPtr& RefAnchor() const { return anchor_; }
    bool Destroyed() const { return !anchor_->alive; }

    // Active flag and active in hierarchy (this object and all its ancestors active).
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return int(children_.size()); }
    GameObject& Child(int i) const { return *children_.at(size_t(i)); }
    GameObject* FindChild(std::string_view name) const;
    // A path relative to this object: "A/B", "../Sibling", "." for itself.
    GameObject* Find(std::string_view relativePath) const;
    int SiblingIndex() const;
    // Moves under `parent` (nullptr: a root object). With keepWorld the world position, rotation
    // and scale stay as they were; otherwise the local values stay.
    void SetParent(GameObject* parent, bool keepWorld = true);
    bool IsAncestorOf(const GameObject& other) const;

    // Transform, all in the parent's frame unless named world.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 s);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalEuler() const { return rotation_.ToEuler(); }  // degrees, each in [0, 360)
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 Euler() const { return Rotation().ToEuler(); }
    void SetEuler(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    Vec3 LossyScale() const;
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    // Turns about the object's own z axis.
    void RotateZ(float degrees) { SetLocalRotation(rotation_ * Quat::AxisAngle({0, 0, 1}, degrees)); }
    Mat4 LocalMatrix() const { return Mat4::TRS(position_, rotation_, scale_); }
    Mat4 WorldMatrix() const;

    // Parts. The accessors without "Find" throw ContentError when the part is missing.
    Sprite& AddSprite(std::string image = {});
    TextLabel& AddLabel(std::string text = {});
    Collider& AddBoxCollider(Vec2 size, Vec2 offset = {});
    Collider& AddPolygonCollider(std::vector<Vec2> points);
    Canvas& AddCanvas(int order = 0);
    Camera& AddCamera();
    Sprite* FindSprite() const { return sprite_.get(); }
    TextLabel* FindLabel() const { return label_.get(); }
    Collider* FindCollider() const { return collider_.get(); }
    Canvas* FindCanvas() const { return canvas_.get(); }
    Camera* FindCamera() const { return camera_.get(); }
    Sprite& GetSprite() const;
    TextLabel& Label() const;
    Collider& GetCollider() const;

    // The sprite's tint (every write sets all four channels) and the collider's switch.
    Color Tint() const { return GetSprite().tint; }
    void SetTint(Color c) { GetSprite().tint = c; }
    void SetDrawOrder(int order) { GetSprite().order = order; }
    bool ColliderEnabled() const { return GetCollider().enabled; }
    void SetColliderEnabled(bool on) { GetCollider().enabled = on; }

    // Components, in the order they were added.
    template <class T> T& AddComponent();
    Component& AddComponent(const ComponentType& type);
    template <class T> T* FindComponent() const;
    template <class T> T& GetComponent() const;
    int ComponentCount() const { return int(components_.size()); }
    Component& ComponentAt(int i) const { return *components_.at(size_t(i)); }

    // Survives a reload of the scene (root objects only).
    void MarkPersistent();
    bool Persistent() const { return persistent_; }

private:
    friend class Scene;
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);

    Scene& scene_;
    std::string name_;
    AnchorPtr anchor_ = std::make_shared<Anchor>();
    bool active_ = true;
    bool shown_ = false;       // OnShown delivered and OnHidden not yet
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vec3 position_{}, scale_{1, 1, 1};
    Quat rotation_{};
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<TextLabel> label_;
    std::unique_ptr<Collider> collider_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Camera> camera_;
    std::vector<std::unique_ptr<Component>> components_;
    // The world matrix is kept until this object or an ancestor moves. Invariant: a dirty object's
    // descendants are all dirty, so marking can stop at one that already is.
    void MarkWorldDirty();
    mutable Mat4 worldCache_;
    mutable bool worldDirty_ = true;
};
