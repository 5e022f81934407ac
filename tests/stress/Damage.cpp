/*
 * Turns saved games into editable text and back, damages that text at random, and tries the result
 * on the real game. Unfolding peels off Base64 and swaps the long separators for single
 * characters; folding does the reverse and accepts broken nesting, so a mutated text still becomes
 * a record. A trial puts such a record in the store, restarts the game and either sees it refused
 * or plays one day from it, with a check on each save the game writes meanwhile.
 */
#include "Damage.h"

#include "Auditor.h"
#include "game/SaveLoadManager.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "runtime/Base64.h"

#include <algorithm>

namespace play {

namespace {

struct Separator {
    std::string_view stored;
    char unfolded;
};

// No stored form is the beginning of another, so the order of the table does not affect which one
// matches. Both directions use this table.
constexpr std::array<Separator, 7> separators{{{"@@@@", '\n'},
                                               {"<<UUII>>", ':'},
                                               {"<<SPSP>>", ','},
                                               {"<<JSSXVL>>", ';'},
                                               {"<<<STANDDATA>>>", '|'},
                                               {"<<<ENVSELLING>>>", '/'},
                                               {"<HeRulesUs>", '&'}}};

/// The Base64 of "0<<UUI", with which every list begins.
constexpr std::string_view nestedList = "MDw8VVVJ";

/// Up to the brace that closes this level, or the end. Each level makes the text a third longer, hence the limit.
std::string foldLevel(std::string_view& rest, int levelsLeft)
{
    // The view is shared with the caller, so a nested call consumes its part and the caller goes
    // on after the closing brace. A missing brace is closed by the end of the text, and a stray
    // one at the outermost level ends the record there.
    std::string text;
    while (!rest.empty()) {
        const char next = rest.front();
        rest.remove_prefix(1);
        if (next == '}')
            break;
        // With no levels left, an opening brace is kept as an ordinary character, and the next
        // closing brace then ends the current level.
        if (const auto* separator = std::ranges::find(separators, next, &Separator::unfolded);
            separator != separators.end())
            text += separator->stored;
        else if (next == '{' && levelsLeft > 0)
            text += foldLevel(rest, levelsLeft - 1);
        else
            text += next;
    }
    return runtime::Base64::encode(text);
}

} // namespace

std::string unfold(const std::string& savedString)
{
    // The input must be valid Base64, nested pieces included, as value() throws when there is no
    // result.
    const std::string decoded = runtime::Base64::decode(savedString).value();
    std::string text;
    for (std::string_view rest = decoded; !rest.empty();) {
        const auto* separator =
            std::ranges::find_if(separators, [rest](const Separator& each) { return rest.starts_with(each.stored); });
        std::size_t length = 1;
        if (separator != separators.end()) {
            length = separator->stored.size();
            text += separator->unfolded;
        } else if (rest.starts_with(nestedList)) {
            // Base64 has no '<' in its alphabet, so the nested run stops where the next separator
            // that starts with one begins. The run is then unfolded in its own right, to whatever
            // depth it goes.
            length = rest.find('<');
            text += '{' + unfold(std::string(rest.substr(0, length))) + '}';
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

std::string fold(std::string_view unfolded)
{
    return foldLevel(unfolded, 5);
}

void mutate(std::string& unfolded, runtime::Random& random)
{
    // On or just beyond the ends of what the slots and fields may hold, and what only looks like a number.
    static constexpr std::array numbers{"0",
                                        "1",
                                        "2",
                                        "3",
                                        "4",
                                        "5",
                                        "6",
                                        "12",
                                        "15",
                                        "16",
                                        "18",
                                        "23",
                                        "24",
                                        "59",
                                        "-1",
                                        "-4",
                                        "007",
                                        "0.5",
                                        "1e9",
                                        "nan",
                                        "",
                                        "2147483647",
                                        "4294967297",
                                        "100000000000000",
                                        "-100000000000000",
                                        "9223372036854775807"};
    const auto below = [&random](std::size_t count) {
        return static_cast<std::size_t>(random.below(static_cast<int>(count)));
    };

    // The slot is chosen first, or the long ones would get all the damage.
    std::size_t start = 0;
    // Steps over as many line ends as the slot's index. If earlier damage has removed some, find
    // returns npos and adding 1 wraps to 0, so the search starts again from the first line.
    for (std::size_t slots = below(game::SavedRecord::slotCount); slots > 0; --slots)
        start = unfolded.find('\n', start) + 1;
    const std::size_t inSlot = start + below(std::min(unfolded.find('\n', start), unfolded.size()) - start);
    // One time in three the place is drawn from the whole text instead, where longer slots are hit
    // more often.
    const std::size_t at = below(3) == 0 ? below(unfolded.size()) : inSlot;

    // Cutting, repeating and overwriting get one chance in ten each; the other seven replace a
    // number. Lengths run from 1 to 40 and are clipped at the end of the text.
    switch (below(10)) {
    case 0:
        unfolded.erase(at, 1 + below(40));
        break;
    case 1:
        unfolded.insert(at, unfolded.substr(at, 1 + below(40)));
        break;
    case 2:
        unfolded.replace(at, 1, 1, static_cast<char>(below(256)));
        break;
    default:
        constexpr std::string_view digits = "-.0123456789";
        const std::size_t digit = std::min(unfolded.find_first_of(digits, at), unfolded.size());
        // Goes back to where the number starts, so it is replaced whole. In "0:120:MD" with at on
        // the 2, digit is 3, first is 2 and the three characters of 120 are replaced. With no
        // number from at onwards, digit is the text's size and the new one is appended.
        const std::size_t first = unfolded.find_last_not_of(digits, digit) + 1;
        unfolded.replace(first, unfolded.find_first_not_of(digits, first) - first, numbers[below(numbers.size())]);
    }
}

Trial::Verdict Trial::continueFrom(const std::string& savedString)
{
    // The hook is taken off while the damaged record is put in, since that record may well fail
    // the check meant for the game's own saves.
    stores.onSave = nullptr;
    stores.set(saveStore, saveKey, savedString);
    stores.onSave = [](const std::string& save) {
        require(game::SaveLoadManager::decode(save).has_value(), "every save passes the check");
    };
    player.restart();
    player.continueGame();
    // The game's own notice decides the verdict; without it the record counts as accepted and has
    // to carry a full day of play.
    if (!player.sees("PopUp_ChoosePlayMode/damagedSave_txt"))
        return playDay();
    require(stores.savedString() == savedString, "a refused save is left untouched");
    return refused;
}

Trial::Verdict Trial::playDay()
{
    player.goTo(Shopkeeper::hill);
    // A record can be sound and still leave too little money for the day's wholesale, which is a
    // verdict of its own and not a failure.
    if (player.money() < game::GamePlayDataManager::getTotalWholesaleToday())
        return tooPoorToOpen;

    const std::int64_t day = player.number("day_txt");
    player.playDay();
    // The day shown starts again with each month: after day daysPerMonth the remainder is 0, so
    // day 1 is expected.
    require(player.number("day_txt") == day % game::GamePlayDataManager::daysPerMonth + 1, "the next day follows");
    return played;
}

} // namespace play
