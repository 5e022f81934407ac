/*
 * Runs callbacks in due order from two heaps, each with its own clock, so that a pause stops calls
 * but not ticks. Both heaps take order numbers from one counter, which settles ties.
 */
#include "runtime/Scheduler.h"

#include <algorithm>
#include <utility>

namespace runtime {

// Only empties the shared function. The entry stays in the heap until hasPending() finds it at the
// front and drops it.
void Call::cancel()
{
    if (const auto pending = callback.lock())
        *pending = nullptr;
}

bool Call::isPending() const
{
    const auto pending = callback.lock();
    return pending && *pending;
}

// The entry leaves the heap before its callback runs, so the callback may schedule more, and its
// own handle no longer counts as pending.
Callback Scheduler::Agenda::pop()
{
    std::ranges::pop_heap(heap, std::greater{});
    Callback callback = std::move(*heap.back().callback);
    heap.pop_back();
    return callback;
}

bool Scheduler::Agenda::hasPending()
{
    while (!heap.empty() && !*heap.front().callback)
        pop();
    return !heap.empty();
}

Call Scheduler::schedule(Agenda& agenda, Seconds delay, Callback callback)
{
    const auto shared = std::make_shared<Callback>(std::move(callback));
    agenda.heap.push_back({agenda.now + std::max(toTime(delay), Time::zero()), nextOrder++, shared});
    std::ranges::push_heap(agenda.heap, std::greater{});
    return Call(shared);
}

Scheduler::Agenda* Scheduler::nextAgenda()
{
    const bool hasCall = !paused && calls.hasPending();
    if (!ticks.hasPending())
        return hasCall ? &calls : nullptr;
    // The clocks drift apart after a pause, so waits are compared, not due times. With calls at 3
    // and ticks at 8, a call due at 5 waits 2 and a tick due at 9 waits 1: the tick goes first.
    const auto rank = [](const Agenda& agenda) { return std::pair(agenda.wait(), agenda.heap.front().order); };
    return hasCall && rank(calls) < rank(ticks) ? &calls : &ticks;
}

void Scheduler::pass(Time span)
{
    ticks.now += span;
    if (!paused)
        calls.now += span;
}

void Scheduler::advance(Time span)
{
    // The next agenda is sought afresh each time, since a callback may pause, cancel or schedule.
    for (Agenda* agenda = nextAgenda(); agenda && agenda->wait() <= span; agenda = nextAgenda()) {
        const Time wait = agenda->wait();
        pass(wait);
        span -= wait;
        agenda->pop()();
    }
    pass(span);
}

std::optional<Time> Scheduler::timeUntilNext()
{
    const Agenda* agenda = nextAgenda();
    return agenda ? std::optional(agenda->wait()) : std::nullopt;
}

Timer::Timer(Scheduler& clock, Seconds period, Callback onTick)
    : scheduler(clock), interval(period), tick(std::move(onTick))
{
}

void Timer::start()
{
    if (nextTick.isPending())
        return;
    // The call holds its own copy of the tick, which is free to destroy this timer.
    nextTick = scheduler.schedule(scheduler.ticks, interval, [this, onTick = tick] {
        // Starting again first lets the tick stop the timer or change its interval.
        start();
        onTick();
    });
}

void Timer::setInterval(Seconds period)
{
    interval = period;
    if (nextTick.isPending()) {
        stop();
        start();
    }
}

} // namespace runtime
