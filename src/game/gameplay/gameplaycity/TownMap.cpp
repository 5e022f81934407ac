/*
 * Turns clicks on the map's buttons into events that carry a place number, and shows the town
 * centre as open or locked. Call show whenever the map appears, since the lock is worked out only
 * there.
 */
#include "game/gameplay/gameplaycity/TownMap.h"

#include "game/GlobalVariableManager.h"
#include "game/database/DatabaseEnviro.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"
#include "game/gameplay/updatesandnotifications/UpdatesAndNotificationsManager.h"

namespace game {

void TownMap::init()
{
    constexpr int placeCount = 9;
    // Covers enviro1_btn to enviro9_btn; the pair of buttons numbered 0 is switched in show.
    for (int button = 1; button <= placeCount; ++button)
        onClickWithDrip(numbered("enviro", button, "_btn"), [this, button] { onClickPlace(button); });
    onClick("menu_btn", [this] { raise(EVENT_GO_TO_MAIN_MENU); });
}

void TownMap::show() const
{
    // Sprint mode opens it at once. Otherwise the furthest notification decides, and any later one
    // keeps it open.
    const bool isOpen = GlobalVariableManager::getInstance().isSprintMode() ||
                        runState().getIdFurthestNotificationUpdates() >=
                            UpdatesAndNotificationsManager::ID_UPDATES_TOWNMAP_IS_EXPLORABLE_NOW;
    setChildVisible("enviro0_btn", isOpen);
    setChildVisible("enviro0_locked_btn", !isOpen);
}

void TownMap::onClickPlace(int button)
{
    // The tutorial's event goes out before the change of scene is asked for.
    if (button == DatabaseEnviro::ID_HILL)
        raise(PopUp_Tutorial::EVENT_STATE_CLICK_HILL);
    // The buttons after the environments are the buildings, places -1 to -4.
    send(EVENT_GOTO_OTHER_SCENE, button <= DatabaseEnviro::count ? button : DatabaseEnviro::count - button);
}

} // namespace game
