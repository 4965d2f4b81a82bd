// Props of the left window and the cabin clock: the hands that clap a tune at the window, the snow
// falling past it, and the clock's reading.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// A click makes the pair of hands clap `answers`, one tone per clap (sound 85 + the answer), the pair
// rising or sinking to the height of each tone. The fifth performance ends with the hands pressed to
// the glass instead (blindfoldHand shown, beforeHand hidden).
class WindowClap final : public Component {
public:
    static constexpr int kFirstTone = 85;
    static constexpr int kPerformances = 5;

    std::optional<std::string> nowPosition;
    SceneList<Ref<GameObject>> hands;  // left, right
    float clapMoveX = 0, clapMoveY = 0;
    float clapTime = 0;                // into a clap; the way back takes twice as long
    SceneList<int> answers;            // the tune: each clap's tone and height
    SceneList<float> handHeight;       // the pair's local y for each tone
    Ref<GameObject> beforeHand, blindfoldHand;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("hands", hands).Exactly(2, "the left and the right hand");
        f("clapMoveX", clapMoveX); f("clapMoveY", clapMoveY); f("clapTime", clapTime);
        f("answers", answers).AtLeast(1, "the tune clapped"); f("handHeight", handHeight).AtLeast(1, "a height per tone");
        f("beforeHand", beforeHand); f("blindfoldHand", blindfoldHand);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine Clap();
    int clickCount = 0;  // performances finished while beforeHand is shown
};

// Snow past a window: every snowInterval seconds a flake (a copy of snowOriginal under snowParent)
// starts at a random place along the top and falls out at the bottom. Flakes that have fallen wait,
// hidden, to fall again, so a steady snowfall makes no new objects.
class WindowSnow final : public Component {
public:
    Ref<GameObject> snowParent, snowOriginal;
    float snowMoveMinTime = 0, snowMoveMaxTime = 0;
    float snowInterval = 0;

    template <class F> void Declare(F& f) {
        f("snowParent", snowParent); f("snowOriginal", snowOriginal); f("snowMoveMinTime", snowMoveMinTime);
        f("snowMoveMaxTime", snowMoveMaxTime); f("snowInterval", snowInterval);
    }

    void OnFirstFrame() override;

private:
    Routine Snow();
    Routine MakeSnow();
    std::vector<Ref<GameObject>> fallen;  // flakes ready to fall again
};

// A click on the clock prints the reading of the hands it shows now, for 3 s.
class ClockTextPrint final : public Component {
public:
    static constexpr float kTextTime = 3;

    std::optional<std::string> nowPosition;
    SceneList<Ref<GameObject>> hands;  // the clock's states
    SceneList<std::string> texts;      // one reading per state

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("hands", hands).AtLeast(1, "the clock's states");
        f("texts", texts).AtLeast(1, "a reading per state");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
};
