#include "host/SdlCanvas.h"

#include "host/Blend.h"
#include "host/Heap.h"
#include "runtime/TextureFile.h"

#include <utility>

namespace host {

using runtime::Image;

namespace {

// In bytes as kept, most of them only where they show, so that all that the busiest trading draws fits in a window of
// 1920 x 1050. From about 2400 x 1440 on, a window, whose pictures are kept at its own scale, is given room for about
// four times its stage, as the crowd of the busiest trading at 3840 x 2160 draws about that much within a second, but
// no more than 128 MB whatever its size.
constexpr std::size_t pictureBudget = std::size_t{52} << 20;
constexpr std::size_t textBudget = std::size_t{4} << 20;
constexpr std::size_t turnedBudget = std::size_t{3} << 20;
constexpr double stagesOfPictures = 4;
constexpr std::size_t largestPictureBudget = std::size_t{128} << 20;

constexpr Uint8 pressedBrightness = 215;

int rounded(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

Uint8 toByte(double fraction)
{
    return static_cast<Uint8>(rounded(std::clamp(fraction, 0.0, 1.0) * 255));
}

/// All that a copy turned about its middle may touch. SDL rounds the corners its own way, so a little more is taken.
SDL_Rect turned(const SDL_Rect& to, double degrees)
{
    constexpr int margin = 2;
    const double radians = degrees * runtime::Matrix::radiansPerDegree;
    const double cos = std::abs(std::cos(radians));
    const double sin = std::abs(std::sin(radians));
    const double width = to.w * cos + to.h * sin;
    const double height = to.w * sin + to.h * cos;
    const int left = static_cast<int>(std::floor(to.x + (to.w - width) / 2)) - margin;
    const int top = static_cast<int>(std::floor(to.y + (to.h - height) / 2)) - margin;
    return {left, top, static_cast<int>(std::ceil(width)) + 2 * margin + 1,
            static_cast<int>(std::ceil(height)) + 2 * margin + 1};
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

SdlCanvas::SdlCanvas(SDL_Renderer& target, std::filesystem::path assetFolder, Output kind, SDL_Surface* pixels,
                     int largestTexture)
    : renderer(target), assets(std::move(assetFolder)), typeface(assets), output(kind),
      givenPixels(kind == Output::kept ? pixels : nullptr), textureLimit(largestTexture)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A renderer says 0 where it has no limit.
    SDL_RendererInfo info{};
    const auto allowed = [](int limit, int other) {
        return limit > 0 && other > 0 ? std::min(limit, other) : std::max(limit, other);
    };
    if (SDL_GetRendererInfo(&renderer, &info) == 0)
        textureLimit = allowed(textureLimit, allowed(info.max_texture_width, info.max_texture_height));
}

void SdlCanvas::beginFrame()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    outputPixels = givenPixels;
    if (outputPixels && (outputPixels->w != width || outputPixels->h != height ||
                         (outputPixels->format->format != SDL_PIXELFORMAT_RGB888 &&
                          outputPixels->format->format != SDL_PIXELFORMAT_ARGB8888)))
        outputPixels = nullptr;
    // A window's pixels made anew hold nothing that was drawn.
    if (std::exchange(lastPixels, outputPixels) != outputPixels)
        redrawAll();
    const Viewport before = viewport;
    viewport = Viewport::fitting(width, height);
    if (viewport.scale != before.scale)
        lines.clear();
    const bool resized = width != outputWidth || height != outputHeight;
    outputWidth = width;
    outputHeight = height;
    if (resized || !(viewport.area == before.area)) {
        redrawAll();
        picture.reset();
    }

    // A picture larger than a texture may be is drawn whole, on the output itself, each time.
    if (output == Output::lost && !picture && fitting(width, height) == 1) {
        redrawAll();
        picture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        std::max(width, 1), std::max(height, 1)));
        if (picture)
            SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    }
    commands.clear();
}

Region SdlCanvas::changes() const
{
    return host::changes(commands, previous, {viewport.area.w, viewport.area.h}, footprints, previousFootprints);
}

