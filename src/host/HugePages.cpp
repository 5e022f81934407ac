#include "host/HugePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace host {

void keepHeapOnHugePages()
{
#if defined(__linux__) && defined(__GLIBC__)
    constexpr std::uintptr_t hugePage = 2 << 20;
    // More than the game holds at its busiest, so that the heap seldom grows beyond what is advised.
    constexpr int room = 128 << 20;
    // Pictures come from the heap too, rather than each from pages of its own; and what is freed stays, as the
    // heap would otherwise shrink and grow again on small pages.
    constexpr int largestFromHeap = 16 << 20;
    if (::mallopt(M_MMAP_THRESHOLD, largestFromHeap) == 0 || ::mallopt(M_TRIM_THRESHOLD, room) == 0 ||
        ::mallopt(M_TOP_PAD, room) == 0)
        return;
    // Grows the heap by the room at once.
    void* first = std::malloc(1 << 20);
    if (first == nullptr)
        return;
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    const std::uintptr_t skipped = (hugePage - from % hugePage) % hugePage;
    const auto top = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (top > from + skipped)
        ::madvise(static_cast<char*>(first) + skipped, (top - from - skipped) / hugePage * hugePage, MADV_HUGEPAGE);
    std::free(first);
#endif
}

} // namespace host
