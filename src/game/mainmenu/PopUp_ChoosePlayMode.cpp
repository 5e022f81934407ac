/*
 * Runs a popup of two panels side by side, the options and the question about overwriting. Choices
 * leave as raised events, so starting a game is up to whoever listens.
 */
#include "game/mainmenu/PopUp_ChoosePlayMode.h"

#include "game/SaveLoadManager.h"

namespace game {

void PopUp_ChoosePlayMode::init()
{
    onClickWithDrip(options.child("newGame_btn"), [this] { onClickNewGame(); });
    onClickWithDrip(options.child("sprintMode_btn"), [this] { raise(EVENT_PLAY_SPRINT_MODE); });
    onClickWithDrip(options.child("cancel_btn"), [this] { removeUsingTween(); });
    onClickWithDrip(question.child("yes_btn"), [this] { raise(EVENT_PLAY_NEW_GAME_OVER_SAVED_DATA); });
    onClickWithDrip(question.child("no_btn"), [this] { slideToPart(options); });
    options.setChildVisible("sprintModeUnclickable_btn", false);
}

void PopUp_ChoosePlayMode::reinitChoosePlayMode()
{
    const bool canContinue = SaveLoadManager::getInstance().isSavedDataExist();
    // The greyed button covers for "continue" when there is no save.
    options.setChildVisible("continueUnclickable_btn", !canContinue);
    options.setChildVisible("damagedSave_mc", false);
    // A save may have come or gone since the last opening, so the button is set both ways.
    if (canContinue)
        onClickWithDrip(options.child("continue_btn"), [this] { raise(EVENT_PLAY_CONTINUE_GAME); });
    else
        ignoreClicks(options.child("continue_btn"));
    attachUsingTween();
}

void PopUp_ChoosePlayMode::onClickNewGame()
{
    // Only an existing save is worth the question; without one the new game starts at once.
    if (SaveLoadManager::getInstance().isSavedDataExist())
        slideToPart(question);
    else
        raise(EVENT_PLAY_NEW_GAME);
}

void PopUp_ChoosePlayMode::slideToPart(const Clip& part)
{
    // The question brings both panels one stage width to the left, and the options bring them
    // home. Targets count from home, so a slide begun midway still ends in place.
    const double shift = &part == &question ? -runtime::stageWidth : 0;
    for (Clip* panel : {&options, &question})
        panel->tween({.x = panel->home().x + shift, .time = 0.5s, .ease = Ease::outCirc});
    // The second tap of a double tap on "no" must not answer "yes" as that button slides by.
    question.setTakesPointer(&part == &question);
}

} // namespace game
