#include "game/PopUp_SavingNotice.h"

#include "game/SoundManager.h"

namespace game {

void PopUp_SavingNotice::reinitSavingNotice(bool savingWorks)
{
    SoundManager::getInstance().play_sFX_Notification();
    news = savingWorks ? savingWorksAgain : savingFailed;
    setVisible(true);
    // For long enough to read twice.
    show(4.5s, nullptr, [this] { setVisible(false); });
}

} // namespace game
