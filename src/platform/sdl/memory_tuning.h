// How the desktop game asks the C library's allocator to treat its memory. Start-up rasterises
// pictures and synthesises sounds on many threads at once; left to its defaults the allocator
// gives each thread an arena of its own and keeps the megabytes those bursts freed for a reuse
// that never comes, which is most of what the game holds beyond its live data.
#pragma once

// Call first thing in main, before any thread starts: threads share a few arenas. Does nothing
// where the allocator has no such setting.
void TuneAllocatorForDesktop();

// Hands the allocator's free pages back to the system (in every arena); for after a burst
// of work (the rasters a view asked for are all in). Costs a walk over the arenas, so not per frame.
void ReturnFreedMemory();
