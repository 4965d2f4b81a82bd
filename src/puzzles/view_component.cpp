/*
 * Compares a piece's position and item with the controller's current ones; two empty positions
 * count as equal.
 */
#include "puzzles/view_component.h"

#include "core/support.h"

void ViewComponent::OnCreated() { game::NullIfEmpty(nowPosition); }

bool ViewComponent::InItsView() const { return nowPosition == game::Controller().nowPosition; }

bool ViewComponent::Holding(const std::string& item) {
    return game::Controller().inventory.inventorySelectString == item;
}
