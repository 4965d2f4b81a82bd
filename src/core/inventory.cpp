// The controller's inventory operations: taking an item into the lowest free slot, consuming the
// selected item, removing an item by its key, where each slot's image sits in the panel, and the
// routines that page the panel.
//
// Items never close up: a freed slot stays free until the next item taken fills the lowest free slot
// or the player moves an item there. The panel rests at (17, 0, 600) on the first page, and any other
// local x counts as away from it. The panel only ever moves by relative slides, which another slide
// may overwrite, so every paging routine ends by putting it exactly at rest.
#include "core/game_manager.h"
#include "platform/engine.h"
#include "core/sound.h"

namespace {

constexpr Vec3 kFirstPage{17, 0, 600};  // the panel's local position at rest on the first page
constexpr int kSlotsPerPage = 5;
constexpr float kSecondPageX = 964;                   // item images' local x on the second page
constexpr float kFirstSlotY = 1260, kSlotStep = 730;  // local y of the top slot, and down to the next
constexpr float kMessageTime = 3;                     // seconds: the refusal, and the name of an item taken
constexpr float kTwitch = 50, kTwitchTime = 0.15f;    // the second-page hint: units toward it, seconds each way
constexpr float kReturnTime = 0.75f;                  // seconds of the slide back to the first page

bool OnFirstPage(const GameObject& panel) { return panel.LocalPosition().x == kFirstPage.x; }

bool SecondPageEmpty(const Inventory& inv) {
    for (int i = kSlotsPerPage; i < Inventory::kSlots; ++i)
        if (inv.haveItem[i]) return false;
    return true;
}

// The key and every language's name of the slot.
void ClearSlot(Inventory& inv, int slot) {
    inv.haveItem[slot].reset();
    for (auto& row : inv.haveItemNames) row[slot].reset();
}

void SlideToFirstPage(GameManager& gm) {
    Ref<GameObject> panel = gm.inventoryMove;
    const float x = panel->LocalPosition().x;
    gm.StartRoutine(GameManager::Move_SmoothStep(panel, kFirstPage.x - x, 0, kReturnTime));
}

}  // namespace

// ---- every frame -----------------------------------------------------------------------------------

void GameManager::OnFrame() {
    // An item taken onto the second page asks for the hint; the hint ends the request in its first step.
    if (inventoryMoveInt >= kSlotsPerPage) StartRoutine(InventoryMove());
}

// ---- slots -----------------------------------------------------------------------------------------

int GameManager::LowestFreeSlot() const {
    for (int i = 0; i < Inventory::kSlots; ++i)
        if (!inventory.haveItem[i]) return i;
    return Inventory::kSlots;
}

Vec3 GameManager::SlotPosition(int slot, float z) {
    const bool secondPage = slot >= kSlotsPerPage;
    return {secondPage ? kSecondPageX : 0, kFirstSlotY - kSlotStep * float(slot % kSlotsPerPage), z};
}

void GameManager::ItemImageMove(Ref<GameObject> itemImage, int place) {
    if (place < 0 || place >= Inventory::kSlots) return;  // Inventory::kSlots is "no slot"
    // The renderer has no window mask for the page not shown; instead each page's frames share a
    // parent that is hidden while the other page shows, and the image joins its slot's frame there.
    // The pages sit at the panel's origin, so a slot's place is the same in either parent.
    if (place < inventorys.size() && inventorys[place]) itemImage->SetParent(inventorys[place]->Parent(), false);
    itemImage->SetLocalPosition(SlotPosition(place, itemImage->LocalPosition().z));
}

// ---- taking, consuming, removing -------------------------------------------------------------------

bool GameManager::GetItem(const SceneList<std::string>& itemName, Ref<GameObject> itemImage, bool useItem,
                          bool printItemString) {
    const std::optional<int> place = SlotForItem(useItem);
    if (!place) return false;
    PutItem(*place, itemName, itemImage, printItemString);
    return true;
}

// The full inventory is checked before anything is consumed, so a refused item costs the player nothing.
std::optional<int> GameManager::SlotForItem(bool useItem) {
    if (LowestFreeSlot() == Inventory::kSlots) {
        SoundPlayer::Current().SFXPlay(GameManager::kFullSound);
        TextPrint(textArr[languageNumber].text[GameManager::kFullMessage], kMessageTime);
        return std::nullopt;
    }
    if (useItem) this->useItem();
    return LowestFreeSlot();  // perhaps the slot just freed
}

