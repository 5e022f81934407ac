// Loaded into the game ahead of everything else, starts a thread before the game's own code runs, as the overlays,
// recorders and frame counters that players load so do.

#include <unistd.h>

#include <thread>

namespace {

[[gnu::constructor]] void startIdleThread()
{
    std::thread([] {
        for (;;)
            ::pause();
    }).detach();
}

} // namespace
