/*
 * Checks the text form of a nested list and how such text is laid over a list that already has
 * values. Entries are split by one mark and their fields by another, with a two-letter tag for the
 * kind of value at the end. Reading goes slot by slot: what does not fit leaves its slot alone.
 */
#include "game/ZBArray.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

// Ends with the entry separator, which the writer puts only between entries, so reading must also
// cope with one at the end.
std::string entry(const std::string& value, const std::string& tag)
{
    return "0<<UUII>>0<<UUII>>" + value + "<<UUII>>" + tag + "<<SPSP>>";
}

TEST(ZBArrayText, IsWrittenEntryByEntryWithChildrenInBase64)
{
    EXPECT_EQ(ZBArray().getContentOnString(), "");
    EXPECT_EQ(ZBArray::of(MaskedNumber(5.0), std::string("ab")).getContentOnString(),
              "0<<UUII>>0<<UUII>>5<<UUII>>MD<<SPSP>>1<<UUII>>0<<UUII>>ab<<UUII>>ST");
    // A child list is turned into Base64 as a whole, so its separators cannot be mistaken for
    // those of the outer list.
    EXPECT_EQ(ZBArray::of(ZBArray::of(MaskedNumber(120.0), MaskedNumber(80.0)), true).getContentOnString(),
              "0<<UUII>>0<<UUII>>MDw8VVVJST4+MDw8VVVJST4+MTIwPDxVVUlJPj5NRDw8U1BTUD4+MTw8VVVJST4+MDw8VVVJST4+ODA8PFVV"
              "SUk+Pk1E<<UUII>>ZA<<SPSP>>1<<UUII>>0<<UUII>>1<<UUII>>BO");
    // An empty slot writes nothing but still counts: the number after it keeps position 1.
    EXPECT_EQ(ZBArray::of(std::monostate(), -3e9).getContentOnString(), "1<<UUII>>0<<UUII>>-3000000000<<UUII>>NM");
}

TEST(ZBArrayText, ReadsBackThreeLevelsDeep)
{
    const auto written = ZBArray::of(ZBArray::of(ZBArray::filled(2, 7), 0.1), false, std::string("1_2"));
    ZBArray read;
    read.updateContent(written.getContentOnString());
    EXPECT_EQ(read.list(0).list(0).get(1), 7);
    EXPECT_EQ(read.getContentOnString(), written.getContentOnString());
}

TEST(ZBArrayText, IsLaidOverTheListWithoutReplacingOrShorteningIt)
{
    auto list = ZBArray::filled(3, 3);
    const auto* first = &list.masked(0);
    list.updateContent(entry("7", "MD"));
    list.updateContent("");
    // Asserted first, since `first` may be read only if the slot still holds the same object.
    ASSERT_EQ(&list.masked(0), first);
    EXPECT_EQ(first->value(), 7);
    EXPECT_EQ(list.length(), 3);
    EXPECT_EQ(list.get(1), 3);
}

TEST(ZBArrayText, WhatCannotBeReadIsSkippedAndTheRestIsKept)
{
    auto list = ZBArray::of(1.0, 2.0, 3.0, MaskedNumber(4.0), 5.0, 6.0);
    // Slots are matched by order, as each of these entries has 0 in its first field. Skipped are a
    // masked number and a list meant for plain numbers, an unknown tag, and the last entry, which
    // has no tag. A plain 9 does replace the masked 4.
    list.updateContent(entry("9", "MD") + entry("", "ZA") + entry("9", "XX") + entry("9", "NM") + entry("nine", "NM") +
                       "5<<UUII>>0<<UUII>>9");
    for (const auto& [position, number] : {std::pair(0, 1), {1, 2}, {2, 3}, {3, 9}, {5, 6}})
        EXPECT_EQ(std::get<double>(list[position]), number) << position;
    // Unreadable digits under a number's tag give NaN, which equals nothing and so cannot stand in
    // the table above.
    EXPECT_TRUE(std::isnan(list.get<double>(4)));
}

} // namespace
} // namespace game
