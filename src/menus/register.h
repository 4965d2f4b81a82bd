// The title, language and options components, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterMenus(ComponentRegistry& r);
