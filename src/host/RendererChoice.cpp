#include "host/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#if defined(__linux__)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

/// Where the answer is written, in the program that answers.
constexpr int answerDescriptor = 3;

/// 'y' or 'n', or '?' where no renderer could be made.
char answerHere()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return '?';
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0)
        return '?';
    return imitatesGraphicsCard(info.name, openGlRenderer(info.name)) ? 'y' : 'n';
}

/// Any node of the kernel's graphics drivers, or of NVIDIA's own.
bool mayHaveGraphicsCard()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::directory_iterator nodes("/dev/dri", error); !error && nodes != fs::directory_iterator())
        return true;
    for (fs::directory_iterator node("/dev", error), end; !error && node != end; node.increment(error))
        if (node->path().filename().string().starts_with("nvidia"))
            return true;
    return false;
}

} // namespace

void answerGraphicsCardQuestion(std::string_view asker)
{
    // A driver that hangs would otherwise outlive the game.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(::getppid()) != asker)
        ::_exit(1);
    const char answer = answerHere();
    [[maybe_unused]] const ssize_t written = ::write(answerDescriptor, &answer, 1);
    // Nothing that the drivers would do on the way out is needed.
    ::_exit(0);
}

GraphicsCardQuestion::GraphicsCardQuestion(const std::filesystem::path& program)
{
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        return;
    // The answerer holds nothing of the game's but the end it answers on: no output that a launcher might wait on.
    posix_spawn_file_actions_t actions{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], answerDescriptor);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        ::posix_spawn_file_actions_addopen(&actions, standard, "/dev/null", O_RDWR, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, answerDescriptor + 1);
    posix_spawnattr_t attributes{};
    ::posix_spawnattr_init(&attributes);
    sigset_t none{};
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::string path = program.string();
    std::string argument(answeringArgument);
    std::string asker = std::to_string(::getpid());
    std::array<char*, 4> arguments{path.data(), argument.data(), asker.data(), nullptr};
    pid_t started = 0;
    if (::posix_spawn(&started, path.c_str(), &actions, &attributes, arguments.data(), environ) == 0) {
        answerer = started;
        reply = ends[0];
    } else
        ::close(ends[0]);
    ::close(ends[1]);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
}

GraphicsCardQuestion::~GraphicsCardQuestion()
{
    end();
}

void GraphicsCardQuestion::end()
{
    if (answerer > 0) {
        // Not yet reaped, its id cannot have passed to another process.
        ::kill(answerer, SIGKILL);
        while (::waitpid(answerer, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (reply >= 0)
        ::close(reply);
    answerer = -1;
    reply = -1;
}

std::optional<bool> GraphicsCardQuestion::answer()
{
    if (answerer <= 0)
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
    char answer = '?';
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd ready{reply, POLLIN, 0};
        const int result = left > 0 ? ::poll(&ready, 1, static_cast<int>(left)) : 0;
        if (result < 0 && errno == EINTR)
            continue;
        if (result == 1)
            while (::read(reply, &answer, 1) < 0 && errno == EINTR) {
            }
        break;
    }
    end();
    if (answer == '?')
        return std::nullopt;
    return answer == 'y';
}

DrawingChoice::DrawingChoice()
{
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((named && *named) || !mayHaveGraphicsCard())
        return;
    video.emplace(SDL_INIT_VIDEO);
    const std::string_view driver = video->isRunning() ? SDL_GetCurrentVideoDriver() : "";
    // These make the window's own pixels with OpenGL, which is loaded whichever renderer draws on them.
    if (driver == "wayland" || driver == "kmsdrm")
        known = Drawing::sdlsChoice;
    else if (driver == "x11") {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error)
            question.emplace(program);
    }
}

#else

void answerGraphicsCardQuestion(std::string_view /*asker*/)
{
    std::exit(1);
}

GraphicsCardQuestion::GraphicsCardQuestion(const std::filesystem::path& /*program*/) {}
GraphicsCardQuestion::~GraphicsCardQuestion() = default;
void GraphicsCardQuestion::end() {}

std::optional<bool> GraphicsCardQuestion::answer()
{
    return std::nullopt;
}

// Elsewhere no renderer of SDL's loads OpenGL only to find it imitated on the processor.
DrawingChoice::DrawingChoice() : known(Drawing::sdlsChoice) {}

#endif

Drawing DrawingChoice::drawing()
{
    if (question) {
        known = question->answer() == false ? Drawing::sdlsChoice : Drawing::sdlsOwn;
        question.reset();
    }
    return known;
}

} // namespace host
