/*
 * Plays the altar and the ending from what the scene shows: the active offerings and falling
 * pictures decide what a bowl click does. Such a click first tries an offering, then tests whether
 * the ending may start, and Clear runs that as one long routine of moves and waits. The ruby
 * socket answers one selected item, while the animation types start themselves when first run or
 * shown. GameManager's moves, turns and scalings take changes, not targets, hence the subtractions
 * before several calls.
 */
#include "puzzles/goat_altar.h"

#include <cmath>

#include "core/support.h"
#include "platform/log.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

using game::Controller;
using game::PlaySound;

namespace {
constexpr const char* kAchievement = "Hollowmere";
}  // namespace

// ---- GoatStatueBowl --------------------------------------------------------------------------------

void GoatStatueBowl::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void GoatStatueBowl::OnPointerClick() {
    GameManager& gm = Controller();
    if (nowPosition != gm.nowPosition || ending) return;
    for (auto& falling : items)
        if (falling->ActiveSelf()) return;  // an offering is still on its way down
    const auto& selected = gm.inventory.inventorySelectString;
    for (int k = 0; k < itemString.size(); ++k)
        if (selected == itemString[k]) {
            Offer(k);
            break;
        }
    // Offer only starts a fall and shows no answer itself, so the third offering doesn't begin the
    // ending in its own click. The flag is set before the routine starts, so further clicks can't
    // start a second one.
    if (answers[0]->ActiveSelf() && answers[1]->ActiveSelf() && answers[2]->ActiveSelf()) {
        ending = true;
        StartRoutine(Clear());
    }
}

// The offering k: only once (an offering already lying in the bowl is not taken again), and the blood
// only when the glass it leaves can be carried, so that nothing is lost or offered twice.
void GoatStatueBowl::Offer(int k) {
    GameManager& gm = Controller();
    if (answers[k]->ActiveSelf()) return;
    if (k == 1) {
        if (!gm.GetItem(itemName, itemImage, true, false)) return;
        PlaySound(kPourSound);
    } else {
        gm.useItem();
        PlaySound(kOfferingSound);
    }
    DropItem(k);
    // pupils[0] is the moving one, so offering k uses place k + 1: the ear, k 2, uses pupils[3].
    EyeChange(*pupils[k + 1]);
}

// The picture starts above the place in the bowl where its offering will lie (its x in the scene).
void GoatStatueBowl::DropItem(int k) {
    GameObject& falling = *items[k];
    falling.SetLocalPosition({falling.LocalPosition().x, itemsStartPosY[k], -1});
    StartRoutine(GameManager::Move_SpeedUp(items[k], 0, itemMoveY[k], itemMoveTime[k]));
    falling.Show();
}

void GoatStatueBowl::EyeChange(GameObject& place) {
    place.Hide();
    // Position first, then Show: GoatStatueEye::Glide measures its way from where the pupil stands
    // once shown.
    pupils[0]->SetLocalPosition(place.LocalPosition());
    pupils[0]->Show();
}

Routine GoatStatueBowl::Clear() {
    GameManager& gm = Controller();
    Ref<GameObject> background = gm.backGround_Cabin[2];
    gm.ScreenArrowNone();
    for (auto& answer : answers) GameManager::ColliderOff(answer);
    ghost->Show();
    co_await Seconds(clearDelayTime1);
    // The shake ends 0.1 seconds before the two waits do, so it no longer moves the pupil when
    // that is centred and sent upwards: shake times of 1 and 2 give 2.9 of 3 seconds.
    StartRoutine(GameManager::StartShake(pupils[0], 0.5f, 0.5f, 0.03f, shakeTime2 + shakeTime1 - 0.1f));
    co_await Seconds(shakeTime1);
    bloodyTears->Show();
    co_await Seconds(shakeTime2);
    AudioManager::Instance().StopBGM();
    pupils[0]->SetLocalPosition({0, 0, 0});
    StartRoutine(GameManager::Move(pupils[0], 0, 10.5f, pupilUpTime));
    co_await Seconds(clearDelayTime2);
    // Out to the whole wall, the ghost standing in it...
    StartRoutine(GameManager::ScaleChange_SmoothStep(background, -0.9f, -0.9f, changeSchaleTime1));
    StartRoutine(GameManager::Move_SmoothStep(background, -1163.8334f, -352, changeSchaleTime1));
    co_await Seconds(changeSchaleTime1);
    // Read after the zoom out has had its time, so the differences end at scale 1.3 and position
    // (228.5, 231) wherever it stopped: from 0.4 the change is 0.9.
    const float s = background->LocalScale().x;
    const Vec3 p = background->LocalPosition();
    StartRoutine(GameManager::ScaleChange_SmoothStep(background, 1.3f - s, 1.3f - s, changeSchaleTime2));
    StartRoutine(GameManager::Move_SmoothStep(background, 228.5f - p.x, 231 - p.y, changeSchaleTime2));
    co_await Seconds(0.15);
    PlaySound(kEndingSound);
    co_await Seconds(changeSchaleTime2);
    // ...then onto its face in jerks, each behind a moment of darkness.
    struct Jump {
        float darkness;
        Vec3 position;
        float scale, hold;
    };
    const Jump jumps[] = {{3, {-165, 126, 0}, 1.5f, 0.35f}, {1, {-140.5f, 47.5f, 0}, 2, 0.35f}, {1, {-116.5f, -31, 0}, 2.5f, 0.3f}};
    for (const Jump& jump : jumps) {
        // The wall is moved and scaled behind the darkness, so each jump is seen as a cut.
        shadowDark->Show();
        co_await Seconds(jump.darkness);
        background->SetLocalPosition(jump.position);
        background->SetLocalScale({jump.scale, jump.scale, 1});
        shadowDark->Hide();
        co_await Seconds(jump.hold);
    }
    ghostFaces[0]->Hide();
    ghostFaces[1]->Show();
    co_await Seconds(3.5);
    shadowDark->Show();
    gm.ItemTextPrint(std::nullopt);
    StartRoutine(gm.FadeIn(0.15f));
    co_await Seconds(3.75);
    AudioManager::Instance().BGMPlay(kEndingMusic);
    co_await Seconds(1.75);
    // The 0.15 second fade is over after 5.5 seconds of waiting, so shadowDark can go, and the
    // camera and text change behind black until FadeOut.
    shadowDark->Hide();
    for (auto& o : clearOffObjects) o->Hide();
    gm.CameraMove(kEndingScreen, 0);
    std::string text = GameManager::LineBreaks(gm.clearTexts[gm.languageNumber]);
    text.append(kEndingBreaks, '\n');
    gm.endText->SetText(text);
    StartRoutine(gm.FadeOut(3));
    Debug::Log(kAchievement);
}

