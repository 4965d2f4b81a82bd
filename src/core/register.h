// The game controller's component types, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterCore(ComponentRegistry& r);
