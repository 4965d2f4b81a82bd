// Choosing the language: the buttons of the first-run language screen and of the options panel, and
// the two ways of leaving the first-run screen (a second click on the chosen language within
// doubleClickTime, or the confirm button). Leaving it saves the options, so later starts skip it.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// On every language button: a click chooses this button's language and moves the marker onto it.
// Texts already on screen stay as they are; every later text uses the new language.
class ChangeLanguage final : public Component {
public:
    Ref<GameObject> check;  // the marker over the chosen language
    int languageNumber = 0;

    template <class F> void Declare(F& f) {
        f("check", check);
        f("languageNumber", languageNumber);
    }

    void OnPointerClick() override;
};

// What leaves the first-run screen: saves the options (the next start skips the screen), puts the
// options panel's marker on the chosen language and goes on to the title menu with its music.
class LanguageScreenExit : public Component {
public:
    Ref<GameObject> optionCheck;                 // the options panel's language marker
    SceneList<Ref<GameObject>> optionLanguages;  // the options panel's language buttons, by language number
    Ref<GameObject> menuFade;                    // shown when the title menu is entered

    template <class F> void Declare(F& f) {
        f("optionCheck", optionCheck);
        f("optionLanguages", optionLanguages).PerLanguage("one button per language");
        f("menuFade", menuFade);
    }

protected:
    void Leave();
};

// On each language button of the first-run screen, beside its ChangeLanguage: a second click within
// doubleClickTime confirms the language and leaves the screen.
class DoubleClickToSelectInitialLanguage final : public LanguageScreenExit {
public:
    float doubleClickTime = 0;  // seconds

    template <class F> void Declare(F& f) {
        LanguageScreenExit::Declare(f);
        f("doubleClickTime", doubleClickTime);
    }

    void OnFirstFrame() override { click = false; }
    // Hiding stops ClickRemember before it clears the flag; a first click must not stay remembered.
    void OnHidden() override { click = false; }
    void OnPointerClick() override;

    void Go() { Leave(); }

private:
    Routine ClickRemember();

    bool click = false;  // a first click was made less than doubleClickTime ago
};

// The first-run screen's confirm button.
class StartLanguageExit final : public LanguageScreenExit {
public:
    void OnPointerClick() override { Leave(); }
};

// On the first-run language screen: before its first frame, the first of the system's preferred
// languages that the game has is chosen and its button ringed, as a first click on it would; the
// player still confirms it (or picks another) as before. Once the options file exists, the screen
// is not shown and this does nothing.
class SystemLanguage final : public Component {
public:
    SceneList<std::string> codes;           // the language codes by language number ("en", "ko", ...)
    SceneList<Ref<GameObject>> buttons;     // the screen's language buttons, by language number
    Ref<GameObject> check;                  // the screen's marker

    template <class F> void Declare(F& f) {
        f("codes", codes).PerLanguage("one code per language, in the order of languages.json");
        f("buttons", buttons).PerLanguage("one button per language");
        f("check", check);
    }

    void OnFirstFrame() override;
    // The language number of the first of `preferred` (codes, a region after "-" or "_" ignored)
    // that is one of `codes`; -1 when none is.
    static int Match(const std::vector<std::string>& preferred, const SceneList<std::string>& codes);
};
