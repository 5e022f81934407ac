/*
 * Turns bytes into padded Base64 text and back, with the table for reading built at compile time
 * from the alphabet used for writing, so that the two agree.
 */
#include "runtime/Base64.h"

#include <array>
#include <cstdint>

namespace runtime::Base64 {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t notADigit = 0xff;

constexpr auto digitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(notADigit);
    for (std::size_t value = 0; value < alphabet.size(); ++value)
        values[static_cast<unsigned char>(alphabet[value])] = static_cast<std::uint8_t>(value);
    return values;
}();

/// One to three bytes, as one digit more.
inline void encodeGroup(std::string_view bytes, char* digits)
{
    // Bytes past the end count as zero, which fills up the last digit: the single byte 0x4D gives
    // the values 19 and 16, "TQ".
    const auto byte = [bytes](std::size_t at) {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0U;
    };
    const unsigned group = byte(0) << 16U | byte(1) << 8U | byte(2);
    digits[0] = alphabet[group >> 18U];
    digits[1] = alphabet[group >> 12U & 63U];
    if (bytes.size() > 1)
        digits[2] = alphabet[group >> 6U & 63U];
    if (bytes.size() > 2)
        digits[3] = alphabet[group & 63U];
}

} // namespace

std::string encode(std::string_view bytes)
{
    // Filled with padding beforehand, so a short last group just leaves its unused places alone: 4
    // bytes make (4 + 2) / 3 * 4 = 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    for (; bytes.size() >= 3; bytes.remove_prefix(3), out += 4)
        encodeGroup(bytes.substr(0, 3), out);
    if (!bytes.empty())
        encodeGroup(bytes, out);
    return text;
}

std::optional<std::string> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // At most two signs come off; a third is met in the loop and refused as no digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    unsigned bitCount = 0;
    for (const char digit : text) {
        const std::uint8_t value = digitValues[static_cast<unsigned char>(digit)];
        if (value == notADigit)
            return std::nullopt;
        // Bits already written are not cleared but drift off the top, as only the lowest bitCount
        // still matter: 19 and 16 make 0x4D0, and shifting out 4 leaves 0x4D.
        bits = bits << 6U | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace runtime::Base64
