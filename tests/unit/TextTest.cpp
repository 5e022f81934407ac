/*
 * Checks text conversions against tables of pairs: Base64 in both directions, refusal of malformed
 * Base64, grouping of amounts and filling with zeros.
 */
#include "game/StringOperation.h"
#include "runtime/Base64.h"

#include <gmock/gmock.h>

namespace game {
namespace {

namespace Base64 = runtime::Base64;
using namespace std::string_view_literals;

TEST(Base64Text, UsesTheStandardAlphabetAndPaddingBothWays)
{
    // The last sample needs its `sv`, as a plain C string would end at the zero byte. Its text
    // also uses the alphabet's two signs, + and /.
    for (const auto& [bytes, text] :
         {std::pair(""sv, ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"sv, "+/8A"}}) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
}

TEST(Base64Text, AnythingElseIsRefused)
{
    // In turn: a length that is no multiple of four, a foreign character, too few bits for a byte,
    // padding before the end, and a byte that is negative where char is signed.
    for (const auto* text : {"Zm9", "Zm9@", "Z===", "Zg==Zg==", "Zm9\xff"})
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
}

TEST(NumberText, AmountsAreGroupedInThousands)
{
    // The first pair fixes the types for the rest. The minus sign is no digit for the grouping, so
    // -100000 gets no comma right after it, and the last amount does not fit 32 bits.
    for (const auto& [amount, text] : {std::pair(Gold{0}, "0"),
                                       {999, "999"},
                                       {-999, "-999"},
                                       {1000, "1,000"},
                                       {-1500, "-1,500"},
                                       {-100000, "-100,000"},
                                       {5'000'000'000, "5,000,000,000"}})
        EXPECT_EQ(StringOperation::getSplitNumberStringBy3(amount), text);
}

TEST(NumberText, IsFilledToItsWidthButNeverCut)
{
    for (const auto& [number, text] : {std::pair(5, "05"), {12, "12"}, {123, "123"}})
        EXPECT_EQ(StringOperation::getNumberWithDigit(number, 2), text);
}

} // namespace
} // namespace game
