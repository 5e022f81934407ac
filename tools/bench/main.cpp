// Measures how fast and how light the game is, and prints the figures as a Markdown table.

#include "Clocks.h"
#include "host/Heap.h"
#include "host/RendererChoice.h"
#include "host/Sdl.h"
#include "host/Signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

using namespace bench;
using namespace std::chrono_literals;

/// Runs this program again to take one measurement, which it hands back as it lies in memory.
template <class Result>
Result inFreshProcess(const std::string& errand)
{
    const std::string command = "exec /proc/" + std::to_string(::getpid()) + "/exe " + errand;
    const host::Owned<std::FILE, ::pclose> child(::popen(command.c_str(), "r"));
    Result result{};
    if (!child || std::fread(&result, sizeof result, 1, child.get()) != 1)
        throw std::runtime_error("the " + errand + " measurement failed");
    return result;
}

/// The processor time that a process has spent, all its threads together, as the system counts it.
std::chrono::duration<double> processorTimeOf(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system))
        throw std::runtime_error("cannot read the processor time of the measured process");
    return std::chrono::duration<double>((user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK)));
}

void readAll(int from, void* into, std::size_t size)
{
    for (auto* at = static_cast<char*>(into); size > 0;) {
        const ssize_t got = ::read(from, at, size);
        if (got <= 0)
            throw std::runtime_error("the measured process ended early");
        at += got;
        size -= static_cast<std::size_t>(got);
    }
}

