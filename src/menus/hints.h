// Help for a player who is stuck: the hint ladder and the hotspot reveal.
//
// The night's goals are objects under the root /Hints, one HintGoal each, in the order of the
// puzzle chain; the root rests hidden, as the goals are only read. A goal says where its step is taken, when it is done and what it needs, all in
// shown flags of saved objects and items carried, so a continued game reads the same goals as the
// night that saved it. Its three texts go from a nudge to the step itself.
//
// The hint button names the next goal: of the goals that are not done and whose needs are met, one
// in the view the player stands in, else the first in chain order. Each further click on the same
// goal gives its next text, up to the third; a new goal starts at the first again.
//
// The hotspot reveal rings every object a click would reach in the view, through the engine's own
// click test (Engine::TargetAt); a hotspot whose view has goals, all of them done, gets the dimmer
// mark instead. It shows while Space is held or while its HUD button is toggled on, fades in and
// out, and looks at the scene only while it is on screen.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

struct Inventory;
class Scene;

class HintGoal final : public Component {
public:
    std::optional<std::string> view;              // where the step is taken; empty or null: the room overview
    SceneList<Ref<GameObject>> doneShown, doneHidden;  // all as given: the goal is done
    SceneList<std::string> doneItems;                  // or any of these carried (its reward, not yet used)
    SceneList<Ref<GameObject>> needShown, needHidden;  // all as given, and needItems carried: it can be done
    SceneList<std::string> needItems;
    SceneList<std::string> look, detail, step;    // the three hints, one text per language each

    template <class F> void Declare(F& f) {
        f("view", view).TestsPosition();
        f("doneShown", doneShown).MayBeEmpty();
        f("doneHidden", doneHidden).MayBeEmpty();
        f("doneItems", doneItems).ItemKey().MayBeEmpty();
        f("needShown", needShown).MayBeEmpty();
        f("needHidden", needHidden).MayBeEmpty();
        f("needItems", needItems).ItemKey().MayBeEmpty();
        f("look", look).PerLanguage("one hint per language");
        f("detail", detail).PerLanguage("one hint per language");
        f("step", step).PerLanguage("one hint per language");
    }

    bool Done(const Inventory& carried) const;
    // Whether the step is taken in `where` (null: the room overview).
    bool TakenIn(const std::optional<std::string>& where) const;
    // Not done, and everything it needs is there.
    bool Open(const Inventory& carried) const;
    // Hint `level` (1 to 3) in `language`.
    const std::string& Text(int level, int language) const;
};

namespace hints {
// The goal the hint button names now, or nothing when every goal is done or none can be done.
const HintGoal* NextGoal(Scene& scene, const Inventory& carried, const std::optional<std::string>& view);
// Whether the view has goals and every one of them is done: nothing is left to do there.
bool ViewSpent(Scene& scene, const Inventory& carried, const std::string& view);
}  // namespace hints

// The hint button: each click prints the next hint for the next goal on the message line.
class HintButton final : public Component {
public:
    float showTime = 6;            // seconds a hint stays on the message line
    SceneList<std::string> none;   // printed when no goal is left, one per language

    template <class F> void Declare(F& f) {
        f("showTime", showTime);
        f("none", none).PerLanguage("one text per language");
    }

    void OnPointerClick() override;

private:
    Ref<GameObject> goal_;  // the goal of the last hint
    int level_ = 0;         // the last hint's level for it
};

// The rings: while shown, each reachable hotspot gets one of `rings` (or of `marks`, when its view
// is spent), placed over it at a size that fits it. Rings have no collider: they take no click. They
// sit under `pool`, which is hidden while nothing shows, so the still scene has none to pass over.
class HotspotReveal final : public Component {
public:
    Ref<GameObject> pool;                     // the rings' parent
    SceneList<Ref<GameObject>> rings, marks;  // hidden while not in use
    float fadeInTime = 0.2f, fadeOutTime = 0.35f;
    float ringZ = -900;    // world z of the rings, in front of every wall
    Ref<GameObject> toggleOn;  // shown on the HUD button while the reveal is toggled on

    template <class F> void Declare(F& f) {
        f("pool", pool);
        f("rings", rings).AtLeast(1, "one ring per hotspot shown at once");
        f("marks", marks).AtLeast(1, "one mark per spent hotspot shown at once");
        f("fadeInTime", fadeInTime);
        f("fadeOutTime", fadeOutTime);
        f("ringZ", ringZ);
        f("toggleOn", toggleOn);
    }

    static inline HotspotReveal* instance = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void Toggle();
    bool Toggled() const { return toggled_; }
    // How far the rings are faded in, 0 (gone) to 1.
    float Strength() const { return strength_; }

private:
    void Place();
    void Tint();
    bool toggled_ = false;
    float strength_ = 0;
    int placedAgo_ = 0;     // frames since the rings were last placed
    int ringsUsed_ = 0, marksUsed_ = 0;
};

// The reveal's HUD button: a click turns it on or off.
class RevealButton final : public Component {
public:
    void OnPointerClick() override;
};
