// The components the engine itself provides to the scene files, registered by one call:
//     RegisterEngineComponents(registry);   // before the game's own RegisterGameComponents
#pragma once

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);
