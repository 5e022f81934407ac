#pragma once

#include "host/Subsystem.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Whether a renderer of this name, whose OpenGL names itself so if it is one, only imitates a graphics card on the
/// processor, far more slowly and heavily than SDL's own drawing does the same.
bool imitatesGraphicsCard(std::string_view renderer, std::string_view openGlRenderer);

/// What draws for the OpenGL renderer just made, as OpenGL names it; nothing for another kind.
std::string openGlRenderer(std::string_view renderer);

/// How the window draws where the player names no renderer.
enum class Drawing {
    /// SDL's own drawing on the window's pixels, which never loads OpenGL.
    sdlsOwn,
    /// The renderer that SDL chooses, unless it turns out to imitate a graphics card after all.
    sdlsChoice,
};

/// The argument on which the game's program answers the question below, and does nothing else.
inline constexpr std::string_view answeringArgument = "--ask-renderer";

/// In the program run with `answeringArgument` and the asking process's id: answers, and ends with that process.
[[noreturn]] void answerGraphicsCardQuestion(std::string_view asker);

/// Whether the renderer that SDL would choose for a window only imitates a graphics card, put to a fresh run of
/// `program` as soon as this is made, so that the answer comes while the game loads. Once asked, a driver of OpenGL
/// stays in the memory of the process that asked it, about 60 MB that SDL's own drawing never uses.
class GraphicsCardQuestion {
public:
    explicit GraphicsCardQuestion(const std::filesystem::path& program);
    GraphicsCardQuestion(const GraphicsCardQuestion&) = delete;
    GraphicsCardQuestion& operator=(const GraphicsCardQuestion&) = delete;
    ~GraphicsCardQuestion();

    /// Whether it is imitated, or nothing where no answer came. Waits for no more than a second, as a driver can hang.
    std::optional<bool> answer();

private:
    /// Stops the answerer, if it has not stopped, and reaps it.
    void end();

    int answerer = -1;
    int reply = -1;
};

/// How the game's window is to draw, found out from when this is made to when the window opens. SDL's own drawing
/// where there can be no graphics card; SDL's choice where the video driver makes the window's pixels with OpenGL
/// anyway; and under X11, what the question above answers.
class DrawingChoice {
public:
    /// Asks this process's own program, if anything is asked.
    DrawingChoice();

    /// Under X11, SDL's own drawing unless the answer says that the card is real.
    Drawing drawing();

private:
    /// Started here to learn its driver, and kept for the window.
    std::optional<Subsystem> video;
    Drawing known = Drawing::sdlsOwn;
    std::optional<GraphicsCardQuestion> question;
};

} // namespace host
