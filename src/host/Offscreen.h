#pragma once

#include "host/SdlCanvas.h"
#include "runtime/Stage.h"

#include <optional>

namespace host {

/// A picture in memory, drawn by the same code as the window.
class Offscreen {
public:
    /// The canvas keeps the picture as told, and asks for no texture larger than `largestTexture`, unless that is 0.
    Offscreen(std::filesystem::path assetFolder, double scale, SdlCanvas::Output kind = SdlCanvas::Output::kept,
              int largestTexture = 0);

    SdlCanvas& canvas() { return *sdlCanvas; }
    const SDL_Surface& pixels() const { return *surface; }
    /// Draws what has changed since the last time.
    void render(runtime::Stage& stage);
    /// As a window that is resized, with the stage between black bars if need be.
    void resize(int width, int height);
    /// Writes a part of the stage as a PNG; throws when it cannot.
    void save(const std::filesystem::path& file, const runtime::Rect& part = runtime::stageRect) const;

private:
    std::filesystem::path assets;
    SdlCanvas::Output output;
    int textureLimit;
    Surface surface;
    Renderer renderer;
    std::optional<SdlCanvas> sdlCanvas;
};

} // namespace host
