#pragma once

#include "host/Sdl.h"
#include "runtime/Artwork.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

namespace host {

/// The game's font at any size.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& assetFolder);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// In stage pixels and the same at every window size, so that lines always break alike.
    double width(std::string_view line, double size);
    /// The style is in device pixels. The middle of the picture is the middle of the line.
    Surface render(std::string_view line, const runtime::TextStyle& style);

private:
    TTF_Font* font(int size);

    std::string fontData;
    std::map<int, Owned<TTF_Font, TTF_CloseFont>> fonts;
};

} // namespace host
