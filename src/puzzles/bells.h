// The three bells over the wall shrine. Each bell carries one Bell; all three share the answer, the
// lamps, the bells and the door. A click swings the bell and plays its tone. While the puzzle is live
// (clearOnObject and clear both shown) the bells must be rung in the order of `answers`: every right
// bell lights one more lamp of `level`, a wrong one puts them all out (or leaves only the first lit,
// when the wrong bell is the answer's first). The progress is the number of lamps shown, nothing else.
// The bell that lights the last lamp rings the peal instead of its own swing: the three bells ring
// together, the door slides away and hides, and the bottom arrow comes back.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "services/data_manager.h"

class Bell final : public Component, public FollowsSavedFlags {
public:
    static constexpr int kChord[3] = {75, 76, 77};  // the peal's chord, all three at once

    std::optional<std::string> nowPosition;
    int bellNumber = 0;            // this bell's number in `answers`
    float rotateZ = 0;             // swing amplitude, degrees
    float ringsrotateTime = 0;     // one swing (three parts); the peal's beat is this / 2.75
    int sfxNumber = 0;             // this bell's tone
    Ref<GameObject> clearOnObject; // the puzzle is live only while this and `clear` are shown
    SceneList<int> answers;        // bell numbers in the order to ring them; at least as many as lamps
    Ref<GameObject> clear;         // hidden by the peal
    SceneList<Ref<GameObject>> level;  // the lamps
    SceneList<Ref<GameObject>> bells;  // all three bells
    float doorMoveDelayTime = 0;
    Ref<GameObject> door;
    float doorMoveX = 0, doorMoveTime = 0;
    int doorSFXNumber = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("bellNumber", bellNumber); f("rotateZ", rotateZ);
        f("ringsrotateTime", ringsrotateTime); f("sfxNumber", sfxNumber).Sound();
        f("clearOnObject", clearOnObject); f("answers", answers).AtLeast(1, "the order the bells are rung in");
        f("clear", clear); f("level", level).AtLeast(1, "the progress lamps");
        f("bells", bells).NeedsCollider().Exactly(3, "the peal swings and silences all three bells");
        f("doorMoveDelayTime", doorMoveDelayTime); f("door", door); f("doorMoveX", doorMoveX);
        f("doorMoveTime", doorMoveTime); f("doorSFXNumber", doorSFXNumber).Sound();
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
    // Pealed before the save (the lamps' rail shows, the glow is gone): every lamp is lit again.
    void AfterLoad() override;

private:
    int LampsLit() const;
    Routine BellRings();
    Routine Clear();
    void SwingAll(float k, float time);
};
