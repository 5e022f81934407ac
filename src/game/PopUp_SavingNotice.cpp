#include "game/PopUp_SavingNotice.h"

#include "game/SoundManager.h"
#include "runtime/Geometry.h"

namespace game {

void PopUp_SavingNotice::reinitSavingNotice(bool savingWorks)
{
    removeTweens();
    SoundManager::getInstance().play_sFX_Notification();
    gotoFrame(savingWorks ? savingWorksAgain : savingFailed);
    setVisible(true);

    // From just below the stage's edge, for long enough to read twice.
    setY(0);
    const double away = runtime::stageHeight - bounds().y;
    setY(away);
    tween({.y = 0, .time = 0.5s, .ease = Ease::outCirc});
    tween({.y = away, .time = 0.5s, .delay = 5s, .ease = Ease::outCirc, .onComplete = [this] { setVisible(false); }});
}

} // namespace game
