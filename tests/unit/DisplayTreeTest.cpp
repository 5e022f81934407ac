#include "Player.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using namespace std::chrono_literals;

constexpr EventType EVENT_PING{"EVENT_PING"};

class DisplayTree : public testing::Test {
protected:
    auto note(char mark)
    {
        return [this, mark](const auto&...) { marks += mark; };
    }

    Runtime runtime{play::Player::library(), 1};
    Stage& stage = *runtime.stage;
    Clip& outer = stage.addNew<Clip>();
    Clip& inner = outer.addNew<Clip>();
    std::string marks;
};

TEST_F(DisplayTree, EventsAreCapturedDownwardsAndThenBubbleUp)
{
    constexpr EventType EVENT_QUIET{"EVENT_QUIET", Bubbles::no};
    for (const EventType type : {EVENT_PING, EVENT_QUIET}) {
        stage.listen(stage, type, note('s'));
        stage.listen(outer, type, note('o'));
        stage.listen(inner, type, note('i'));
        stage.listen(outer, type, note('O'), Phase::capture);
        stage.listen(stage, type, note('S'), Phase::capture);
    }
    inner.raise(EVENT_PING);
    EXPECT_EQ(std::exchange(marks, ""), "SOios");
    inner.raise(EVENT_QUIET);
    EXPECT_EQ(marks, "SOi");
}

TEST_F(DisplayTree, ObjectRemovedByItsOwnHandlerLastsUntilTheEventIsOver)
{
    const auto watched = inner.weak_from_this();
    inner.listen(inner, EVENT_PING, [&](const Event&) {
        stage.removeChild(outer);
        EXPECT_FALSE(inner.isOnStage());
    });
    inner.listen(stage, EVENT_ENTER_FRAME, note('x'));
    inner.delayedCall(1s, note('x'));
    stage.listen(stage, EVENT_PING, note('s'));

    inner.raise(EVENT_PING);
    EXPECT_TRUE(watched.expired());
    runtime.advance(2s);
    EXPECT_EQ(marks, "s");
}

TEST_F(DisplayTree, NewTweenTakesOverOnlyItsOwnPropertyFromWhereItIs)
{
    inner.tween({.x = 100, .time = 1s, .onComplete = note('x')});
    inner.tween({.y = 100, .time = 1s, .onComplete = note('a')});
    runtime.advance(500ms);
    inner.tween({.x = 0, .time = 1s, .onComplete = note('b')});
    runtime.advance(500ms);
    EXPECT_EQ(inner.x(), 25);
    EXPECT_EQ(inner.y(), 100);

    runtime.advance(500ms);
    EXPECT_FALSE(inner.isTweening());
    EXPECT_EQ(marks, "ab");
}

TEST_F(DisplayTree, RemovedTweensStopWhereTheyAreAndCompleteNothing)
{
    inner.tween({.x = 100, .time = 1s, .onComplete = note('x')});
    inner.tween({.y = 100, .time = 1s, .delay = 1s});
    runtime.advance(250ms);
    inner.removeTweens();
    runtime.advance(5s);
    EXPECT_EQ(inner.x(), 25);
    EXPECT_EQ(inner.y(), 0);
    EXPECT_EQ(marks, "");
}

TEST(PictureShape, APointAHairInsideTheFarCornerBelongsToTheLastCell)
{
    // 9 x 18 cells, of which only the bottom right one is solid. Moved into the picture's space, a press at its
    // corner lands a rounding error short of the edge, which the subtraction from the box's top rounds onto it.
    std::string mask(21, '\0');
    mask.back() = '\x02';
    const Image image{.file = "", .box = {0, -18, 18, 36}, .mask = mask};
    EXPECT_TRUE(image.covers({16.000000000000004, 17.999999999999996}));
    EXPECT_FALSE(image.covers({15.9, 17.9}));
    EXPECT_FALSE(image.covers({16.1, 15.9}));
}

} // namespace
} // namespace runtime
