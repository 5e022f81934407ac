#pragma once

#include "Css.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>

namespace bake {

/// An SVG element that needs nothing outside itself, except the definitions that its `url()`s name.
struct Element {
    /// Empty for the words inside a text.
    std::string tag;
    Properties attributes;
    std::vector<Element> children;
    std::string words;

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, const std::string& fallback = "") const;
    std::string markup() const;
};

/// Reads SVG files and does what the renderer cannot: it inlines parts from other files, and works out classes,
/// variables and the lengths of sized parts. A placed symbol becomes a group with its file in `data-symbol`.
class Expander {
public:
    explicit Expander(const std::filesystem::path& styleSheet);

    Element expandFile(const std::filesystem::path& file);
    /// The gradients, clip paths and the like that some expanded markup needs.
    std::string definitionsFor(std::string_view markup) const;

private:
    struct Scope {
        std::filesystem::path file;
        Properties variables;
        std::optional<runtime::Point> partSize;
        int depth = 0;
    };

    const pugi::xml_document& document(const std::filesystem::path& file);
    pugi::xml_node lookUp(std::string_view reference, Scope& scope);
    Properties attributesOf(pugi::xml_node node, Scope& scope);
    std::string define(std::string_view reference, Scope scope);

    Element expand(pugi::xml_node node, Scope scope);
    Element expandOnce(pugi::xml_node node, Scope scope);
    void expandChildren(pugi::xml_node node, const Scope& scope, Element& into);
    void expandUse(Element& use, Scope scope);

    std::map<std::string, Properties> rules;
    std::map<std::filesystem::path, pugi::xml_document> documents;
    std::map<std::pair<const void*, std::string>, pugi::xml_node> nodesById;
    Properties definitions;
};

} // namespace bake
