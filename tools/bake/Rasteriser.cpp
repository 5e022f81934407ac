/*
 * Draws a piece's markup with librsvg and keeps just the part with ink. `rasterise` first has
 * `measure` find a view around the ink, then draws that view at full density, trims it to whole
 * pixels, bleeds colour into the clear edge and saves it. `Texels` wraps the drawn pixels, and the
 * box returned ties them back to the piece's coordinates.
 */
#include "Rasteriser.h"

#include "runtime/Base64.h"
#include "runtime/Text.h"
#include "runtime/TextureFile.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace bake {

using runtime::Image;
using runtime::numberText;
using runtime::Rect;

namespace {

constexpr int density = Image::texelsPerPixel;
constexpr Rect world{-2000, -2000, 4000, 4000};

template <class T>
using Shared = std::unique_ptr<T, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error)
{
    // The message must be copied before the error that owns it is freed.
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Shared<RsvgHandle> open(const std::string& markup, const Rect& view, int scale)
{
    // The size is scaled but the viewBox is not, so one unit of the piece covers `scale` texels: a
    // view 100 wide at scale 2 is drawn 200 wide.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold" )"
                            R"(font-size="16" width=")" +
                            numberText(view.width * scale) + R"(" height=")" + numberText(view.height * scale) +
                            R"(" viewBox=")" + numberText(view.x) + ' ' + numberText(view.y) + ' ' +
                            numberText(view.width) + ' ' + numberText(view.height) + R"(">)" + markup + "</svg>";
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle)
        fail(error);
    return {handle, g_object_unref};
}

/// Whole pixels that surely hold all the ink. Effects are slow in a large view, so they are left out and allowed for.
Rect measure(const Piece& piece)
{
    std::string plain = piece.markup;
    double margin = 4;
    for (const std::string_view effect : {" filter=", " mask="}) {
        for (std::size_t at = plain.find(effect); at != std::string::npos; at = plain.find(effect, at)) {
            // Renames the attribute to one that librsvg ignores. The name no longer follows a
            // space, so the search cannot find the same place again.
            plain.insert(at + 1, "no-");
            margin = 32;
        }
    }

    const RsvgRectangle viewport{0, 0, world.width, world.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(open(plain, world, 1).get(), nullptr, &viewport, &ink, nullptr, &error))
        fail(error);
    // Ink is measured from the view's corner, hence the added `world.x`. Ink from 2010.3, 20 wide,
    // with a margin of 4 runs from 6.3 to 34.3, and so from 6 to 35 in whole pixels.
    const Rect view =
        Rect::between(std::floor(world.x + ink.x - margin), std::floor(world.y + ink.y - margin),
                      std::ceil(world.x + ink.x + ink.width + margin), std::ceil(world.y + ink.y + ink.height + margin))
            .intersected(piece.limit.value_or(world));
    // A piece without visible ink still gets one pixel, as an image cannot have no size.
    return view.empty() ? Rect{0, 0, 1, 1} : view;
}

/// RGBA texels with straight alpha.
class Texels {
public:
    explicit Texels(GdkPixbuf* owned)
        : buffer(owned, g_object_unref), width(gdk_pixbuf_get_width(owned)), height(gdk_pixbuf_get_height(owned)),
          stride(gdk_pixbuf_get_rowstride(owned)), bytes(gdk_pixbuf_get_pixels(owned))
    {
    }

    /// In pixels, not texels.
    Rect inked() const
    {
        int left = width;
        int top = height;
        int right = 0;
        int bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (alpha(x, y) > 0) {
                    left = std::min(left, x / density);
                    top = std::min(top, y / density);
                    right = std::max(right, x / density + 1);
                    bottom = y / density + 1;
                }
            }
        }
        // `right` is at least 1 once any ink is found, so 0 means that there was none.
        return right == 0 ? Rect{0, 0, 1, 1} : Rect::between(left, top, right, bottom);
    }

    Texels cut(const Rect& pixels) const
    {
        const auto texels = [](double length) { return static_cast<int>(length) * density; };
        // The cut shares its pixels with the whole image, so `bleed` on it writes to both.
        return Texels(gdk_pixbuf_new_subpixbuf(buffer.get(), texels(pixels.x), texels(pixels.y), texels(pixels.width),
                                               texels(pixels.height)));
    }

    /// Gives clear texels the colour of an inked neighbour, or a scaled sprite would have a dark fringe.
    void bleed() const
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int around = 0; around < 9 && alpha(x, y) == 0; ++around)
                    if (const int nx = x + around % 3 - 1, ny = y + around / 3 - 1; alpha(nx, ny) > 0)
                        std::copy_n(at(nx, ny), 3, at(x, y));
    }

    /// Soft shadows and glows are too faint to take the pointer.
    std::string mask() const
    {
        constexpr int solid = 80;
        constexpr int cell = Image::maskCellSize * density;
        std::string bits;
        bool isFull = true;
        unsigned count = 0;
        for (int top = 0; top < height; top += cell) {
            for (int left = 0; left < width; left += cell, ++count) {
                bool isSet = false;
                // One solid texel sets the cell. Cells may stick out past the right or bottom
                // edge, where `alpha` answers 0.
                for (int i = 0; i < cell * cell && !isSet; ++i)
                    isSet = alpha(left + i % cell, top + i / cell) >= solid;
                if (count % 8 == 0)
                    bits += '\0';
                // Cells fill each byte from its lowest bit and run on across rows without padding:
                // cell 10 is bit 2 of byte 1.
                bits.back() = static_cast<char>(bits.back() | (isSet ? 1 << count % 8 : 0));
                isFull = isFull && isSet;
            }
        }
        return isFull ? "" : bits;
    }

    void save(const std::filesystem::path& file) const
    {
        std::vector<std::uint32_t> argb;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto channel = [&](int index) -> std::uint32_t { return at(x, y)[index]; };
                argb.push_back(channel(3) << 24U | channel(0) << 16U | channel(1) << 8U | channel(2));
            }
        }
        runtime::TextureFile::write(file, width, argb);
    }

private:
    // Rows may be padded, so they are stepped by `stride` and not by four times the width.
    guchar* at(int x, int y) const { return bytes + y * stride + std::ptrdiff_t{x} * 4; }
    int alpha(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? at(x, y)[3] : 0; }

    Shared<GdkPixbuf> buffer;
    int width;
    int height;
    std::ptrdiff_t stride;
    guchar* bytes;
};

} // namespace

nlohmann::json rasterise(const Piece& piece, const std::filesystem::path& file)
{
    const Rect view = measure(piece);
    GdkPixbuf* drawn = rsvg_handle_get_pixbuf(open(piece.markup, view, density).get());
    if (!drawn)
        fail(nullptr);
    const Texels whole(drawn);
    const Rect inked = whole.inked();
    const Texels trimmed = whole.cut(inked);
    trimmed.bleed();
    trimmed.save(file);
    // `inked` counts from the view's corner: a view at 6 with ink from 4 puts the box at 10.
    return {{"box", {view.x + inked.x, view.y + inked.y, inked.width, inked.height}},
            {"mask", runtime::Base64::encode(trimmed.mask())}};
}

} // namespace bake
