/*
 * Answers two questions from the same goal objects: what to do next, and which hotspots still
 * matter. The goal tests read shown flags and carried items afresh on each call, so no progress is
 * stored here. A click on the hint button walks the goals through NextGoal and keeps only the last
 * goal and its level. The reveal runs per frame: it moves a fade strength, places pooled rings now
 * and then through ViewSpent, and tints them.
 */
#include "menus/hints.h"

#include <algorithm>

#include "core/support.h"
#include "menus/menu_support.h"
#include "platform/component_type.h"
#include "platform/log.h"

namespace {

constexpr int kLevels = 3;         // where to look, what matters there, the step itself
constexpr int kPlaceEvery = 6;     // frames between two placings of the rings while they show
constexpr float kRingArt = 240;    // the ring pictures' size, world units
constexpr float kSmallest = 150, kLargest = 620;  // on-screen ring sizes, world units

// True for an empty list, whichever state is asked for. It reads each object's own flag, so a
// hidden parent makes no difference.
bool AllShown(const SceneList<Ref<GameObject>>& list, bool shown) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->ActiveSelf() != shown) return false;
    return true;
}

bool Carries(const Inventory& carried, const std::string& key) {
    for (int i = 0; i < carried.haveItem.size(); ++i)
        if (carried.haveItem[i] == key) return true;
    return false;
}

// Every goal under /Hints, in chain order, to `visit`; a true return stops the walk.
template <class F> void EachGoal(Scene& scene, F&& visit) {
    // Without this root there are no goals: the hint button prints its `none` text and no view
    // counts as spent.
    GameObject* root = scene.FindRoot("Hints");
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (const HintGoal* goal = root->Child(i).FindComponent<HintGoal>())
            if (visit(*goal)) return;
}

// The view a click on `o` leads to, from the settings its components declare as leading somewhere.
std::optional<std::string> LeadsTo(GameObject& o) {
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        for (const SettingValue& v : c.Type().values(c))
            if (v.meaning.kind == fields::Meaning::Kind::LeadsTo && v.text && !v.text->empty()) return v.text;
    }
    return std::nullopt;
}

}  // namespace

// ---- goals ---------------------------------------------------------------------------------------

bool HintGoal::TakenIn(const std::optional<std::string>& where) const {
    // A null `where` matches only goals of the overview. An empty string matches no goal at all,
    // so callers must pass null for the overview.
    const bool overview = !view || view->empty();
    return where ? !overview && *view == *where : overview;
}

// One carried reward is enough. Once that item is gone from the inventory, the shown and hidden
// lists alone must prove the goal done.
bool HintGoal::Done(const Inventory& carried) const {
    for (int i = 0; i < doneItems.size(); ++i)
        if (Carries(carried, doneItems[i])) return true;
    // Two empty lists would pass the test below, and the goal would be done from the start.
    if (doneShown.size() + doneHidden.size() == 0) return false;  // nothing says so: never done
    return AllShown(doneShown, true) && AllShown(doneHidden, false);
}

bool HintGoal::Open(const Inventory& carried) const {
    if (Done(carried) || !AllShown(needShown, true) || !AllShown(needHidden, false)) return false;
    for (int i = 0; i < needItems.size(); ++i)
        if (!Carries(carried, needItems[i])) return false;
    return true;
}

const std::string& HintGoal::Text(int level, int language) const {
    const SceneList<std::string>& texts = level <= 1 ? look : level == 2 ? detail : step;
    return texts[language];
}

namespace hints {

// With open goals A in the overview and then B at "Desk", a player at "Desk" gets B and one in any
// other view gets A. The walk ends at the first match in the player's view, so `first` is used
// only after every goal was visited.
const HintGoal* NextGoal(Scene& scene, const Inventory& carried, const std::optional<std::string>& view) {
    const HintGoal *first = nullptr, *here = nullptr;
    EachGoal(scene, [&](const HintGoal& goal) {
        if (!goal.Open(carried)) return false;
        if (!first) first = &goal;
        if (goal.TakenIn(view)) here = &goal;
        return here != nullptr;
    });
    return here ? here : first;
}

// The walk stops at the first unfinished goal, so `open` is false at the end only if every goal
// seen was done. It asks Done and not Open: a goal whose needs are not met yet still keeps its
// view from being spent.
bool ViewSpent(Scene& scene, const Inventory& carried, const std::string& view) {
    bool any = false, open = false;
    EachGoal(scene, [&](const HintGoal& goal) {
        if (!goal.TakenIn(view)) return false;
        any = true;
        open = !goal.Done(carried);
        return open;
    });
    return any && !open;
}

}  // namespace hints

