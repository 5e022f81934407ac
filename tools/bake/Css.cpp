/*
 * Parses the CSS and SVG values of the artwork into maps, numbers, colours, matrices and bit sets.
 * Variables and colour mixes are replaced as text by `resolve`, which leaves plain values for the
 * other parsers. Most of these build on `parseWords`, which treats commas like blanks. The
 * functions keep no state, and bad values end in `fail`, which quotes the offending text.
 */
#include "Css.h"

#include "runtime/Text.h"

#include <stdexcept>

namespace bake {

using runtime::Matrix;
using runtime::split;

namespace {

constexpr auto npos = std::string_view::npos;

// Being noreturn, it can stand at the end of functions that return a value.
[[noreturn]] void fail(std::string_view what, std::string_view text)
{
    throw std::runtime_error(std::string(what) + " '" + std::string(text) + "'");
}

std::string_view trim(std::string_view text, std::string_view blanks = " \t\r\n")
{
    // For a text of blanks only, `find_first_not_of` gives npos, so the whole text is dropped.
    // Below, npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// `inside` is the position just after the opening bracket, hence the depth of 1. In `f(a(b)c)`,
// starting from 2, the bracket at 5 closes the inner pair and 7 is returned.
std::size_t closingBracket(std::string_view text, std::size_t inside)
{
    for (int depth = 1; inside < text.size(); ++inside) {
        depth += text[inside] == '(' ? 1 : 0;
        if (text[inside] == ')' && --depth == 0)
            return inside;
    }
    fail("unclosed bracket in", text);
}

// `opening` includes its bracket. What `evaluate` returns is not searched again, so nested calls
// are left for it to resolve.
std::string replaceCalls(std::string_view text, std::string_view opening, const auto& evaluate)
{
    std::string result;
    for (std::size_t start = text.find(opening); start != npos; start = text.find(opening)) {
        const std::size_t inside = start + opening.size();
        const std::size_t end = closingBracket(text, inside);
        result.append(text.substr(0, start)).append(evaluate(text.substr(inside, end - inside)));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

// Expects arguments that are already resolved, so that each colour is a single word.
std::string mixColours(std::string_view arguments)
{
    const auto words = parseWords(arguments); // in srgb A 70% B
    if (words.size() != 5 || !words[3].ends_with('%'))
        fail("color-mix wants 'in srgb, A 70%, B', not", arguments);
    const double share = resolveLength(words[3], 1);
    std::string mixed = "#";
    for (const unsigned shift : {16U, 8U, 0U}) {
        const auto channel = [shift](std::string_view colour) { return parseColour(colour) >> shift & 255U; };
        // The share belongs to the first colour. White at 50% with black gives 127.5 per channel,
        // rounded to 128 and written as 80 in hex.
        const auto value = static_cast<unsigned>(std::lround(std::lerp(channel(words[4]), channel(words[2]), share)));
        for (const unsigned digit : {value / 16, value % 16})
            mixed += std::string_view("0123456789abcdef").at(digit);
    }
    return mixed;
}

Matrix transformStep(std::string_view name, const std::vector<double>& n)
{
    if (name == "matrix" && n.size() == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && !n.empty())
        return {1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
    // With a single number, front and back are the same, so both axes scale alike.
    if (name == "scale" && !n.empty())
        return {n.front(), 0, 0, n.back(), 0, 0};
    if (name == "rotate" && n.size() == 1)
        return Matrix::of({.rotation = n[0]});
    // Turns around a point: the right-hand matrix moves that point to the origin first, and the
    // left-hand one turns and moves back.
    if (name == "rotate" && n.size() == 3)
        return Matrix::of({.x = n[1], .y = n[2], .rotation = n[0]}) * Matrix::of({.x = -n[1], .y = -n[2]});
    if (name == "skewX" && n.size() == 1)
        return {1, 0, std::tan(n[0] * Matrix::radiansPerDegree), 1, 0, 0};
    if (name == "skewY" && n.size() == 1)
        return {1, std::tan(n[0] * Matrix::radiansPerDegree), 0, 1, 0, 0};
    fail("bad transform", name);
}

} // namespace

std::map<std::string, Properties> parseStyleSheet(std::string css)
{
    for (std::size_t start = css.find("/*"); start != npos; start = css.find("/*"))
        css.erase(start, css.find("*/", start) + 2 - start);

    std::map<std::string, Properties> rules;
    // Splitting at the closing brace leaves the selector and its open block in each piece. If a
    // selector comes twice, later values replace earlier ones property by property and the others
    // stay.
    for (const std::string_view rule : split(css, "}"))
        if (const std::size_t brace = rule.find('{'); brace != npos)
            for (const auto& [name, value] : parseDeclarations(rule.substr(brace + 1)))
                rules[std::string(trim(rule.substr(0, brace)))][name] = value;
    return rules;
}

std::vector<std::pair<std::string, std::string>> parseDeclarations(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> declarations;
    for (const std::string_view declaration : split(text, ";"))
        if (const std::size_t colon = declaration.find(':'); colon != npos)
            declarations.emplace_back(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
    return declarations;
}

// Variables go first, since the colours of a mix may come from them. An unknown variable without a
// fallback throws.
std::string resolve(std::string_view value, const Properties& variables)
{
    const std::string plain = replaceCalls(value, "var(", [&](std::string_view arguments) {
        // Only the first comma ends the name, so a fallback may contain commas itself.
        const std::size_t comma = arguments.find(',');
        // A value that is found goes in as it stands, whereas a fallback is resolved first.
        if (const auto found = variables.find(trim(arguments.substr(0, comma))); found != variables.end())
            return found->second;
        if (comma == npos)
            fail("unknown variable", arguments);
        return resolve(trim(arguments.substr(comma + 1)), variables);
    });
    return replaceCalls(plain, "color-mix(",
                        [&](std::string_view arguments) { return mixColours(resolve(arguments, variables)); });
}

double resolveLength(std::string_view value, double size)
{
    if (value.starts_with("calc(") && value.ends_with(')'))
        value = value.substr(5, value.size() - 6);
    double sum = 0;
    double sign = 1;
    // `100% - 12px` of 200 gives 200 - 12 = 188. Operators count only as words of their own, so
    // they need blanks around them.
    for (const std::string& term : parseWords(value)) {
        if (term == "+" || term == "-")
            sign = term == "+" ? 1 : -1;
        else
            sum += sign * (term.ends_with('%') ? parseLength(trim(term, "%")) * size / 100 : parseLength(term));
    }
    return sum;
}

std::vector<std::string> parseWords(std::string_view text)
{
    constexpr std::string_view separators = " ,\t\r\n";
    std::vector<std::string> words;
    while (!(text = trim(text, separators)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

double parseLength(std::string_view text)
{
    // Strips these characters one by one from both ends rather than a unit as a whole: `12px`
    // becomes 12.
    const auto number = runtime::parseNumber<double>(trim(text, " px"));
    if (!number)
        fail("bad number", text);
    return *number;
}

std::vector<double> parseLengths(std::string_view text)
{
    std::string spaced; // a minus sign needs no blank before it
    for (const char c : text) {
        // `10-5` becomes two numbers, while the exponent in `1e-3` stays in one piece.
        if (c == '-' && !spaced.ends_with('e'))
            spaced += ' ';
        spaced += c;
    }
    std::vector<double> lengths;
    for (const std::string& word : parseWords(spaced))
        lengths.push_back(parseLength(word));
    return lengths;
}

runtime::Colour parseColour(std::string_view text)
{
    if (text == "white" || text == "black")
        return text == "white" ? 0xffffff : 0;
    // The short form doubles its digits: `#abc` is read as `aabbcc`.
    const std::string digits = text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]}
                                                : std::string(trim(text, "#"));
    // Checked beforehand because `stoul` would also take a sign or a 0x prefix, or stop silently
    // at a foreign character.
    if (!text.starts_with('#') || digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != npos)
        fail("bad colour", text);
    return static_cast<runtime::Colour>(std::stoul(digits, nullptr, 16));
}

Matrix parseTransform(std::string_view text)
{
    Matrix matrix;
    for (const std::string_view step : split(text, ")"))
        if (const std::size_t open = step.find('('); open != npos)
            matrix = matrix * transformStep(trim(step.substr(0, open), " ,\n"), parseLengths(step.substr(open + 1)));
    return matrix;
}

std::uint64_t parseFrames(std::string_view text)
{
    std::uint64_t frames = 0;
    for (const std::string& range : parseWords(text)) {
        // A single frame has no dash, so front and back are the same word. Unreadable numbers
        // become 0 and fail the check below.
        const auto ends = split(range, "-");
        const int first = runtime::parseNumber<int>(ends.front()).value_or(0);
        const int last = runtime::parseNumber<int>(ends.back()).value_or(0);
        if (first < 1 || last < first || last > runtime::Artwork::maxFrames)
            fail("bad frames", text);
        for (int frame = first; frame <= last; ++frame)
            frames |= std::uint64_t{1} << (frame - 1);
    }
    return frames;
}

} // namespace bake
