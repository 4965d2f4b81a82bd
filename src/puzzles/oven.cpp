/*
 * Lets levers step a seven-segment display and starts a timed cooking sequence once the display
 * matches its target. The display is itself the stored value: a lever reads the number from the
 * visible segments, works out the next one and draws it. A click leads through a turn of the lever
 * to the change of number and then to ClearCheck, which may start Clear. Clear blocks input, plays
 * its scenes on timed waits and saves at the end; AfterLoad redraws the finished display after
 * loading.
 */
#include "puzzles/oven.h"

#include <array>
#include <string>

#include "core/support.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "services/data_manager.h"

namespace {

// The drawing table, which is also the reading table: bit k set = segment k shown.
constexpr std::array<unsigned, 10> kDigits = {
    0b1110111,  // 0: 0 1 2 4 5 6
    0b0100100,  // 1: 2 5
    0b1011101,  // 2: 0 2 3 4 6
    0b1101101,  // 3: 0 2 3 5 6
    0b0101110,  // 4: 1 2 3 5
    0b1101011,  // 5: 0 1 3 5 6
    0b1111011,  // 6: 0 1 3 4 5 6
    0b0100101,  // 7: 0 2 5
    0b1111111,  // 8: all
    0b0101111,  // 9: 0 1 2 3 5 (no bottom segment)
};

// Sets all seven segments, so nothing of the previous digit remains; pattern 0 blanks the digit.
// For 7, 0b0100101, segments 0, 2 and 5 are shown and the rest hidden.
void Draw(const ObjectList& numbers, unsigned pattern) {
    for (int k = 0; k < 7; ++k) {
        if (pattern & (1u << k)) GameManager::ActiveOn(numbers[k]);
        else GameManager::ActiveOff(numbers[k]);
    }
}

}  // namespace

void OvenLever::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void OvenLever::AfterLoad() {
    if (!turkeys[2]->ActiveSelf()) return;
    // Has to be read before the segments below are switched, since the old number exists nowhere
    // else.
    const int before = ReturnNumber();
    ShowEach(clearOnNumber);
    HideEach(clearOffNumber);
    ChangeNumberNone(timeNumber1);
    ChangeNumberNone(timeNumber2);
    ChangeNumber(timeNumber3, 0);
    // The temperature lever turns as far as the steps from the display it had to the one drawn (the
    // time lever ran back to where it started).
    if (temperature) {
        // The remainder of a negative number is negative in C++, hence the added 10. From 180 to
        // 120 the difference gives -6, then 4: the four steps 190, 100, 110, 120.
        const int steps = ((ReturnNumber() - before) / 10 % 10 + 10) % 10;
        const Vec3 at = Object().LocalEuler();
        Object().SetLocalEuler({at.x, at.y, at.z + float(steps) * rotateZ});
    }
}

int OvenLever::ReturnNumber(const ObjectList& numbers) {
    unsigned pattern = 0;
    for (int k = 0; k < 7; ++k)
        if (numbers[k]->ActiveSelf()) pattern |= 1u << k;
    for (int d = 0; d < 10; ++d)
        if (kDigits[size_t(d)] == pattern) return d;
    // A pattern outside the table, a blank digit included, reads as 0. The time display relies on
    // this: blank, 3, 0 reads as 30.
    return 0;
}

int OvenLever::ReturnNumber() const {
    return 100 * ReturnNumber(number1) + 10 * ReturnNumber(number2) + ReturnNumber(number3);
}

void OvenLever::ChangeNumber(const ObjectList& numbers, int changeNumber) {
    // Out-of-range values leave the digit as it was; blanking goes through ChangeNumberNone.
    if (changeNumber < 0 || changeNumber > 9) return;
    Draw(numbers, kDigits[size_t(changeNumber)]);
}

void OvenLever::ChangeNumberNone(const ObjectList& numbers) { Draw(numbers, 0); }

void OvenLever::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (gm.nowPosition != nowPosition) return;
    if (!turkeys[0]->ActiveSelf() || turkeys[2]->ActiveSelf()) return;
    // The door is tested before the contents, so with both wrong the door message is the one
    // printed. Either way the lever makes its half turn and the display stays the same.
    if (!closeDoor->ActiveSelf()) {
        StartRoutine(FailRotateLever());
        game::PrintMessage(kDoorOpenMessage, 3);
    } else if (!turkeys[1]->ActiveSelf()) {
        StartRoutine(FailRotateLever());
        game::PrintMessage(kEmptyMessage, 3);
    } else {
        StartRoutine(RotateLever());
    }
}

