/*
 * Shows one achievement on the banner, with stars that are added only when the banner has arrived
 * and are cleared when the next unlock reuses it.
 */
#include "game/gameplay/achievement/PopUp_NewAchievementUnlocked.h"

#include "game/SoundManager.h"
#include "game/database/DatabaseAchievements.h"

namespace game {

void PopUp_NewAchievementUnlocked::reinitNewAchievementUnlocked(int id)
{
    arrayOfVoskStarsEffects.removeAll();
    SoundManager::getInstance().play_sFX_Notification();
    // Must be set before the banner shows, since fill takes both picture and name from it.
    idAchievement = id;
    setVisible(true);
    show(
        3s, [this] { arrayOfVoskStarsEffects.attach().setPosition(child("achievement_mc").position()); },
        [this] { setVisible(false); });
}

void PopUp_NewAchievementUnlocked::fill()
{
    // The card may lie elsewhere in another place, so stars already attached are moved onto it.
    child("achievement_mc").gotoFrame(idAchievement);
    setText("info_txt", DatabaseAchievements::getName(idAchievement));
    if (VoskStarsEffect* stars = arrayOfVoskStarsEffects.get())
        stars->setPosition(child("achievement_mc").position());
}

} // namespace game
