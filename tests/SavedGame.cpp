/*
 * Spells a described game as the string it is saved in, and offers a few ready-made games. The
 * state becomes a row of texts, known by their places alone, which are joined and then encoded as
 * Base64. Lists nest by the same means: a row inside a table is encoded first, so that its
 * separators cannot be taken for those of the table around it.
 */
#include "SavedGame.h"

#include "runtime/Base64.h"
#include "runtime/Text.h"

#include <algorithm>

namespace play {

namespace {

using runtime::join;
using runtime::Base64::encode;
using std::to_string;
using Texts = std::vector<std::string>;

Texts each(const auto& items, const auto& toText)
{
    Texts texts;
    for (const auto& item : items)
        texts.push_back(toText(item));
    return texts;
}

Texts decimals(const Numbers& values)
{
    // `to_string` is overloaded and cannot be passed by name alone, hence the lambda.
    return each(values, [](std::int64_t value) { return to_string(value); });
}

std::string list(const Texts& values, const std::string& tag)
{
    // The count goes up inside the lambda, so it relies on `each` calling it once per item, in
    // order. Values 7 and 9 with the tag "MD" give the entries 0, 0, 7, MD and 1, 0, 9, MD.
    int position = 0;
    return join(each(values,
                     [&](const std::string& value) {
                         return join({to_string(position++), "0", value, tag}, "<<UUII>>");
                     }),
                "<<SPSP>>");
}

std::string numbers(const Numbers& values)
{
    return list(decimals(values), "MD");
}

std::string table(const std::vector<Numbers>& rows)
{
    return list(each(rows, [](const Numbers& row) { return encode(numbers(row)); }), "ZA");
}

std::string recordOf(const SavedGame::Stand& stand)
{
    // The three lists run in step: the same position in each means the same box.
    std::vector<Numbers> goods;
    Numbers stock;
    Numbers sold;
    for (const SavedGame::Box& box : stand.boxes) {
        goods.push_back({box.category, box.type, 5, box.price});
        stock.push_back(box.stock);
        sold.push_back(box.sold);
    }
    // Both follow from the place: enviro 4 writes 1, 2, 1 and enviro 5 writes -1, 4, 0. In enviro
    // 3 the slot decides the sign.
    const bool facesUs = stand.enviro == 1 || stand.enviro == 4;
    const bool isMirrored = stand.enviro == 5 || (stand.enviro == 3 && stand.slot == 2);
    Texts fields = decimals({stand.type, stand.upperColour, stand.lowerColour, stand.enviro, stand.slot,
                             isMirrored ? -1 : 1, facesUs ? 2 : 4, facesUs ? 1 : 0, stand.head});
    // Goods, stock and sales are written twice over, with the same values both times.
    fields.insert(fields.end(), {table(goods), numbers(stock), numbers(sold), table(goods), numbers(stock),
                                 numbers(sold), numbers(stand.equipment), to_string(stand.value)});
    return join(fields, "<<JSSXVL>>");
}

std::vector<Numbers> questsBelow(int level)
{
    std::vector<Numbers> quests;
    // Rows count from 1, and those before the level are filled with ones. Level 3 fills the first
    // two rows; level 12 leaves just the last at zero. There are twelve rows at any level.
    for (const unsigned count : {2U, 2U, 3U, 3U, 3U, 3U, 4U, 4U, 4U, 4U, 4U, 4U})
        quests.emplace_back(count, std::ssize(quests) + 1 < level ? 1 : 0);
    return quests;
}

} // namespace

SavedGame SavedGame::lateGame(int month)
{
    const std::vector<Box> butcher{{6, 4, 90, 12}, {6, 3, 70, 12}, {6, 1, 55, 12}, {2, 1, 12, 12}, {4, 3, 40, 12}};
    const std::vector<Box> snacks{{4, 3, 40, 12}, {4, 1, 30, 12}, {7, 4, 45, 12}, {2, 2, 14, 12}, {5, 4, 30, 12}};
    const std::vector<Box> luxuries{{1, 1, 150, 12}, {1, 2, 120, 12}, {1, 3, 200, 12}, {1, 4, 220, 12}, {3, 2, 10, 12}};

    SavedGame game{.money = 250000, .month = month, .day = 7, .furthestUpdate = 5, .questLevel = 12};
    for (int index = 0; index < 10; ++index) {
        // Two stands share each enviro: indexes 0 and 1 get 1, and 8 and 9 get 5.
        const int enviro = index / 2 + 1;
        // 5 is odd as well, so it has to be tested before the odd ones are given the butcher's
        // boxes.
        const auto& boxes = enviro == 5 ? luxuries : enviro % 2 == 1 ? butcher : snacks;
        game.stands.push_back(
            {enviro, index % 2 + 1, 5, boxes, 11000, Numbers(5, 1), index % 7 + 1, (index + 3) % 7 + 1, index + 1});
    }
    for (Numbers& department : game.upgrades)
        std::ranges::fill(department, 1);
    for (std::int64_t day = 0; day < 15; ++day)
        game.daysOfEarlierMonths[static_cast<std::size_t>(day)] = {11000 + day % 7 * 2100, 9000 + day * 150};
    // On day 7 six days have gone by, so six are copied.
    std::copy_n(game.daysOfEarlierMonths.begin(), game.day - 1, game.days.begin());
    std::ranges::fill(game.totals, Numbers{2400, 131000, 84000});
    std::fill_n(game.achievements.begin(), 18, 1);
    return game;
}

SavedGame SavedGame::quietTown(std::int64_t money)
{
    // Round brackets make twenty ones; braces would make a list of the two numbers 20 and 1.
    return {.money = money, .day = 8, .furthestUpdate = 5, .stands = {{}}, .achievements = Numbers(20, 1)};
}

SavedGame SavedGame::smallShop()
{
    return {.stands = {Stand{}}, .questLevel = 12, .achievements = lateGame().achievements};
}

Texts SavedGame::slotsOf(const std::string& savedString)
{
    // The pieces below are views into this string, so it needs a name that lives until they have
    // been copied out.
    const std::string joined = runtime::Base64::decode(savedString).value();
    const auto slots = runtime::split(joined, "@@@@");
    return {slots.begin(), slots.end()};
}

std::string SavedGame::savedStringOf(const Texts& slots)
{
    return encode(join(slots, "@@@@"));
}

Texts SavedGame::slots() const
{
    std::int64_t assets = 0;
    Numbers freeHeads{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // What the stands are worth together and which heads are left over are worked out here, so
    // both agree with the stands that are written.
    for (const Stand& stand : stands) {
        assets += stand.value;
        std::erase(freeHeads, stand.head);
    }
    // The order is the format: a text added or moved here shifts the meaning of those after it.
    // Every earlier month is written with the same days, so month 3 has two equal copies and month
    // 1 has none. The month must be at least 1, or the count of copies would wrap round to a huge
    // number.
    return {table(days),
            table(upgrades),
            table({Numbers(6, 1), Numbers(6, 1), Numbers(3, 1), Numbers(1, 1), Numbers(2, 1)}),
            numbers({1, 1, 0, 0, 0}),
            dayHasBeenAdded ? "1" : "0",
            list(Texts(static_cast<std::size_t>(month - 1), encode(table(daysOfEarlierMonths))), "ST"),
            to_string(savings),
            to_string(debt),
            to_string(assets),
            to_string(day),
            to_string(minute),
            to_string(hour),
            to_string(money),
            "1", // the place on view
            to_string(month),
            join(each(stands, recordOf), "<<<STANDDATA>>>"),
            join(each(totals, [](const Numbers& total) { return join(decimals(total), "<HeRulesUs>"); }),
                 "<<<ENVSELLING>>>"),
            "0", // the tutorial's flag
            to_string(furthestUpdate),
            volumes[0],
            volumes[1],
            volumes[2],
            numbers(achievements),
            table(questsBelow(questLevel)),
            table({Numbers(3), Numbers(4), Numbers(4), Numbers(4), Numbers(4)}),
            to_string(questLevel),
            list(questsMetEarly, "ST"),
            "0", // the best profit, its month and its day
            "0",
            "0",
            "1", // the quest book has been seen
            list(decimals(freeHeads), "NM")};
}

} // namespace play
