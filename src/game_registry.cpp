#include "game_registry.h"

#include "behaviours/register.h"
#include "core/register.h"
#include "navigation/register.h"
#include "platform/component_type.h"
#include "services/register.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterCore(registry);
    RegisterServices(registry);
    RegisterNavigation(registry);
    RegisterBehaviours(registry);
}
