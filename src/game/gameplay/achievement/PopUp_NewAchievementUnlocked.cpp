#include "game/gameplay/achievement/PopUp_NewAchievementUnlocked.h"

#include "game/AdmobManager.h"
#include "game/SoundManager.h"
#include "game/database/DatabaseAchievements.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

void PopUp_NewAchievementUnlocked::reinitNewAchievementUnlocked(int idAchievement)
{
    removeTweens();
    arrayOfVoskStarsEffects.removeAll();
    SoundManager::getInstance().play_sFX_Notification();
    // The gap beside the clock lies in the top centre, which the day report keeps for its banner; a quest notice
    // may hold it too.
    const bool gapTaken = AdmobManager::getInstance().holdsTopCentre() || QuestManager::getInstance().isNoticeOnShow();
    gotoFrame(gapTaken ? inTheColumn : inTheGap);
    child("achievement_mc").gotoFrame(idAchievement);
    setText("info_txt", DatabaseAchievements::getName(idAchievement));
    setVisible(true);

    const double away = -bounds().height;
    const auto celebrate = [this] { arrayOfVoskStarsEffects.attach().setPosition(child("achievement_mc").position()); };
    setY(away);
    tween({.y = 0, .time = 0.5s, .ease = Ease::outCirc, .onComplete = celebrate});
    tween({.y = away, .time = 0.5s, .delay = 3.5s, .ease = Ease::outCirc, .onComplete = [this] { setVisible(false); }});
}

} // namespace game
