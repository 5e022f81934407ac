#pragma once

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
class SdlCanvas : public runtime::Canvas {
public:
    SdlCanvas(SDL_Renderer& target, std::filesystem::path assetFolder);

    void beginFrame();
    void endFrame();
    /// For when the renderer has lost them.
    void dropTextures();

    void drawImage(const runtime::Image& image, const runtime::Paint& paint) override;
    void drawText(std::string_view line, const runtime::TextStyle& style, runtime::Point anchor,
                  const runtime::Paint& paint) override;
    void fillStage(runtime::Colour colour, double alpha) override;
    double textWidth(std::string_view line, double size) override { return typeface.width(line, size); }

private:
    const Sprite& sprite(const runtime::Image& image, double scale, bool mirrored);
    int toOutput(double stagePixels) const;
    void copy(const Sprite& sprite, const SDL_Rect& to, double rotation, const runtime::Paint& paint);

    SDL_Renderer& renderer;
    std::filesystem::path assets;
    Typeface typeface;
    Viewport viewport;
    TextureCache<std::tuple<const runtime::Image*, int, bool>> pictures{renderer};
    TextureCache<std::pair<std::string, runtime::TextStyle>> lines{renderer};
};

} // namespace host
