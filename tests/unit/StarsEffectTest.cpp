/*
 * Attaches many star bursts at once and follows them through their whole life, from the number of
 * stars to the moment the list drops them.
 */
#include "Player.h"
#include "game/animationeffects/VoskStarsEffect.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

TEST(StarsEffect, EightToTwelveStarsFlyOutAndTakeTheBurstWithThem)
{
    runtime::Runtime runtime(play::Player::library(), 1);
    OwnerList<VoskStarsEffect> bursts(runtime.stage->addNew<View>());
    std::set<std::size_t> counts;
    // All bursts are attached before time moves, so they share one age. Sixty are enough here for
    // each count from 8 to 12 to turn up.
    while (bursts.size() < 60)
        counts.insert(bursts.attach().children().size());
    EXPECT_THAT(counts, testing::ElementsAre(8, 9, 10, 11, 12));

    runtime.advance(749ms);
    // Just before the end, each star has moved along both axes, to either side, by no more than
    // 50.
    for (const auto& burst : bursts)
        for (const auto& star : burst->children())
            EXPECT_THAT((std::array{std::abs(star->x()), std::abs(star->y())}),
                        testing::Each(testing::AllOf(testing::Gt(0.99), testing::Le(50))));
    EXPECT_EQ(bursts.size(), 60);
    // At 750ms the bursts leave the list without being removed by the test.
    runtime.advance(1ms);
    EXPECT_TRUE(bursts.empty());
}

} // namespace
} // namespace game
