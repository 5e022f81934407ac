#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Whether a renderer of this name, whose OpenGL names itself so if it is one, only imitates a graphics card on the
/// processor, far more slowly and heavily than SDL's own drawing does the same.
bool imitatesGraphicsCard(std::string_view renderer, std::string_view openGlRenderer);

/// What draws for the OpenGL renderer just made, as OpenGL names it; nothing for another kind.
std::string openGlRenderer(std::string_view renderer);

/// Whether the renderer that SDL would choose for a window only imitates a graphics card, asked in a copy of this
/// process that is gone before this one starts its video. Once asked, a driver of OpenGL stays in the memory of the
/// process that asked it, about 60 MB that a game drawn by SDL itself would never use. Nothing when it cannot be asked
/// so: where there is no `fork`, where SDL's video runs already, or where this process runs other threads, whose locks
/// a copy of it would find taken for ever.
std::optional<bool> askWhetherGraphicsCardIsImitated();

} // namespace host
