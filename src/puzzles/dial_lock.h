// Number-dial combination locks. Each dial is a vertical strip of digits whose local y says which
// digit shows in the lock's window, turned one digit a click by its own up and down arrows; after
// every step the lock tests the combination and, when every dial shows its digit, opens.
//
// Two forms share the dial mechanics:
//   MatchPasswordArrow       the arrow that completes the combination runs the whole opening itself
//                            and places the main camera;
//   MatchPasswordArrow_Zoom  the arrow only shows its `clear` object, whose MatchPasswordClear_Zoom
//                            runs the opening before that object's first frame and places a zoomed
//                            wall background.
// The arrows do not look at the current position: their colliders decide when they can be clicked.
//
// Rest positions: y = defaultY_up + k × moveY for k = 0 … 10; k is the digit shown, and k = 10
// (defaultY_down) shows 0 once more, so that the strip can roll over between 9 and 0.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

namespace dial {
// The strip geometry every dial of the cabin uses.
constexpr float kMoveY = 539.6f;         // local units between two digits
constexpr float kMoveTime = 0.3f;        // seconds for one step
constexpr float kDefaultYUp = -2743.0f;  // the lower 0 (k = 0)
constexpr float kDefaultYDown = 2653.0f; // the upper 0 (k = 10)

// The digit a dial at local y shows: the quotient, in single precision, with its fraction dropped;
// the upper 0 reads 0.
int Digit(float y, float defaultY_up, float moveY);
}  // namespace dial

// An arrow of a lock that opens on its own screen: the completing arrow disables every button,
// fades to black, places the camera (and a background, if set), switches objects and fades back.
class MatchPasswordArrow final : public Component {
public:
    bool up = false;  // the up arrow; clear: the down arrow
    int order = 0;    // this arrow's dial in dialNumbers
    Ref<GameObject> setArrow;  // the other arrow of the same dial
    puzzles::Objects dialNumbers;
    SceneList<int> answer;        // one digit per dial, in the order of dialNumbers
    puzzles::Objects ifClearOn;   // the combination is tested only while all of these are shown
    std::optional<std::string> clearChangePosition;  // empty: the room overview
    int clearArrow_1Bottom_2Middle_3Top = 0;         // any other value leaves the arrows off
    float clearCameraPosX = 0, clearCameraPosY = 0;
    Ref<GameObject> clearBackground;  // may be none
    float clearBackgroundPosX = 0, clearBackgroundPosY = 0, clearBackgroundScaleX = 1, clearBackgroundScaleY = 1;
    puzzles::Objects clearOnObjects, clearOffObjects;
    puzzles::Objects buttons;  // every arrow of the lock

    template <class F> void Declare(F& f) {
        f("up", up); f("order", order); f("setArrow", setArrow).NeedsCollider();
        f("dialNumbers", dialNumbers).AtLeast(1, "a lock has at least one dial");
        f("answer", answer).AtLeast(1, "one digit per dial");
        f("ifClearOn", ifClearOn);
        f("clearChangePosition", clearChangePosition).LeadsTo();
        f("clearArrow_1Bottom_2Middle_3Top", clearArrow_1Bottom_2Middle_3Top);
        f("clearCameraPosX", clearCameraPosX); f("clearCameraPosY", clearCameraPosY);
        f("clearBackground", clearBackground).MayBeEmpty();
        f("clearBackgroundPosX", clearBackgroundPosX); f("clearBackgroundPosY", clearBackgroundPosY);
        f("clearBackgroundScaleX", clearBackgroundScaleX); f("clearBackgroundScaleY", clearBackgroundScaleY);
        f("clearOnObjects", clearOnObjects); f("clearOffObjects", clearOffObjects);
        f("buttons", buttons).NeedsCollider();
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine DialMove();
    void ClearCheck();
    Routine Clear();

    // The lock has opened: a step still under way on another dial neither gives its arrows back
    // nor opens the lock a second time.
    bool opened_ = false;
};

// An arrow of a lock seen in a zoomed view: on success it shows `clear`, and while `clear` is shown
// it ignores clicks.
class MatchPasswordArrow_Zoom final : public Component {
public:
    Ref<GameObject> clear;  // hidden until the lock opens; carries MatchPasswordClear_Zoom
    bool up = false;
    int order = 0;
    Ref<GameObject> setArrow;
    puzzles::Objects dialNumbers;
    float moveY = dial::kMoveY, moveTime = dial::kMoveTime;
    float defaultY_up = dial::kDefaultYUp, defaultY_down = dial::kDefaultYDown;
    puzzles::Objects ifClearOn;
    SceneList<int> answer;

    template <class F> void Declare(F& f) {
        f("clear", clear); f("up", up); f("order", order); f("setArrow", setArrow).NeedsCollider();
        f("dialNumbers", dialNumbers).AtLeast(1, "a lock has at least one dial");
        f("moveY", moveY); f("moveTime", moveTime); f("defaultY_up", defaultY_up); f("defaultY_down", defaultY_down);
        f("ifClearOn", ifClearOn); f("answer", answer).AtLeast(1, "one digit per dial");
    }

    void OnPointerClick() override;

private:
    Routine DialMove();
    void ClearCheck();
    void Clear();
};

// The opening of a zoom-form lock, run before its object's first frame: a pause, a fade to black,
// the new position, the zoomed background, the objects and colliders switched, and the fade back.
class MatchPasswordClear_Zoom final : public Component {
public:
    std::optional<std::string> clearChangePosition;  // empty: the room overview
    int clearArrow_1Up_2Middle_3Down = 0;  // despite the name: 1 Bottom, 2 Middle, 3 Top; else none
    Ref<GameObject> clearZoomBackGround;
    float clearBackGroundX = 0, clearBackGroundY = 0, clearBackGroundScaleX = 1, clearBackGroundScaleY = 1;
    puzzles::Objects clearOnObjects, clearOffObjects;
    puzzles::Objects clearCollierOnObjects, clearCollierOffObjects;

    template <class F> void Declare(F& f) {
        f("clearChangePosition", clearChangePosition).LeadsTo();
        f("clearArrow_1Up_2Middle_3Down", clearArrow_1Up_2Middle_3Down);
        f("clearZoomBackGround", clearZoomBackGround);
        f("clearBackGroundX", clearBackGroundX); f("clearBackGroundY", clearBackGroundY);
        f("clearBackGroundScaleX", clearBackGroundScaleX); f("clearBackGroundScaleY", clearBackGroundScaleY);
        f("clearOnObjects", clearOnObjects); f("clearOffObjects", clearOffObjects);
        f("clearCollierOnObjects", clearCollierOnObjects).NeedsCollider();
        f("clearCollierOffObjects", clearCollierOffObjects).NeedsCollider();
    }

    void OnFirstFrame() override;

private:
    Routine Clear();
};
