/*
 * Turns an SVG file into a tree of plain elements, with classes, variables, percentages and
 * references to parts worked out. `expand` walks the nodes and passes a `Scope` down by value,
 * which holds the current file, the variables, the size of the enclosing part and the depth. Files
 * are parsed once and their ids indexed. Gradients, clip paths and the like are collected apart
 * under names made from their content, and `definitionsFor` later gathers those that a piece of
 * markup needs.
 */
#include "Expander.h"

#include "runtime/Files.h"
#include "runtime/Text.h"

#include <set>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int paintCount = 7;
constexpr int deepestNesting = 100;

using Names = std::set<std::string_view>;

// Writes the three special characters as numeric references, a `<` by its code 60 for instance.
// This serves both texts and quoted attributes.
std::string escaped(std::string_view text)
{
    std::string result;
    for (const char c : text)
        result += c == '<' || c == '&' || c == '"' ? "&#" + std::to_string(c) + ';' : std::string(1, c);
    return result;
}

// Removes the attribute as well, so that it does not turn up again in the markup.
std::string take(Properties& attributes, const std::string& name, const std::string& fallback = "")
{
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

void resolveLengths(Properties& attributes, runtime::Point size)
{
    static const Names across{"x", "width", "cx", "rx", "x1", "x2"};
    static const Names down{"y", "height", "cy", "ry", "y1", "y2", "r"};
    // Only percentages change: in a part of 200 by 80, an `x` of 50% becomes 100 and a `y` of 50%
    // becomes 40. A radius `r` goes by the height.
    for (auto& [name, value] : attributes)
        if ((across.contains(name) || down.contains(name)) && value.find('%') != std::string::npos)
            value = runtime::numberText(resolveLength(value, across.contains(name) ? size.x : size.y));
}

/// Moves what makes an element a clip to a new group around it.
Element clipAround(Element& element)
{
    Element group{"g", {}, {}, {}};
    // Extracting a missing attribute gives an empty node, and inserting that does nothing. The new
    // group has no children yet; the caller adds them.
    for (const char* name : {"data-name", "data-class", "data-frame", "data-pointer", "transform", "opacity"})
        group.attributes.insert(element.attributes.extract(name));
    element.attributes.erase("data-paints");
    return group;
}

} // namespace

std::string Element::get(std::string_view name, const std::string& fallback) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

std::string Element::markup() const
{
    // An element without a tag stands for text.
    if (tag.empty())
        return escaped(words);
    std::string text = '<' + tag;
    // Attributes with `data-` serve the layout and are not drawn. Elements that differ only in
    // these have equal markup.
    for (const auto& [name, value] : attributes)
        if (!name.starts_with("data-"))
            text += ' ' + name + "=\"" + escaped(value) + '"';
    text += '>';
    for (const Element& child : children)
        text += child.markup();
    return text + "</" + tag + '>';
}

Expander::Expander(const fs::path& styleSheet)
{
    const auto css = runtime::readFile(styleSheet);
    if (!css)
        throw std::runtime_error("cannot read " + styleSheet.string());
    rules = parseStyleSheet(*css);
}

const pugi::xml_document& Expander::document(const fs::path& file)
{
    const auto [entry, isNew] = documents.try_emplace(file);
    // The ids are indexed under the document's address, so equal ids in different files stay
    // apart. Within one file the first of them wins.
    if (isNew) {
        if (const auto result = entry->second.load_file(file.c_str()); !result)
            throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                     std::to_string(result.offset));
        for (const auto& match : entry->second.select_nodes("//*[@id]"))
            nodesById.try_emplace({&entry->second, match.node().attribute("id").value()}, match.node());
    }
    return entry->second;
}

// `kit.svg#door` is looked up beside the current file, `#door` in that file itself. Changes
// `scope.file` to where the part lives, so that references inside it start from there; callers
// therefore pass a copy of their own.
pugi::xml_node Expander::lookUp(std::string_view reference, Scope& scope)
{
    const auto parts = runtime::split(reference, "#");
    if (!parts.front().empty())
        scope.file = (scope.file.parent_path() / parts.front()).lexically_normal();
    // The call to `document` also fills the index, so it has to come before the search.
    const auto found = nodesById.find({&document(scope.file), std::string(parts.back())});
    if (found == nodesById.end())
        throw std::runtime_error("there is no part #" + std::string(parts.back()) + " in " + scope.file.string());
    return found->second;
}

