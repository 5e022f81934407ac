#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded.
namespace runtime::Base64 {

std::string encode(std::string_view bytes);

/// Nothing when the text is not Base64.
std::optional<std::string> decode(std::string_view text);

} // namespace runtime::Base64
