#include "core/register.h"

#include "core/game_manager.h"
#include "platform/component_type.h"

void RegisterCore(ComponentRegistry& r) { r.Add<GameManager>("GameManager"); }
