/*
 * Turns clicks on scene objects, paging arrows and slot frames into changes of the controller's
 * inventory record. Taking, consuming and removing go through GameManager, while the slot frames
 * edit the record themselves when they select an item or move it between slots. The selection they
 * set there is what the item handlers later compare with their wanted key. Slides are routines
 * that start a motion, wait for the same length of time and then restore colliders or swap arrows.
 */
#include "core/item_components.h"

#include <utility>

#include "core/support.h"

namespace {

constexpr const char* kEmptySlotNote = "빈 인벤토리는 선택할 수 없습니다.";

using game::Controller;
using game::NullIfEmpty;
using game::PlaySound;

void ShowThenHide(const SceneList<Ref<GameObject>>& on, const SceneList<Ref<GameObject>>& off) {
    for (auto& o : on) o->Show();
    for (auto& o : off) o->Hide();
}

// A list that is not empty needs at least two entries, since both are read without a further
// check.
void Bubbles(GameManager& gm, const SceneList<Ref<GameObject>>& bubbles) {
    if (!bubbles.empty()) gm.ThoughtSpeechBubble(bubbles[0], bubbles[1]);
}

void SelfBubble(GameManager& gm, bool selfBubble, int imageNumber) {
    if (selfBubble) gm.SelfThoughtSpeechBubble(imageNumber);
}

// Leaves inventorySelectInt and the frames alone, so the caller swaps the frames itself.
void EndSelection(GameManager& gm) {
    gm.inventory.inventorySelectString.reset();
    gm.ItemTextPrint(std::nullopt);
}

// The goat statue's eye for the selected key: 0 for any other item or none.
int EyeFor(const std::optional<std::string>& key) {
    // Index i gives eye i + 1, so "Blood" at index 1 gives 2. An empty key equals no entry and
    // falls through to 0.
    const auto& items = InventoryScript::kEyeItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (key == items[i]) return int(i) + 1;
    return 0;
}

}  // namespace

// ---- GetItem -------------------------------------------------------------------------------------

void GetItem::OnFirstFrame() { NullIfEmpty(needItemString); }

void GetItem::OnPointerClick() {
    GameManager& gm = Controller();
    if (!needItemString || needItemString == gm.inventory.inventorySelectString) Take(gm);
    else Fail(gm);
}

void GetItem::Take(GameManager& gm) {
    // Comes first because it can refuse, and a refusal must leave the scene as it was. With
    // useItem it also consumes the selected item before choosing: with slots 0 to 3 held and slot
    // 1 selected, the new item gets slot 1, not 4.
    const std::optional<int> place = gm.SlotForItem(useItem);
    if (!place) return;
    if (activeOffGameObject) Object().Hide();
    if (playSFX) PlaySound(sfxNumber);
    gm.PutItem(*place, itemName, itemImage, printItemString);
    ShowThenHide(onObjects, offObjects);
}

void GetItem::Fail(GameManager& gm) {
    game::PrintMessage(falseTextNumber, falseStringTime);
    Bubbles(gm, bubbles);
    SelfBubble(gm, selfBubble, selfBubbleImageNumber);
    game::PlaySoundUnlessNone(falseSFXNumber);
    ShowThenHide(falseOnObjects, falseOffObjects);
}

// ---- UseItem -------------------------------------------------------------------------------------

void UseItem::OnFirstFrame() { NullIfEmpty(nowPosition); }

void UseItem::OnPointerClick() {
    GameManager& gm = Controller();
    // A click at another position is ignored, not treated as a failed attempt.
    if (nowPosition != gm.nowPosition) return;
    if (gm.inventory.inventorySelectString == itemString) Succeed(gm);
    else Fail(gm);
}

void UseItem::Succeed(GameManager& gm) {
    // GameManager::useItem throws when nothing is selected; the key match in OnPointerClick rules
    // that out here.
    if (useItem) gm.useItem();
    game::PlaySoundUnlessNone(trueSoundNumber);
    game::PrintMessage(trueTextNumber, trueTextTime);
    ShowThenHide(trueOnObjects, trueOffObjects);
}

void UseItem::Fail(GameManager& gm) {
    game::PrintMessage(falseTextNumber, falseTextTime);
    game::PlaySoundUnlessNone(falseSoundNumber);
    Bubbles(gm, bubbles);
    SelfBubble(gm, selfBubble, selfBubbleImageNumber);
    ShowThenHide(falseOnObjects, falseOffObjects);
}

// ---- RemoveItem ----------------------------------------------------------------------------------

void RemoveItem::OnFirstFrame() { NullIfEmpty(nowPosition); }

void RemoveItem::OnPointerClick() {
    GameManager& gm = Controller();
    if (nowPosition != gm.nowPosition) return;
    if (sfxPlay) PlaySound(sfxNumber);
    // The search runs from the last slot down, so a key held in slots 2 and 7 leaves slot 7. A key
    // not held changes nothing.
    gm.RemoveItem(itemString, itemImage);
}

// ---- ItemMove ------------------------------------------------------------------------------------

void ItemMove::OnPointerClick() {
    if (item->ActiveSelf()) StartRoutine(Slide());
}