void SdlCanvas::findFootprints()
{
    footprints.clear();
    // In a smaller window a changed picture's whole rectangle is drawn again more cheaply than its footprint is worked
    // out and cut into the region.
    if (!isLarge())
        return;
    for (Command& command : commands) {
        if (!command.sprite || !command.blends || !command.cutsCleanly)
            continue;
        const std::vector<RowReach>& blocks = command.sprite->blocks;
        if (blocks.empty() || command.sprite->height != command.to.h)
            continue;
        command.firstFootprint = static_cast<std::uint32_t>(footprints.size());
        addFootprint(command.to, blocks, command.mirrored, footprints);
        command.footprintCount = static_cast<std::uint32_t>(footprints.size()) - command.firstFootprint;
    }
}

const std::vector<SDL_Rect>& SdlCanvas::endFrame()
{
    shown.clear();
    findFootprints();
    // Without a texture to keep it in, the picture is drawn whole each time.
    if (picture && SDL_SetRenderTarget(&renderer, picture.get()) != 0)
        picture.reset();
    if (output == Output::lost && !picture)
        redrawAll();
    if (!known) {
        SDL_RenderSetViewport(&renderer, nullptr);
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
        SDL_RenderClear(&renderer);
        SDL_RenderSetViewport(&renderer, &viewport.area);
        rendererIsBehind = true;
        const SDL_Rect whole{0, 0, viewport.area.w, viewport.area.h};
        for (const Command& command : commands)
            run(command, whole);
        shown.push_back({0, 0, outputWidth, outputHeight});
    } else {
        const Region region = changes();
        SDL_RenderSetViewport(&renderer, &viewport.area);
        for (const SDL_Rect& part : region.rectangles()) {
            SDL_RenderSetClipRect(&renderer, &part);
            const auto first =
                std::ranges::find_if(commands, [&part](const Command& command) { return meet(command.reach, part); });
            // What a solid picture covers whole needs no clearing first.
            if (first == commands.end() || !first->coversAll(part))
                clear(part);
            for (auto command = first; command != commands.end(); ++command)
                if (meet(command->reach, part))
                    run(*command, part);
            shown.push_back({part.x + viewport.area.x, part.y + viewport.area.y, part.w, part.h});
        }
        SDL_RenderSetClipRect(&renderer, nullptr);
    }
    // SDL reports touches relative to the viewport that is left set.
    SDL_RenderSetViewport(&renderer, nullptr);
    if (picture) {
        SDL_SetRenderTarget(&renderer, nullptr);
        SDL_RenderSetViewport(&renderer, nullptr);
        SDL_RenderCopy(&renderer, picture.get(), nullptr, nullptr);
    }
    if (output == Output::lost)
        SDL_RenderPresent(&renderer);
    else
        flushRenderer();
    previous.swap(commands);
    previousFootprints.swap(footprints);
    known = true;

    // Lines of text and turned pictures grow with the window as the rest do.
    const auto budget = [room = roomForPictures()](std::size_t least) {
        return static_cast<std::size_t>(static_cast<double>(least) * room);
    };
    pictures.endFrame(budget(pictureBudget));
    turnedPictures.endFrame(budget(turnedBudget));
    lines.endFrame(budget(textBudget));
    return shown;
}

void SdlCanvas::redrawAll()
{
    known = false;
    previous.clear();
}

void SdlCanvas::dropTextures()
{
    redrawAll();
    picture.reset();
    pictures.clear();
    lines.clear();
    turnedPictures.clear();
}

void SdlCanvas::giveBackDroppedMemory()
{
    // Often enough to matter, seldom enough to cost nothing that shows.
    constexpr std::size_t worthGivingBack = std::size_t{4} << 20;
    bytesDropped += pictures.takeBytesDropped() + lines.takeBytesDropped() + turnedPictures.takeBytesDropped();
    if (bytesDropped > worthGivingBack) {
        giveBackFreedPages();
        bytesDropped = 0;
    }
}

double SdlCanvas::roomForPictures() const
{
    const auto stageBytes = static_cast<double>(Sprite::bytesOf(viewport.area.w, viewport.area.h));
    return std::clamp(stagesOfPictures * stageBytes / static_cast<double>(pictureBudget), 1.0,
                      static_cast<double>(largestPictureBudget) / static_cast<double>(pictureBudget));
}