// Later sources overwrite earlier ones: classes, then attributes, then the style. Here an
// attribute on the element thus wins over its class.
Properties Expander::attributesOf(pugi::xml_node node, Scope& scope)
{
    // Variables come before all else, as the class and other values may use them. They are set in
    // the order written, so one may build on another, and they stay in the caller's scope for the
    // children.
    const auto style = parseDeclarations(node.attribute("style").value());
    for (const auto& [name, value] : style)
        if (name.starts_with("--"))
            scope.variables[name] = resolve(value, scope.variables);

    Properties attributes;
    for (const std::string& name : parseWords(resolve(node.attribute("class").value(), scope.variables))) {
        const auto rule = rules.find('.' + name);
        if (rule == rules.end())
            throw std::runtime_error("unknown class '" + name + "'");
        for (const auto& [property, value] : rule->second)
            attributes[property] = value;
    }
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes[attribute.name()] = attribute.value();
    for (const auto& [name, value] : style)
        if (!name.starts_with("--"))
            attributes[name] = value;
    for (const char* name : {"id", "class", "style", "xmlns"})
        attributes.erase(name);

    for (auto& [name, value] : attributes) {
        value = resolve(value, scope.variables);
        // Takes the reference out of the brackets and puts in the id under which `define` has
        // stored the finished definition.
        if (value.starts_with("url(") && value.ends_with(')'))
            value = "url(#" + define(value.substr(4, value.size() - 5), scope) + ')';
    }
    // Percentages are worked out only inside a part that was placed with a size; elsewhere they
    // stay as written.
    if (scope.partSize)
        resolveLengths(attributes, *scope.partSize);
    return attributes;
}

// A definition is named after its content, since variables can make many of one.
std::string Expander::define(std::string_view reference, Scope scope)
{
    const pugi::xml_node node = lookUp(reference, scope);
    const bool isShape = std::string_view(node.name()) == "clipPath";
    // Percentages in a gradient and the like do not refer to the part's size, so they are left
    // alone. The shapes of a clip path do need it.
    if (!isShape)
        scope.partSize.reset();
    Element definition = expand(node, scope);
    // A clip path may hold only bare shapes, so the groups that stand for its `<use>`s are dissolved.
    for (Element& shape : definition.children) {
        while (isShape && shape.tag == "g" && shape.children.size() == 1) {
            // Moved out first, because it lies inside the element that is overwritten below. The
            // outer transform goes in front, and `scale(1)` stands for a missing one. The loop
            // repeats for groups within groups.
            Element inner = std::move(shape.children.front());
            inner.attributes["transform"] =
                shape.get("transform", "scale(1)") + ' ' + inner.get("transform", "scale(1)");
            shape = std::move(inner);
        }
    }
    // Taken before the id is added, so equal content always gets the same id and storing it again
    // changes nothing. The letter in front keeps the id from starting with a digit, which XML does
    // not allow.
    std::string id = 'd' + runtime::checksum(definition.markup());
    definition.attributes["id"] = id;
    definitions[id] = definition.markup();
    return id;
}

std::string Expander::definitionsFor(std::string_view markup) const
{
    Names ids;
    // Definitions can refer to further ones, so each one found is added to the result and also
    // queued to be searched. `ids` lets each in once, which also ends circles.
    std::vector<std::string_view> unread{markup};
    std::string result;
    while (!unread.empty()) {
        const auto pieces = runtime::split(unread.back(), "url(#");
        unread.pop_back();
        // The piece before the first reference holds no id, so counting starts at 1.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const auto found = definitions.find(pieces[i].substr(0, pieces[i].find(')')));
            if (found != definitions.end() && ids.insert(found->first).second)
                result += unread.emplace_back(found->second);
        }
    }
    return result;
}

Element Expander::expandFile(const fs::path& file)
{
    // Begins with the variables of the `:root` rule, with no part size and at depth 0.
    return expand(document(file).document_element(), {file, rules[":root"], std::nullopt, 0});
}

