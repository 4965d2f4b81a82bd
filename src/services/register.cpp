#include "services/register.h"

#include "platform/component_type.h"
#include "services/audio_manager.h"

void RegisterServices(ComponentRegistry& r) { r.Add<AudioManager>("AudioManager"); }
