/*
 * Ties each controller and inventory component class to a name string, which must stay the same if
 * the class is renamed.
 */
#include "core/register.h"

#include "core/game_manager.h"
#include "core/item_components.h"
#include "platform/component_type.h"

void RegisterCore(ComponentRegistry& r) {
    r.Add<GameManager>("GameManager");
    r.Add<GetItem>("GetItem");
    r.Add<UseItem>("UseItem");
    r.Add<RemoveItem>("RemoveItem");
    r.Add<ItemMove>("ItemMove");
    r.Add<InventoryMove>("InventoryMove");
    r.Add<InventoryScript>("InventoryScript");
}