// The scope is a copy, so variables set on one element reach its children but not its siblings.
Element Expander::expand(pugi::xml_node node, Scope scope)
{
    // A part that places itself would never end; nesting this deep is taken as the sign of that.
    if (++scope.depth > deepestNesting)
        throw std::runtime_error("a part uses itself");

    if (node.attribute("data-paints")) {
        Element clip;
        std::vector<Element> frames;
        // Expands the same node once per paint, with `--paint` set to `--paint-1`, `--paint-2` and
        // so on; a missing one throws. Calls `expandOnce`, as `expand` would come back to this
        // branch.
        for (int paint = 1; paint <= paintCount; ++paint) {
            scope.variables["--paint"] = scope.variables.at("--paint-" + std::to_string(paint));
            // Each pass strips name, transform and opacity off its frame, and the group from the
            // last pass carries them once for all frames. The frame number is set afterwards, or
            // it would move to the group too.
            clip = clipAround(frames.emplace_back(expandOnce(node, scope)));
            frames.back().attributes["data-frame"] = std::to_string(paint);
        }
        clip.children = std::move(frames);
        return clip;
    }

    Element element = expandOnce(node, scope);
    // A bare shape with such an attribute gets a group around it to act as the clip. Groups and
    // the other kinds tested below are returned unwrapped.
    const bool isClip = element.has("data-name") || element.has("data-class") || element.has("data-pointer");
    if (!isClip || element.tag == "g" || element.tag == "svg" || element.has("data-box") || element.has("data-scrim"))
        return element;
    Element clip = clipAround(element);
    clip.children.push_back(std::move(element));
    return clip;
}

Element Expander::expandOnce(pugi::xml_node node, Scope scope)
{
    // `attributesOf` also adds the node's variables to this scope, so it has to run before the
    // children are expanded.
    Element element{node.name(), attributesOf(node, scope), {}, {}};
    if (element.tag == "use") {
        expandUse(element, scope);
        return element;
    }
    if (element.tag == "text") {
        // Applies only where nothing was given. An outline is painted beneath the fill, so that it
        // does not eat into the letters.
        element.attributes.try_emplace("stroke", "none");
        element.attributes.try_emplace("paint-order", "stroke");
        element.attributes.try_emplace("stroke-linejoin", "round");
    }
    expandChildren(node, scope, element);
    return element;
}

void Expander::expandChildren(pugi::xml_node node, const Scope& scope, Element& into)
{
    // These are not drawn where they stand, and take effect only when something refers to them.
    static const Names notDrawn{"defs",    "symbol", "linearGradient", "radialGradient", "clipPath", "mask",
                                "pattern", "filter", "title",          "desc",           "style"};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata)
            into.children.push_back({"", {}, {}, resolve(child.value(), scope.variables)});
        else if (child.type() == pugi::node_element && !notDrawn.contains(child.name()))
            into.children.push_back(expand(child, scope));
    }
}

void Expander::expandUse(Element& use, Scope scope)
{
    use.tag = "g";
    Properties& attributes = use.attributes;
    // The reference and the size are taken off, since the element goes on as a plain group.
    const std::string reference = take(attributes, "href");
    const runtime::Point size{parseLength(take(attributes, "width", "0")),
                              parseLength(take(attributes, "height", "0"))};
    if (use.has("x") || use.has("y")) {
        const std::string x = take(attributes, "x", "0");
        // Appended behind an existing transform, so the shift acts first, as SVG has it for a
        // `use`.
        attributes["transform"] += " translate(" + x + ' ' + take(attributes, "y", "0") + ')';
    }

    // A reference without a part names a whole file. That stays a symbol of its own: only its path
    // is noted, and nothing is expanded here.
    if (reference.find('#') == std::string::npos) {
        attributes["data-symbol"] = (scope.file.parent_path() / reference).lexically_normal().string();
        return;
    }
    const pugi::xml_node part = lookUp(reference, scope);
    // Only a symbol sets a new size for percentages; any other part keeps the one around it.
    if (std::string_view(part.name()) == "symbol")
        scope.partSize = size;
    Element& content = use.children.emplace_back(expand(part, scope));
    // A symbol is not drawn by itself, so its content continues as a group.
    if (content.tag == "symbol")
        content.tag = "g";
}

} // namespace bake
