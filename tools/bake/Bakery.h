#pragma once

#include "LayoutBuilder.h"

namespace bake {

/// Turns symbols into a folder that the runtime's library can load. A texture is named after what it shows, so
/// only new drawings are drawn, and equal ones are shared.
class Bakery {
public:
    explicit Bakery(const std::filesystem::path& artFolder);

    /// Adds the symbol and all that it places, and returns its name. Errors name the file.
    std::string addSymbol(const std::filesystem::path& file);
    void addEverySymbol();
    runtime::Rect viewBoxOf(const std::filesystem::path& file);

    /// Returns how many textures had to be drawn.
    std::size_t write(const std::filesystem::path& assetFolder) const;

private:
    struct Order {
        Piece piece;
        std::filesystem::path source;
    };

    nlohmann::json reusableImages(const std::filesystem::path& assetFolder) const;

    std::filesystem::path root;
    Expander expander;
    nlohmann::json symbols = nlohmann::json::object();
    /// By the texture's file name.
    std::map<std::string, Order> orders;
};

} // namespace bake
