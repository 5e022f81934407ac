/*
 * Measures and draws single lines with one font, whose bytes are read once and opened from memory
 * at each whole size when it is first asked for.
 */
#include "host/Typeface.h"

#include "host/Bitmap.h"
#include "runtime/Files.h"

namespace host {

Typeface::Typeface(const std::filesystem::path& assetFolder)
    : fontData(runtime::readBakedFile(assetFolder / "Quicksand-Bold.ttf"))
{
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot set up text: ") + TTF_GetError());
}

Typeface::~Typeface()
{
    // Members are destroyed only after this body has run, so the fonts are closed here by hand,
    // while the library is still up.
    fonts.clear();
    TTF_Quit();
}

TTF_Font* Typeface::font(int size)
{
    auto& opened = fonts[size];
    if (!opened) {
        // This does not copy: an open font goes on reading from fontData, which must stay as it is
        // until the fonts are closed.
        SDL_RWops* data = SDL_RWFromConstMem(fontData.data(), static_cast<int>(fontData.size()));
        opened.reset(require(TTF_OpenFontRW(data, 1, size), "cannot read the font"));
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return opened.get();
}

double Typeface::width(std::string_view line, double size)
{
    constexpr int measuringSize = 64;
    int measured = 0;
    TTF_SizeUTF8(font(measuringSize), std::string(line).c_str(), &measured, nullptr);
    return measured * size / measuringSize;
}

Surface Typeface::render(std::string_view line, const runtime::TextStyle& style)
{
    const auto channel = [&style](unsigned shift) { return static_cast<Uint8>(style.colour >> shift); };
    Surface letters(TTF_RenderUTF8_Blended(font(std::max(1, static_cast<int>(std::lround(style.size)))),
                                           std::string(line).c_str(), {channel(16), channel(8), channel(0), 255}));
    if (!letters) // the line has no width
        return Bitmap::make(1, 1);
    return style.outline > 0 ? Bitmap::outline(*letters, style.colour, style.outlineColour, style.outline)
                             : std::move(letters);
}

} // namespace host
