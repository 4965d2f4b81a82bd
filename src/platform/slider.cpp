#include "platform/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/engine.h"

// The track in world units: its centre, the unit direction of the object's x axis, its length.
struct Slider::Track {
    Vec2 centre;
    Vec2 direction;
    float length;

    float Along(Vec2 world) const {
        Vec2 d = world - centre;
        return d.x * direction.x + d.y * direction.y;
    }
};

Slider::Track Slider::GetTrack() const {
    Vec3 centre = Object().Position();
    Vec3 right = Object().Right();
    Vec2 direction{right.x, right.y};
    float norm = std::hypot(direction.x, direction.y);
    // Turned about x or y until the axis points at the camera: fall back to the screen's x.
    direction = norm > 1e-6f ? direction * (1 / norm) : Vec2{1, 0};
    return {{centre.x, centre.y}, direction, length};
}

float Slider::Clamped(float v) const {
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::Fraction() const {
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

float Slider::PointerAlong(const Track& track) const {
    Engine& engine = Object().GetScene().GetEngine();
    Vec3 world = engine.ScreenToWorld(engine.GetInput().PointerPosition(), 0);
    return track.Along({world.x, world.y});
}

void Slider::SetValue(float v) {
    if (std::isnan(v)) return;
    v = Clamped(v);
    bool changed = v != value;
    value = v;
    PlaceHandle();
    if (changed) Notify();
}

void Slider::SetValueWithoutNotify(float v) {
    if (std::isnan(v)) return;
    value = Clamped(v);
    PlaceHandle();
}

void Slider::Grab(bool onKnob) {
    if (length <= 0) return;
    Track track = GetTrack();
    float knobAlong = (Fraction() - 0.5f) * track.length;
    grabOffset_ = onKnob ? PointerAlong(track) - knobAlong : 0;
    Follow();
}

void Slider::Follow() {
    if (length <= 0) return;
    Track track = GetTrack();
    float f = Clamp01((PointerAlong(track) - grabOffset_) / track.length + 0.5f);
    // The ends give exactly minValue and maxValue, so a value saved there reads back the same.
    SetValue(f == 0 ? minValue : (f == 1 ? maxValue : minValue + f * (maxValue - minValue)));
}

void Slider::PlaceHandle() {
    GameObject* knob = handle.Get();
    if (!knob || length <= 0) return;
    Track track = GetTrack();
    Vec3 at = knob->Position();
    float shift = (Fraction() - 0.5f) * track.length - track.Along({at.x, at.y});
    if (shift == 0) return;  // an unchanged transform costs the renderer nothing
    knob->SetPosition({at.x + track.direction.x * shift, at.y + track.direction.y * shift, at.z});
}

void Slider::Notify() {
    if (component.empty() && operation.empty()) return;  // not bound
    std::string fault;
    Component* bound = nullptr;
    GameObject* owner = target.Get();
    if (!owner) {
        // The target went away: a reloaded scene's copy of a singleton destroys itself so the first
        // one stays in charge. Bind to the component of that type that is still there.
        Object().GetScene().ForEach([&](GameObject& o) {
            for (int i = 0; i < o.ComponentCount() && !owner; ++i)
                if (o.ComponentAt(i).TypeName() == component) owner = &o;
        });
    }
    if (owner) {
        for (int i = 0; i < owner->ComponentCount() && !bound; ++i)
            if (owner->ComponentAt(i).TypeName() == component) bound = &owner->ComponentAt(i);
        if (!bound) fault = owner->Path() + " has no component " + component;
    } else {
        fault = "empty reference 'target'";
    }
    const ComponentType::FloatOperation* op = bound ? bound->Type().FindOperation(operation) : nullptr;
    if (bound && !op) fault = component + " has no operation " + operation;
    if (!op) {
        if (!reported_) {
            reported_ = true;
            Object().GetScene().GetEngine().ReportContentError(*this, "no operation " + component + "." + operation +
                                                                          ": " + fault);
        }
        return;
    }
    (*op)(*bound, value);
}

// ---- SliderHandle ----------------------------------------------------------------------------------

void SliderHandle::OnPointerDown() {
    grabbed_ = slider;
    for (GameObject* o = Object().Parent(); !grabbed_ && o; o = o->Parent()) grabbed_ = o->FindComponent<Slider>();
    if (!grabbed_) throw ContentError("no slider: set 'slider' or put the knob under the slider's object");
    grabbed_->Grab(true);
}

void SliderHandle::OnPointerDrag() {
    if (Slider* s = grabbed_.Get()) s->Follow();
}
