/*
 * Pairs C++ component types with strings in the caller's registry, so that a scene entry carrying
 * the string can be turned into an object of that type.
 */
#include "menus/register.h"

#include "menus/display.h"
#include "menus/language.h"
#include "menus/language_text.h"
#include "menus/links.h"
#include "menus/options_panel.h"
#include "menus/title_flow.h"
#include "platform/component_type.h"

void RegisterMenus(ComponentRegistry& r) {
    r.Add<DoesSaveExist>("DoesSaveExist");
    r.Add<GamePlay>("GamePlay");
    r.Add<GameQuit>("GameQuit");
    r.Add<ChangeLanguage>("ChangeLanguage");
    r.Add<DoubleClickToSelectInitialLanguage>("DoubleClickToSelectInitialLanguage");
    r.Add<StartLanguageExit>("StartLanguageExit");
    r.Add<MoreGames>("MoreGames");
    r.Add<OpenURL>("OpenURL");
    r.Add<OptionIcon>("OptionIcon");
    r.Add<OptionExit>("OptionExit");
    // ConfirmationButton itself has no entry: this button and the No button inherit its Declare,
    // which covers sure, Yes and No.
    r.Add<Option_GameExit_Reset_Button>("Option_GameExit_Reset_Button");
    r.Add<Option_GameExit_Reset_No_Button>("Option_GameExit_Reset_No_Button");
    r.Add<Option_GameExit_Reset_Yes_Button>("Option_GameExit_Reset_Yes_Button");
    r.Add<ChangeResolution>("ChangeResolution");
    r.Add<ChangeResolutionCover>("ChangeResolutionCover");
    r.Add<CameraResolution>("CameraResolution");
    r.Add<LanguageText>("LanguageText");
}
