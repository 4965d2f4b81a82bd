// The puzzles and props of the cabin, by the names the scene files use.
#pragma once

class ComponentRegistry;

void RegisterPuzzles(ComponentRegistry& r);
