/*
 * Keeps a second set of accounts beside the running game and throws once the two disagree. The
 * first inspection of a game takes a baseline of its books and date; later ones reread the state
 * and compare it with what the last settlement left behind, so that a change in capital must be
 * explained by a known cause. Inspections and saves share one day counter, moved on when the shop
 * is seen to go from open to closed. What was noticed along the way is counted in the tally.
 */
#include "Auditor.h"

#include "game/GlobalVariableManager.h"
#include "game/SaveLoadManager.h"
#include "game/database/DatabaseBank.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/gameplaycity/LoaderPleaseWaitProcess.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "runtime/MaskedNumber.h"

#include <utility>

namespace play {

using namespace game;

namespace {

GamePlayEnviroPanel& panel()
{
    return GamePlayEnviroPanel::getInstance();
}

// Numbers the days without a gap between months: day 1 of month 2 gives daysPerMonth + 1, one more
// than the last day of month 1. This lets the calendar check step to the next day by adding 1.
int dateOf(int month, int day)
{
    return (month - 1) * GamePlayDataManager::daysPerMonth + day;
}

int today()
{
    return dateOf(runState().getIdMonthNow(), runState().getIdDayNow());
}

// Worked out from the price tables: a stand priced 100 with one property priced 20 gives 120.
// Buying either moves the same sum from the purse into this figure, which leaves the capital
// level.
Gold paidFor(const Stand& stand)
{
    Gold paid = DatabaseStand::getPrice(stand.getLook().idTypeStand);
    for (int id = 1; id <= DatabaseStandProperty::count; ++id)
        paid += stand.isStandPropertyBought(id) ? DatabaseStandProperty::getPrice(id) : 0;
    return paid;
}

void inspectStock(const StandGoods& goods)
{
    require(goods.getTotalNumberOfAllGoodsStock() <= goods.getNumberOfTotalStockCanBeHandled(),
            "a stand holds no more than it has room for");
    for (int box = 1; box <= goods.getNumberOfKindOfGoodsCanBeHandled(); ++box) {
        // At night the stock is already tomorrow's, and the day just traded is kept as yesterday.
        const bool isWithinStock =
            !panel().isShopOpen() || goods.getNumberOfGoodsSold(box) <= goods.getNumberOfGoodsStock(box);
        require(isWithinStock && goods.getNumberOfGoodsSoldYesterday(box) <= goods.getNumberOfGoodsStockYesterday(box),
                "nothing is sold beyond the stock");
    }
}

} // namespace

// The rule is worded as a clause that completes "it should hold that", and the message is only put
// together on failure.
void require(bool holds, std::string_view rule)
{
    if (!holds)
        throw Broken("it should hold that " + std::string(rule));
}

void Auditor::inspect()
{
    if (!GamePlayEnviroPanel::findInstance())
        return;
    if (!isSameGame()) {
        ++tally[GlobalVariableManager::getInstance().isSprintMode() ? "sprints begun" : "normal games begun"];
        // Held weakly, so the auditor does not keep the floor alive. Once the game drops it the
        // pointer expires, and the next inspection takes a new baseline.
        firstFloor = panel().getEnviroPVK(1).weak_from_this();
        books = readBooks();
        dayToTrade = today();
        // Were this left true from a game that ended with its shop open, the new game's closed
        // shop would count as a day traded.
        wasOpen = false;
    }
    require(runState().getUserMoney() >= 0, "the money is never below 0");
    // Which a save would write as the money, were the game to end before the payment is through.
    require(runState().getUserMoney() + GamePlayManager::getInstance().getPaymentOfPurchaseUnderWay() <=
                runtime::largestSum,
            "the money and a payment under way stay within the largest sum");
    inspectCalendar();
    inspectBooks();
    for (const auto& floor : panel().getEnviroPVKs())
        for (const auto& stand : floor->getStands())
            inspectStock(stand->goods);
}

void Auditor::inspectSave(const std::string& savedString)
{
    ++tally["saves"];
    const auto record = SaveLoadManager::decode(savedString);
    require(record.has_value(), "every save passes the check");
    require(!GlobalVariableManager::getInstance().isSprintMode(), "a sprint is never saved");
    // A save can come before the first inspection of its game, when there is no day count to
    // compare with.
    if (isSameGame()) {
        // The save may be written before an inspection has seen the shop close, so the close is
        // counted here first. The next inspection does not count it again, as the open state has
        // been exchanged.
        inspectCalendar();
        require(dateOf(std::stoi(record->slots[SavedRecord::month]), std::stoi(record->slots[SavedRecord::day])) ==
                    dayToTrade,
                "a save resumes on the first day not yet traded");
    }
}

void Auditor::inspectCalendar()
{
    const bool isOpen = panel().isShopOpen();
    // The old state is swapped out before the test, so one close moves the day on once, however
    // often this runs.
    if (std::exchange(wasOpen, isOpen) && !isOpen) {
        ++tally["days traded"];
        ++dayToTrade;
    }
    // Between the close and the next morning the date still shows the day just traded, while
    // dayToTrade is one ahead: after trading day 7, today is 7 and dayToTrade is 8.
    const bool isEvening =
        panel().getIdDayPhase() == GamePlayEnviroPanel::ID_DAY_PHASE_CLOSED && today() + 1 == dayToTrade;
    require(today() == dayToTrade || isEvening, "no day is skipped or traded twice");
}

Auditor::Books Auditor::readBooks()
{
    const GamePlayDataManager& state = runState();
    Books now{.stands = {}, .savings = state.getSavedMoney(), .debt = state.getIdPackageOfUserDebt()};
    for (const DatabaseUpgrades::Row& row : DatabaseUpgrades::rows)
        now.upgrades += state.isUpgradeItemBought(row.upgrade) ? row.price : 0;
    // Needs the upgrades summed above. Spending 100 on an upgrade lowers the money by 100 and
    // raises the upgrades by 100, so the capital stays put, as it does when money moves into
    // savings.
    now.capital = state.getUserMoney() + now.savings + now.upgrades - GamePlayDataManager::getTotalProfit();
    // A debt of 0 means no loan. Otherwise it is the number of a package, not a sum, and has to be
    // looked up.
    if (now.debt > 0)
        now.capital -= DatabaseBankLendService::getLendAmount(now.debt);

    for (const auto& floor : panel().getEnviroPVKs()) {
        now.takings += floor->getTotalIncome();
        if (panel().isShopOpen()) {
            // Takes the open day's own profit out as well: with an income of 30 and a cost of 10,
            // the capital is lowered by 20.
            now.capital -= floor->getTodayIncomeInGold() - floor->getDailyCost();
            now.takings += floor->getTodayIncomeInGold();
        }
        for (const auto& stand : floor->getStands()) {
            const std::pair place(floor->getIdEnviro(), stand->getIdStandPositionInItsEnviro());
            const Asset asset{stand->getLook(), paidFor(*stand), stand->getCurrentStandValue()};
            require(now.stands.emplace(place, asset).second, "a slot has one stand at most");
            now.capital += asset.paid;
        }
    }
    return now;
}

void Auditor::inspectBooks()
{
    constexpr Gold coatOfPaint = 50;
    // The price of an upgrade under way keeps its room in the purse, which may fill in the meantime.
    const GamePlayManager& play = GamePlayManager::getInstance();
    // Gathered over several inspections, since the books may stay unsettled during a wait and the
    // purse may be full only for part of it.
    hasBeenFull |= runState().getUserMoney() + play.getPaymentOfPurchaseUnderWay() == runtime::largestSum;
    // An upgrade is paid for when it is approved and owned when its wait ends, so its books are settled then.
    if (play.officeProcess && play.officeProcess->isWaiting())
        return;
    // From here on books holds the present and before the last settled state, which becomes the
    // baseline for the next call.
    const Books before = std::exchange(books, readBooks());
    Gold expected = before.capital;
    for (const auto& [place, was] : before.stands) {
        if (!books.stands.contains(place)) {
            ++tally["stands sold"];
            // The old capital counted the stand at what was paid; the sale brings in its value
            // instead. Paid 300 and worth 200, it lowers the expected capital by 100.
            expected += was.value - was.paid;
            continue;
        }
        const Asset& is = books.stands[place];
        // Upper and lower colours are charged apart, so changing both costs 100. Stands are
        // matched by slot alone, which is why inspections must not be so far apart that a slot is
        // emptied and refilled between them.
        const int coats = (is.look.idColourUpper != was.look.idColourUpper ? 1 : 0) +
                          (is.look.idColourLower != was.look.idColourLower ? 1 : 0);
        expected -= coats * coatOfPaint;
        if (coats > 0)
            ++tally["stands painted"];
        if (is.paid != was.paid)
            ++tally["equipment bought"];
    }
    // A purse that is full takes no more, so takings that come in then are the one gold that may be lost.
    const Gold lost = expected - books.capital;
    const bool isFull = std::exchange(hasBeenFull, false);
    // With 1000 expected and 970 found, lost is 30: accepted if the purse was full and takings
    // rose by at least 30, otherwise thrown as "-30 gold came from nowhere". A negative lost,
    // meaning extra gold, is never excused.
    if (lost != 0 && !(isFull && lost > 0 && lost <= books.takings - before.takings))
        throw Broken(std::to_string(-lost) + " gold came from nowhere");
    if (lost != 0)
        ++tally["takings lost to a full purse"];

    if (books.stands.size() > before.stands.size())
        ++tally["stands bought"];
    if (books.upgrades != before.upgrades)
        ++tally["upgrades bought"];
    if (books.savings != before.savings)
        ++tally[isFull || books.savings == runtime::largestSum ? "deposits and withdrawals that filled a side"
                                                               : "deposits and withdrawals"];
    if (books.debt != before.debt)
        ++tally["loans and repayments"];
}

} // namespace play
