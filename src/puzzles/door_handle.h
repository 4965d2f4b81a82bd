// The handle of a locked door: a click rattles the knob 40° one way and back, with an optional
// sound and line of text. With the door's own key selected it does not rattle: another component
// on the door takes the key.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

class LockDoorHandle final : public Component {
public:
    std::optional<std::string> nowPosition;  // empty: the room overview
    std::string itemString;                  // the key of the item that opens the door
    Ref<GameObject> doorknob;
    int sfxNumber = 0;   // 0: none
    int textNumber = 0;  // 0: none

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("doorknob", doorknob); f("sfxNumber", sfxNumber).Sound(); f("textNumber", textNumber).Message();
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine Spin();
};