bool SdlCanvas::isLarge() const
{
    // From about 2880 x 1800, a little beyond where the pictures are first given more room.
    constexpr double largeRoom = 1.25;
    return roomForPictures() > largeRoom;
}

int SdlCanvas::toOutput(double stagePixels) const
{
    return rounded(stagePixels * viewport.scale);
}

double SdlCanvas::fitting(double width, double height) const
{
    return textureLimit > 0 ? std::min({1.0, textureLimit / width, textureLimit / height}) : 1;
}

const Sprite& SdlCanvas::sprite(const Image& image, double scale, bool mirrored)
{
    // At the window's own scale, however large, so that drawing it is a plain copy.
    // Beyond the largest texture, it is kept as large as is allowed and stretched.
    const double fit = fitting(toOutput(image.box.width * scale), toOutput(image.box.height * scale));
    const auto texels = [&](double length) {
        return std::max(1,
                        fit < 1 ? static_cast<int>(length * scale * viewport.scale * fit) : toOutput(length * scale));
    };
    const int width = texels(image.box.width);
    const int height = texels(image.box.height);
    const auto load = [&] {
        // Baked at twice the stage's size and again at its own: the smaller does wherever it is large enough.
        const auto baked = [](double length) { return static_cast<int>(std::lround(length * Image::texelsPerPixel)); };
        const bool halfDoes = 2 * width <= baked(image.box.width) && 2 * height <= baked(image.box.height);
        Surface surface =
            Bitmap::load(assets / (halfDoes ? runtime::TextureFile::halfSize(image.file) : image.file), width, height);
        if (mirrored)
            Bitmap::mirror(*surface);
        return surface;
    };
    return pictures.get({&image, width, height, mirrored}, load, Sprite::bytesOf(width, height));
}

void SdlCanvas::copy(const Sprite& sprite, const SDL_Rect& to, double rotation, const runtime::Paint& paint,
                     bool mirrored)
{
    // Turning is slow in SDL, and things spin at many angles in a frame. Turned once, a picture is a plain copy. It is
    // kept at quarter degrees, or at wider steps if it is so small that its corners still move no more than a quarter
    // of a pixel from one to the next.
    if (rotation != 0 && sprite.isKept() && output == Output::kept && !paint.pressed) {
        constexpr double steps = 4;
        constexpr double quarterPixel = 0.25;
        const double corner = std::hypot(to.w, to.h) / 2;
        const int stride =
            std::max(1, static_cast<int>(quarterPixel / (corner * runtime::Matrix::radiansPerDegree / steps)));
        const int angle = rounded(rotation * steps / stride) * stride;
        const Sprite& turnedSprite = turnedPictures.get({sprite.serial, to.w, to.h, angle, mirrored}, [&] {
            Surface whole = sprite.whole();
            if (mirrored)
                Bitmap::mirror(*whole);
            return turn(*whole, to.w, to.h, angle / steps);
        });
        const SDL_Rect around{to.x + (to.w - turnedSprite.width) / 2, to.y + (to.h - turnedSprite.height) / 2,
                              turnedSprite.width, turnedSprite.height};
        return copy(turnedSprite, around, 0, paint);
    }
    const Uint8 alpha = toByte(paint.alpha);
    const Uint8 brightness = paint.pressed ? pressedBrightness : 255;
    const bool coversAll = sprite.isOpaque && alpha == 255 && rotation == 0;
    commands.push_back({{sprite.serial, to, rotation, 0, alpha, brightness, !coversAll, mirrored},
                        &sprite,
                        rotation == 0 ? to : turned(to, rotation),
                        rotation == 0 && sprite.width == to.w && sprite.height == to.h});
}

void SdlCanvas::flushRenderer()
{
    if (std::exchange(rendererIsBehind, false))
        SDL_RenderFlush(&renderer);
}

void SdlCanvas::clear(const SDL_Rect& part)
{
    if (outputPixels) {
        flushRenderer();
        const SDL_Rect at{part.x + viewport.area.x, part.y + viewport.area.y, part.w, part.h};
        SDL_FillRect(outputPixels, &at, SDL_MapRGB(outputPixels->format, 0, 0, 0));
        return;
    }
    rendererIsBehind = true;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(&renderer, &part);
}

