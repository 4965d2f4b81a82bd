#include "platform/sdl/memory_tuning.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Arenas for all threads together. Each arena keeps the megabytes its threads' bursts freed, so
// fewer arenas hold far less; the workers allocate little in their inner loops and barely wait
// for one another. (A fixed mapping threshold, so that large blocks are returned when freed, was
// tried too: it saved no more than this and cost the title a fifth of a second in page faults.)
constexpr int kArenas = 2;

}  // namespace

void TuneAllocatorForDesktop() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
