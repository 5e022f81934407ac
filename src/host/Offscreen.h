#pragma once

#include "host/SdlCanvas.h"
#include "runtime/Stage.h"

namespace host {

/// A picture in memory, drawn by the same code as the window.
class Offscreen {
public:
    Offscreen(const std::filesystem::path& assetFolder, double scale);

    SdlCanvas& canvas() { return sdlCanvas; }
    void render(runtime::Stage& stage);
    /// Writes a part of the stage as a PNG; throws when it cannot.
    void save(const std::filesystem::path& file, const runtime::Rect& part = runtime::stageRect) const;

private:
    Surface surface;
    Renderer renderer;
    SdlCanvas sdlCanvas;
};

} // namespace host
