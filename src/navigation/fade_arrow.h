// The bottom and top arrows' shared shape. A click on the arrow, or Escape or the arrow's own key,
// while the arrow shows and no screen fade runs, fades the screen to black, does the arrow's work
// while it is black, and fades back. The positions of longFadePlace take the long fade (1 s each
// way) and its work; every other position the short one (0.15 s) and its work.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class FadeArrow : public Component {
public:
    std::vector<std::string> longFadePlace;   // positions left with the long fade
    SceneList<Ref<GameObject>> cabinObjects;  // the objects the arrow's work acts on, by index

    void OnFrame() override;
    void OnPointerClick() override;

protected:
    static constexpr float kShortFade = 0.15f, kLongFade = 1;  // seconds each way

    // key: the arrow's own key besides Escape; fadeName: the fade routine's name.
    FadeArrow(Key key, const char* fadeName) : key_(key), fadeName_(fadeName) {}

    virtual void Work_1() = 0;    // after the long fade to black
    virtual void Work_015() = 0;  // after the short one

private:
    void Work();
    Routine Fade(float fadeTime);

    Key key_;
    const char* fadeName_;
};
