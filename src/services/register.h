// The audio and save services' component types, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterServices(ComponentRegistry& r);
