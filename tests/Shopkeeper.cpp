/*
 * Plays the game as a person would, by tapping named objects on the stage and waiting for what
 * each tap sets moving. Small moves such as press, confirm and dismissNotices are built up into
 * longer ones, as far as a whole day from one morning to the next. Nothing is remembered between
 * calls: each method reads what the stage shows and goes on from there, so the caller must already
 * be on the right screen. Quest and update notices open by themselves, which is why many moves
 * close them before tapping.
 */
#include "Shopkeeper.h"

#include "game/Types.h"

namespace play {

using game::numbered;

void Shopkeeper::press(std::string_view path)
{
    // Long enough for a window to come to rest before the next step. Moves that need another wait,
    // or none, use tap instead.
    constexpr double longestSlide = 1.05;
    tap(path);
    wait(longestSlide);
}

std::int64_t Shopkeeper::number(std::string_view path) const
{
    // Only digits and minus signs are kept, so "G -1,250" becomes "-1250". A text without a digit
    // makes std::stoll throw.
    std::string digits = text(path);
    std::erase_if(digits, [](char c) { return c != '-' && (c < '0' || c > '9'); });
    return std::stoll(digits);
}

void Shopkeeper::openPlayModes()
{
    // Each step is skipped if the stage is already past it, so this works from the splash, the
    // main menu or the open choice of modes.
    if (sees("DeveloperSplashScreen"))
        wait(3.5);
    if (!sees("PopUp_ChoosePlayMode"))
        tap("MainMenu/play_btn");
}

void Shopkeeper::startNewGame()
{
    openPlayModes();
    press("newGame_btn");
    if (sees("PopUp_ChoosePlayMode"))
        press("PopUp_ChoosePlayMode/yes_btn");
    tap("skipTutorial2_btn");
}

void Shopkeeper::continueGame()
{
    openPlayModes();
    press("continue_btn");
}

void Shopkeeper::startSprint()
{
    openPlayModes();
    press("sprintMode_btn");
    tap("PopUp_TutorialForSprintMode/ok_btn");
}

void Shopkeeper::goTo(Place place)
{
    constexpr double longestWalkAndSlide = 3;
    dismissNotices();
    if (!sees("TownMap"))
        tap("worldmap_btn");
    tap(numbered("enviro", place, "_btn"));
    // Places count from hill = 1, so office is 6 and the buildings are 6 to 9. There the visitor
    // walks to the desk first; the floors need no such wait.
    if (place >= office)
        wait(longestWalkAndSlide);
    dismissNotices();
}

void Shopkeeper::leaveBuilding()
{
    dismissNotices();
    if (canTap("close_btn"))
        press("close_btn");
    dismissNotices();
    tap("exitDoor_btn");
    while (sees("doorOpen_mc"))
        wait(0.1);
}

void Shopkeeper::goToMainMenu()
{
    dismissNotices();
    if (!sees("TownMap"))
        tap("worldmap_btn");
    tap("TownMap/menu_btn");
}

bool Shopkeeper::isSlidingIn(std::string_view popup) const
{
    // Its dimmer covers the stage even before any of the window can be seen.
    const DisplayObject& top = stage().objectAt({1, 1});
    // The name is tested first, so the parent is followed only from a dimmer.
    return top.name() == "dimmer_mc" && classOf(*top.parent()) == popup && top.parent()->isTweening();
}

void Shopkeeper::dismissNotices()
{
    for (const std::string popup : {"PopUp_UpdatesAndNotifications", "PopUp_QuestManager"}) {
        if (isSlidingIn(popup))
            wait(1);
        if (canTap(popup + "/ok_btn")) {
            press(popup + "/ok_btn");
            // Closing one notice may let another come up, so the search starts again. It ends when
            // neither window has a button that can be tapped.
            return dismissNotices();
        }
    }
}

std::vector<std::string> Shopkeeper::readQuestNotices()
{
    std::vector<std::string> notices;
    // A glance may fall between two notices, when neither is on the stage.
    for (int emptyGlances = 0; emptyGlances < 2; wait(0.25)) {
        const bool seesNotice = sees("PopUp_QuestNotification");
        // Two empty glances in a row end the loop, and a notice or an achievement banner sets the
        // count back to 0. The wait stands in the loop's header so that continue passes through it
        // too.
        emptyGlances = seesNotice || sees("PopUp_NewAchievementUnlocked") ? 0 : emptyGlances + 1;
        if (!seesNotice || !sees("messageType_txt"))
            continue;
        std::string notice = text("messageType_txt") + " / " + text("PopUp_QuestNotification/questDescription_txt");
        // A notice stays up for several glances, so a repeat of the last one is dropped. Two equal
        // notices in succession therefore count once.
        if (notices.empty() || notices.back() != notice)
            notices.push_back(std::move(notice));
    }
    return notices;
}

std::vector<std::string> Shopkeeper::questsCompleted()
{
    std::vector<std::string> quests;
    dismissNotices();
    press("assistant_btn");
    // Reading stops at the first locked level: with level 4 locked, levels 1 to 3 are read.
    for (int level = 1; level <= 12 && !sees(numbered("singleLevelBtn", level, "_mc/locker_mc")); ++level) {
        tap(numbered("singleLevelBtn", level, "_mc"));
        for (int row = 1; row <= 4; ++row)
            if (sees(numbered("singleQuest", row, "_mc/questCompleted_mc")))
                quests.push_back(text(numbered("singleQuest", row, "_mc/questDescription_txt")));
    }
    // The quest book is itself one of the windows that this closes.
    dismissNotices();
    return quests;
}

std::vector<int> Shopkeeper::achievementsUnlocked() const
{
    std::vector<int> unlocked;
    // An unlocked plaque stands on the frame of its own number: plaque 7 counts on frame 7 and on
    // no other.
    for (int id = 1; id <= 20; ++id)
        if (frameOf(numbered("achievement", id, "_mc")) == id)
            unlocked.push_back(id);
    return unlocked;
}

void Shopkeeper::confirm()
{
    dismissNotices();
    press("PopUp_MoneyTransactionConfirmation/yes_btn");
    if (sees("PopUp_DefisitConfirmation"))
        press("PopUp_DefisitConfirmation/yes_btn");
}

void Shopkeeper::buyStand(int slot, int type)
{
    press(numbered("attacherStan", slot, "_mc"));
    // The window opens on type 1, so type 3 takes two taps.
    for (int shown = 1; shown < type; ++shown)
        tap("nextStand_btn");
    press("PopUp_ChooseAttachStand/ok_btn");
    confirm();
}

void Shopkeeper::openStand(int slot)
{
    if (sees("PopUp_StandManagement"))
        tap("PopUp_StandManagement/close_btn");
    // It stands where the slot's marker, now hidden, used to be.
    const auto& floor = dynamic_cast<const runtime::Clip&>(get("enviro_mc"));
    const double spot = floor.child(numbered("attacherStan", slot, "_mc")).x();
    // The places must be exactly equal. If Stand[0] is elsewhere, Stand[1] is taken without
    // comparing, so the slot must hold one of these two.
    tap(get("EnviroPVK/Stand[0]").x() == spot ? "EnviroPVK/Stand[0]" : "EnviroPVK/Stand[1]");
}

void Shopkeeper::chooseGoods(int box, std::string_view name)
{
    press(numbered("goodsBox", box, "_mc/goods_mc"));
    // The name is read before the first tap, so goods that are already chosen need none.
    for (int cell = 0; text("goodsName_txt") != name; ++cell)
        tap(numbered("glowerBlack_mc/Goods[", cell, "]"));
    press("PopUp_ChangeGoodsToSell/ok_btn");
}

void Shopkeeper::stepTo(std::int64_t wanted, const std::string& figure, const std::string& down, const std::string& up)
{
    // From 20 to 17 gives -3, so three taps on the down button. The figure is read again
    // afterwards because the buttons may stop at a limit.
    const std::int64_t steps = wanted - number(figure);
    for (std::int64_t step = 0; step < std::abs(steps); ++step)
        tap(steps < 0 ? down : up);
    if (number(figure) != wanted)
        throw Impossible(figure + " stops at " + text(figure));
}

void Shopkeeper::setPrice(int box, std::int64_t price)
{
    const std::string row = numbered("goodsBox", box, "_mc/");
    stepTo(price, row + "price_txt", row + "prevPrice_btn", row + "nextPrice_btn");
}

void Shopkeeper::setStock(int box, int stock)
{
    const std::string row = numbered("goodsBox", box, "_mc/");
    stepTo(stock, row + "sold_txt", row + "decreaseStock_btn", row + "increaseStock_btn");
}

void Shopkeeper::buyEquipment(int id)
{
    tap("manageStandBtn2_mc");
    // Counts from the item now shown: for id 2 with frame 5 up, steps goes from -3 to 0 over three
    // taps on the previous button.
    for (int steps = id - frameOf("goodsProperties_mc"); steps != 0; steps += steps < 0 ? 1 : -1)
        tap(steps < 0 ? "prevGoodsProperties_btn" : "nextGoodsProperties_btn");
    press("GoodsPropertiesManager/buyBtn_mc");
    confirm();
}

void Shopkeeper::openDepartment(int department)
{
    if (sees("PopUp_AssistantUpgrade"))
        tap("PopUp_AssistantUpgrade/close_btn");
    tap(numbered("assistantOnOffice", department, "_btn"));
    wait(0.55);
}

void Shopkeeper::orderUpgrade(int item)
{
    tap(numbered("upgradeItem", item, "_mc/buyBtn_mc"));
    // A tap and not a press, so that no slide's length of the upgrade's wait is used up here.
    tap("PopUp_BankTransactionConfirmation/yes_btn");
}

void Shopkeeper::openShop()
{
    dismissNotices();
    press("startNextDay_btn");
    dismissNotices();
    tap("PopUp_TodayStartConfirmation/yes_btn");
    wait(0.35);
}

void Shopkeeper::waitForClock(std::string_view time)
{
    // One look per fastest minute keeps the wanted reading from being stepped over. The limit of
    // 2880 looks comes to 72 seconds, which is two days at that speed.
    constexpr double fastestMinute = 0.025;
    constexpr int minutesPerDay = 24 * 60;
    for (int looks = 0; text("time_txt") != time; ++looks) {
        if (looks > 2 * minutesPerDay)
            throw Impossible("the clock never reads " + std::string(time));
        wait(fastestMinute);
    }
}

void Shopkeeper::tradeUntilClosing()
{
    // The speed-up button is the sign that trading goes on.
    while (sees("speedUpGame_mc"))
        wait(0.5);
    wait(0.75);
}

void Shopkeeper::closeReports()
{
    dismissNotices();
    press("PopUp_TodayReport/yes_btn");
    dismissNotices();
    press("PopUp_Reports/close_btn");
}

void Shopkeeper::skipNight()
{
    dismissNotices();
    press("fastenNextDay_btn");
}

void Shopkeeper::playDay()
{
    // The order matters, as each step starts from the screen on which the one before it ends.
    openShop();
    tradeUntilClosing();
    closeReports();
    skipNight();
    dismissNotices();
}

} // namespace play
