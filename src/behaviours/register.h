// The reusable scene behaviours, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterBehaviours(ComponentRegistry& r);