void SdlCanvas::run(const Command& command, const SDL_Rect& clip)
{
    // SDL's own blending is slow, most of all when faded, and most of what is drawn is a plain copy.
    if (outputPixels && command.sprite && command.sprite->isKept() && command.cutsCleanly &&
        command.brightness == 255) {
        flushRenderer();
        const SDL_Rect cut{clip.x + viewport.area.x, clip.y + viewport.area.y, clip.w, clip.h};
        const SDL_Point at{command.to.x + viewport.area.x, command.to.y + viewport.area.y};
        if (command.sprite->shown)
            blend(*command.sprite->shown, *outputPixels, at, cut, command.alpha, chosenBlendPath(), command.mirrored);
        else
            blend(*command.sprite->pixels, *outputPixels, at, cut, command.alpha, command.blends,
                  command.sprite->reaches, chosenBlendPath(), command.mirrored);
        return;
    }
    rendererIsBehind = true;
    if (!command.sprite) {
        const auto channel = [&command](unsigned shift) { return static_cast<Uint8>(command.colour >> shift); };
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer, channel(16), channel(8), channel(0), command.alpha);
        SDL_RenderFillRect(&renderer, nullptr);
        return;
    }
    SDL_Texture* texture = command.sprite->texture(renderer);
    SDL_SetTextureBlendMode(texture, command.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, command.alpha);
    SDL_SetTextureColorMod(texture, command.brightness, command.brightness, command.brightness);
    if (command.rotation == 0 && !command.mirrored)
        SDL_RenderCopy(&renderer, texture, nullptr, &command.to);
    else
        SDL_RenderCopyEx(&renderer, texture, nullptr, &command.to, command.rotation, nullptr,
                         command.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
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
    // In a large window, a picture that faces the other way is kept one way round and turned over as it is laid on,
    // which halves what the crowd takes; a smaller window keeps it turned over, which is a little faster to lay on.
    const bool mirrored = at.scaleX < 0;
    const bool turnsOver = mirrored && isLarge();
    copy(sprite(image, isStretched ? 1 : at.scaleY, mirrored && !turnsOver), to, at.rotation, paint, turnsOver);
}

void SdlCanvas::drawText(std::string_view line, const runtime::TextStyle& style, runtime::Point anchor,
                         const runtime::Paint& paint)
{
    const runtime::Placement at = paint.toStage.placement();
    const double toDevice = at.scaleY * viewport.scale;
    runtime::TextStyle scaled = style;
    scaled.size *= toDevice;
    scaled.outline *= toDevice;
    // A line too long for a texture is written smaller and stretched. Its measure leaves out the outline and some
    // rounding, so a tenth more is allowed for; and it is taken only where a line could be that long, as it costs a
    // little in every frame.
    double fit = textureLimit > 0 && textureLimit < 2 * viewport.area.w
                     ? fitting(1.1 * typeface.width(line, style.size) * toDevice + 2 * scaled.outline + 4,
                               2 * (scaled.size + scaled.outline))
                     : 1;
    if (fit < 1) {
        // The font comes in whole sizes, and the letters are stretched by just what that one is smaller by.
        const double whole = std::max(1.0, std::round(scaled.size));
        scaled.size = std::max(1.0, std::floor(whole * fit));
        fit = scaled.size / whole;
        scaled.outline *= fit;
    }
    const Sprite& letters = lines.get({std::string(line), scaled}, [&] { return typeface.render(line, scaled); });
    const double width = letters.width / fit;
    const double height = letters.height / fit;

    if (style.align != runtime::Align::centre) {
        const double halfWidth = (width / 2 - std::ceil(scaled.outline) / fit) / toDevice;
        anchor.x += style.align == runtime::Align::left ? halfWidth : -halfWidth;
    }
    const runtime::Point centre = paint.toStage * anchor;
    copy(letters,
         {rounded(centre.x * viewport.scale - width / 2), rounded(centre.y * viewport.scale - height / 2),
          rounded(width), rounded(height)},
         at.rotation, paint);
}

void SdlCanvas::fillStage(runtime::Colour colour, double alpha)
{
    const SDL_Rect whole{0, 0, viewport.area.w, viewport.area.h};
    commands.push_back({{0, whole, 0, colour, toByte(alpha), 255, true, false}, nullptr, whole, true});
}

} // namespace host
