// The navigation components' types, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterNavigation(ComponentRegistry& r);
