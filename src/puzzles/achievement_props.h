// Hidden interactions that each end in a named achievement, written to the debug log and kept
// nowhere else: the hands over the player's eyes ("Who am I"), the moon that turns red after twenty
// clicks ("Blood Moon"), the rabbit it lets out of the snow globe ("Found Rabbit"), and the clock
// clicked at a minute to midnight ("What time is it now"). Only BlindfoldHand and WhatTimeIsItNow
// look at the position, and neither reads an empty one as the overview.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

// Two hands part, a second pair comes over the eyes in two stages, the screen goes dark and comes
// back on the room overview; the host hides itself at the end.
class BlindfoldHand final : public Component {
public:
    static constexpr float kPart = 44.5f;  // each first hand's move sideways

    std::optional<std::string> nowPosition;
    puzzles::Objects hands;  // the pair first seen
    float handMoveY = 0, handMoveTime = 0;
    float delayTime1 = 0;
    puzzles::Objects handsBlind;  // the pair that comes over the eyes; [1] is the one steered
    SceneList<float> targetX, targetY, targetScale, moveTime;  // the two stages of their approach
    float fadeInTime = 0;
    Ref<GameObject> windowZoom;  // made clickable at the end
    Ref<GameObject> nextHand;    // shown at the end
    float delayTime2 = 0;        // seconds dark
    float fadeOutTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("hands", hands).Exactly(2, "a pair of hands"); f("handMoveY", handMoveY); f("handMoveTime", handMoveTime);
        f("delayTime1", delayTime1); f("handsBlind", handsBlind).Exactly(2, "a pair of hands");
        f("targetX", targetX).Exactly(2, "two stages"); f("targetY", targetY).Exactly(2, "two stages");
        f("targetScale", targetScale).Exactly(2, "two stages"); f("moveTime", moveTime).Exactly(2, "two stages");
        f("fadeInTime", fadeInTime); f("windowZoom", windowZoom).NeedsCollider(); f("nextHand", nextHand);
        f("delayTime2", delayTime2); f("fadeOutTime", fadeOutTime);
    }

    void OnPointerClick() override;

private:
    Routine HandMove();
    // Stage `i` of the covering hands' approach: [1] to the target, [0] mirrored in x.
    void Approach(int i, bool smooth);
};

// Each click pulses the moon; from the eleventh it reddens, and the twentieth completes it.
class BloodMoon final : public Component {
public:
    static constexpr int kRedFrom = 10, kFull = 20;

    float schale = 0;      // the shrink of each pulse, on both axes
    float schaleTime = 0;  // seconds for the shrink and as long for the growth back
    Ref<GameObject> snowGlobeMoon;  // takes the same colour
    Ref<GameObject> bloodMoon;      // shown when the moon is complete

    template <class F> void Declare(F& f) {
        f("schale", schale); f("schaleTime", schaleTime);
        f("snowGlobeMoon", snowGlobeMoon).NeedsSprite(); f("bloodMoon", bloodMoon);
    }

    void OnFirstFrame() override { count_ = 0; }
    void OnPointerClick() override;

    // The tint after `count` clicks, from white at 10 to (202, 16, 0)/255 at 20.
    static Color Tint(int count);

private:
    Routine SchaleChange();
    int count_ = 0;
};

// Once the blood moon is shown, the globe's moon lets the rabbit out, once.
class SnowGlobeMoon final : public Component {
public:
    static constexpr float kRabbitMove = 94;

    Ref<GameObject> bloodMoon;
    Ref<GameObject> rabbit;
    float moveTime = 0;

    template <class F> void Declare(F& f) {
        f("bloodMoon", bloodMoon); f("rabbit", rabbit).NeedsCollider(); f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine OnRabbit();
};

// The rabbit, clicked, runs back and is replaced by the one at the window.
class Rabbit final : public Component {
public:
    float moveTime = 0;
    Ref<GameObject> windowRabbit;

    template <class F> void Declare(F& f) { f("moveTime", moveTime); f("windowRabbit", windowRabbit); }

    void OnPointerClick() override;

private:
    Routine RabbitMove();
};

// A click in its position while hand12 is shown names the achievement; it can be repeated.
class WhatTimeIsItNow final : public Component {
public:
    std::optional<std::string> nowPosition;
    Ref<GameObject> hand12;

    template <class F> void Declare(F& f) { f("nowPosition", nowPosition).TestsPosition(); f("hand12", hand12); }

    void OnPointerClick() override;
};
