/*
 * Adds the engine's own component types to the registry, each under its class name as key.
 */
#include "platform/engine_components.h"

#include "platform/audio_source.h"
#include "platform/component_type.h"
#include "platform/slider.h"

void RegisterEngineComponents(ComponentRegistry& r) {
    r.Add<AudioSource>("AudioSource");
    r.Add<Slider>("Slider");
    r.Add<SliderHandle>("SliderHandle");
}
