/*
 * Fills one registry by passing it to each folder's register function in turn, engine components
 * first; a new folder's types need their own call here.
 */
#include "game_registry.h"

#include "behaviours/register.h"
#include "core/register.h"
#include "menus/register.h"
#include "navigation/register.h"
#include "platform/component_type.h"
#include "platform/engine_components.h"
#include "puzzles/register.h"
#include "services/register.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterCore(registry);
    RegisterServices(registry);
    RegisterNavigation(registry);
    RegisterBehaviours(registry);
    RegisterMenus(registry);
    RegisterPuzzles(registry);
}
