// The options panel: opened by the options icon, closed by its close button, which saves the options.
// Besides the language buttons, the volume sliders and the resolution buttons (display.h) it holds a
// quit button and an erase button, each behind a yes/no confirmation whose two buttons are inert
// while the confirmation fades in or out (0.5 s each way).
//
// Below them, three rows of comfort settings (ComfortRow): flashes and shakes at full, reduced or off,
// and captions off or on; closing the panel writes them to the settings file with the options.
//
// Erasing deletes the progress "save1", keeps the options and reloads the scene "Game": the newest
// GameManager and DataManager take over, the first AudioManager stays, and the player is back on the
// title menu ("save0" exists) with an empty inventory.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// Opens the panel while GameManager.activateOption allows it.
class OptionIcon final : public Component {
public:
    Ref<GameObject> option;  // the options panel

    template <class F> void Declare(F& f) { f("option", option); }

    void OnPointerClick() override;
};

// The close button: hides the panel and both confirmations, then saves the options.
class OptionExit final : public Component {
public:
    Ref<GameObject> option;
    Ref<GameObject> exitSure;   // the quit confirmation
    Ref<GameObject> resetSure;  // the erase confirmation

    template <class F> void Declare(F& f) {
        f("option", option);
        f("exitSure", exitSure);
        f("resetSure", resetSure);
    }

    void OnPointerClick() override;
};

// What the quit or erase button and its confirmation's No share: the confirmation and its buttons.
class ConfirmationButton : public Component {
public:
    Ref<GameObject> sure;  // the confirmation
    Ref<GameObject> Yes, No;

    template <class F> void Declare(F& f) {
        f("sure", sure);
        f("Yes", Yes);
        f("No", No);
    }

protected:
    // The confirmation's two buttons take clicks, or not.
    void ButtonsLive(bool live);
};

// The quit or erase button: opens its confirmation, unless it is already shown.
class Option_GameExit_Reset_Button final : public ConfirmationButton {
public:
    void OnPointerClick() override;

private:
    Routine OnSure();
};

// A confirmation's No: closes it.
class Option_GameExit_Reset_No_Button final : public ConfirmationButton {
public:
    void OnPointerClick() override;

private:
    Routine OffSure();
};

// A confirmation's Yes: quits (the options are saved, the progress is not) or erases the progress.
// With neither flag set it does nothing. It makes no click sound: the game is about to go.
class Option_GameExit_Reset_Yes_Button final : public Component {
public:
    bool exit = false;   // this Yes quits the game
    bool reset = false;  // this Yes erases the progress (ignored when exit is set)

    template <class F> void Declare(F& f) {
        f("exit", exit);
        f("reset", reset);
    }

    void OnPointerClick() override;
};

// A row of comfort choices: its buttons, one per value, and the marker that rings the chosen one.
// The marker goes onto the setting's value whenever the row is shown (the panel opens).
class ComfortRow final : public Component {
public:
    enum Setting { kFlashes = 0, kShakes = 1, kCaptions = 2 };
    int setting = kFlashes;
    // Flashes and shakes: full, reduced, off; captions: off, on.
    SceneList<Ref<GameObject>> choices;
    Ref<GameObject> mark;

    template <class F> void Declare(F& f) {
        f("setting", setting);
        f("choices", choices).AtLeast(2, "one button per value, in the order of the values");
        f("mark", mark);
    }

    void OnShown() override;
    // Sets the setting to `value` (an index into choices) and rings its button.
    void Choose(int value);
    // The setting's value in the controller's comfort settings, as an index into choices.
    int Value() const;

private:
    void PlaceMark();
};

// One button of a ComfortRow: a click chooses its value.
class ComfortChoice final : public Component {
public:
    Ref<ComfortRow> row;
    int value = 0;

    template <class F> void Declare(F& f) {
        f("row", row);
        f("value", value);
    }

    void OnPointerClick() override;
};
