#include "host/Subsystem.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

Subsystem::Subsystem(Uint32 flag)
{
    // SDL would turn these signals into a request to exit, which the game is free to refuse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    withoutDriverNoise([&] { running = SDL_InitSubSystem(flag) == 0 ? flag : 0; });
}

Subsystem::~Subsystem()
{
    SDL_QuitSubSystem(running);
}

void withoutDriverNoise(const std::function<void()>& probe)
{
    const int kept = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    probe();
    ::dup2(kept, STDERR_FILENO);
    ::close(nowhere);
    ::close(kept);
}

} // namespace host
