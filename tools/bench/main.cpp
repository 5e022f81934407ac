// Measures how fast and how light the game is, and prints the figures as a Markdown table.

#include "Clocks.h"
#include "host/Sdl.h"

#include <unistd.h>

#include <cstdio>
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

void runErrand(std::string_view errand)
{
    const auto handBack = [](const auto& result) { std::fwrite(&result, sizeof result, 1, stdout); };
    if (errand == "start")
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

void printMemoryRow()
{
    constexpr std::int64_t kilobyte = 1000;
    constexpr std::int64_t megabyte = 1000 * kilobyte;
    // No two mornings have the same customers about. A leak of one small block a day would be more than this.
    constexpr std::int64_t noise = 50 * kilobyte;
    const auto memory = inFreshProcess<Memory>("memory");
    printRow("peak memory after every screen, software renderer",
             "under 120 MB; no growth over 120 months beyond the month records",
             std::to_string(memory.peak / megabyte) + " MB; grew " + std::to_string(memory.growth / kilobyte) +
                 " kB, the records " + std::to_string(memory.monthRecords / kilobyte) + " kB",
             memory.peak < 120 * megabyte && memory.growth < memory.monthRecords + noise);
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
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc > 1)
            runErrand(argv[1]);
        else
            printTable();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
