/*
 * Hands out mask keys from one generator, seeded on the first call.
 */
#include "runtime/MaskedNumber.h"

#include "runtime/Random.h"

#include <random>

namespace runtime {

std::uint64_t freshMaskKey()
{
    static Random keys{std::random_device{}()};
    return keys.bits();
}

} // namespace runtime
