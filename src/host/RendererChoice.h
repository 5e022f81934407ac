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

/// Whether the renderer that SDL would choose for a window only imitates a graphics card, asked of a copy of this
/// process as soon as the question is made, so that the answer comes while the game loads. Once asked, a driver of
/// OpenGL stays in the memory of the process that asked it, about 60 MB that a game drawn by SDL itself would never
/// use. Nothing is asked where the player names a renderer, and nothing comes where there is no `fork`, where SDL's
/// video runs already, or where this process runs other threads, whose locks a copy of it would find taken for ever.
class GraphicsCardQuestion {
public:
    GraphicsCardQuestion();
    GraphicsCardQuestion(GraphicsCardQuestion&& other) noexcept;
    GraphicsCardQuestion& operator=(GraphicsCardQuestion&&) = delete;
    ~GraphicsCardQuestion();

    /// Waits for it, if it was asked, but no longer than a driver that hangs would be given.
    std::optional<bool> answer();

private:
    int copy = -1;
    int reply = -1;
};

} // namespace host
