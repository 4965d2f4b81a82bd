/*
 * Registers the menu component classes under their scene names, and notes beside them the sound,
 * music and message numbers they use. The numbers come from the same constants that the click
 * handlers and routines play from, so a changed constant reaches both. A component that starts to
 * play something else needs its entry here changed by hand.
 */
#include "menus/register.h"

#include "menus/display.h"
#include "menus/hints.h"
#include "menus/language.h"
#include "menus/language_text.h"
#include "menus/links.h"
#include "menus/menu_support.h"
#include "menus/options_panel.h"
#include "menus/title_flow.h"
#include "platform/component_type.h"

void RegisterMenus(ComponentRegistry& r) {
    // Every menu button clicks; the title and the language screen start the title music.
    const char* kClick = "the menu buttons' click";
    r.Add<DoesSaveExist>("DoesSaveExist").Music(menus::kTitleMusic, "the title music");
    // NewGame shows the message; both EnterRoom and Fast start the room music.
    r.Add<GamePlay>("GamePlay").Sound(menus::kButtonSound, kClick).Music(menus::kRoomMusic, "the room music")
        .Message(menus::kIntroductionText, "the new game's introduction");
    r.Add<GameQuit>("GameQuit");
    r.Add<ChangeLanguage>("ChangeLanguage").Sound(menus::kButtonSound, kClick);
    // The title music is listed for both this and StartLanguageExit because each leaves through
    // the inherited Leave, which starts it.
    r.Add<DoubleClickToSelectInitialLanguage>("DoubleClickToSelectInitialLanguage")
        .Sound(menus::kButtonSound, kClick)
        .Music(menus::kTitleMusic, "the title music");
    r.Add<StartLanguageExit>("StartLanguageExit")
        .Sound(menus::kButtonSound, kClick)
        .Music(menus::kTitleMusic, "the title music");
    r.Add<MoreGames>("MoreGames");
    r.Add<OpenURL>("OpenURL");
    r.Add<OptionIcon>("OptionIcon").Sound(menus::kButtonSound, kClick);
    r.Add<OptionExit>("OptionExit").Sound(menus::kButtonSound, kClick);
    r.Add<Option_GameExit_Reset_Button>("Option_GameExit_Reset_Button").Sound(menus::kButtonSound, kClick);
    r.Add<Option_GameExit_Reset_No_Button>("Option_GameExit_Reset_No_Button").Sound(menus::kButtonSound, kClick);
    // No click sound is listed, as its handler plays none; the same holds for GameQuit, MoreGames
    // and OpenURL.
    r.Add<Option_GameExit_Reset_Yes_Button>("Option_GameExit_Reset_Yes_Button");
    r.Add<ChangeResolution>("ChangeResolution").Sound(menus::kButtonSound, kClick);
    r.Add<ChangeResolutionCover>("ChangeResolutionCover");
    r.Add<CameraResolution>("CameraResolution");
    r.Add<LanguageText>("LanguageText");
    r.Add<SystemLanguage>("SystemLanguage");
    r.Add<ComfortRow>("ComfortRow");
    // The click sound belongs to the choice, which plays it before calling the row; ComfortRow
    // itself is silent.
    r.Add<ComfortChoice>("ComfortChoice").Sound(menus::kButtonSound, kClick);
    r.Add<HintGoal>("HintGoal");
    r.Add<HintButton>("HintButton").Sound(menus::kButtonSound, kClick);
    r.Add<HotspotReveal>("HotspotReveal");
    r.Add<RevealButton>("RevealButton").Sound(menus::kButtonSound, kClick);
}
