#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {

/// Time is counted in whole units, so that what falls due when never depends on how it was cut into frames.
using Time = std::chrono::nanoseconds;
using Seconds = std::chrono::duration<double>;
using Callback = std::function<void()>;

inline Time toTime(Seconds seconds)
{
    return std::chrono::round<Time>(seconds);
}

/// A handle on something scheduled. Dropping the handle leaves the call pending.
class Call {
public:
    Call() = default;

    void cancel();
    bool isPending() const;

private:
    friend class Scheduler;
    explicit Call(const std::shared_ptr<Callback>& scheduled) : callback(scheduled) {}

    std::weak_ptr<Callback> callback;
};

/// Owns all time. Advancing it runs what falls due in order, and each callback sees its own due time as now.
class Scheduler {
public:
    void advance(Time span);

    /// The time of tweens and delayed calls, which stands still while paused.
    Time now() const { return calls.now; }
    Call delayedCall(Seconds delay, Callback callback) { return schedule(calls, delay, std::move(callback)); }

    /// Holds tweens and delayed calls. Timers run on.
    void pauseAll() { paused = true; }
    void resumeAll() { paused = false; }
    bool isPaused() const { return paused; }

    /// How long nothing will happen unless there is input; empty when nothing is scheduled.
    std::optional<Time> timeUntilNext();

private:
    friend class Timer;

    struct Entry {
        Time due;
        std::uint64_t order;
        std::shared_ptr<Callback> callback;

        bool operator>(const Entry& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    struct Agenda {
        Time now{};
        std::vector<Entry> heap;

        Time wait() const { return heap.front().due - now; }
        Callback pop();
        bool hasPending();
    };

    Call schedule(Agenda& agenda, Seconds delay, Callback callback);
    Agenda* nextAgenda();
    void pass(Time span);

    Agenda calls;
    Agenda ticks;
    std::uint64_t nextOrder = 0;
    bool paused = false;
};

/// Ticks at an interval from `start` until `stop` or its own end.
class Timer {
public:
    Timer(Scheduler& clock, Seconds period, Callback onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start();
    void stop() { nextTick.cancel(); }
    /// A running timer begins the new interval at once.
    void setInterval(Seconds period);

private:
    Scheduler& scheduler;
    Seconds interval;
    Callback tick;
    Call nextTick;
};

} // namespace runtime
