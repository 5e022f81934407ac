#pragma once

#include "LayoutBuilder.h"

namespace bake {

/// Draws a piece into a trimmed texture, and returns where it lies and its pointer mask. Safe on any thread.
nlohmann::json rasterise(const Piece& piece, const std::filesystem::path& file);

} // namespace bake
