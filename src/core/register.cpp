/*
 * Ties component classes to the names they are created by, adding for some the sounds, message and
 * item keys their code uses, each with a phrase that says when it applies.
 */
#include "core/register.h"

#include <string>
#include <string_view>

#include "core/captions.h"
#include "core/game_manager.h"
#include "core/item_components.h"
#include "platform/component_type.h"

void RegisterCore(ComponentRegistry& r) {
    r.Add<GameManager>("GameManager")
        .Sound(GameManager::kClearFlashSound, "the solved puzzle's flash")
        .Sound(GameManager::kClearDarkSound, "the solved puzzle's dark effect");
    // The refusal's sound and message are constants of GameManager, but they are declared under
    // GetItem, the component whose refusal they describe.
    r.Add<GetItem>("GetItem")
        .Sound(GameManager::kFullSound, "an item refused by a full inventory")
        .Message(GameManager::kFullMessage, "an item refused by a full inventory");
    r.Add<Captions>("Captions");
    r.Add<UseItem>("UseItem");
    r.Add<RemoveItem>("RemoveItem");
    r.Add<ItemMove>("ItemMove");
    r.Add<InventoryMove>("InventoryMove");
    auto inventory = r.Add<InventoryScript>("InventoryScript");
    inventory.Sound(InventoryScript::kSlotMoveSound, "an item moved between slots");
    for (std::string_view key : InventoryScript::kEyeItems) inventory.ItemKey(std::string(key), "the goat's eye follows it");
}