void HintButton::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (!gm.activateOption) return;  // not during a sequence, like the options icon
    menus::ButtonSound();
    const HintGoal* goal = hints::NextGoal(Object().GetScene(), gm.inventory, gm.nowPosition);
    if (!goal) {
        goal_ = nullptr;
        level_ = 0;
        gm.TextPrint(none[gm.languageNumber], showTime);
        return;
    }
    // Reset before the step up, so a new goal starts at 1. Further clicks on the same goal give 2,
    // 3 and then 3 again.
    if (goal_.Get() != &goal->Object()) level_ = 0;
    goal_ = &goal->Object();
    level_ = std::min(level_ + 1, kLevels);
    Debug::Log("Hint: " + goal->Object().Name() + " " + std::to_string(level_));
    gm.TextPrint(goal->Text(level_, gm.languageNumber), showTime);
}

// ---- the reveal ----------------------------------------------------------------------------------

void HotspotReveal::OnCreated() { instance = this; }

// Another reveal may have been created since and taken over `instance`; it must stay in place.
void HotspotReveal::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void HotspotReveal::Toggle() {
    toggled_ = !toggled_;
    if (toggleOn) toggleOn->SetActive(toggled_);
}

void HotspotReveal::OnFrame() {
    // Either one keeps the rings up, so letting go of Space does not hide a reveal that is toggled
    // on.
    const bool wanted = toggled_ || game::InputOf(*this).KeyHeld(Key::Space);
    if (!wanted && strength_ == 0) return;  // nothing on screen: the scene is not looked at
    const float before = strength_;
    const float dt = Time::Delta();
    // A frame of 0.05 s with a fade-in of 0.2 s adds 0.25, so the rings are full after about four
    // frames. A fade time of 0 jumps straight to the end and avoids a division by zero.
    strength_ = wanted ? std::min(1.f, strength_ + (fadeInTime > 0 ? dt / fadeInTime : 1.f))
                       : std::max(0.f, strength_ - (fadeOutTime > 0 ? dt / fadeOutTime : 1.f));
    if (strength_ == 0) {
        for (int i = 0; i < ringsUsed_; ++i) rings[i]->Hide();
        for (int i = 0; i < marksUsed_; ++i) marks[i]->Hide();
        ringsUsed_ = marksUsed_ = 0;
        pool->Hide();
        return;
    }
    if (before == 0) pool->Show();
    // Placed when the reveal starts to show and a few times a second after: views open and close
    // and things move while it is up.
    if (before == 0 || ++placedAgo_ >= kPlaceEvery) Place();
    // Runs on each visible frame, as the strength can change between placings and Place sets no
    // tint on the rings it hands out.
    Tint();
}

// Deals out rings and marks from the start of their lists on every placing, so a ring may move
// from one hotspot to another.
void HotspotReveal::Place() {
    placedAgo_ = 0;
    Scene& scene = Object().GetScene();
    const Engine& engine = game::EngineOf(*this);
    GameObject& camera = game::MainCameraOf(*this);
    int usedRings = 0, usedMarks = 0;
    for (GameObject* o : scene.ColliderObjects()) {
        if (o->Destroyed() || !o->GetCollider().enabled || !o->ActiveInHierarchy()) continue;
        if (camera.IsAncestorOf(*o)) continue;  // the screen's own arrows and buttons
        const std::optional<Engine::TargetSpot> spot = engine.TargetSpotOf(*o);
        if (!spot) continue;
        const std::optional<std::string> view = LeadsTo(*o);
        const bool spent = view && hints::ViewSpent(scene, game::Controller().inventory, *view);
        SceneList<Ref<GameObject>>& pool = spent ? marks : rings;
        int& used = spent ? usedMarks : usedRings;
        // When a list is used up, further hotspots of that kind go without; the loop goes on
        // because the other list may still have room.
        if (used >= pool.size()) continue;
        GameObject& ring = *pool[used++];
        ring.SetPosition({spot->at.x, spot->at.y, ringZ});
        // A 300 x 200 hotspot gives 180, so scale 0.75. A 100 x 100 one gives 90, raised to 150,
        // so 0.625.
        const float s = std::clamp(std::min(spot->span.x, spot->span.y) * 0.9f, kSmallest, kLargest) / kRingArt;
        ring.SetLocalScale({s, s, 1});
        ring.Show();
    }
    // Hides what the last placing used beyond this one's count: after 8 rings and now 5, numbers 5
    // to 7 go. The counts are updated only afterwards.
    for (int i = usedRings; i < ringsUsed_; ++i) rings[i]->Hide();
    for (int i = usedMarks; i < marksUsed_; ++i) marks[i]->Hide();
    ringsUsed_ = usedRings;
    marksUsed_ = usedMarks;
}

void HotspotReveal::Tint() {
    for (int i = 0; i < ringsUsed_; ++i) rings[i]->SetTint({1, 1, 1, strength_});
    for (int i = 0; i < marksUsed_; ++i) marks[i]->SetTint({1, 1, 1, strength_});
}

void RevealButton::OnPointerClick() {
    if (!HotspotReveal::instance) throw ContentError("no HotspotReveal in the scene");
    menus::ButtonSound();
    HotspotReveal::instance->Toggle();
}
