#pragma once

#include "host/Subsystem.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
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

/// In `program` run with `answeringArgument`: answers where the rest of the arguments is the asking process's id
/// alone, that process is its parent and descriptor 3 is a pipe, and ends with that process. Anything else is not
/// the game asking, and ends the run at once with a word on standard error and status 2.
[[noreturn]] void answerGraphicsCardQuestion(std::string_view program, std::span<char* const> arguments);

/// Whether the renderer that SDL would choose for a window only imitates a graphics card, put to a fresh run of
/// `program` as soon as this is made, so that the answer comes while the game loads. Once asked, a driver of OpenGL
/// stays in the memory of the process that asked it, about 60 MB that SDL's own drawing never uses.
class GraphicsCardQuestion {
public:
    explicit GraphicsCardQuestion(const std::filesystem::path& program);
    GraphicsCardQuestion(const GraphicsCardQuestion&) = delete;
    GraphicsCardQuestion& operator=(const GraphicsCardQuestion&) = delete;
    ~GraphicsCardQuestion();

    /// Whether it is imitated, or nothing where no answer came. Waits for no more than a second, as a driver can
    /// hang: for the answer, and for the run to end once it has answered. Only a run that gave no answer is stopped.
    std::optional<bool> answer();

private:
    using Clock = std::chrono::steady_clock;

    /// Until `until` at most, reads the answer if it is still awaited, and reaps the run once it is seen to end.
    void watch(Clock::time_point until);
    /// Reaps the run if it has ended, never waiting for it.
    void reap();
    /// Gives up on the answer, and kills the run.
    void stop();
    /// Stops a run whose answer is no longer awaited, reaps it if it has ended, and lets go of it.
    void end();

    /// The run's id until it is reaped. Until then, no other process can be given it.
    int answerer = -1;
    /// What the run answers on, until it has answered or the answer is no longer awaited.
    int reply = -1;
    /// Readable once the run has ended, where the system can say so.
    int ended = -1;
    /// 'y' or 'n' as the run answered, or '?'.
    char said = '?';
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
