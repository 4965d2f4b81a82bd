// The base of every behaviour the scene content attaches to objects.
//
// Lifecycle hooks, in the order the engine calls them:
//   OnCreated     once, when the object is first active in hierarchy (at scene load for active objects)
//   OnShown       every time the object becomes active in hierarchy (right after OnCreated the first time)
//   OnFirstFrame  once, in the first frame after the object became active, before that frame's OnFrame
//   OnFrame       every frame while the object is active in hierarchy
//   OnHidden      every time the object leaves the active hierarchy (its routines are stopped first)
//   OnDestroyed   once, when the object is destroyed (after OnHidden if it was shown)
// Pointer callbacks go to every component of the object whose collider was hit; see engine.h.
// A ContentError thrown from any of them ends that callback with one diagnostic line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/ref.h"
#include "platform/routine.h"

class GameObject;
class Engine;
class Scheduler;
struct ComponentType;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    const std::string& TypeName() const;
    const ComponentType& Type() const { return *type_; }
    const AnchorPtr& RefAnchor() const { return anchor_; }

    virtual void OnCreated() {}
    virtual void OnShown() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerClick() {}
    virtual void OnPointerUp() {}
    // False where this one, as the scene set it up, does nothing for a click its class would answer
    // (a link with no address), so that the pointer promises nothing over it.
    virtual bool AnswersPointer() const { return true; }

    // Routines hosted by this component. Starting one on a component whose object is not active in
    // hierarchy does nothing (a diagnostic says so) and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    int RunningRoutines(std::string_view name = {}) const;

    // Delayed calls by name; kept apart from routines (stopping routines does not cancel them, hiding
    // the object does not either); cancelled when the object is destroyed.
    void CallLater(std::string name, double seconds, std::function<void()> call);
    void CancelCalls(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    bool HadFirstFrame() const { return firstFrameDone_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;
    friend class Engine;
    Scheduler& GetScheduler() const;

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    AnchorPtr anchor_ = std::make_shared<Anchor>();
    bool created_ = false;
    bool shown_ = false;              // OnShown delivered and OnHidden not yet
    bool firstFrameDone_ = false;
    long long activatedFrame_ = -1;   // frame in which OnShown first ran
    int scheduled_ = 0;               // live routines and calls, kept by the scheduler
    uint64_t creationIndex_ = 0;
};
