/*
 * Drives a scheduler by hand through `advance`, so no real time passes and every due time is
 * exact. Callbacks leave marks or times behind, and their order is what the tests compare.
 */
#include "runtime/Scheduler.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Scheduling : public testing::Test {
protected:
    Callback note(char mark)
    {
        return [this, mark] { marks += mark; };
    }

    Scheduler scheduler;
    std::string marks;
};

TEST_F(Scheduling, CallsRunByDueTimeAndThenInTheOrderTheyWereMade)
{
    scheduler.delayedCall(3s, note('e'));
    // Runs at 1s and makes a call due at 2s, in the middle of the same `advance`. It follows 'b'
    // and 'c', which were made earlier for that time.
    scheduler.delayedCall(1s, [this] { scheduler.delayedCall(1s, note('d')); });
    scheduler.delayedCall(2s, note('b'));
    scheduler.delayedCall(2s, note('c'));
    scheduler.delayedCall(1s, note('a'));
    // Were it not cancelled, the next call would be due in 0.5s.
    scheduler.delayedCall(0.5s, note('x')).cancel();
    EXPECT_EQ(scheduler.timeUntilNext(), 1s);

    scheduler.advance(10s);
    EXPECT_EQ(marks, "abcde");
    EXPECT_EQ(scheduler.timeUntilNext(), std::nullopt);
}

TEST_F(Scheduling, ChainOfCallsDoesNotDriftWithTheFrames)
{
    std::vector<Time> seen;
    // Needs a named type, since the lambda passes itself on. While a call runs, `now` is its due
    // time and not the end of the frame: frames end at 17, 34, 51ms and so on, yet the calls see
    // 30, 60 and 90ms.
    const Callback step = [&] {
        seen.push_back(scheduler.now());
        scheduler.delayedCall(30ms, step);
    };
    step();
    for (int frame = 0; frame < 6; ++frame)
        scheduler.advance(17ms);
    EXPECT_THAT(seen, ElementsAre(0ms, 30ms, 60ms, 90ms));
}

TEST_F(Scheduling, PauseHoldsCallsWhileTimersRunOn)
{
    Timer timer(scheduler, 1s, note('t'));
    timer.start();
    scheduler.delayedCall(1.75s, note('c'));
    scheduler.advance(500ms);
    scheduler.pauseAll();
    // The timer ticks at 1, 2 and 3s, while the call keeps the 1.25s it had left at the pause.
    scheduler.advance(3s);
    EXPECT_EQ(marks, "ttt");

    scheduler.resumeAll();
    // From 3.5s to 5s: a tick at 4s, the call at 3.5 + 1.25 = 4.75s, and a tick at exactly 5s.
    scheduler.advance(1500ms);
    EXPECT_EQ(marks, "ttttct");
}

TEST_F(Scheduling, TimerMayChangePaceAndEndItselfFromItsOwnTick)
{
    std::vector<Time> ticks;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(scheduler, 50ms, [&] {
        if (ticks.size() == 1)
            timer->setInterval(25ms);
        // The tick goes on after destroying its own timer and still notes 150ms, so the callback
        // must outlive that reset.
        if (ticks.size() == 3)
            timer.reset();
        ticks.push_back(scheduler.now());
    });
    timer->start();
    // A second start must not double the ticks.
    timer->start();
    scheduler.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(50ms, 100ms, 125ms, 150ms));
}

} // namespace
} // namespace runtime
