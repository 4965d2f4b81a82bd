#include "game_registry.h"

#include "core/register.h"
#include "platform/component_type.h"
#include "services/register.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterCore(registry);
    RegisterServices(registry);
}
