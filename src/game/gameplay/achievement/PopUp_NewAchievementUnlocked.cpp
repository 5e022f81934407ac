#include "game/gameplay/achievement/PopUp_NewAchievementUnlocked.h"

#include "game/SoundManager.h"
#include "game/database/DatabaseAchievements.h"

namespace game {

void PopUp_NewAchievementUnlocked::reinitNewAchievementUnlocked(int id)
{
    removeTweens();
    arrayOfVoskStarsEffects.removeAll();
    SoundManager::getInstance().play_sFX_Notification();
    idAchievement = id;
    setVisible(true);
    hang();

    const double away = -restingPlace().bottom();
    const auto celebrate = [this] { arrayOfVoskStarsEffects.attach().setPosition(child("achievement_mc").position()); };
    setY(away);
    tween({.y = 0, .time = 0.5s, .ease = Ease::outCirc, .onComplete = celebrate});
    tween({.y = away, .time = 0.5s, .delay = 3.5s, .ease = Ease::outCirc, .onComplete = [this] {
               unhang();
               setVisible(false);
           }});
}

void PopUp_NewAchievementUnlocked::fill()
{
    child("achievement_mc").gotoFrame(idAchievement);
    setText("info_txt", DatabaseAchievements::getName(idAchievement));
    if (VoskStarsEffect* stars = arrayOfVoskStarsEffects.get())
        stars->setPosition(child("achievement_mc").position());
}

} // namespace game
