/*
 * Holds mixed elements and turns them into text and back. Writing visits the elements in order,
 * and those that hold something add a tagged entry to one shared string; a child list is written
 * out first and goes in as a single value. Reading splits the text, lets the tag choose the kind,
 * and updates masked numbers and child lists in place, so references to them taken earlier stay
 * good.
 */
#include "game/ZBArray.h"

#include "runtime/Base64.h"
#include "runtime/Text.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

using Masked = std::unique_ptr<MaskedNumber<>>;
using Child = std::unique_ptr<ZBArray>;

double readNumber(std::string_view text)
{
    // NaN marks a text that is no number, so it cannot pass for a real 0.
    return runtime::parseNumber<double>(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

/// The object of this kind that the element holds, made if it holds nothing; none if it holds anything else.
template <class Pointer>
auto* objectIn(ZBArray::Element& element)
{
    if (std::holds_alternative<std::monostate>(element))
        element = std::make_unique<typename Pointer::element_type>();
    const Pointer* held = std::get_if<Pointer>(&element);
    return held ? held->get() : nullptr;
}

struct EntryWriter {
    void operator()(std::monostate /*nothing*/) const {}
    void operator()(const Masked& masked) const
    {
        write(runtime::numberText(masked->value()), ZBArray::SAVING_FORMAT_MASKED_NUMBER);
    }
    void operator()(double number) const { write(runtime::numberText(number), ZBArray::SAVING_FORMAT_NUMBER); }
    void operator()(const std::string& text) const { write(text, ZBArray::SAVING_FORMAT_STRING); }
    void operator()(bool flag) const { write(flag ? "1" : "0", ZBArray::SAVING_FORMAT_BOOLEAN); }
    void operator()(const Child& child) const
    {
        // Base64 has no angle bracket, so the child's own splitters cannot be taken for the
        // parent's, however deep the lists nest.
        write(runtime::Base64::encode(child->getContentOnString()), ZBArray::SAVING_FORMAT_ZBARRAY);
    }

    void write(std::string_view value, std::string_view tag) const
    {
        if (!content.empty())
            content += ZBArray::SPLITTER1_SAVING_FORMAT;
        content += std::to_string(position);
        for (const std::string_view field : {std::string_view("0"), value, tag})
            content.append(ZBArray::SPLITTER2_SAVING_FORMAT).append(field);
    }

    std::string& content;
    std::size_t position;
};

} // namespace

ZBArray ZBArray::filled(int length, double value)
{
    ZBArray result;
    // A length of 0 or less gives an empty list.
    while (result.length() < length)
        result.push(MaskedNumber(value));
    return result;
}

ZBArray ZBArray::rows(std::span<const int> lengths, double value)
{
    ZBArray result;
    for (const int length : lengths)
        result.push(filled(length, value));
    return result;
}

const ZBArray::Element& ZBArray::operator[](int position) const
{
    // Static, so that the reference returned for a position out of range outlives the call.
    static const Element nothing;
    return position >= 0 && position < length() ? elements[static_cast<std::size_t>(position)] : nothing;
}

double ZBArray::number(int position) const
{
    const auto* held = std::get_if<Masked>(&(*this)[position]);
    // Throws for text, flags, child lists and positions out of range, as `std::get` finds no
    // double there.
    return held ? (*held)->value() : std::get<double>((*this)[position]);
}

int ZBArray::countPositive() const
{
    int count = 0;
    // The bound is 1, not 0: 0.5 does not count, nor does NaN.
    for (int position = 0; position < length(); ++position)
        count += number(position) >= 1 ? 1 : 0;
    return count;
}

void ZBArray::push(Element element)
{
    elements.push_back(std::move(element));
}

void ZBArray::splice(int position)
{
    if (position >= 0 && position < length())
        elements.erase(elements.begin() + position);
}

int ZBArray::indexOf(const Element& element) const
{
    // Numbers, texts and flags match by value, but masked numbers and child lists by address, and
    // a plain 5 never equals a masked 5.
    const auto found = std::ranges::find(elements, element);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

std::string ZBArray::getContentOnString() const
{
    std::string content;
    for (std::size_t position = 0; position < elements.size(); ++position)
        std::visit(EntryWriter{content, position}, elements[position]);
    return content;
}

void ZBArray::updateContent(std::string_view content)
{
    std::size_t position = 0;
    for (const std::string_view entry : runtime::split(content, SPLITTER1_SAVING_FORMAT)) {
        if (const auto fields = runtime::split(entry, SPLITTER2_SAVING_FORMAT); fields.size() >= 4)
            readEntry(position, fields[2], fields[3]);
        // Also moves on after an entry with fewer than four fields, so the ones behind it keep
        // their places.
        ++position;
    }
}

void ZBArray::readEntry(std::size_t position, std::string_view value, std::string_view tag)
{
    // Called only once the tag is known, so an unknown tag does not lengthen the list.
    const auto element = [&]() -> Element& {
        elements.resize(std::max(elements.size(), position + 1));
        return elements[position];
    };

    if (tag == SAVING_FORMAT_NUMBER) {
        element() = readNumber(value);
    } else if (tag == SAVING_FORMAT_STRING) {
        element() = std::string(value);
    } else if (tag == SAVING_FORMAT_BOOLEAN) {
        element() = value == "1";
    } else if (tag == SAVING_FORMAT_MASKED_NUMBER) {
        // A position that holds another kind stays as it is.
        if (auto* held = objectIn<Masked>(element()))
            held->setValue(readNumber(value));
    } else if (tag == SAVING_FORMAT_ZBARRAY) {
        if (auto* child = objectIn<Child>(element()))
            child->updateContent(runtime::Base64::decode(value).value_or(""));
    }
}

} // namespace game
