#pragma once

#include "runtime/Artwork.h"

#include <map>
#include <string>
#include <vector>

/// The little of CSS and of SVG's value syntax that the artwork uses. Bad values throw.
namespace bake {

using Properties = std::map<std::string, std::string, std::less<>>;

/// The rules of a style sheet, by their selectors.
std::map<std::string, Properties> parseStyleSheet(std::string css);
/// `name: value; ...`, in the order written.
std::vector<std::pair<std::string, std::string>> parseDeclarations(std::string_view text);

/// Works out every `var()` and `color-mix()` in a value.
std::string resolve(std::string_view value, const Properties& variables);
/// A length that may be `50%` or `calc(100% - 12px)` of the given size.
double resolveLength(std::string_view value, double size);

std::vector<std::string> parseWords(std::string_view text);
double parseLength(std::string_view text);
std::vector<double> parseLengths(std::string_view text);
runtime::Colour parseColour(std::string_view text);
runtime::Matrix parseTransform(std::string_view text);
/// `1-4 7` as a set of bits.
std::uint64_t parseFrames(std::string_view text);

} // namespace bake
