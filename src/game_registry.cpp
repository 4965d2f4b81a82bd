#include "game_registry.h"

#include "platform/component_type.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    (void)registry;  // each folder adds its Register… call here
}
