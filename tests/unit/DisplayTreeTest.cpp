/*
 * Checks how the display tree passes events, runs tweens, finds the object under a point and wraps
 * text. The fixture nests `inner` in `outer` on the stage, and its handlers add a letter to
 * `marks`, so one string shows which of them ran and in what order. The tests move time on with
 * advance(), which lets positions halfway through a tween be worked out by hand.
 */
#include "Player.h"
#include "runtime/Scrim.h"
#include "runtime/TextField.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using namespace std::chrono_literals;

constexpr EventType EVENT_PING{"EVENT_PING"};

class DisplayTree : public testing::Test {
protected:
    // Takes whatever arguments it is given, so the same handler serves events, delayed calls and
    // finished tweens.
    auto note(char mark)
    {
        return [this, mark](const auto&...) { marks += mark; };
    }

    // Each of the next three is made from the one before it, so their order must stay.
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
    // Capital letters mark the capture phase: S and O on the way down, i at the target, then o and
    // s on the way up. The quiet event stops after i.
    inner.raise(EVENT_PING);
    EXPECT_EQ(std::exchange(marks, ""), "SOios");
    inner.raise(EVENT_QUIET);
    EXPECT_EQ(marks, "SOi");
}

TEST_F(DisplayTree, ObjectRemovedByItsOwnHandlerLastsUntilTheEventIsOver)
{
    // `inner` is destroyed once the event is over, so after raise() only this weak pointer may be
    // asked about it.
    const auto watched = inner.weak_from_this();
    inner.listen(inner, EVENT_PING, [&](const Event&) {
        stage.removeChild(outer);
        EXPECT_FALSE(inner.isOnStage());
    });
    // These two belong to `inner` and must fall silent with it, while the stage's own handler
    // still hears the event that was under way.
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
    // At this moment x is 50, so the new tween runs from 50 to 0 and stands at 25 half a second
    // later. The tween it replaces never completes, hence no x among the marks.
    inner.tween({.x = 0, .time = 1s, .onComplete = note('b')});
    runtime.advance(500ms);
    EXPECT_EQ(inner.x(), 25);
    EXPECT_EQ(inner.y(), 100);

    runtime.advance(500ms);
    EXPECT_FALSE(inner.isTweening());
    EXPECT_EQ(marks, "ab");
}

TEST_F(DisplayTree, AskedAboutRestAnObjectIsWhereItsTweensEndAndIsDrawnWhereItIs)
{
    constexpr auto atRest = DisplayObject::When::atRest;
    const Scrim& scrim = inner.addNew<Scrim>(Colour{});
    outer.tween({.x = 100, .time = 1s});
    // At rest the clip has no height, so a point asked about at rest falls through to the stage.
    inner.tween({.scaleY = 0, .time = 1s});
    runtime.advance(500ms);
    EXPECT_DOUBLE_EQ(inner.stageBounds(atRest).x, 100);
    EXPECT_GT(inner.stageBounds().x, 0);
    EXPECT_LT(inner.stageBounds().x, 100);
    // A window that is shrinking away no longer takes a press once it has gone, though it still does now.
    EXPECT_EQ(&stage.objectAt({1, 1}), &scrim);
    EXPECT_EQ(&stage.objectAt({1, 1}, atRest), &stage);
    EXPECT_TRUE(inner.isTweening());
}

TEST_F(DisplayTree, RemovedTweensStopWhereTheyAreAndCompleteNothing)
{
    inner.tween({.x = 100, .time = 1s, .onComplete = note('x')});
    // Still waiting out its delay when the tweens are removed at 250 ms, so y must stay at 0.
    inner.tween({.y = 100, .time = 1s, .delay = 1s});
    runtime.advance(250ms);
    inner.removeTweens();
    runtime.advance(5s);
    EXPECT_EQ(inner.x(), 25);
    EXPECT_EQ(inner.y(), 0);
    EXPECT_EQ(marks, "");
}

/// Measures every character as ten pixels at any size, so that wrapping can be worked out by hand.
class TenPixelsAChar : public Canvas {
    void drawImage(const Image& /*image*/, const Paint& /*paint*/) override {}
    void drawText(std::string_view /*line*/, const TextStyle& /*style*/, Point /*anchor*/,
                  const Paint& /*paint*/) override
    {
    }
    void fillStage(Colour /*colour*/, double /*alpha*/) override {}
    // Counts bytes, so the texts below have to keep to plain ASCII.
    double textWidth(std::string_view line, double /*size*/) override { return 10 * static_cast<double>(line.size()); }
};

TEST(TextFields, WrapBetweenWordsAndLeaveNoWordAloneOnALastLine)
{
    struct Row {
        double width;
        std::string_view text;
        std::vector<std::string> lines;
    };
    for (const auto& [width, text, lines] : {
             Row{180, "What can I do for you?", {"What can I", "do for you?"}},
             {180, "Welcome, Sir.\nWhat can I do for you?", {"Welcome, Sir.", "What can I", "do for you?"}},
             {180, "Finish every quest of a level", {"Finish every quest", "of a level"}},
             {60, "Hello world", {"Hello", "world"}},
             {200, "Please choose the package..", {"Please choose", "the package.."}},
         }) {
        Artwork artwork;
        artwork.kind = Artwork::Kind::text;
        artwork.box = {0, 0, width, 200};
        artwork.style.size = 16;
        artwork.lineHeight = 20;
        TextField field(artwork);
        field.setText(text);
        TenPixelsAChar canvas;
        EXPECT_EQ(field.layout(canvas).lines, lines) << text;
    }
}

} // namespace
} // namespace runtime
