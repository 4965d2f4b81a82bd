// How many cores this process may run on: a CPU mask or a container's limit can make that fewer
// than the hardware has, and more worker threads than that only take turns with the game's.
#pragma once

int UsableCores();
