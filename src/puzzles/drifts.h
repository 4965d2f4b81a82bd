// Copies of a template picture that drift away for a while and vanish: the snow in the globe and the
// smoke over the fire. A copy that has finished goes back to the pool and is shown again for a later
// one, in the template's colour of the moment (the shadow turns the globe's snow red), so once as
// many copies exist as can be in the air at once, a running spawner makes none.
// Every copy in the air moves and grows linearly from where it was launched; Advance moves them all
// and must be called once a frame by the spawner while it is shown.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class Drifts {
public:
    // A copy of `original` under `parent`, shown at local `position`, scale (s, s, 1) and z angle
    // `degrees`; over `life` seconds it moves by `move` and its scale grows by `grow` in x and y.
    void Launch(const GameObject& original, GameObject& parent, Vec3 position, float s, float degrees, float life,
                Vec2 move, float grow);
    // Moves every copy in the air by one frame of `delta` seconds; a copy whose life is over hides.
    void Advance(float delta);
    // Hides every copy in the air, as when the spawner stops.
    void Land();

    int InTheAir() const;
    int Made() const { return int(drifts_.size()); }

private:
    struct Drift {
        Ref<GameObject> object;
        Vec3 from{};
        Vec2 move{};
        float scale = 1, grow = 0;
        float age = 0, life = 0;
        bool inTheAir = false;
    };
    void Place(Drift& d, float t);
    std::vector<Drift> drifts_;
};

// A component that launches drifts: they move every frame it is shown and land when it is hidden.
class DriftSource : public Component {
public:
    void OnFrame() override;
    void OnHidden() override { drifts_.Land(); }
    const Drifts& Drifting() const { return drifts_; }

protected:
    Drifts drifts_;
};
