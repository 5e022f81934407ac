/*
 * Decides whether a saved record may be loaded, by testing the text of every slot. Small rules
 * test single numbers and flags, and others wrap them for Base64, separators, lists and tables, so
 * that a rule has the same nesting as the text it tests. isSound gives each slot its rule and runs
 * them all through eachFits. Some rules also compare slots with one another, such as the assets'
 * value with the stands.
 */
#include "game/SavedRecord.h"

#include "game/StringOperation.h"
#include "game/database/DatabaseAchievements.h"
#include "game/database/DatabaseBank.h"
#include "game/database/DatabaseQuest.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "game/gameplay/quest/QuestManager.h"
#include "game/gameplay/updatesandnotifications/UpdatesAndNotificationsManager.h"
#include "runtime/Base64.h"
#include "runtime/Text.h"

#include <cstdlib>
#include <numeric>
#include <set>

namespace game {

namespace {

using runtime::largestSum;
using runtime::split;
using StringOperation::readId;
using StringOperation::readWholeNumber;

/// Says whether a text is sound. Rules nest as the record's encodings do.
using Rule = std::function<bool(std::string_view)>;

/// Spelt as the game spells it, so that texts which differ are numbers which differ.
Rule whole(std::int64_t least, std::int64_t most)
{
    return [=](std::string_view text) {
        const auto number = runtime::parseNumber<std::int64_t>(text);
        // Comparing with the number's own spelling refuses a text such as 007, which has the value
        // 7 but is not how the game writes it.
        return number && *number >= least && *number <= most && text == std::to_string(*number);
    };
}

Rule wholeButNotZero(std::int64_t least, std::int64_t most)
{
    // The range test comes first, so readWholeNumber is given a text already known to be a number.
    // With bounds of -1 and 1, just -1 and 1 pass.
    return [=](std::string_view text) { return whole(least, most)(text) && readWholeNumber(text) != 0; };
}

/// Gold and tallies, which the game keeps at 0 or more and whose adding stops at the largest sum.
Rule anyAmount()
{
    return whole(0, largestSum);
}

bool isFlag(std::string_view text)
{
    return text == "0" || text == "1";
}

bool isVolume(std::string_view text)
{
    const auto volume = runtime::parseNumber<double>(text);
    // Compared as a number with no test of its spelling, unlike the whole numbers.
    return volume && *volume >= 0 && *volume <= 1;
}

Rule encoded(Rule rule)
{
    return [inner = std::move(rule)](std::string_view text) {
        const auto decoded = runtime::Base64::decode(text);
        // The inner rule gets a view of the decoded text, which lives until the rule has answered;
        // a rule must not keep it.
        return decoded && inner(*decoded);
    };
}

bool eachFits(std::span<const std::string_view> texts, const std::vector<Rule>& rules)
{
    // Ranges of different lengths are unequal, so a missing or extra field fails as surely as a
    // bad one.
    return std::ranges::equal(texts, rules, [](std::string_view text, const Rule& rule) { return rule(text); });
}

std::vector<Rule> times(int count, const Rule& rule)
{
    return {static_cast<std::size_t>(count), rule};
}

Rule joined(std::string_view separator, std::vector<Rule> fields)
{
    // The rule keeps a view of the separator and not a copy, so the separator's text must outlive
    // the rule.
    return [separator, rules = std::move(fields)](std::string_view text) {
        return eachFits(split(text, separator), rules);
    };
}

/// The values of a `ZBArray`'s text, provided that every entry is whole and has the tag.
std::optional<std::vector<std::string_view>> valuesOf(std::string_view list, std::string_view tag)
{
    std::vector<std::string_view> values;
    // An empty text is a list without entries; splitting it could not tell that from one empty
    // entry.
    if (list.empty())
        return values;
    for (const std::string_view entry : split(list, ZBArray::SPLITTER1_SAVING_FORMAT)) {
        const auto fields = split(entry, ZBArray::SPLITTER2_SAVING_FORMAT);
        // An entry has four fields: its index, a 0, the value and the tag. The number of values
        // gathered so far is the index expected, so the third entry must begin with 2. The values
        // returned are views into the given text.
        if (fields.size() != 4 || fields[0] != std::to_string(values.size()) || fields[1] != "0" || fields[3] != tag)
            return std::nullopt;
        values.push_back(fields[2]);
    }
    return values;
}

Rule list(std::string_view tag, std::vector<Rule> entries)
{
    return [tag, rules = std::move(entries)](std::string_view text) {
        const auto values = valuesOf(text, tag);
        return values && eachFits(*values, rules);
    };
}

/// A list of any length in which no value comes twice.
Rule distinct(std::string_view tag, Rule entry)
{
    return [tag, rule = std::move(entry)](std::string_view text) {
        const auto values = valuesOf(text, tag);
        return values && std::ranges::all_of(*values, rule) &&
               std::set(values->begin(), values->end()).size() == values->size();
    };
}

Rule numbers(int count, const Rule& number)
{
    return list(ZBArray::SAVING_FORMAT_MASKED_NUMBER, times(count, number));
}

Rule table(std::span<const int> rowLengths, const std::function<Rule(std::size_t row)>& numberIn)
{
    std::vector<Rule> rows;
    for (std::size_t row = 0; row < rowLengths.size(); ++row)
        rows.push_back(encoded(numbers(rowLengths[row], numberIn(row))));
    return list(ZBArray::SAVING_FORMAT_ZBARRAY, std::move(rows));
}

Rule table(std::span<const int> rowLengths, const Rule& number)
{
    // Capturing by reference is enough, since the function is called while the table is being
    // built and the rules keep copies.
    return table(rowLengths, [&number](std::size_t) { return number; });
}

Rule monthTable()
{
    return table(GamePlayDataManager::monthTableShape, anyAmount());
}

bool areMonthReports(std::string_view text, int month)
{
    const auto reports = valuesOf(text, ZBArray::SAVING_FORMAT_STRING);
    // There is one report for each month before the current one: month 4 needs three, and month 1
    // an empty list.
    return reports && std::ssize(*reports) + 1 == month && std::ranges::all_of(*reports, encoded(monthTable()));
}

bool isQuestKey(std::string_view text)
{
    return std::ranges::any_of(DatabaseQuest::rows, [text](const DatabaseQuest::Row& quest) {
        // The key is compared with those built from the quest table, so a key for a quest that the
        // table lacks is refused.
        return text == QuestManager::keyOf(quest.level, quest.indexInLevel);
    });
}

/// The numbers in a list of a stand's boxes, which has passed its check.
std::vector<std::int64_t> unitsIn(std::string_view list)
{
    // Calling value on a failed check would throw, so a list must have passed its rule before it
    // comes here.
    const auto values = valuesOf(list, ZBArray::SAVING_FORMAT_MASKED_NUMBER).value();
    std::vector<std::int64_t> units(values.size());
    std::ranges::transform(values, units.begin(), readWholeNumber);
    return units;
}

bool isStand(std::string_view text)
{
    const auto fields = split(text, Stand::STRING_SPLITTER_PER_DATA);
    const Rule type = whole(1, DatabaseStand::typeCount);
    // The type is settled first, because it decides how many kinds of goods the later lists must
    // hold and how many units fit.
    if (!type(fields[Stand::typeField]))
        return false;

    const int kinds = DatabaseStand::getNumberOfKindOfGoodsCanBeHandled(readId(fields[Stand::typeField]));
    const int capacity = DatabaseStand::getNumberOfTotalStockCanBeHandled(readId(fields[Stand::typeField]));
    const Rule colour = whole(1, DatabaseStand::colourCount);
    constexpr std::int64_t reserved = 5;
    const Rule oneGoods = list(ZBArray::SAVING_FORMAT_MASKED_NUMBER,
                               {whole(1, DatabaseGoods::categoryCount), whole(1, DatabaseGoods::typesPerCategory),
                                whole(reserved, reserved), anyAmount()});
    const Rule goods = list(ZBArray::SAVING_FORMAT_ZBARRAY, times(kinds, encoded(oneGoods)));
    // Bounds each kind alone; the total is tested further down. With a capacity of 10, boxes of 6
    // and 7 pass here, but their sum of 13 does not fit.
    const Rule units = numbers(kinds, whole(0, capacity));
    // A stand that loses money loses value too, and may come to be worth less than nothing.
    const Rule value = whole(-largestSum, largestSum);
    // The rules stand in the order of the stand's fields. Once they pass, the number of fields is
    // right as well, and the code below can pick fields by index and read their numbers.
    if (!eachFits(fields,
                  {type, colour, colour, whole(1, DatabaseEnviro::count), whole(1, DatabaseEnviro::slotsPerEnviro),
                   wholeButNotZero(-1, 1), whole(1, 4), isFlag, whole(0, GamePlayDataManager::sellerHeadCount), goods,
                   units, units, goods, units, units, numbers(DatabaseStandProperty::count, isFlag), value}))
        return false;

    // Today's boxes may be stocked for tomorrow already, but yesterday's are as the day closed.
    const auto fits = [capacity](const std::vector<std::int64_t>& stock) {
        return std::reduce(stock.begin(), stock.end()) <= capacity;
    };
    const auto stockYesterday = unitsIn(fields[Stand::stockYesterdayField]);
    // With less_equal, equal asks of each kind whether the units sold were no more than the units
    // stocked: 3 sold of 5 passes, 6 sold of 5 fails.
    return fits(unitsIn(fields[Stand::stockField])) && fits(stockYesterday) &&
           std::ranges::equal(unitsIn(fields[Stand::soldYesterdayField]), stockYesterday, std::less_equal());
}

/// The sum of the stands' values, or nothing if a stand has none or there are more stands than slots.
std::optional<std::int64_t> valueOfStands(std::string_view text)
{
    std::int64_t sum = 0;
    if (text.empty())
        return sum;
    const auto records = split(text, GamePlayEnviroPanel::STRING_SPLITTER_OF_STANDS_DATA);
    constexpr int slots = DatabaseEnviro::count * DatabaseEnviro::slotsPerEnviro;
    if (std::ssize(records) > slots)
        return std::nullopt;
    for (const std::string_view stand : records) {
        const auto fields = split(stand, Stand::STRING_SPLITTER_PER_DATA);
        // Checks the number of fields itself, as it is called from the rule for the assets' value
        // and cannot count on areStands having passed.
        const auto value = fields.size() > Stand::valueField
                               ? runtime::parseNumber<std::int64_t>(fields[Stand::valueField])
                               : std::nullopt;
        if (!value || std::abs(*value) > largestSum)
            return std::nullopt;
        sum += *value;
    }
    return sum;
}

bool areStands(std::string_view text)
{
    if (text.empty())
        return true;
    std::set<std::pair<int, int>> slotsTaken;
    return std::ranges::all_of(
        split(text, GamePlayEnviroPanel::STRING_SPLITTER_OF_STANDS_DATA), [&](std::string_view stand) {
            const auto fields = split(stand, Stand::STRING_SPLITTER_PER_DATA);
            // The stand is checked first, so that both ids can be read. The second part is false
            // when an earlier stand has the same place and slot, which refuses two stands on one
            // spot.
            return isStand(stand) &&
                   slotsTaken.emplace(readId(fields[Stand::enviroField]), readId(fields[Stand::slotField])).second;
        });
}

bool areSellingTotals(std::string_view text)
{
    const Rule totals = joined(EnviroPVK::STRING_SPLITTER_PER_SELLING_DATA, times(3, anyAmount()));
    // Either no totals at all, or three amounts for every place; a list for some of the places
    // fails.
    return text.empty() || joined(GamePlayEnviroPanel::STRING_SPLITTER_OF_ENVIRO_SELLING_DATA,
                                  times(DatabaseEnviro::count, totals))(text);
}

} // namespace

bool SavedRecord::isSound() const
{
    // Comes before all else, because the rules below read other slots by index.
    if (slots.size() != slotCount)
        return false;

    constexpr int anyMonth = std::numeric_limits<int>::max();
    // Each slot begins with an empty rule, and calling one throws. A slot added to the record
    // therefore needs a rule here too.
    std::vector<Rule> rules(slotCount);
    rules[incomeAndExpenses] = monthTable();
    rules[upgradesBought] = rules[upgradesOpened] = table(DatabaseUpgrades::itemsPerDepartment, isFlag);
    rules[envirosOpened] = numbers(DatabaseEnviro::count, isFlag);
    rules[dayHasBeenAdded] = rules[tutorialExplained] = rules[questManagerShown] = isFlag;
    // The month is read when the rule runs, so the number of reports is held against the record's
    // own month.
    rules[monthReports] = [this](std::string_view text) { return areMonthReports(text, readId(slots[month])); };
    rules[savedMoney] = rules[money] = rules[bestProfit] = anyAmount();
    rules[debt] = whole(0, DatabaseBankLendService::count);
    rules[companyAssetsValue] = [this](std::string_view text) {
        const auto sum = valueOfStands(slots[stands]);
        // Leaves one acceptable text: stands worth 500 and -200 need exactly 300, and an empty
        // list of stands needs 0.
        return sum && whole(*sum, *sum)(text);
    };
    rules[day] = whole(1, GamePlayDataManager::daysPerMonth);
    rules[minute] = whole(0, 59);
    // Midnight is hour 24 here, and 0 is refused.
    rules[hour] = whole(1, 24);
    rules[place] = wholeButNotZero(GamePlayDataManager::ID_PLACE_HALL_OF_FAME, DatabaseEnviro::count);
    rules[month] = whole(1, anyMonth);
    rules[stands] = areStands;
    rules[enviroSelling] = areSellingTotals;
    rules[furthestUpdate] = whole(0, UpdatesAndNotificationsManager::count);
    rules[bgmVolume] = rules[sfxVolume] = rules[voiceVolume] = isVolume;
    rules[achievementsUnlocked] = numbers(DatabaseAchievements::count, isFlag);
    rules[questsCompleted] = table(DatabaseQuest::questsPerLevel, isFlag);
    rules[achievementProgress] = table(AchievementManager::progressShape, [](std::size_t row) {
        // The row decides what its numbers are: amounts in a tally row, flags in the others.
        return AchievementManager::isTally(row) ? anyAmount() : Rule(isFlag);
    });
    rules[questLevel] = whole(1, DatabaseQuest::levelCount);
    rules[delayedQuests] = distinct(ZBArray::SAVING_FORMAT_STRING, isQuestKey);
    // Runs from 0 up to the current month, so a best profit cannot be dated later than the game
    // has reached.
    rules[monthOfBestProfit] = [this](std::string_view text) { return whole(0, readId(slots[month]))(text); };
    rules[dayOfBestProfit] = whole(0, GamePlayDataManager::daysPerMonth);
    rules[sellerHeads] = distinct(ZBArray::SAVING_FORMAT_NUMBER, whole(1, GamePlayDataManager::sellerHeadCount));
    return eachFits(std::vector<std::string_view>(slots.begin(), slots.end()), rules);
}

} // namespace game
