#pragma once

#include "game/Types.h"

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace game {

/// The list that holds saved state, with the text form in which it is saved. Positions count from 0.
///
/// An entry of the text is `position<<UUII>>0<<UUII>>value<<UUII>>tag`, and entries are joined by `<<SPSP>>`. The
/// value of a child list is the Base64 of its own text.
class ZBArray {
public:
    static constexpr std::string_view SAVING_FORMAT_MASKED_NUMBER = "MD";
    static constexpr std::string_view SAVING_FORMAT_NUMBER = "NM";
    static constexpr std::string_view SAVING_FORMAT_STRING = "ST";
    static constexpr std::string_view SAVING_FORMAT_BOOLEAN = "BO";
    static constexpr std::string_view SAVING_FORMAT_ZBARRAY = "ZA";
    static constexpr std::string_view SPLITTER1_SAVING_FORMAT = "<<SPSP>>";
    static constexpr std::string_view SPLITTER2_SAVING_FORMAT = "<<UUII>>";

    /// Masked numbers and child lists keep their address for as long as they are in the list.
    using Element = std::variant<std::monostate, std::unique_ptr<MaskedNumber<>>, double, std::string, bool,
                                 std::unique_ptr<ZBArray>>;

    ZBArray() = default;

    template <class... Values>
    static ZBArray of(Values&&... values)
    {
        ZBArray list;
        (list.push(std::forward<Values>(values)), ...);
        return list;
    }

    /// A list of masked numbers, all alike.
    static ZBArray filled(int length, double value = 0);
    /// A list of such lists, with these lengths.
    static ZBArray rows(std::span<const int> lengths, double value = 0);

    int length() const { return static_cast<int>(elements.size()); }

    /// Nothing at or past the end.
    const Element& operator[](int position) const;
    // These throw unless the position holds that kind of element.
    MaskedNumber<>& masked(int position) { return *std::get<std::unique_ptr<MaskedNumber<>>>((*this)[position]); }
    ZBArray& list(int position) { return *std::get<std::unique_ptr<ZBArray>>((*this)[position]); }
    const ZBArray& list(int position) const { return *std::get<std::unique_ptr<ZBArray>>((*this)[position]); }
    const std::string& text(int position) const { return std::get<std::string>((*this)[position]); }
    /// A number, masked or not, as the given type.
    template <class Number = int>
    Number get(int position) const
    {
        return static_cast<Number>(number(position));
    }

    // These change a masked number.
    void set(int position, std::int64_t value) { masked(position).setValue(static_cast<double>(value)); }
    void add(int position, std::int64_t amount) { masked(position).addValue(static_cast<double>(amount)); }
    void setFlag(int position) { set(position, 1); }

    bool isSet(int position) const { return number(position) == 1; }
    /// How many of the numbers are 1 or more.
    int countPositive() const;

    void push(Element element);
    void push(MaskedNumber<> number) { elements.emplace_back(std::make_unique<MaskedNumber<>>(number)); }
    void push(ZBArray child) { elements.emplace_back(std::make_unique<ZBArray>(std::move(child))); }
    /// Removes the one element at the position, if there is one.
    void splice(int position);
    /// -1 when it is not there.
    int indexOf(const Element& element) const;
    void clear() { elements.clear(); }

    std::string getContentOnString() const;
    /// Lays the entries over the positions in turn. The list never shrinks, and what cannot be read is skipped.
    void updateContent(std::string_view content);

private:
    double number(int position) const;
    void readEntry(std::size_t position, std::string_view value, std::string_view tag);

    std::vector<Element> elements;
};

} // namespace game
