#include "host/TextureCache.h"

#include <gtest/gtest.h>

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
    // Not drawn in this frame, so dropped at its end.
    pictures.get({2}, square);
    pictures.endFrame(0);
    EXPECT_NE(pictures.get({1}, square).serial, first);
    EXPECT_EQ(made, 3);
    pictures.clear();
    pictures.get({1}, square);
    EXPECT_EQ(made, 4);
}

} // namespace

TEST(TextureCache, HoldsNoMoreThanItsBudgetOrWhatOneFrameDraws)
{
    Squares squares;
    constexpr std::size_t budget = 3 * Squares::bytes;
    squares.cache.endFrame(budget);
    // However many frames have drawn what, and however much one frame draws, nothing it has not drawn stays over.
    const std::vector<std::vector<int>> frames{{1, 2, 3}, {4, 5}, {6, 7, 8, 9, 10}, {1}, {2, 3}, {4, 5, 6, 7}, {8}};
    for (const std::vector<int>& keys : frames) {
        for (const int key : keys) {
            squares.draw(key);
            EXPECT_LE(squares.cache.bytesHeld(), std::max(budget, keys.size() * Squares::bytes));
        }
        squares.cache.endFrame(budget);
        EXPECT_LE(squares.cache.bytesHeld(), std::max(budget, keys.size() * Squares::bytes));
    }
    EXPECT_EQ(squares.cache.bytesHeld(), budget);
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
