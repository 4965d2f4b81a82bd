// A hand that lives in a mouse hole and trades. A click on the hole brings the hand out; a click on
// the hand with an item it wants gives it that item (shown in the hand); a click with anything else
// sends it back in. The next time it comes out, every item it was holding has become its reward.
// While the hand's object is hidden the hole only prints a line. The hand comes out by kOut and goes
// back by −kOut, each in kMoveTime. Neither component reads an empty position as the overview.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

namespace mouse_hole {
constexpr Vec2 kOut{-234.2f, -258.8f};  // the hand's move out of the hole, local units
constexpr float kMoveTime = 0.1f;       // seconds
}  // namespace mouse_hole

class MouseHole final : public Component {
public:
    std::optional<std::string> nowPosition;   // where the hole trades
    std::optional<std::string> nowPosition2;  // where it only prints its line, while the hand is hidden
    puzzles::Objects items;    // the items as held in the hand, in the order of rewards
    puzzles::Objects rewards;  // what each becomes
    Ref<GameObject> hand;
    int handActiveOffTextNumber = 0;
    float handActiveOffTextTime = 0;  // seconds

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("nowPosition2", nowPosition2).TestsPosition();
        f("items", items); f("rewards", rewards); f("hand", hand).NeedsCollider();
        f("handActiveOffTextNumber", handActiveOffTextNumber).Message(); f("handActiveOffTextTime", handActiveOffTextTime);
    }

    void OnPointerClick() override;

private:
    Routine MoveHand();
};

class MouseHoleHand final : public Component {
public:
    std::optional<std::string> nowPosition;
    Ref<GameObject> mouseHole;          // its collider comes back when the hand withdraws
    SceneList<std::string> itemStrings;  // the keys of the items the hand takes
    puzzles::Objects items;              // the same items as held in the hand, in that order

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("mouseHole", mouseHole).NeedsCollider();
        f("itemStrings", itemStrings).ItemKey(); f("items", items);
    }

    void OnPointerClick() override;

private:
    Routine HandColliderDelay();
    Routine colliderOnDelay();
};
