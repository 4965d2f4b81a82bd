// Sits on the main camera. On every press of the pointer it shows the click effect, a short
// expanding ring copied from a template, at the pointer, and writes the name of the object under
// the pointer to the debug log.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class MainCamera final : public Component {
public:
    bool onClickEffect = false;
    Ref<GameObject> clickEffect;  // the ring template; its copies' tint and scale are animated

    template <class F> void Declare(F& f) {
        f("onClickEffect", onClickEffect);
        f("clickEffect", clickEffect).UsedWhen("onClickEffect");
    }

    void OnFrame() override;

    void ClickEffect(Vec3 pos);

private:
    // pos is a world position.
    Routine clickEffectC(Vec3 pos);
};
