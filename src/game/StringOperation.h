#pragma once

#include "game/Types.h"

namespace game::StringOperation {

/// "-1,500"
std::string getSplitNumberStringBy3(Gold amount);
/// "G -1,500"
std::string getGoldText(Gold amount);
/// In lower case, with "_" for every blank.
std::string getTiedString(std::string_view text);
/// Filled to the width with zeros in front.
std::string getNumberWithDigit(int number, std::size_t width);
/// "08:05 AM", from an hour of 1 to 24.
std::string getClockText(int hour, int minute);

/// A whole number of a saved game; 0 for anything else.
std::int64_t readWholeNumber(std::string_view text);
int readId(std::string_view text);

} // namespace game::StringOperation
