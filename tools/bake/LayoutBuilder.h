#pragma once

#include "Expander.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace bake {

/// Shapes that become one texture.
struct Piece {
    std::string markup;
    /// Set where nothing beyond this can ever be seen.
    std::optional<runtime::Rect> limit;
};

/// Cuts an expanded symbol into the tree that the runtime reads, and the pieces that have to be drawn for it.
class LayoutBuilder {
public:
    /// Each is handed what the symbol needs, and answers with the name under which the layout refers to it.
    std::function<std::string(Piece)> addPiece;
    std::function<std::string(const std::filesystem::path&)> addSymbol;

    nlohmann::json build(const Element& root) const;

private:
    /// What an element has from the unnamed groups between it and its clip.
    struct Context {
        runtime::Matrix matrix;
        Properties inherited;
        std::uint64_t frames = runtime::Artwork::everyFrame;

        Context within(const Element& group) const;
        std::string wrap(const Element& shape) const;
    };

    /// A clip while it is being filled.
    struct Contents {
        nlohmann::json children = nlohmann::json::array();
        std::uint64_t framesNamed = 1;
        std::string run;
        std::uint64_t runFrames = 0;
        std::optional<runtime::Rect> limit;
    };

    nlohmann::json clip(const Element& group, const Properties& inherited, std::optional<runtime::Rect> limit) const;
    nlohmann::json flipbook(const Element& group, const Properties& inherited) const;
    nlohmann::json object(const Element& element, const Context& context) const;
    void add(const Element& element, const Context& context, Contents& contents) const;
    void endRun(Contents& contents) const;
};

} // namespace bake
