#include "host/HugePages.h"

#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace host {

void startOnHugePages([[maybe_unused]] char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    constexpr const char* tunables = "GLIBC_TUNABLES";
    if (std::getenv(tunables) != nullptr)
        return;
    ::setenv(tunables, "glibc.malloc.hugetlb=1", 1);
    ::execv("/proc/self/exe", argv);
    ::unsetenv(tunables);
#endif
}

} // namespace host
