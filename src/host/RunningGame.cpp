/*
 * Picks the folder that holds the game's assets from where the executable lies.
 */
#include "host/RunningGame.h"

#include "host/Sdl.h"

namespace host {

std::filesystem::path findAssetFolder()
{
    const Owned<char, SDL_free> base(require(SDL_GetBasePath(), "cannot find the executable"));
    const std::filesystem::path beside = std::filesystem::path(base.get()) / "assets";
    const std::filesystem::path installed =
        (std::filesystem::path(base.get()) / "../share/parvistok").lexically_normal();
    // With neither folder there, the one beside the executable is returned unchecked.
    return !exists(beside) && exists(installed) ? installed : beside;
}

} // namespace host