Routine ItemMove::Slide() {
    Object().SetColliderEnabled(false);
    const Vec3 p = item->LocalPosition();
    if (p.y != itemTargetY) item->SetColliderEnabled(false);
    // The motion takes an offset, not a target: from (40, 300) to (100, 120) it is given (60,
    // -180).
    StartRoutine(GameManager::Move_SmoothStep(item, itemTargetX - p.x, itemTargetY - p.y, moveTime));
    co_await Seconds(moveTime);
    item->SetColliderEnabled(true);
    Object().SetColliderEnabled(true);
}

// ---- InventoryMove -------------------------------------------------------------------------------

Routine InventoryMove::Slide() {
    // A second click during the slide would start another relative move from a point part way, and
    // the panel would miss its page.
    Object().SetColliderEnabled(false);
    StartRoutine(GameManager::Move_SmoothStep(inventory, moveX, 0, moveTime));
    co_await Seconds(moveTime);
    arrow->Show();
    // Must precede the hiding, so that this arrow takes clicks when the other one's slide shows it
    // again.
    Object().SetColliderEnabled(true);
    Object().Hide();
}

// ---- InventoryScript -----------------------------------------------------------------------------

void InventoryScript::OnPointerClick() {
    GameManager& gm = Controller();
    const Inventory& inv = gm.inventory;
    // s may be kNoSelection or left over from an ended selection, so it serves as an index only
    // where `selected` holds.
    const int s = inv.inventorySelectInt, n = number;
    const bool selected = inv.inventorySelectString.has_value();
    if (choise) {
        if (s == n) {
            Object().Hide();
            inventorys[n]->Show();
            EndSelection(gm);
        }
    } else if (selected && !inv.haveItem[n]) {
        MoveSelectedHere(gm, s, n);
    } else if (selected) {
        // The old slot is restored before the new one is highlighted, so even with s equal to n
        // the highlight ends up shown.
        inventorys_choise[s]->Hide();
        inventorys[s]->Show();
        inventorys[n]->Hide();
        inventorys_choise[n]->Show();
        Select(gm, n);
    } else if (!inv.haveItem[n]) {
        Debug::Log(kEmptySlotNote);
    } else {
        inventorys[n]->Hide();
        inventorys_choise[n]->Show();
        Select(gm, n);
    }
    TurnEyes(gm);
}

bool InventoryScript::AnswersPointer() const {
    const GameManager* gm = GameManager::instance;
    // The range test also guards the haveItem lookup below.
    if (!gm || number < 0 || number >= Inventory::kSlots) return true;  // the click will say what is wrong
    const Inventory& inv = gm->inventory;
    if (choise) return inv.inventorySelectInt == number;
    // While an item is selected an empty slot answers too, as a place to move it to.
    return inv.inventorySelectString.has_value() || inv.haveItem[number].has_value();
}

// Slot n must hold an item: copying an empty key would set inventorySelectInt with nothing
// selected.
void InventoryScript::Select(GameManager& gm, int n) {
    Inventory& inv = gm.inventory;
    inv.inventorySelectInt = n;
    inv.inventorySelectString = inv.haveItem[n];
    gm.ItemTextPrint(inv.haveItemNames[gm.languageNumber][n]);
}

// The selection ends, and key, names and image go from slot s to the empty slot n.
void InventoryScript::MoveSelectedHere(GameManager& gm, int s, int n) {
    Inventory& inv = gm.inventory;
    inventorys_choise[s]->Hide();
    inventorys[s]->Show();
    EndSelection(gm);
    PlaySound(InventoryScript::kSlotMoveSound);
    inv.haveItem[n] = std::exchange(inv.haveItem[s], std::nullopt);
    for (auto& row : inv.haveItemNames) row[n] = std::exchange(row[s], std::nullopt);
    Ref<GameObject> image = inv.itemImages[s];
    // Also changes the image's parent to that of the new slot's frame. Slot 7 is the third on the
    // second page: x 964, y 1260 - 2 * 730 = -200.
    gm.ItemImageMove(image, n);
    inv.itemImages[n] = image;
    inv.itemImages[s] = nullptr;
    // Started last because paging looks at slots 5 to 9: once the only item there has moved to
    // slot 1, the arrows hide and the panel returns.
    StartRoutine(gm.OffInventoryArrowItemMove());
}

// The eye shown last gives its place to the eye for the selected item; it may be the same eye, which
// then starts its own movement again.
void InventoryScript::TurnEyes(const GameManager& gm) {
    if (!goatStatue->ActiveSelf() || ghost->ActiveSelf()) return;
    // Stays 0 if no eye is active; if several are, the last one counts.
    int shown = 0;
    for (int i = 0; i < goatStatueEye.size(); ++i)
        if (goatStatueEye[i]->ActiveSelf()) shown = i;
    GameObject& from = *goatStatueEye[shown];
    GameObject& to = *goatStatueEye[EyeFor(gm.inventory.inventorySelectString)];
    from.Hide();
    // The new eye takes over the old one's position, so the gaze continues from there. Show has to
    // follow Hide, or an eye replacing itself would stay hidden.
    to.SetLocalPosition(from.LocalPosition());
    to.Show();
}
