// A slider: pressing or dragging its track moves the knob to the pointer, and every change of the
// value calls the bound operation with the new value (the options panel's volume sliders).
//
// The track is the slider object's own collider. It runs `length` world units along the object's
// own x axis, centred on the object: its left end is minValue, its right end maxValue. A press on
// the track jumps the value to the pointer; the drag that follows keeps it under the pointer,
// clamped to the ends. The knob (`handle`) is moved along the track to the value's place; its
// distance from the track's line is kept.
//
// A knob without a collider of its own lets the press through to the track. A knob with one takes
// the press itself (it lies in front), so it carries a SliderHandle, which hands the press and the
// drag to the slider; grabbing the knob off its centre then does not make the value jump.
//
// The bound operation is `operation` of the component whose type name is `component` on `target`
// (registered with ComponentRegistry::AddOperation); when target is gone, the first component of that
// type in the scene stands in. It is looked up at each change; a binding that
// names nothing there is reported once, as one diagnostic line, and the slider goes on without it.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

class GameObject;

class Slider final : public Component {
public:
    Ref<GameObject> handle;  // the knob; may be empty
    float length = 0;        // world units; 0 or less: no track, the pointer changes nothing
    float minValue = 0, maxValue = 1;
    float value = 0;         // kept within [minValue, maxValue] (either may be the larger)
    Ref<GameObject> target;
    std::string component;   // type name of a component on target, e.g. "AudioManager"
    std::string operation;   // one of its float operations, e.g. "BGMSoundVolume"

    template <class Fields> void Declare(Fields& f) {
        f("handle", handle).MayBeEmpty(); f("length", length); f("minValue", minValue); f("maxValue", maxValue);
        f("value", value); f("target", target).MayBeEmpty(); f("component", component); f("operation", operation);
    }

    void OnCreated() override { PlaceHandle(); }
    // The bound operation hears the starting value too, so what the slider shows is what it set.
    void OnFirstFrame() override { Notify(); }
    void OnPointerDown() override { Grab(false); }
    void OnPointerDrag() override { Follow(); }

    // Sets the value (clamped) and moves the knob; calls the bound operation when the value changed.
    void SetValue(float v);
    // The same without calling the operation, for restoring saved options.
    void SetValueWithoutNotify(float v);
    // Calls the bound operation with the current value, changed or not (a slider in a panel that
    // has not been opened yet still sets what it stands for).
    void Apply() { Notify(); }

    // A press on the track (jumps to the pointer) or on the knob (keeps the grab offset), then the
    // pointer's place on the track becomes the value. SliderHandle calls these.
    void Grab(bool onKnob);
    void Follow();

private:
    struct Track;
    Track GetTrack() const;
    float Clamped(float v) const;
    float Fraction() const;  // where the value lies, 0 at the left end, 1 at the right
    float PointerAlong(const Track& track) const;
    void PlaceHandle();
    void Notify();

    float grabOffset_ = 0;  // world units from the knob's centre to where it was grabbed
    bool reported_ = false; // the binding's fault has been written once
};

// On a slider's knob that has a collider of its own: hands its press and drag to the slider.
class SliderHandle final : public Component {
public:
    Ref<Slider> slider;  // empty: the nearest Slider on this object's ancestors

    template <class Fields> void Declare(Fields& f) { f("slider", slider).MayBeEmpty(); }

    void OnPointerDown() override;
    void OnPointerDrag() override;

private:
    Ref<Slider> grabbed_;  // the slider the current press went to
};
