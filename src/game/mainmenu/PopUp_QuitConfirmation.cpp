/*
 * Asks before quitting: "yes" ends the application at once through the platform's life cycle,
 * without a closing tween, while "no" just slides the question away.
 */
#include "game/mainmenu/PopUp_QuitConfirmation.h"

#include "game/Application.h"

namespace game {

PopUp_QuitConfirmation::PopUp_QuitConfirmation()
    : Popup("mainmenu.PopUp_QuitConfirmation", {Axis::y, runtime::stageHeight, 1s, Ease::outElastic},
            {Axis::y, -runtime::stageHeight, 1s})
{
}

void PopUp_QuitConfirmation::init()
{
    onClick("yes_btn", quitApplication);
    onClick("no_btn", [this] { removeUsingTween(); });
}

void PopUp_QuitConfirmation::quitApplication()
{
    Application::getInstance().platform.lifeCycle.exit();
}

} // namespace game
