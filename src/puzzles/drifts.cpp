/*
 * Keeps a pool of copied objects and places each one by its age. Launch takes a landed copy under
 * the same parent or makes a new one, and Advance ages those in the air. A copy that lands, by age
 * or through Land, is hidden but stays in the pool.
 */
#include "puzzles/drifts.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene.h"

void Drifts::Launch(const GameObject& original, GameObject& parent, Vec3 position, float s, float degrees,
                    float life, Vec2 move, float grow) {
    Drift* d = nullptr;
    for (Drift& free : drifts_)
        if (!free.inTheAir && free.object && free.object->Parent() == &parent) {
            d = &free;
            break;
        }
    if (!d) {
        drifts_.push_back({});
        // Taken after push_back, which may move the whole vector; the pointer is used only within
        // this call.
        d = &drifts_.back();
        d->object = parent.GetScene().Copy(original, &parent);
    }
    *d = Drift{d->object, position, move, s, grow, 0, life, true};
    // A copy shown again takes the template's colour as it is now, as a fresh copy would.
    if (const Sprite* from = original.FindSprite())
        if (Sprite* to = d->object->FindSprite()) to->tint = from->tint;
    d->object->SetLocalEuler({0, 0, degrees});
    Place(*d, 0);
    d->object->Show();
}

void Drifts::Place(Drift& d, float t) {
    // The share of its life that has passed, held at 1: with life 2, age 0.5 gives 0.25 and age
    // 2.1 gives 1. A life of 0 goes straight to the end without a division.
    const float k = d.life > 0 ? std::min(t / d.life, 1.0f) : 1.0f;
    d.object->SetLocalPosition({d.from.x + d.move.x * k, d.from.y + d.move.y * k, d.from.z});
    const float s = d.scale + d.grow * k;
    d.object->SetLocalScale({s, s, 1});
}

void Drifts::Advance(float delta) {
    for (Drift& d : drifts_) {
        if (!d.inTheAir) continue;
        if (!d.object) {  // destroyed with the scene around it
            d.inTheAir = false;
            continue;
        }
        d.age += delta;
        Place(d, d.age);
        if (d.age >= d.life) {
            d.inTheAir = false;
            d.object->Hide();
        }
    }
}

void Drifts::Land() {
    for (Drift& d : drifts_) {
        if (d.inTheAir && d.object) d.object->Hide();
        d.inTheAir = false;
    }
}

int Drifts::InTheAir() const {
    return int(std::count_if(drifts_.begin(), drifts_.end(), [](const Drift& d) { return d.inTheAir; }));
}

void DriftSource::OnFrame() { drifts_.Advance(Time::Delta()); }
