/*
 * Draws the stage into a surface in memory with SDL's software renderer, and writes parts of it
 * out as PNG files. The canvas draws through the renderer and the renderer into the surface, so a
 * resize, which the constructor also goes through, makes all three anew. Saving draws nothing
 * itself: it copies what the last render left.
 */
#include "host/Offscreen.h"

#include <SDL_image.h>

#include <utility>

namespace host {

namespace {

Surface makeOpaque(double width, double height)
{
    return Surface(
        require(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(width)),
                                               static_cast<int>(std::lround(height)), 32, SDL_PIXELFORMAT_RGB888),
                "cannot make a picture"));
}

} // namespace

Offscreen::Offscreen(std::filesystem::path assetFolder, double scale, SdlCanvas::Output kind, int largestTexture)
    : assets(std::move(assetFolder)), output(kind), textureLimit(largestTexture)
{
    resize(static_cast<int>(std::lround(runtime::stageWidth * scale)),
           static_cast<int>(std::lround(runtime::stageHeight * scale)));
}

void Offscreen::resize(int width, int height)
{
    // The textures belong to the renderer, which belongs to the surface.
    sdlCanvas.reset();
    renderer.reset();
    surface = makeOpaque(width, height);
    renderer.reset(require(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw"));
    sdlCanvas.emplace(*renderer, assets, output, surface.get(), textureLimit);
}

void Offscreen::render(runtime::Stage& stage)
{
    sdlCanvas->beginFrame();
    stage.render(*sdlCanvas);
    sdlCanvas->endFrame();
}

void Offscreen::save(const std::filesystem::path& file, const runtime::Rect& part) const
{
    const double scale = surface->w / runtime::stageWidth;
    const Surface cut = makeOpaque(part.width * scale, part.height * scale);
    // The corner is cut down to whole pixels while the size was rounded: at scale 1.5, an x of 5
    // gives 7 and a width of 5 gives 8.
    const SDL_Rect from{static_cast<int>(part.x * scale), static_cast<int>(part.y * scale), cut->w, cut->h};
    SDL_BlitSurface(surface.get(), &from, cut.get(), nullptr);
    if (IMG_SavePNG(cut.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace host
