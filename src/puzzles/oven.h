// The range's two levers, temperature and cooking time, each with its own three-digit seven-segment
// display. A click turns a lever one step and moves its display along a fixed cycle, as long as the
// firebox burns, the door is shut and the raw turkey is inside; otherwise the lever jams. When the
// displays show the segments the scene asks for, the cooking runs: the oven lights, the screen goes
// dark, the kitchen clock shows a minute passing, the turkey comes out roasted and the game saves.
//
// The displays are the only state: a digit's value is which of its seven segments are shown.
// Segments: 0 top, 1 upper left, 2 upper right, 3 middle, 4 lower left, 5 lower right, 6 bottom.
#pragma once

#include <optional>
#include <string>

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "services/data_manager.h"

class OvenLever final : public Component, public FollowsSavedFlags {
public:
    bool temperature = false;  // this lever sets the temperature
    bool time = false;         // this lever sets the time (when temperature is not set)
    std::optional<std::string> nowPosition;
    ObjectList number1, number2, number3;  // this lever's display: hundreds, tens, units
    float rotateZ = 0, rotateTime = 0;     // one step's turn
    ObjectList turkeys;                    // [0] the fire, [1] the raw turkey inside, [2] the roasted one
    Ref<GameObject> closeDoor;             // shown while the door is shut
    ObjectList clearOnNumber, clearOffNumber;  // the segments that must be lit, and dark, to cook
    float clearDelayTime1 = 0, clearDelayTime2 = 0;
    Ref<GameObject> ovenLight;
    float ovenLightFadeTime = 0, clearDelayTime3 = 0;
    float clockFadeInTime = 0, clockFadeWaitTime1 = 0;
    ObjectList clocks;  // the clock close-up: [2] hour, [3] minute, [4] second hand
    float clockFadeOutTime1 = 0, clockWorkTime = 0, clockFadeWaitTime2 = 0, clockFadeOutTime2 = 0;
    float ovenEndDelayTime = 0;
    ObjectList timeNumber1, timeNumber2, timeNumber3;  // the time display, which the cooking runs down
    ObjectList ovenZoomColiders;         // after cooking: [0] collider on, [1] off
    ObjectList transparencyOffObjects;   // made transparent when the view turns to the oven
    Ref<GameObject> timeLever;
    Ref<GameObject> antiClick;           // blocks clicks while the cooking runs
    Ref<GameObject> textCanvas;          // the object carrying the message line's canvas
    ObjectList clearOnObjects, clearOffObjects;

    static constexpr int kLeverSound = 17, kLightSound = 36, kClockSound = 12, kDoneSound = 37;
    static constexpr int kEmptyMessage = 4, kDoorOpenMessage = 6;

    template <class F> void Declare(F& f);

    void OnFirstFrame() override;
    void OnPointerClick() override;
    // Cooked before the save (the roasted turkey shows): the displays read as the cooking left them,
    // the temperature it asked for and the time run down to 0, and the temperature lever stands
    // turned as far as that.
    void AfterLoad() override;

    // A digit's value by the drawing table; blank or any pattern not in it reads 0.
    static int ReturnNumber(const ObjectList& numbers);
    int ReturnNumber() const;
    // Draws digit 0-9 (any other value changes nothing), or blanks it.
    static void ChangeNumber(const ObjectList& numbers, int changeNumber);
    static void ChangeNumberNone(const ObjectList& numbers);

private:
    Routine RotateLever();
    Routine FailRotateLever();
    void ChangeTemperature();
    void ChangeTime();
    void ClearCheck();
    Routine Clear();
    Routine ClockSecondHandWork();
    Routine ClockHourMinuteHandWork();
    void ClearObjectOnOff();
};

template <class F> void OvenLever::Declare(F& f) {
    f("temperature", temperature);
    f("time", time);
    f("nowPosition", nowPosition).TestsPosition();
    f("number1", number1).Exactly(7, "a digit of seven segments");
    f("number2", number2).Exactly(7, "a digit of seven segments");
    f("number3", number3).Exactly(7, "a digit of seven segments");
    f("rotateZ", rotateZ);
    f("rotateTime", rotateTime);
    f("turkeys", turkeys).AtLeast(3, "the fire, the raw turkey and the roasted turkey");
    f("closeDoor", closeDoor);
    f("clearOnNumber", clearOnNumber).MayBeEmpty();
    f("clearOffNumber", clearOffNumber).MayBeEmpty();
    f("clearDelayTime1", clearDelayTime1);
    f("clearDelayTime2", clearDelayTime2);
    f("ovenLight", ovenLight).NeedsSprite();
    f("ovenLightFadeTime", ovenLightFadeTime);
    f("clearDelayTime3", clearDelayTime3);
    f("clockFadeInTime", clockFadeInTime);
    f("clockFadeWaitTime1", clockFadeWaitTime1);
    f("clocks", clocks).AtLeast(5, "the close-up's hour, minute and second hands are entries 2, 3 and 4");
    f("clockFadeOutTime1", clockFadeOutTime1);
    f("clockWorkTime", clockWorkTime);
    f("clockFadeWaitTime2", clockFadeWaitTime2);
    f("clockFadeOutTime2", clockFadeOutTime2);
    f("ovenEndDelayTime", ovenEndDelayTime);
    f("timeNumber1", timeNumber1).Exactly(7, "a digit of seven segments");
    f("timeNumber2", timeNumber2).Exactly(7, "a digit of seven segments");
    f("timeNumber3", timeNumber3).Exactly(7, "a digit of seven segments");
    f("ovenZoomColiders", ovenZoomColiders).NeedsCollider().Exactly(2, "the lever view's hotspot and the oven's");
    f("transparencyOffObjects", transparencyOffObjects).NeedsSprite().MayBeEmpty();
    f("timeLever", timeLever);
    f("antiClick", antiClick).NeedsCollider();
    f("textCanvas", textCanvas);
    f("clearOnObjects", clearOnObjects).MayBeEmpty();
    f("clearOffObjects", clearOffObjects).MayBeEmpty();
}
