// The shape most scene behaviours share: when their trigger comes, they start one routine on
// themselves that does an immediate part, waits delayTime seconds and then does a delayed part.
// Because the routine belongs to the component, hiding the object during the wait drops the delayed
// part for good; a show-triggered member starts afresh, with the whole delay, on its next show.
//
// A member derives from DelayedBehaviour<itself, trigger> and provides:
//   static constexpr const char* kRoutine   the routine's name (what StopRoutines knows it by)
//   float delayTime                          seconds, one of its settings
//   void AfterDelay()                        the delayed part
//   void AtOnce()                            the immediate part, when it has one
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

// When a behaviour acts.
enum class Trigger {
    FirstFrame,  // once, before its object's first frame: at scene load, or when a hidden object is first shown
    Shown,       // every time its object is shown, the first time included
    Click,       // every click on its object's collider
};

template <class Self, Trigger trigger>
class DelayedBehaviour : public Component {
public:
    // Every member overrides the click hook; only the click-triggered ones answer it.
    static constexpr bool kReactsToClicks = trigger == Trigger::Click;

    void OnFirstFrame() override {
        if constexpr (trigger == Trigger::FirstFrame) Begin();
    }
    void OnShown() override {
        if constexpr (trigger == Trigger::Shown) Begin();
    }
    void OnPointerClick() override {
        if constexpr (trigger == Trigger::Click) Begin();
    }

    void AtOnce() {}  // most members do nothing before their delay

private:
    void Begin() { StartRoutine(Self::kRoutine, Steps()); }

    Routine Steps() {
        Self& self = static_cast<Self&>(*this);
        self.AtOnce();
        co_await Seconds(self.delayTime);
        self.AfterDelay();
    }
};
