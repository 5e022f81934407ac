#include "host/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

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
