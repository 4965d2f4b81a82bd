// How many cores this process may run on: a CPU mask or a container's limit can make that fewer
// than the hardware has, and more worker threads than that only take turns with the game's.
#pragma once

int UsableCores();

// Lowers the calling thread (and the threads it starts afterwards) below the game's own: work
// that can wait, such as making the sound library, then takes only what the window and the
// on-screen pictures leave of the cores. Best effort; nothing happens where it is not supported.
void LowerThisThreadsPriority();

// Names the calling thread (at most 15 characters are kept), so that a profiler or top's thread
// view tells the workers apart. Best effort, like the above.
void NameThisThread(const char* name);
