#pragma once

#include "runtime/Artwork.h"

#include <filesystem>
#include <map>

namespace runtime {

/// The baked symbols. It holds their layout and shapes; textures are the canvas's business.
class Library {
public:
    static constexpr std::string_view layoutFile = "library.json";

    /// Throws, naming the file, when anything in the folder is missing or damaged.
    explicit Library(std::filesystem::path assetFolder);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::filesystem::path& folder() const { return root; }
    const Artwork& symbol(std::string_view name) const;
    const std::map<std::string, Image>& allImages() const { return images; }
    std::size_t bytesLoaded() const { return layoutSize; }

private:
    class Reader;

    std::filesystem::path root;
    std::size_t layoutSize = 0;
    std::map<std::string, Image> images;
    std::map<std::string, Artwork, std::less<>> symbols;
};

} // namespace runtime
