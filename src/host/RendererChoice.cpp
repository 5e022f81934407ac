#include "host/RendererChoice.h"

#include "host/Subsystem.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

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

std::optional<bool> askWhetherGraphicsCardIsImitated()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || !runsOneThread())
        return std::nullopt;
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        return std::nullopt;
    const pid_t copy = ::fork();
    if (copy == 0) {
        ::close(ends[0]);
        const char answer = answerInCopy();
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &answer, 1);
        // Ends the copy without the exit handlers of the game, which are not its to run.
        ::_exit(0);
    }
    ::close(ends[1]);
    char answer = '?';
    if (copy > 0) {
        // A driver that hangs costs the start no more than this.
        constexpr int patience = 5000;
        pollfd reply{ends[0], POLLIN, 0};
        if (::poll(&reply, 1, patience) != 1 || ::read(ends[0], &answer, 1) != 1)
            ::kill(copy, SIGKILL);
        ::waitpid(copy, nullptr, 0);
    }
    ::close(ends[0]);
    if (answer == '?')
        return std::nullopt;
    return answer == 'y';
}

#else

std::optional<bool> askWhetherGraphicsCardIsImitated()
{
    return std::nullopt;
}

#endif

} // namespace host
