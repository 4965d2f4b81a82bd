// A carved hand whose fingers the player bends one click at a time, through a cycle of four poses.
// One HandModel sits on each finger; the fingers of one hand share their lists, so a click on any
// finger tests the whole hand. The hand's state is which pose of each finger is shown.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

class HandModel final : public Component {
public:
    // The number of answer poses that must be shown, whatever the length of answerFinders.
    static constexpr int kFingers = 5;

    std::optional<std::string> nowPosition;  // always a named position: an empty one is not the overview
    Ref<GameObject> frameHand;     // the hand is tested only while this is shown
    puzzles::Objects fingers;      // this finger's four poses; one is shown at a time
    puzzles::Objects answerFinders;  // the poses of the answer gesture
    puzzles::Objects middleFinger;   // [0] shown while the hand takes clicks; [1] shown once solved
    puzzles::Objects textFingers;    // the poses of the achievement gesture

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("frameHand", frameHand);
        f("fingers", fingers).Exactly(4, "a finger has four poses");
        f("answerFinders", answerFinders).AtLeast(kFingers, "five poses make the answer");
        f("middleFinger", middleFinger).Exactly(2, "the bendable hand and the solved one");
        f("textFingers", textFingers);
    }

    void OnPointerClick() override;

private:
    void ChangeFinder();
    void UnlockAchievement();
    void ClearCheck();
};