/// Trading in a window of this size, in a fresh process whose share of a core is taken from outside it. Where
/// `softwareOpenGl`, SDL is left to choose the renderer and finds OpenGL only imitated on the processor.
std::pair<Busy, double> watchTradingInWindow(int width, int height, bool softwareOpenGl)
{
    std::array<int, 2> toChild{};
    std::array<int, 2> fromChild{};
    if (::pipe(toChild.data()) != 0 || ::pipe(fromChild.data()) != 0)
        throw std::runtime_error("cannot start the measured process");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            ::close(end);
        const std::string across = std::to_string(width);
        const std::string down = std::to_string(height);
        if (softwareOpenGl) {
            ::unsetenv("SDL_RENDER_DRIVER");
            // Mesa's own switch, which also holds where there is a graphics card.
            ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        }
        ::execl("/proc/self/exe", "bench", "window", across.c_str(), down.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);

    char mark = 0;
    readAll(fromChild[0], &mark, 1);
    const auto busyBefore = processorTimeOf(child);
    const auto before = WallClock::now();
    readAll(fromChild[0], &mark, 1);
    const auto busy = processorTimeOf(child) - busyBefore;
    const std::chrono::duration<double> passed = WallClock::now() - before;
    Busy result{};
    readAll(fromChild[0], &result, sizeof result);
    // It waits for this before it ends, so that it can be measured until then.
    ::close(toChild[1]);
    ::close(fromChild[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {result, busy / passed};
}

void runErrand(std::string_view errand, int argc, char** argv)
{
    const auto handBack = [](const auto& result) { std::fwrite(&result, sizeof result, 1, stdout); };
    if (errand == "window" && argc == 4) {
        const Busy busy = tradeInWindow(std::stoi(argv[2]), std::stoi(argv[3]), [] {
            std::fputc('.', stdout);
            std::fflush(stdout);
        });
        handBack(busy);
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
    } else if (errand == "day" && argc == 4)
        handBack(tradeDayInWindow(std::stoi(argv[2]), std::stoi(argv[3])));
    else if (errand == "start")
        handBack(showFirstFrame());
    else if (errand == "still")
        handBack(watchStillScreens());
    else if (errand == "memory")
        handBack(visitEveryScreenAndPlay120Months());
    else
        throw std::runtime_error("it takes no arguments");
}

std::string fixed(double number, int decimals)
{
    return (std::ostringstream() << std::fixed << std::setprecision(decimals) << number).str();
}

std::string text(Milliseconds time)
{
    return fixed(time.count(), time < 100ms ? 1 : 0) + " ms";
}

void printRow(std::string_view figure, std::string_view target, const std::string& measured, bool isMet)
{
    std::cout << "| " << figure << " | " << target << " | " << measured << " | " << (isMet ? "yes" : "**no**") << " |"
              << std::endl;
}

constexpr std::int64_t kilobyte = 1000;
constexpr std::int64_t megabyte = 1000 * kilobyte;

void printMemoryRow()
{
    // No two mornings have the same customers about. A leak of one small block a day would be more than this.
    constexpr std::int64_t noise = 50 * kilobyte;
    const auto memory = inFreshProcess<Memory>("memory");
    printRow("peak memory after every screen, software renderer",
             "under 120 MB; no growth over 120 months beyond the month records",
             std::to_string(memory.peak / megabyte) + " MB; grew " + std::to_string(memory.growth / kilobyte) +
                 " kB, the records " + std::to_string(memory.monthRecords / kilobyte) + " kB",
             memory.peak < 120 * megabyte && memory.growth < memory.monthRecords + noise);
}

void printWindowRows()
{
    struct Row {
        int width;
        int height;
        bool softwareOpenGl;
        std::string_view target;
        /// Given the share of a core, and that at 1920 x 1050 in the same run.
        bool (*isMet)(const Busy& busy, double share, double shareAt1920);
    };
    const auto drawnBySdl = [](const Busy& busy) { return std::string_view(busy.renderer.data()) == "software"; };
    constexpr std::array rows{
        Row{800, 480, false, "60 frames a second, under 12 % of a core",
            [](const Busy& busy, double share, double) { return busy.framesPerSecond >= 59 && share < 0.12; }},
        Row{1920, 1050, false, "60 frames a second, under 40 % of a core",
            [](const Busy& busy, double share, double) { return busy.framesPerSecond >= 59 && share < 0.40; }},
        Row{2400, 1440, false, "99 in 100 frames within 20 ms",
            [](const Busy& busy, double, double) { return busy.ninetyNinth <= 20ms; }},
        Row{3200, 1800, false, "60 frames a second, under 30 % of a core",
            [](const Busy& busy, double share, double) { return busy.framesPerSecond >= 59 && share < 0.30; }},
        Row{3840, 2160, false,
            "60 frames a second, under 40 % of a core and at most 2.5 times the share at 1920 x 1050",
            [](const Busy& busy, double share, double shareAt1920) {
                return busy.framesPerSecond >= 59 && share < 0.40 && share <= 2.5 * shareAt1920;
            }},
        Row{800, 480, true, "drawn by SDL's software renderer, 60 frames a second, under 12 % of a core",
            [](const Busy& busy, double share, double) { return busy.framesPerSecond >= 59 && share < 0.12; }},
    };
    double shareAt1920 = 0;
    for (const Row& row : rows) {
        const auto [busy, share] = watchTradingInWindow(row.width, row.height, row.softwareOpenGl);
        if (row.width == 1920 && !row.softwareOpenGl)
            shareAt1920 = share;
        const std::string_view renderer = busy.renderer.data();
        const std::string ratio =
            row.width == 3840 ? ", " + fixed(share / shareAt1920, 2) + " times that at 1920 x 1050" : std::string();
        printRow("busiest trading in the window at " + std::to_string(row.width) + " x " + std::to_string(row.height) +
                     (row.softwareOpenGl ? ", OpenGL imitated in software" : "") + ", " + std::string(renderer) +
                     " renderer" + (busy.isShown ? "" : " (no display: SDL's dummy window)"),
                 row.target,
                 (row.softwareOpenGl ? "drawn by " + std::string(renderer) + ", " : std::string()) +
                     fixed(busy.framesPerSecond, 0) + " frames a second, " + fixed(share * 100, 1) + " %" + ratio +
                     " (99 in 100 within " + text(busy.ninetyNinth) + ", worst " + text(busy.worst) + ")",
                 row.isMet(busy, share, shareAt1920) && (!row.softwareOpenGl || drawnBySdl(busy)));
    }
    // The close draws the night and the report over the crowd that leaves, so the day is timed to fifteen seconds
    // after it.
    struct DayRow {
        int width;
        int height;
        std::int64_t peakWithin;
        /// Whether its frames are held to a target, and not only its memory.
        bool isTimed;
    };
    constexpr std::array days{DayRow{800, 480, 60 * megabyte, true}, DayRow{1920, 1050, 120 * megabyte, true},
                              DayRow{2400, 1440, 130 * megabyte, true}, DayRow{3840, 2160, 200 * megabyte, true},
                              DayRow{7680, 4320, 300 * megabyte, false}};
    for (const DayRow& row : days) {
        const std::string size = std::to_string(row.width) + " x " + std::to_string(row.height);
        const auto day =
            inFreshProcess<DayInWindow>("day " + std::to_string(row.width) + " " + std::to_string(row.height));
        const std::string peak = "peak memory within " + std::to_string(row.peakWithin / megabyte) + " MB";
        printRow("the busiest day in the window at " + size +
                     ", from the main menu to fifteen seconds of its night, software renderer",
                 row.isTimed ? "at most 5 frames late from 5 s before the close, 99 in 100 within 20 ms, " + peak
                             : peak,
                 std::to_string(day.lateFrames) + " late, 99 in 100 within " + text(day.ninetyNinth) + " (worst " +
                     text(day.worst) + "), " + std::to_string(day.peak / megabyte) + " MB",
                 (!row.isTimed || (day.lateFrames <= 5 && day.ninetyNinth <= 20ms)) && day.peak <= row.peakWithin);
    }
}

void printTable()
{
    std::cout << "| figure | target | measured | met |\n|---|---|---|---|\n";

    const double speed = timesRealTime();
    printRow("a trading day without drawing", "500 times real time or more", fixed(speed, 0) + " times", speed >= 500);

    const Frames frames = drawTradingDay();
    printRow("a whole frame against its draw calls alone", "1.25 times or less",
             fixed(frames.timesDrawCalls, 2) + " times", frames.timesDrawCalls <= 1.25);
    printRow("that frame at 800 x 480, software renderer", "99 in 100 within 8 ms",
             text(frames.ninetyNinth) + " (median " + text(frames.median) + ", worst " + text(frames.worst) + ")",
             frames.ninetyNinth <= 8ms);

    const Save save = saveInMonth120();
    printRow("a save in month 120, the disk's sync aside", "within 4 ms",
             text(save.withoutSync) + " (the rename " + text(save.rename) + ")", save.withoutSync <= 4ms);

    const Milliseconds start = medianOf(5, [] {
        const auto launched = WallClock::now();
        return inFreshProcess<WallClock::time_point>("start") - launched;
    });
    printRow("start to first frame", "within 300 ms", text(start), start <= 300ms);

    const auto still = inFreshProcess<Stillness>("still");
    printRow("a still screen", "no frames drawn, under 2 % of a core",
             std::to_string(still.framesDrawn) + " frames, " + fixed(still.shareOfCore * 100, 1) + " %",
             still.framesDrawn == 0 && still.shareOfCore < 0.02);

    printMemoryRow();
    printWindowRows();
}

} // namespace

int main(int argc, char** argv)
{
    // As the game does, since memory is measured.
    host::setUpHeap();
    // Its windows choose how to draw as the game's do, by putting the game's question to this program.
    if (argc > 1 && argv[1] == host::answeringArgument)
        host::answerGraphicsCardQuestion("bench", {argv + 2, argv + argc});
    host::setUpSignals();
    try {
        if (argc > 1 && std::string_view(argv[1]) == "windows") {
            // Only the window's rows, which take a fraction of the whole table's time.
            std::cout << "| figure | target | measured | met |\n|---|---|---|---|\n";
            printWindowRows();
        } else if (argc > 1)
            runErrand(argv[1], argc, argv);
        else
            printTable();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