// ---- GoatStatueRuby -----------------------------------------------------------------------------------

void GoatStatueRuby::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void GoatStatueRuby::OnPointerClick() {
    GameManager& gm = Controller();
    if (nowPosition != gm.nowPosition || gm.inventory.inventorySelectString != itemString) return;
    gm.useItem();
    PlaySound(kSetSound);
    ruby->Show();
    spider->Show();
    gm.ChangeClock(4);
    StartRoutine(DropMouse());
}

Routine GoatStatueRuby::DropMouse() {
    GameManager& gm = Controller();
    gm.ScreenArrowNone();
    mouses[0]->Show();
    // Turn and fall share dropTime, so the half turn ends as the mouse lands and the pictures can
    // be swapped; the save waits for that swap.
    StartRoutine(GameManager::Rotate(mouses[0], 0, 0, 180, dropTime));
    StartRoutine(GameManager::Move_SpeedUp(mouses[0], 0, moveY, dropTime));
    co_await Seconds(dropTime);
    PlaySound(kMouseLandsSound);
    mouses[0]->Hide();
    mouses[1]->Show();
    gm.ScreenArrowBottom();
    DataManager::Instance().SaveData(1);
}

// ---- the small animations ---------------------------------------------------------------------------

void GoatStatueEye::OnShown() { StartRoutine(Glide()); }

Routine GoatStatueEye::Glide() {
    co_await NextFrame{};
    const Vec3 p = Object().LocalPosition();
    const float dx = targetX - p.x, dy = targetY - p.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // The time grows with the distance, which keeps the speed the same: 4.6 units take twice
    // standardMoveTime.
    StartRoutine(GameManager::Move(Object(), dx, dy, standardMoveTime * d / 2.3f));
}

void GoatStatueBloodyTears::OnFirstFrame() { StartRoutine(Run()); }

Routine GoatStatueBloodyTears::Run() {
    tears[0]->Show();
    // Each frame replaces the one before; nothing hides the last, and a single frame simply stays.
    for (int i = 1; i < tears.size(); ++i) {
        co_await Seconds(delayTime);
        tears[i - 1]->Hide();
        tears[i]->Show();
    }
}

void GhostFace::OnFirstFrame() { StartRoutine(Run()); }

Routine GhostFace::Run() {
    Ref<GameObject> self(Object());
    // Each round has two turns: rotateTime1 1 and rotateCount 5 give 0.1 seconds a turn. A count
    // of 0 must not divide; both shaking loops are then skipped.
    const float d = rotateCount > 0 ? rotateTime1 / (2 * rotateCount) : 0;
    for (int i = 0; i < rotateCount; ++i)
        for (float z : {rotateZ1, -rotateZ1}) {
            StartRoutine(GameManager::Rotate(self, 0, 0, z, d));
            co_await Seconds(d);
        }
    const Vec3 p = Object().LocalPosition();
    StartRoutine(GameManager::Rotate(self, 0, 0, -15, moveTime));
    StartRoutine(GameManager::Move(self, moveTargetX - p.x, moveTargetY - p.y, moveTime));
    co_await Seconds(moveTime + delayTime1);
    for (int i = 0; i < rotateCount; ++i)
        for (float z : {3.0f, -1.5f}) {
            StartRoutine(GameManager::Rotate(self, 0, 0, z, d));
            co_await Seconds(d);
        }
}

void GhostArm::OnFirstFrame() { StartRoutine(Swing()); }

Routine GhostArm::Swing() {
    Ref<GameObject> self(Object());
    // This loop never ends, so oneWay wins when both flags are set.
    if (oneWay) {
        for (;;)
            for (float k : {1.0f, -1.0f}) {
                StartRoutine(GameManager::Rotate(self, 0, 0, k * rotateZ, rotateTime));
                co_await Seconds(rotateTime);
            }
    }
    if (!twoWay) co_return;
    // One turn brings the arm to one side, and double turns then swing it across its rest: with
    // rotateZ 10 it goes to 10, -10, 10. Twice the time for twice the angle keeps the speed.
    StartRoutine(GameManager::Rotate(self, 0, 0, rotateZ, rotateTime));
    co_await Seconds(rotateTime);
    for (;;)
        for (float k : {-2.0f, 2.0f}) {
            StartRoutine(GameManager::Rotate(self, 0, 0, k * rotateZ, 2 * rotateTime));
            co_await Seconds(2 * rotateTime);
        }
}

void ShadowChangeSnowColor::OnFirstFrame() {
    for (auto& s : snow) s->SetTint(kRed);
}
