// Every component class the scene files can name, registered folder by folder.
#pragma once

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);
