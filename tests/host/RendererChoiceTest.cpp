#include "host/RendererChoice.h"

#include "Sandbox.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace play {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The question is put to the game's own program, as the game puts it.
class AskingTheGame : public testing::Test {
protected:
    ~AskingTheGame() override
    {
        if (kept)
            ::setenv("DISPLAY", kept->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }

    static host::GraphicsCardQuestion ask()
    {
        return host::GraphicsCardQuestion(host::findAssetFolder().parent_path() / "parvistok");
    }

    /// How long the answer took to come once it was waited for, and what it was.
    static std::pair<Clock::duration, std::optional<bool>> timeAnswer(host::GraphicsCardQuestion& question)
    {
        const Clock::time_point start = Clock::now();
        const std::optional<bool> imitated = question.answer();
        return {Clock::now() - start, imitated};
    }

    /// Every process that the question started has been reaped.
    static bool leftNoProcess() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

    const std::optional<std::string> kept =
        SDL_getenv("DISPLAY") ? std::optional<std::string>(SDL_getenv("DISPLAY")) : std::nullopt;
};

TEST_F(AskingTheGame, XvfbsOpenGlIsFoundImitated)
{
    // A server of its own, left running past the script that starts it, which tells its display's number.
    const Sandbox sandbox;
    sandbox.run("Xvfb -displayfd 1 -screen 0 800x480x24 >display 2>/dev/null & echo $! >server\n"
                "while [ ! -s display ]; do sleep 0.05; done");
    const pid_t server = std::stoi(sandbox.read("server"));
    ::setenv("DISPLAY", (':' + std::to_string(std::stoi(sandbox.read("display")))).c_str(), 1);

    // Given the time that the game would take to load, the answer is there to be read.
    host::GraphicsCardQuestion question = ask();
    std::this_thread::sleep_for(1500ms);
    const auto [waited, imitated] = timeAnswer(question);
    ::kill(server, SIGTERM);
    EXPECT_EQ(imitated, true);
    EXPECT_LT(waited, 500ms);
    EXPECT_TRUE(leftNoProcess());
}

TEST_F(AskingTheGame, DisplayThatNeverAnswersGivesNoAnswerWithinASecond)
{
    // It takes the connection, through the system's own backlog, and says nothing.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    int display = 70;
    for (; display < 100; ++display) {
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
    }
    ASSERT_EQ(::listen(listener, 4), 0);
    ::setenv("DISPLAY", ("127.0.0.1:" + std::to_string(display)).c_str(), 1);

    host::GraphicsCardQuestion question = ask();
    const auto [waited, imitated] = timeAnswer(question);
    ::close(listener);
    EXPECT_EQ(imitated, std::nullopt);
    EXPECT_GT(waited, 900ms);
    EXPECT_LT(waited, 1500ms);
    EXPECT_TRUE(leftNoProcess());
}

} // namespace
} // namespace play
