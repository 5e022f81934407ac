#include "game/gameplay/tutorial/PopUp_Tutorial.h"

#include "game/SoundManager.h"
#include "game/database/DatabaseEnviro.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

namespace {

/// It passes by itself, while the player arrives on the Hill.
constexpr int arrivalPage = 6;
/// It asks for a tap on the Hill's lower plot, which only an empty plot takes.
constexpr int plotPage = 10;
constexpr int standPage = 12;

void bob(Clip& button, double distance)
{
    button.tween(
        {.y = button.y() + distance, .time = 0.1s, .onComplete = [&button, distance] { bob(button, -distance); }});
}

/// The last page ends in the stand window; a first day watched from behind its table teaches nothing.
void goOutToTheStreet()
{
    GamePlayEnviroPanel& floor = GamePlayEnviroPanel::getInstance();
    floor.closePopUp_StandManagement();
    for (const auto& enviro : floor.getEnviroPVKs())
        enviro->hideAllStandsChoosenArrow();
}

} // namespace

void PopUp_Tutorial::init()
{
    delayedCall(1s, [this] { showPage(2); });
}

void PopUp_Tutorial::updateState(EventType action)
{
    if (std::ranges::any_of(waits,
                            [&](const Wait& wait) { return wait.page == currentFrame() && wait.action == action; }))
        advance();
}

void PopUp_Tutorial::catchUpWithPlayer()
{
    const EnviroPVK& hill = GamePlayEnviroPanel::getInstance().getEnviroPVK(DatabaseEnviro::ID_HILL);
    if (currentFrame() == plotPage && hill.getStandOnPosition(firstStandSlot))
        showPage(standPage);
}

void PopUp_Tutorial::advance()
{
    SoundManager::getInstance().play_sFX_Drip();
    if (currentFrame() == totalFrames()) {
        goOutToTheStreet();
        remove();
    } else
        showPage(currentFrame() + 1);
}

void PopUp_Tutorial::showPage(int page)
{
    gotoFrame(page);
    if (Clip* next = findChild(numbered("next", page, "_btn"))) {
        onClick(*next, [this] { advance(); });
        bob(*next, 5);
    }
    if (Clip* skip = findChild(numbered("skipTutorial", page, "_btn")))
        onClickWithDrip(*skip, [this] { remove(); });
    if (page == arrivalPage)
        delayedCall(1s, [this] { advance(); });
    catchUpWithPlayer();
}

} // namespace game