void GameManager::PutItem(int place, const SceneList<std::string>& itemName, Ref<GameObject> itemImage,
                          bool printItemString) {
    Inventory& inv = inventory;
    inv.haveItem[place] = itemName[0];
    for (int language = 0; language < itemName.size(); ++language)
        inv.haveItemNames[language][place] = itemName[language];
    if (printItemString) TextPrint(itemName[languageNumber], kMessageTime);
    itemImage->Show();
    ItemImageMove(itemImage, place);
    inv.itemImages[place] = itemImage;
    inventoryMoveInt = place;
}

void GameManager::useItem() {
    Inventory& inv = inventory;
    // inventorySelectInt outlives the selection; emptying that slot now would take an item the
    // player no longer has selected.
    if (!inv.inventorySelectString) throw ContentError("useItem with no item selected");
    const int s = inv.inventorySelectInt;
    inventorys_choise[s]->Hide();
    inventorys[s]->Show();
    inv.itemImages[s]->Hide();
    inv.itemImages[s] = nullptr;
    ClearSlot(inv, s);
    inv.inventorySelectString.reset();
    ItemTextPrint(std::nullopt);
    StartRoutine(OffInventoryArrow());
}

void GameManager::RemoveItem(const std::string& itemString, Ref<GameObject> itemImage) {
    Inventory& inv = inventory;
    int index = Inventory::kSlots - 1;
    while (index >= 0 && inv.haveItem[index] != itemString) --index;
    if (index < 0) return;
    if (inv.inventorySelectString == itemString) DropSelection();
    ClearSlot(inv, index);
    itemImage->Hide();
    StartRoutine(OffInventoryArrow());
}

void GameManager::DropSelection() {
    if (!inventory.inventorySelectString) return;
    for (auto& frame : inventorys) frame->Show();
    for (auto& frame : inventorys_choise) frame->Hide();
    inventory.inventorySelectString.reset();
    ItemTextPrint(std::nullopt);
}

// ---- paging ----------------------------------------------------------------------------------------

Routine GameManager::InventoryMove() { return InventoryMoveSteps(Ref<GameManager>(this)); }
Routine GameManager::OffInventoryArrow() { return PagingSteps(Ref<GameManager>(this), false); }
Routine GameManager::OffInventoryArrowItemMove() { return PagingSteps(Ref<GameManager>(this), true); }

Routine GameManager::InventoryMoveSteps(Ref<GameManager> controller) {
    // The request ends before anything can fail, so a fault in the panel's content costs one hint
    // rather than one diagnostic every frame.
    controller->inventoryMoveInt = 0;
    Ref<GameObject> panel = controller->inventoryMove;
    if (!OnFirstPage(*panel)) co_return;  // the second page shows, or the panel is on its way
    controller->inventoryArrows[0]->Show();
    controller->StartRoutine(Move(panel, -kTwitch, 0, kTwitchTime));
    co_await Seconds(kTwitchTime);
    controller->StartRoutine(Move(panel, kTwitch, 0, kTwitchTime));
    co_await Seconds(kTwitchTime);
    panel->SetLocalPosition(kFirstPage);
}

// With the second page empty both arrows go and the panel returns if it is away. With an item left
// there (after an item left the inventory, not after a move between slots), a panel that is away
// returns with the back arrow shown but not clickable; hiding that arrow for a moment cuts short its
// own slide. The arrow to the second page is offered again once the panel is at rest.
Routine GameManager::PagingSteps(Ref<GameManager> controller, bool afterItemMove) {
    const Ref<GameObject> next = controller->inventoryArrows[0], back = controller->inventoryArrows[1];
    const bool secondPageEmpty = SecondPageEmpty(controller->inventory);
    if (secondPageEmpty) {
        next->SetColliderEnabled(true);
        back->SetColliderEnabled(true);
        next->Hide();
        back->Hide();
        if (OnFirstPage(*controller->inventoryMove)) co_return;
    } else {
        if (afterItemMove || OnFirstPage(*controller->inventoryMove)) co_return;
        next->SetColliderEnabled(false);
        back->SetColliderEnabled(false);
        next->Hide();
        back->Hide();
        back->Show();
    }
    SlideToFirstPage(*controller);
    co_await Seconds(kReturnTime);
    controller->inventoryMove->SetLocalPosition(kFirstPage);
    if (secondPageEmpty) co_return;
    next->SetColliderEnabled(true);
    back->SetColliderEnabled(true);
    next->Show();
    back->Hide();
}
