#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

/// What is measured, always on the busiest game there is. docs/performance.md says how.
namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Seconds of a trading day played for each second spent.
double timesRealTime();

struct Frames {
    /// Updating and drawing, against replaying the draw calls alone.
    double timesDrawCalls = 0;
    Milliseconds median{};
    Milliseconds ninetyNinth{};
    Milliseconds worst{};
};
Frames drawTradingDay();

struct Save {
    Milliseconds withoutSync{};
    /// Part of the above. Some file systems wait here while the disk frees the old file.
    Milliseconds rename{};
};
Save saveInMonth120();

// The rest are meant for a process that has done nothing else.

/// Starts as the game does, and says when the first frame was on show.
std::chrono::steady_clock::time_point showFirstFrame();

struct Stillness {
    int framesDrawn = 0;
    double shareOfCore = 0;
};
/// The worse of the main menu and a shop floor waiting to open.
Stillness watchStillScreens();

struct Busy {
    double framesPerSecond = 0;
    Milliseconds ninetyNinth{};
    Milliseconds worst{};
    /// Whether it was a real window, rather than SDL's dummy one.
    bool isShown = false;
    /// What drew it, as SDL names it.
    std::array<char, 16> renderer{};
};
/// Trades in the real window, resized, calling `mark` as the measured span begins, three seconds after the shop
/// opens, and as it ends twelve seconds later.
Busy tradeInWindow(int width, int height, const std::function<void()>& mark);

struct DayInWindow {
    /// The resident size in bytes, over the whole process.
    std::int64_t peak = 0;
    Milliseconds ninetyNinth{};
    Milliseconds worst{};
    /// From five seconds before the close to the end.
    int lateFrames = 0;
};
/// From the main menu to the floor, and from opening to closing, in the real window, resized, and on for fifteen
/// seconds of the night.
DayInWindow tradeDayInWindow(int width, int height);

/// Of this process, in bytes, since it started.
std::int64_t peakBytesResident();

/// In bytes.
struct Memory {
    std::int64_t peak = 0;
    std::int64_t growth = 0;
    std::int64_t monthRecords = 0;
};
Memory visitEveryScreenAndPlay120Months();

} // namespace bench
