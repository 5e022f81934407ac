#include "host/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

void setUpHeap()
{
#if defined(__GLIBC__)
    // A picture kept in memory of its own gives that back to the system the moment it is dropped; in the heap it
    // would leave pages that only a trim gives back, and a frame that makes room for much that is new would hold
    // both. From 32 kB, so that a customer's steps in a large window are kept so too. Left to itself, the allocator
    // raises this size to that of the largest block freed, and reading the library alone would raise it past most
    // pictures.
    mallopt(M_MMAP_THRESHOLD, 32 << 10);
#endif
}

void giveBackFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace host
