/*
 * Handles the clicks that open and close the options panel, its quit and erase confirmations, and
 * its comfort rows. Confirmations open and close through routines that start a fade, wait for its
 * length and keep the Yes and No buttons off meanwhile. A comfort click passes from ComfortChoice
 * to its ComfortRow, which changes the controller's settings at once; OptionExit saves the options
 * when the panel closes.
 */
#include "menus/options_panel.h"

#include "menus/menu_support.h"

namespace {
constexpr float kSureFade = 0.5f;  // seconds a confirmation takes to fade in or out
constexpr int kProgressSlot = 1;
}  // namespace

void OptionIcon::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (!gm.activateOption) return;
    menus::ButtonSound();
    option->Show();
    gm.openedOptions = option;
    DataManager::Instance().SyncResolutionMarker();
}

void OptionExit::OnPointerClick() {
    menus::ButtonSound();
    option->Hide();
    // Hiding both here means that a confirmation left open does not come back with the panel the
    // next time.
    resetSure->Hide();
    exitSure->Hide();
    DataManager::Instance().SaveOptionData();
}

// ---- confirmations -------------------------------------------------------------------------------

void ConfirmationButton::ButtonsLive(bool live) {
    Yes->SetColliderEnabled(live);
    No->SetColliderEnabled(live);
}

void Option_GameExit_Reset_Button::OnPointerClick() {
    if (sure->ActiveSelf()) return;
    menus::ButtonSound();
    StartRoutine("OnSure", OnSure());
}

Routine Option_GameExit_Reset_Button::OnSure() {
    sure->Show();
    ButtonsLive(false);
    // The fade runs as a routine of its own, so the wait below must use the same length for the
    // buttons to wake as it ends.
    StartRoutine(GameManager::ObjectFadeIn(sure, kSureFade));
    co_await Seconds(kSureFade);
    ButtonsLive(true);
}

void Option_GameExit_Reset_No_Button::OnPointerClick() {
    menus::ButtonSound();
    StartRoutine("OffSure", OffSure());
}

Routine Option_GameExit_Reset_No_Button::OffSure() {
    ButtonsLive(false);
    StartRoutine(GameManager::ObjectFadeOut(sure, kSureFade));
    co_await Seconds(kSureFade);
    ButtonsLive(true);
    // Hidden only after the wait, since hiding it earlier would cut the fade short. Until then the
    // opening button ignores clicks, because sure is still active.
    sure->Hide();
}

void Option_GameExit_Reset_Yes_Button::OnPointerClick() {
    Engine& engine = game::EngineOf(*this);
    if (exit) {
        Debug::Log("게임 종료");
        DataManager::Instance().SaveOptionData();
        engine.GetScreen().Quit();
        return;
    }
    if (!reset) return;
    DataManager& data = DataManager::Instance();
    const std::string progress = data.FileName(kProgressSlot);
    if (engine.GetStorage().Exists(progress)) {
        Debug::Log("데이터 삭제");
        // A progress file that stays would be continued after the restart as if nothing was erased.
        if (!engine.GetStorage().Delete(progress)) engine.GetLogs().Diagnostic("storage", "could not delete " + progress);
    }
    // Written before the reload, which starts from the files: without "save0" the new scene would
    // stay on the language screen.
    data.SaveOptionData();
    // At the end of this frame every non-persistent object goes and the scene files load again; the
    // new scene's start finds "save0" and opens on the title menu.
    engine.RequestReload();
}

// ---- comfort rows --------------------------------------------------------------------------------

int ComfortRow::Value() const {
    const ComfortSettings& c = game::Controller().comfort;
    switch (setting) {
    case kFlashes: return int(c.flashes);
    case kShakes: return int(c.shakes);
    // Any setting other than kFlashes or kShakes is read as captions, and Choose writes by the
    // same rule.
    default: return c.captions ? 1 : 0;
    }
}

void ComfortRow::Choose(int value) {
    // Rejects the index before it is cast to EffectLevel: with three choices, 0 to 2 pass and 3
    // changes nothing.
    if (value < 0 || value >= choices.size()) return;
    ComfortSettings& c = game::Controller().comfort;
    switch (setting) {
    case kFlashes: c.flashes = EffectLevel(value); break;
    case kShakes: c.shakes = EffectLevel(value); break;
    default: c.captions = value != 0; break;
    }
    PlaceMark();
}

void ComfortRow::OnShown() { PlaceMark(); }

void ComfortRow::PlaceMark() {
    const int value = Value();
    // If the stored value has no button, such as 2 in a row of two, the marker stays where it was.
    if (value < choices.size()) mark->SetLocalPosition(choices[value]->LocalPosition());
}

void ComfortChoice::OnPointerClick() {
    menus::ButtonSound();
    row->Choose(value);
}
