#include "host/TextureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

/// A cache of solid squares of 16 bytes each, that counts the squares it makes.
struct Squares {
    static constexpr std::size_t bytes = std::size_t{2} * 2 * 4;

    const host::Sprite& draw(int key)
    {
        return cache.get({key}, [this] {
            ++made;
            host::Surface square = host::Bitmap::make(2, 2);
            SDL_FillRect(square.get(), nullptr, 0xff808080U);
            return square;
        });
    }

    host::Surface target = host::Bitmap::make(4, 4);
    host::Renderer renderer{SDL_CreateSoftwareRenderer(target.get())};
    host::TextureCache<std::tuple<int>> cache{*renderer, true};
    int made = 0;
};

TEST(TextureCache, NoTwoCachesGiveTheSameSerial)
{
    const host::Surface target = host::Bitmap::make(4, 4);
    const host::Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    // Keyed as the pictures and the lines of text are, and each holding a picture of the same size.
    host::TextureCache<std::tuple<int>> pictures(*renderer, true);
    host::TextureCache<std::tuple<std::string>> lines(*renderer, true);
    const auto square = [] { return host::Bitmap::make(2, 2); };
    const std::uint64_t picture = pictures.get({1}, square).serial;
    const std::uint64_t line = lines.get({"one"}, square).serial;
    EXPECT_NE(picture, line);
    EXPECT_EQ(pictures.get({1}, square).serial, picture) << "kept, not made again";
    EXPECT_NE(pictures.get({2}, square).serial, line);
}

TEST(TextureCache, WhatWasDroppedIsMadeAgain)
{
    const host::Surface target = host::Bitmap::make(4, 4);
    const host::Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    host::TextureCache<std::tuple<int>> pictures(*renderer, true);
    int made = 0;
    const auto square = [&made] {
        ++made;
        return host::Bitmap::make(2, 2);
    };
    const std::uint64_t first = pictures.get({1}, square).serial;
    pictures.endFrame(0);
    pictures.get({2}, square);
    pictures.endFrame(0);
    // Drawn neither in this frame nor in the last, so dropped at its end.
    pictures.endFrame(0);
    EXPECT_NE(pictures.get({1}, square).serial, first);
    EXPECT_EQ(made, 3);
    pictures.clear();
    pictures.get({1}, square);
    EXPECT_EQ(made, 4);
}

} // namespace

TEST(TextureCache, HoldsNoMoreThanItsBudgetOrWhatTwoFramesDraw)
{
    Squares squares;
    constexpr std::size_t budget = 3 * Squares::bytes;
    squares.cache.endFrame(budget);
    // However many frames have drawn what, and however much two frames draw, nothing they have not drawn stays over.
    const std::vector<std::set<int>> frames{{1, 2, 3}, {4, 5}, {6, 7, 8, 9, 10}, {1}, {2, 3}, {4, 5, 6, 7}, {8}, {9}};
    std::set<int> last;
    for (const std::set<int>& keys : frames) {
        std::set<int> both = last;
        both.insert(keys.begin(), keys.end());
        const std::size_t allowed = std::max(budget, both.size() * Squares::bytes);
        for (const int key : keys) {
            squares.draw(key);
            EXPECT_LE(squares.cache.bytesHeld(), allowed);
        }
        squares.cache.endFrame(budget);
        EXPECT_LE(squares.cache.bytesHeld(), allowed);
        last = keys;
    }
    EXPECT_EQ(squares.cache.bytesHeld(), budget);
}

TEST(TextureCache, MakesNothingAgainThatTheLastFrameDrewWhenAFrameNeedsMoreThanItsBudget)
{
    // As at the close of day in a large window: each frame brings a customer's new step before the night and the
    // report, which together are more than the budget.
    Squares squares;
    constexpr std::size_t budget = 2 * Squares::bytes;
    squares.cache.endFrame(budget);
    constexpr int frames = 5;
    for (int frame = 0; frame < frames; ++frame) {
        for (const int key : {100 + frame, 1, 2, 3})
            squares.draw(key);
        squares.cache.endFrame(budget);
    }
    EXPECT_EQ(squares.made, 3 + frames);
}

TEST(TextureCache, DropsWhatWentUndrawnLongestAndKeepsWhatThisFrameDraws)
{
    Squares squares;
    squares.cache.endFrame(3 * Squares::bytes);
    for (const int key : {1, 2, 3}) {
        squares.draw(key);
        squares.cache.endFrame(3 * Squares::bytes);
    }
    // Drawn again, the first is the newest, and the second the oldest.
    squares.draw(1);
    squares.cache.endFrame(3 * Squares::bytes);
    const std::uint64_t three = squares.draw(3).serial;
    squares.draw(4);
    EXPECT_EQ(squares.made, 4);
    EXPECT_EQ(squares.draw(3).serial, three) << "drawn in this frame, so kept";
    squares.draw(1);
    EXPECT_EQ(squares.made, 4) << "the first was drawn later than the second";
    squares.draw(2);
    EXPECT_EQ(squares.made, 5) << "the second went first, and is made again";
}

TEST(TextureCache, MakesRoomBeforeItMakesAPictureOfAKnownSize)
{
    Squares squares;
    constexpr std::size_t budget = 3 * Squares::bytes;
    squares.cache.endFrame(budget);
    for (const int key : {1, 2, 3})
        squares.draw(key);
    squares.cache.endFrame(budget);
    // The last frame drew nothing.
    squares.cache.endFrame(budget);
    std::size_t heldWhileMaking = 0;
    squares.cache.get(
        {4},
        [&] {
            heldWhileMaking = squares.cache.bytesHeld();
            return host::Bitmap::make(2, 2);
        },
        Squares::bytes);
    EXPECT_EQ(heldWhileMaking, budget - Squares::bytes);
}

TEST(TextureCache, DropsWhatTheLastFrameDrewBeyondTwiceItsBudget)
{
    // As a window so large that two frames of the close hold more than twice the budget: what the last frame drew
    // and this one has not goes, the first drawn first, while all that this frame draws stays.
    Squares squares;
    constexpr std::size_t budget = 2 * Squares::bytes;
    squares.cache.endFrame(budget);
    for (const int key : {1, 2, 3, 4, 5})
        squares.draw(key);
    squares.cache.endFrame(budget);
    EXPECT_EQ(squares.cache.bytesHeld(), 5 * Squares::bytes) << "one frame's pictures are all kept";
    for (const int key : {5, 6, 4, 3})
        squares.draw(key);
    EXPECT_EQ(squares.made, 6) << "the third and the fourth were drawn last, and are still held";
    EXPECT_EQ(squares.cache.bytesHeld(), 2 * budget);
    squares.draw(2);
    EXPECT_EQ(squares.made, 7) << "the second went with the first";
    squares.draw(1);
    EXPECT_EQ(squares.cache.bytesHeld(), 6 * Squares::bytes) << "all that this frame draws stays";
}
