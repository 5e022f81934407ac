#include "host/Signals.h"

#include <csignal>
#include <initializer_list>

namespace host {

void setUpSignals()
{
    // A store is whole at every instant, so interrupting and terminating may end the process on the spot. Were
    // SIGCHLD ignored, the kernel would reap children unseen, and the id of one still held here could pass on.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int signal : {SIGCHLD, SIGINT, SIGTERM})
        ::sigaction(signal, &standard, nullptr);
    sigset_t ending{};
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    // A limit on file sizes is a failed save like any other.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace host
