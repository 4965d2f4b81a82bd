#include "menus/title_flow.h"

#include "menus/menu_support.h"

namespace {
constexpr float kShakeAmount = 1.4f;          // world units each way
constexpr float kShakeCycle = 0.03f;          // seconds
constexpr float kMiddleTextSize = 80;         // the middle text's usual font size, world units
constexpr float kLoadFadeIn = 2, kLoadFadeOut = 3;  // seconds
constexpr float kQuickFade = 0.15f;           // seconds each way
constexpr int kProgressSlot = 1, kOptionsSlot = 0;

// Text 7 of the current language. Stored texts write their line breaks as a backslash and an n; the
// introduction has several.
std::string IntroductionText() {
    const GameManager& gm = game::Controller();
    return GameManager::LineBreaks(gm.textArr[gm.languageNumber].text[menus::kIntroductionText]);
}
}  // namespace

// ---- start of the scene --------------------------------------------------------------------------

void DoesSaveExist::OnFirstFrame() {
    if (menus::SaveFileExists(*this, kOptionsSlot)) {
        AudioManager::Instance().BGMPlay(menus::kTitleMusic);
        game::Controller().CameraMove(1, 0, 0);
        menuFade->Show();
        return;
    }
    // The first start: the language screen stays up, in full screen on the desktop.
    if (steamManager->ActiveSelf()) game::EngineOf(*this).GetScreen().SetResolution(1920, 1080, true);
}

// ---- the play button -----------------------------------------------------------------------------

void GamePlay::OnPointerClick() {
    menus::ButtonSound();
    if (fast) StartRoutine("Fast", Fast());
    else if (menus::SaveFileExists(*this, kProgressSlot)) StartRoutine("LoadGame", LoadGame());
    else StartRoutine("NewGame", NewGame());
}

void GamePlay::OnFrame() {
    if (RunningRoutines("NewGame") == 0) return;
    const Input& input = game::InputOf(*this);
    if (input.PointerWentDown() || input.KeyWentDown(Key::Escape)) SkipIntroduction();
}

void GamePlay::ActiveOnOffObjects() {
    for (auto& o : onObjects) GameManager::ActiveOn(o);
    for (auto& o : offObjects) GameManager::ActiveOff(o);
}

// The controller is fetched again after every wait: nothing of it is held across a frame.
Routine GamePlay::NewGame(bool screenIsBlack) {
    const float textTime = textFadeInTime + textDelayTime + textFadeOutTime;
    musicLevel_ = AudioManager::Instance().BGMLevel();
    middleTextAt_ = game::Controller().middleText->owner->LocalPosition();
    inRoom_ = false;
    // The title music fades away with the screen, stays silent through the introduction, and comes
    // back (as the room's music by then) over bgmFadeOutTime.
    if (!screenIsBlack) StartRoutine(game::Controller().FadeIn(startFadeInTime));
    StartRoutine(GameManager::BGMFadeInOut(startFadeInTime, startDelayTime1 + textTime + startDelayTime2, bgmFadeOutTime));
    co_await Seconds(startFadeInTime + startDelayTime1);

    Ref<TextLabel> middle = game::Controller().middleText;
    middle->fontSize = float(textSize);
    middle->SetText(IntroductionText());
    StartRoutine(GameManager::StartShake(Ref<GameObject>(middle->owner), kShakeAmount, kShakeAmount, kShakeCycle, textTime));
    StartRoutine(GameManager::TextFadeIn(middle, textFadeInTime));
    co_await Seconds(textFadeInTime + textDelayTime);

    StartRoutine(GameManager::TextFadeOut(middle, textFadeOutTime));
    co_await Seconds(textFadeOutTime + startDelayTime2);

    EnterRoom();
    co_await Seconds(startDelayTime3);

    StartRoutine(game::Controller().FadeOut(startFadeOutTime));
    co_await Seconds(startFadeOutTime);

    DataManager::Instance().SaveData(kProgressSlot);
}

void GamePlay::EnterRoom() {
    inRoom_ = true;
    AudioManager::Instance().BGMPlay(menus::kRoomMusic);
    game::Controller().middleText->fontSize = kMiddleTextSize;
    game::Controller().CameraMove(1, 0);
    ActiveOnOffObjects();
    game::Controller().ScreenArrowMiddle();
}

// Every fade, shake and music dip of the introduction runs on this component, so stopping them all
// leaves each where it was; what they would have ended on is set here instead.
void GamePlay::SkipIntroduction() {
    StopAllRoutines();
    GameManager& gm = game::Controller();
    Ref<TextLabel> middle = gm.middleText;
    middle->SetText(IntroductionText());
    middle->SetColor({1, 1, 1, 0});
    middle->owner->SetLocalPosition(middleTextAt_);
    if (!inRoom_) EnterRoom();
    AudioManager::Instance().BGMSoundVolume(musicLevel_);
    gm.FadeCut();
    DataManager::Instance().SaveData(kProgressSlot);
}

Routine GamePlay::LoadGame() {
    StartRoutine(game::Controller().FadeIn(kLoadFadeIn));
    co_await Seconds(kLoadFadeIn);
    // A "save1" that turns out unreadable (it has been kept aside by now) or that went missing since
    // the click must not leave the player in front of a black screen that never lifts: the screen is
    // already dark, so the new game's introduction plays from there and writes a fresh save at its end.
    if (!DataManager::Instance().LoadData(kProgressSlot)) {
        StartRoutine("NewGame", NewGame(true));
        co_return;
    }
    Debug::Log("로드");
    ActiveOnOffObjects();
    StartRoutine(game::Controller().FadeOut(kLoadFadeOut));
}

Routine GamePlay::Fast() {
    StartRoutine(game::Controller().FadeIn(kQuickFade));
    co_await Seconds(kQuickFade);
    GameManager& gm = game::Controller();
    gm.CameraMove(1, 0);
    AudioManager::Instance().BGMPlay(menus::kRoomMusic);
    ActiveOnOffObjects();
    gm.ScreenArrowMiddle();
    StartRoutine(gm.FadeOut(kQuickFade));
}

// ---- the quit button -----------------------------------------------------------------------------

void GameQuit::OnPointerClick() {
    Debug::Log("게임 종료");
    game::EngineOf(*this).GetScreen().Quit();
}
