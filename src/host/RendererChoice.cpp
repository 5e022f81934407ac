#include "host/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#if defined(__linux__)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>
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

// Older C libraries cannot close the game's other descriptors in the spawn itself, so the answerer closes them.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
#define PARVISTOK_SPAWN_CLOSES 1
#endif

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

/// Whether a node in `folder` has a name that starts so.
bool hasNode(const std::filesystem::path& folder, std::string_view start)
{
    std::error_code error;
    for (std::filesystem::directory_iterator node(folder, error), end; !error && node != end; node.increment(error))
        if (node->path().filename().string().starts_with(start))
            return true;
    return false;
}

/// A render node of the kernel's graphics drivers, or a node of NVIDIA's own, through which a program may draw with a
/// card. A display node alone, as a virtual machine's screen gives, draws OpenGL only by imitation.
bool mayHaveGraphicsCard()
{
    return hasNode("/dev/dri", "renderD") || hasNode("/dev", "nvidia");
}

/// Closes every descriptor above the answer's, found as this process lists them.
void closeAllButTheAnswer()
{
    std::vector<int> open;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error))
        if (const int descriptor = std::atoi(entry->path().filename().c_str()); descriptor > answerDescriptor)
            open.push_back(descriptor);
    // The listing's own descriptor is among them, already closed.
    for (const int descriptor : open)
        ::close(descriptor);
}

/// A descriptor that becomes readable once the run has ended, or -1 where the system has none.
int watchForEnd(pid_t run)
{
#if defined(SYS_pidfd_open)
    return static_cast<int>(::syscall(SYS_pidfd_open, run, 0));
#else
    return -1;
#endif
}

} // namespace

void answerGraphicsCardQuestion(std::string_view program, std::span<char* const> arguments)
{
    // Where the C library can, the spawn has closed them already; elsewhere nothing else happens first.
    closeAllButTheAnswer();
    // A driver that hangs would otherwise outlive the game.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    struct stat answerTo {};
    if (arguments.size() != 1 || arguments[0] != std::to_string(::getppid()) ||
        ::fstat(answerDescriptor, &answerTo) != 0 || !S_ISFIFO(answerTo.st_mode)) {
        std::cerr << program << ": " << answeringArgument << " is only for the game to ask itself\n";
        ::_exit(2);
    }
    // Nothing that the drivers start may hold the answer's pipe open after this run.
    ::fcntl(answerDescriptor, F_SETFD, FD_CLOEXEC);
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
#if defined(PARVISTOK_SPAWN_CLOSES)
    ::posix_spawn_file_actions_addclosefrom_np(&actions, answerDescriptor + 1);
#endif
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
        ended = watchForEnd(started);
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

void GraphicsCardQuestion::reap()
{
    if (answerer > 0 && ::waitpid(answerer, nullptr, WNOHANG) != 0)
        answerer = -1;
}

void GraphicsCardQuestion::watch(Clock::time_point until)
{
    // Where the system cannot tell when the run ends, only the answer is waited for.
    while (reply >= 0 || (answerer > 0 && ended >= 0)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return;
        // A negative descriptor is passed over.
        std::array<pollfd, 2> watched{{{reply, POLLIN, 0}, {answerer > 0 ? ended : -1, POLLIN, 0}}};
        const int result = ::poll(watched.data(), watched.size(), static_cast<int>(left));
        if (result < 0 && errno != EINTR)
            return;
        if (result > 0 && watched[0].revents != 0) {
            // A run that ended without answering leaves the answer unknown.
            while (::read(reply, &said, 1) < 0 && errno == EINTR) {
            }
            ::close(reply);
            reply = -1;
        }
        if (result > 0 && watched[1].revents != 0)
            reap();
    }
}

void GraphicsCardQuestion::stop()
{
    ::close(reply);
    reply = -1;
    // Not yet reaped, its id cannot have passed to another process; through its descriptor, it never can.
#if defined(SYS_pidfd_send_signal)
    if (ended >= 0 && ::syscall(SYS_pidfd_send_signal, ended, SIGKILL, nullptr, 0) == 0)
        return;
#endif
    if (answerer > 0)
        ::kill(answerer, SIGKILL);
}

void GraphicsCardQuestion::end()
{
    if (reply >= 0)
        stop();
    reap();
    if (ended >= 0)
        ::close(ended);
    answerer = -1;
    ended = -1;
}

std::optional<bool> GraphicsCardQuestion::answer()
{
    if (answerer <= 0)
        return std::nullopt;
    watch(Clock::now() + std::chrono::seconds(1));
    if (reply >= 0) {
        // An answer that comes later is no longer awaited. Killed, the run goes at once unless a driver holds it.
        stop();
        watch(Clock::now() + std::chrono::milliseconds(50));
    }
    end();
    if (said == '?')
        return std::nullopt;
    return said == 'y';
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
    else if (driver == "x11")
        // The very file that runs, even where the path to it has since been given to another or to none.
        question.emplace("/proc/self/exe");
}

#else

void answerGraphicsCardQuestion(std::string_view program, std::span<char* const> /*arguments*/)
{
    std::cerr << program << ": " << answeringArgument << " is asked only where the game runs on Linux\n";
    std::exit(2);
}

GraphicsCardQuestion::GraphicsCardQuestion(const std::filesystem::path& /*program*/) {}
GraphicsCardQuestion::~GraphicsCardQuestion() = default;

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
