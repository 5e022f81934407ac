/*
 * Cuts text into pieces, joins pieces and spells numbers, with no state kept between calls.
 */
#include "runtime/Text.h"

#include <array>

namespace runtime {

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    // The pieces are views into the caller's text, which must outlive them. "a,,b" cut at commas
    // gives "a", an empty piece and "b".
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::size_t size = 0;
    for (const std::string& piece : pieces)
        size += piece.size() + separator.size();

    std::string text;
    text.reserve(size);
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, so a later piece with equal text still gets its
        // separator.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string numberText(double number)
{
    std::array<char, 352> digits{}; // room for the longest double
    // Adding zero turns a negative zero into zero.
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), number + 0.0, std::chars_format::fixed).ptr};
}

} // namespace runtime
