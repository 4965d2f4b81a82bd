/*
 * Passes a component's routines and delayed calls to the engine's scheduler, reached through its
 * object and scene. Since object_ starts out null, none of this works in a component's
 * constructor. Starting by name, stopping by name and counting pass the component along as owner,
 * while a handle is passed on alone.
 */
#include "platform/component.h"

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/runtime/scheduler.h"

const std::string& Component::TypeName() const { return type_->name; }

Scheduler& Component::GetScheduler() const { return object_->GetScene().GetEngine().GetScheduler(); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    // A refused routine is dropped without running: the caller gets an empty handle and a
    // diagnostic, not an exception.
    if (!anchor_->alive || !object_->ActiveInHierarchy()) {
        object_->GetScene().GetEngine().GetLogs().Diagnostic(
            "scene", TypeName() + " on " + object_->Path() + ": routine " + (name.empty() ? "" : "'" + name + "' ") +
                         "not started: the object is not active");
        return {};
    }
    return GetScheduler().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetScheduler().Stop(handle); }
void Component::StopRoutines(std::string_view name) { GetScheduler().StopNamed(*this, name); }
void Component::StopAllRoutines() { GetScheduler().StopAll(*this); }
bool Component::IsRunning(RoutineHandle handle) const { return GetScheduler().IsRunning(handle); }
int Component::RunningRoutines(std::string_view name) const { return GetScheduler().CountRunning(*this, name); }

void Component::CallLater(std::string name, double seconds, std::function<void()> call) {
    // Looser than StartRoutine: an inactive object may still schedule a call, and once the anchor
    // is dead the request is dropped without a diagnostic.
    if (!anchor_->alive) return;
    GetScheduler().CallLater(*this, std::move(name), seconds, std::move(call));
}
void Component::CancelCalls(std::string_view name) { GetScheduler().CancelCalls(*this, name); }
bool Component::IsCallPending(std::string_view name) const { return GetScheduler().IsCallPending(*this, name); }