Routine OvenLever::RotateLever() {
    GameManager::ColliderOff(Object());
    game::PlaySound(kLeverSound);
    StartRoutine(GameManager::Rotate(Object(), 0, 0, rotateZ, rotateTime));
    co_await Seconds(rotateTime);
    // The number changes once the turn is over, and ClearCheck comes after that because it reads
    // the segments just drawn.
    if (temperature) ChangeTemperature();
    else if (time) ChangeTime();
    GameManager::ColliderOn(Object());
    ClearCheck();
}

Routine OvenLever::FailRotateLever() {
    GameManager::ColliderOff(Object());
    game::PlaySound(kLeverSound);
    // Half the angle out and half back, each in half the time, so a refused turn lasts as long as
    // a real one and ends at the starting angle.
    StartRoutine(GameManager::Rotate(Object(), 0, 0, 0.5f * rotateZ, 0.5f * rotateTime));
    co_await Seconds(0.5 * rotateTime);
    StartRoutine(GameManager::Rotate(Object(), 0, 0, -0.5f * rotateZ, 0.5f * rotateTime));
    co_await Seconds(0.5 * rotateTime);
    GameManager::ColliderOn(Object());
}

void OvenLever::ChangeTemperature() {
    const int value = ReturnNumber();
    // Only the tens digit is redrawn: 140 gives 4 + 1, so 150, and 190 goes round to 100. Any
    // other reading leaves the display alone.
    if (value >= 100 && value <= 180 && value % 10 == 0) ChangeNumber(number2, value / 10 % 10 + 1);
    else if (value == 190) ChangeNumber(number2, 0);
}

void OvenLever::ChangeTime() {
    struct Step {
        int from, hundreds, tens;  // -1 blanks the digit
    };
    // Steps of 30 with the units digit left untouched. From 90 the digits 1 and 2 are drawn,
    // making 120; from 330 both are blanked, which reads as 0 and starts the cycle again.
    static constexpr Step kCycle[] = {
        {0, -1, 3},   {30, -1, 6},  {60, -1, 9},  {90, 1, 2},   {120, 1, 5},  {150, 1, 8},
        {180, 2, 1},  {210, 2, 4},  {240, 2, 7},  {270, 3, 0},  {300, 3, 3},  {330, -1, -1},
    };
    const int value = ReturnNumber();
    // Returns after the first match, so one turn makes one step; a reading not in the table
    // changes nothing.
    for (const Step& s : kCycle) {
        if (s.from != value) continue;
        if (s.hundreds < 0) ChangeNumberNone(number1);
        else ChangeNumber(number1, s.hundreds);
        if (s.tens < 0) ChangeNumberNone(number2);
        else ChangeNumber(number2, s.tens);
        return;
    }
}

void OvenLever::ClearCheck() {
    // Counts shown segments of the first list and hidden ones of the second. With lists of 10 and
    // 4 the count must reach 14, so one wrong segment is enough to fail.
    int count = 0;
    for (const auto& segment : clearOnNumber) count += segment->ActiveSelf() ? 1 : 0;
    for (const auto& segment : clearOffNumber) count += segment->ActiveSelf() ? 0 : 1;
    Debug::Log("달성해야할 숫자: " + std::to_string(clearOnNumber.size()) + std::to_string(clearOffNumber.size()) +
               " count: " + std::to_string(count));
    if (count != clearOnNumber.size() + clearOffNumber.size()) return;
    // The other lever may finish a step after the cooking has begun: one cooking is enough.
    if (antiClick->ActiveSelf()) return;
    StartRoutine("Clear", Clear());
}

