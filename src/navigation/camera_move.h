// A click on an object whose view lies elsewhere in the scene, whole screens away, moves the main
// camera there, at once or behind a screen fade, and may start another piece of music. The position
// changes at once, before any fade has finished.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"

class CameraMove final : public Component {
public:
    bool fade = true;       // move behind a screen fade
    float fadeTime = 0;     // seconds to black and as long back
    bool bgmChange = false;
    std::optional<std::string> nowPosition;     // where a click is accepted; empty is the overview
    std::optional<std::string> changePosition;  // the position after the move; empty is the overview
    int bgmNumber = 0;      // the music started when bgmChange is set
    int moveX = 0;          // screens sideways (3840 units each; negative is to the left)
    int moveY = 0;          // screens up (2160 units each; negative is down)
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;  // after a faded move; any other number leaves the arrows

    template <class F> void Declare(F& f);

    void OnFirstFrame() override;
    void OnPointerClick() override;
    bool AnswersPointer() const override;

    void Move();
    Routine FadeMove();
    void ScreenArrow();
    // Snaps the camera onto a wall view within 100 units, by the controller's rule.
    void CameraSort();
};

template <class F> void CameraMove::Declare(F& f) {
    f("fade", fade);
    f("fadeTime", fadeTime);
    f("bgmChange", bgmChange);
    f("nowPosition", nowPosition).TestsPosition();
    f("changePosition", changePosition).LeadsTo();
    f("bgmNumber", bgmNumber).Music().UsedWhen("bgmChange");
    f("moveX", moveX);
    f("moveY", moveY);
    f("Arrow_Bottom1_Middle2_Top3_None4", Arrow_Bottom1_Middle2_Top3_None4);
}
