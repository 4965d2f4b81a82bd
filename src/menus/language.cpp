#include "menus/language.h"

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
    if (click) Go();
    else StartRoutine("ClickRemember", ClickRemember());
}

Routine DoubleClickToSelectInitialLanguage::ClickRemember() {
    click = true;
    co_await Seconds(doubleClickTime);
    click = false;
}
