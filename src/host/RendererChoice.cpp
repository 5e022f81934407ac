#include "host/RendererChoice.h"

#include "host/Subsystem.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

#if defined(__linux__)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace host {

bool imitatesGraphicsCard(std::string_view renderer, std::string_view openGlRenderer)
{
    if (!renderer.starts_with("opengl"))
        return false;
    std::string drawer(openGlRenderer);
    std::ranges::transform(drawer, drawer.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Mesa's, Windows' and Apple's ways of drawing OpenGL on the processor.
    constexpr std::array imitations{"llvmpipe", "softpipe",    "software rasterizer",     "swrast",
                                    "swr (",    "gdi generic", "apple software renderer", "basic render driver"};
    return std::ranges::any_of(imitations,
                               [&drawer](std::string_view name) { return drawer.find(name) != std::string::npos; });
}

std::string openGlRenderer(std::string_view renderer)
{
    // Just made, the renderer's context is the current one.
    if (!renderer.starts_with("opengl") || !SDL_GL_GetCurrentContext())
        return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* drawer = getString ? getString(GL_RENDERER) : nullptr;
    return drawer ? reinterpret_cast<const char*>(drawer) : "";
}

#if defined(__linux__)

namespace {

bool runsOneThread()
{
    std::error_code error;
    const std::filesystem::directory_iterator threads("/proc/self/task", error);
    return !error && std::distance(begin(threads), end(threads)) == 1;
}

/// In the copy: 'y' or 'n', or '?' where no renderer could be made.
char answerInCopy()
{
    char answer = '?';
    withoutDriverNoise([&answer] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
            answer = imitatesGraphicsCard(info.name, openGlRenderer(info.name)) ? 'y' : 'n';
    });
    return answer;
}

} // namespace

GraphicsCardQuestion::GraphicsCardQuestion()
{
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((chosen && *chosen) || SDL_WasInit(SDL_INIT_VIDEO) != 0 || !runsOneThread())
        return;
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        return;
    copy = ::fork();
    if (copy == 0) {
        ::close(ends[0]);
        const char answer = answerInCopy();
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &answer, 1);
        // Ends the copy without the exit handlers of the game, which are not its to run.
        ::_exit(0);
    }
    ::close(ends[1]);
    if (copy > 0)
        reply = ends[0];
    else
        ::close(ends[0]);
}

GraphicsCardQuestion::GraphicsCardQuestion(GraphicsCardQuestion&& other) noexcept
    : copy(std::exchange(other.copy, -1)), reply(std::exchange(other.reply, -1))
{
}

GraphicsCardQuestion::~GraphicsCardQuestion()
{
    if (copy > 0) {
        ::kill(copy, SIGKILL);
        ::waitpid(copy, nullptr, 0);
    }
    if (reply >= 0)
        ::close(reply);
}

std::optional<bool> GraphicsCardQuestion::answer()
{
    if (copy <= 0)
        return std::nullopt;
    constexpr int patience = 5000;
    char answer = '?';
    pollfd ready{reply, POLLIN, 0};
    if (::poll(&ready, 1, patience) != 1 || ::read(reply, &answer, 1) != 1)
        ::kill(copy, SIGKILL);
    ::waitpid(std::exchange(copy, -1), nullptr, 0);
    ::close(std::exchange(reply, -1));
    if (answer == '?')
        return std::nullopt;
    return answer == 'y';
}

#else

GraphicsCardQuestion::GraphicsCardQuestion() = default;
GraphicsCardQuestion::GraphicsCardQuestion(GraphicsCardQuestion&&) noexcept = default;
GraphicsCardQuestion::~GraphicsCardQuestion() = default;

std::optional<bool> GraphicsCardQuestion::answer()
{
    return std::nullopt;
}

#endif

} // namespace host