Routine OvenLever::Clear() {
    GameManager& gm = game::Controller();
    // Switched on before the first wait, because ClearCheck looks at it to avoid starting a second
    // cooking.
    GameManager::ActiveOn(antiClick);
    gm.nowPosition = "Cooking";
    gm.ScreenArrowNone();
    gm.ChangeClock(1);
    co_await Seconds(clearDelayTime1);

    StartRoutine(gm.FadeIn(0.15f));
    co_await Seconds(0.15);

    // The view is rearranged between the end of the FadeIn and the start of the FadeOut.
    for (const auto& object : transparencyOffObjects) GameManager::TransparencyOff(object, false);
    GameObject& wall = *gm.backGround_Cabin[3];
    wall.SetLocalPosition({3195, 1480, 0});
    wall.SetLocalScale({3, 3, 1});
    StartRoutine(gm.FadeOut(0.15f));
    co_await Seconds(clearDelayTime2 + 0.15);

    GameManager::ActiveOn(ovenLight);
    StartRoutine(GameManager::ObjectFadeIn(ovenLight, ovenLightFadeTime));
    game::PlaySound(kLightSound);
    co_await Seconds(ovenLightFadeTime + clearDelayTime3);

    Canvas* canvas = textCanvas->FindCanvas();
    if (!canvas) throw ContentError("textCanvas " + textCanvas->Path() + " has no canvas");
    canvas->order = 300;
    StartRoutine(gm.FadeIn(clockFadeInTime));
    // The middle time is the sum of the waits from the end of this fade to the last FadeOut, so
    // the music returns together with the picture. A wait changed below must be changed here too.
    StartRoutine(GameManager::BGMFadeInOut(
        clockFadeInTime, clockFadeWaitTime1 + clockFadeOutTime1 + clockWorkTime + clockFadeInTime + clockFadeWaitTime2,
        clockFadeOutTime2));
    co_await Seconds(clockFadeInTime);

    ShowEach(clocks);
    // Both hand routines run alongside this one; their lengths are worked out from the same time
    // fields as the waits below.
    StartRoutine(ClockSecondHandWork());
    StartRoutine(ClockHourMinuteHandWork());
    game::PlaySound(kClockSound);
    co_await Seconds(clockFadeWaitTime1);

    StartRoutine(gm.FadeOut(clockFadeOutTime1));
    co_await Seconds(clockFadeOutTime1 + clockWorkTime);

    StartRoutine(gm.FadeIn(clockFadeInTime));
    co_await Seconds(clockFadeInTime);

    ChangeNumberNone(timeNumber1);
    ChangeNumberNone(timeNumber2);
    // The display is left at 1 so that the last step to 0 can be seen after the picture returns.
    ChangeNumber(timeNumber3, 1);
    HideEach(clocks);
    GameManager::ActiveOff(turkeys[1]);
    // From here on the levers ignore clicks, and AfterLoad takes the cooking as done.
    GameManager::ActiveOn(turkeys[2]);
    GameManager::ColliderOn(ovenZoomColiders[0]);
    GameManager::ColliderOff(ovenZoomColiders[1]);
    timeLever->SetLocalEuler({0, 0, -6});
    co_await Seconds(clockFadeWaitTime2);

    game::PlaySound(kDoneSound);
    StartRoutine(gm.FadeOut(clockFadeOutTime2));
    // Turns the lever from -6 back to 0 over the same span as the wait below, so it arrives as the
    // display changes to 0.
    StartRoutine(GameManager::Rotate(timeLever, 0, 0, 6, ovenEndDelayTime + clockFadeOutTime2));
    co_await Seconds(clockFadeOutTime2 + ovenEndDelayTime);

    ChangeNumber(timeNumber3, 0);
    StartRoutine(GameManager::ObjectFadeOut(ovenLight, 0.125f));
    co_await Seconds(0.375);

    canvas->order = 450;
    gm.nowPosition = "Oven";
    GameManager::ActiveOff(antiClick);
    gm.ScreenArrowBottom();
    ClearObjectOnOff();
    // Saving comes last, when the display, the position and the object lists are in their final
    // state.
    DataManager::Instance().SaveData(1);
}

Routine OvenLever::ClockSecondHandWork() {
    const float shown = clockFadeWaitTime1 + clockFadeOutTime1 + clockWorkTime + clockFadeInTime;
    // Ticks at once and then every second, 6 degrees each, a sixtieth of a turn. With `shown` at
    // 7.5, i runs from 0 to 7, which makes eight ticks.
    for (int i = 0; float(i) < shown; ++i) {
        StartRoutine(GameManager::Rotate(clocks[4], 0, 0, -6, 0.1f));
        co_await Seconds(1);
    }
}

Routine OvenLever::ClockHourMinuteHandWork() {
    // Waits until one second before clockWorkTime ends, then moves both hands by one minute: 6
    // degrees for the minute hand and 0.5 for the hour hand.
    co_await Seconds(clockFadeWaitTime1 + clockFadeOutTime1 + clockWorkTime - 1);
    StartRoutine(GameManager::Rotate(clocks[2], 0, 0, -0.5f, 0.1f));
    StartRoutine(GameManager::Rotate(clocks[3], 0, 0, -6, 0.1f));
}

void OvenLever::ClearObjectOnOff() {
    ShowEach(clearOnObjects);
    HideEach(clearOffObjects);
}
