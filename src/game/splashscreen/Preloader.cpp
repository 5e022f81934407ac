/*
 * Checks on each frame how much of the game has loaded, and raises one event when 99.5 percent is
 * there.
 */
#include "game/splashscreen/Preloader.h"

#include "game/GlobalVariableManager.h"
#include "runtime/Runtime.h"

#include <utility>

namespace game {

void Preloader::startLoading()
{
    constexpr double threshold = PERCENTAGE_TOLERANCE / 100 * GlobalVariableManager::BYTES_SIZE_OF_THIS_GAME;
    listen(*runtime::Runtime::getInstance().stage, runtime::EVENT_ENTER_FRAME, [this](const runtime::Event&) {
        const auto bytesLoaded = static_cast<double>(runtime::Runtime::getInstance().library.bytesLoaded());
        // The flag is set only once the threshold is met, and then stops later frames raising the
        // event again.
        if (bytesLoaded >= threshold && !std::exchange(hasBeenLoadedBefore, true))
            raise(EVENT_PRELOADER_PLAY_BUTTON_CLICKED);
    });
}

} // namespace game
