#pragma once

#include "host/DrawCall.h"
#include "host/Region.h"
#include "host/TextureCache.h"
#include "host/Typeface.h"
#include "runtime/Canvas.h"

#include <tuple>

namespace host {

/// Where the stage lies in an output of some size: as large as fits, in the middle.
struct Viewport {
    static Viewport fitting(int outputWidth, int outputHeight);

    runtime::Point toStage(runtime::Point output) const
    {
        return {(output.x - area.x) / scale, (output.y - area.y) / scale};
    }

    SDL_Rect area{};
    double scale = 1;
};

/// Draws with an SDL renderer. Textures are kept at the size and the way round in which they appear, so that they
/// are sharp, and so that drawing one is a plain copy even without a graphics card.
///
/// A frame is first written down, then compared with the one before: only where the two differ is anything drawn.
/// What is drawn there is exactly what drawing the whole frame would give.
class SdlCanvas : public runtime::Canvas {
public:
    /// What the output holds after it has been shown.
    enum class Output {
        /// What was drawn on it, as a surface in memory does.
        kept,
        /// Nothing that can be relied on, as with a graphics card. The picture is then kept in a texture.
        lost,
    };

    /// A kept output may be given as `pixels`, and plain copies are then laid on it directly. No texture is asked for
    /// beyond `largestTexture` across or down, nor beyond what the renderer takes; larger pictures are kept at the
    /// largest size that is allowed and stretched.
    SdlCanvas(SDL_Renderer& target, std::filesystem::path assetFolder, Output kind = Output::kept,
              SDL_Surface* pixels = nullptr, int largestTexture = 0);

    void beginFrame();
    /// Draws what has changed since the last frame, shows it when the output is lost, and says where in the output
    /// it lies.
    const std::vector<SDL_Rect>& endFrame();
    /// For when the output no longer shows what was drawn: the next frame is drawn whole.
    void redrawAll();
    /// For when the renderer has lost them.
    void dropTextures();
    /// Gives the system back the heap's pages that the pictures dropped since the last time left free, once they
    /// are worth it. Meant for between frames.
    void giveBackDroppedMemory();

    void drawImage(const runtime::Image& image, const runtime::Paint& paint) override;
    void drawText(std::string_view line, const runtime::TextStyle& style, runtime::Point anchor,
                  const runtime::Paint& paint) override;
    void fillStage(runtime::Colour colour, double alpha) override;
    double textWidth(std::string_view line, double size) override { return typeface.width(line, size); }

private:
    using Command = DrawCall;

    /// Turned over left to right where `mirrored`.
    const Sprite& sprite(const runtime::Image& image, double scale, bool mirrored);
    /// How many times the least budgets the pictures are given in a window of this size.
    double roomForPictures() const;
    /// Whether the window is so large that a figure is kept facing one way and a changed picture is drawn again only
    /// where it shows: both cost more than they save in a smaller one.
    bool isLarge() const;
    int toOutput(double stagePixels) const;
    /// What a picture of this size is shrunk by to be allowed as a texture.
    double fitting(double width, double height) const;
    void copy(const Sprite& sprite, const SDL_Rect& to, double rotation, const runtime::Paint& paint,
              bool mirrored = false);
    Region changes() const;
    /// Of each call that lays on a picture of known reaches, where it shows.
    void findFootprints();
    void run(const Command& command, const SDL_Rect& clip);
    void clear(const SDL_Rect& part);
    void flushRenderer();

    SDL_Renderer& renderer;
    std::filesystem::path assets;
    Typeface typeface;
    Output output;
    SDL_Surface* givenPixels;
    int textureLimit;
    /// The output's pixels, when they can be drawn on directly.
    SDL_Surface* outputPixels = nullptr;
    const SDL_Surface* lastPixels = nullptr;
    /// The renderer has calls that it may not yet have carried out.
    bool rendererIsBehind = false;
    Viewport viewport;
    int outputWidth = 0;
    int outputHeight = 0;
    /// Holds the picture when the output does not.
    Texture picture;
    std::vector<Command> commands;
    std::vector<SDL_Rect> footprints;
    /// What the output shows, unless it is not `known`.
    std::vector<Command> previous;
    std::vector<SDL_Rect> previousFootprints;
    bool known = false;
    std::vector<SDL_Rect> shown;
    /// Since the heap's freed pages were last given back.
    std::size_t bytesDropped = 0;
    /// Turned over or not.
    TextureCache<std::tuple<const runtime::Image*, int, int, bool>> pictures{renderer, output == Output::kept};
    TextureCache<std::pair<std::string, runtime::TextStyle>> lines{renderer, output == Output::kept};
    /// Pictures turned, by serial, size, quarter degrees and whether mirrored first, where the renderer is passed by.
    TextureCache<std::tuple<std::uint64_t, int, int, int, bool>> turnedPictures{renderer, true};
};

} // namespace host
