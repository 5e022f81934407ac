#include "host/SdlCanvas.h"

namespace host {

using runtime::Image;

namespace {

// For a window of the stage's own size; they grow with its area.
constexpr double pictureBudget = 24 << 20;
constexpr double textBudget = 2 << 20;

constexpr Uint8 pressedBrightness = 215;

int rounded(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

Uint8 toByte(double fraction)
{
    return static_cast<Uint8>(rounded(std::clamp(fraction, 0.0, 1.0) * 255));
}

} // namespace

Viewport Viewport::fitting(int outputWidth, int outputHeight)
{
    const double scale =
        std::min(std::max(outputWidth, 1) / runtime::stageWidth, std::max(outputHeight, 1) / runtime::stageHeight);
    const int width = rounded(runtime::stageWidth * scale);
    const int height = rounded(runtime::stageHeight * scale);
    return {{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height}, scale};
}

SdlCanvas::SdlCanvas(SDL_Renderer& target, std::filesystem::path assetFolder)
    : renderer(target), assets(std::move(assetFolder)), typeface(assets)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::beginFrame()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    const double scaleBefore = viewport.scale;
    viewport = Viewport::fitting(width, height);
    if (viewport.scale != scaleBefore)
        lines.clear();

    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    SDL_RenderSetViewport(&renderer, &viewport.area);
}

void SdlCanvas::endFrame()
{
    // SDL reports touches relative to the viewport that is left set.
    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_RenderPresent(&renderer);
    const double area = std::clamp(viewport.scale * viewport.scale, 1.0, 4.0);
    pictures.endFrame(static_cast<std::size_t>(pictureBudget * area));
    lines.endFrame(static_cast<std::size_t>(textBudget * area));
}

void SdlCanvas::dropTextures()
{
    pictures.clear();
    lines.clear();
}

int SdlCanvas::toOutput(double stagePixels) const
{
    return rounded(stagePixels * viewport.scale);
}

const Sprite& SdlCanvas::sprite(const Image& image, double scale, bool mirrored)
{
    const auto texels = [&](double length) {
        return std::clamp(toOutput(length * scale), 1, rounded(length * Image::texelsPerPixel));
    };
    const int width = texels(image.box.width);
    const int height = texels(image.box.height);
    return pictures.get({&image, width + height, mirrored}, [&] {
        Surface surface = Bitmap::load(assets / image.file, width, height);
        if (mirrored)
            Bitmap::mirror(*surface);
        return surface;
    });
}

void SdlCanvas::copy(const Sprite& sprite, const SDL_Rect& to, double rotation, const runtime::Paint& paint)
{
    SDL_Texture* texture = sprite.texture.get();
    const Uint8 alpha = toByte(paint.alpha);
    const Uint8 brightness = paint.pressed ? pressedBrightness : 255;
    const bool coversAll = sprite.isOpaque && alpha == 255 && rotation == 0;
    SDL_SetTextureBlendMode(texture, coversAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, brightness, brightness, brightness);
    if (rotation == 0)
        SDL_RenderCopy(&renderer, texture, nullptr, &to);
    else
        SDL_RenderCopyEx(&renderer, texture, nullptr, &to, rotation, nullptr, SDL_FLIP_NONE);
}

void SdlCanvas::drawImage(const Image& image, const runtime::Paint& paint)
{
    const runtime::Placement at = paint.toStage.placement();
    const double width = image.box.width * std::abs(at.scaleX);
    const double height = image.box.height * at.scaleY;
    const runtime::Point centre = paint.toStage * image.box.centre();
    const SDL_Rect to{toOutput(centre.x - width / 2), toOutput(centre.y - height / 2), toOutput(width),
                      toOutput(height)};
    if (to.w <= 0 || to.h <= 0)
        return;
    // What is stretched one way only is a bar that grows, and is not worth a texture for every length.
    const bool isStretched = std::abs(std::abs(at.scaleX) - at.scaleY) > 1e-3;
    copy(sprite(image, isStretched ? 1 : at.scaleY, at.scaleX < 0), to, at.rotation, paint);
}

void SdlCanvas::drawText(std::string_view line, const runtime::TextStyle& style, runtime::Point anchor,
                         const runtime::Paint& paint)
{
    const runtime::Placement at = paint.toStage.placement();
    runtime::TextStyle scaled = style;
    scaled.size *= at.scaleY * viewport.scale;
    scaled.outline *= at.scaleY * viewport.scale;
    const Sprite& letters = lines.get({std::string(line), scaled}, [&] { return typeface.render(line, scaled); });

    if (style.align != runtime::Align::centre) {
        const double halfWidth = (letters.width / 2.0 - std::ceil(scaled.outline)) / (at.scaleY * viewport.scale);
        anchor.x += style.align == runtime::Align::left ? halfWidth : -halfWidth;
    }
    const runtime::Point centre = paint.toStage * anchor;
    copy(letters,
         {rounded(centre.x * viewport.scale - letters.width / 2.0),
          rounded(centre.y * viewport.scale - letters.height / 2.0), letters.width, letters.height},
         at.rotation, paint);
}

void SdlCanvas::fillStage(runtime::Colour colour, double alpha)
{
    const auto channel = [colour](unsigned shift) { return static_cast<Uint8>(colour >> shift); };
    SDL_SetRenderDrawColor(&renderer, channel(16), channel(8), channel(0), toByte(alpha));
    SDL_RenderFillRect(&renderer, nullptr);
}

} // namespace host
