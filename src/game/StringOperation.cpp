/*
 * Formats amounts, names and clock times as text, and reads saved whole numbers back.
 */
#include "game/StringOperation.h"

#include "runtime/Text.h"

#include <cctype>

namespace game::StringOperation {

std::string getSplitNumberStringBy3(Gold amount)
{
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    // Commas go in from the right, so an insertion never shifts a place still to come: 1234567,
    // 1234,567, 1,234,567. The sign is no digit, so -100 gets none.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string getGoldText(Gold amount)
{
    return "G " + getSplitNumberStringBy3(amount);
}

std::string getTiedString(std::string_view text)
{
    std::string tied;
    for (const char c : text)
        tied += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tied;
}

std::string getNumberWithDigit(int number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    // Digits longer than the width stay whole; without the min, the unsigned subtraction would
    // wrap.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string getClockText(int hour, int minute)
{
    // Hour 12 is noon, 12 PM; hour 24 is midnight, 12 AM.
    const bool isAfterNoon = hour >= 12 && hour < 24;
    return getNumberWithDigit(hour > 12 ? hour - 12 : hour, 2) + ':' + getNumberWithDigit(minute, 2) +
           (isAfterNoon ? " PM" : " AM");
}

std::int64_t readWholeNumber(std::string_view text)
{
    return runtime::parseNumber<std::int64_t>(text).value_or(0);
}

int readId(std::string_view text)
{
    return static_cast<int>(readWholeNumber(text));
}

} // namespace game::StringOperation
