/*
 * Turns clicks, and on a first start the system's preferred languages, into the controller's
 * languageNumber, with a marker kept on the matching button. Leaving the first-run screen saves
 * that number and uses it as an index to place the options panel's marker, so it must be set
 * before Leave runs.
 */
#include "menus/language.h"

#include <cctype>

#include "menus/menu_support.h"

void LanguageScreenExit::Leave() {
    menus::ButtonSound();
    DataManager::Instance().SaveOptionData();
    GameManager& gm = game::Controller();
    optionCheck->SetLocalPosition(optionLanguages[gm.languageNumber]->LocalPosition());
    gm.CameraMove(1, 0, 0);
    AudioManager::Instance().BGMPlay(menus::kTitleMusic);
    menuFade->Show();
}

void ChangeLanguage::OnPointerClick() {
    menus::ButtonSound();
    game::Controller().languageNumber = languageNumber;
    check->SetLocalPosition(Object().LocalPosition());
}

void DoubleClickToSelectInitialLanguage::OnPointerClick() {
    // With doubleClickTime at 0.5, clicks at 0 s and 0.3 s leave the screen; a click at 0.8 s
    // instead counts as a new first one.
    if (click) Go();
    else StartRoutine("ClickRemember", ClickRemember());
}

Routine DoubleClickToSelectInitialLanguage::ClickRemember() {
    click = true;
    co_await Seconds(doubleClickTime);
    click = false;
}

int SystemLanguage::Match(const std::vector<std::string>& preferred, const SceneList<std::string>& codes) {
    for (const std::string& locale : preferred) {
        // Without a separator the whole string is kept: "pt-BR" gives "pt", "ko" stays "ko".
        std::string language = locale.substr(0, locale.find_first_of("-_"));
        // Only the preferred language is lowered, so codes must already be lower case to match.
        // The cast keeps negative char values out of tolower, where they are undefined.
        for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (int n = 0; n < codes.size(); ++n)
            if (!language.empty() && codes[n] == language) return n;
    }
    return -1;
}

void SystemLanguage::OnFirstFrame() {
    if (menus::SaveFileExists(*this, 0)) return;
    const int n = Match(game::EngineOf(*this).GetScreen().PreferredLanguages(), codes);
    // Match bounds n by codes alone, so the button list needs its own check.
    if (n < 0 || n >= buttons.size()) return;
    game::Controller().languageNumber = n;
    check->SetLocalPosition(buttons[n]->LocalPosition());
    Debug::Log("system language: " + codes[n]);
}
