#pragma once

#include "host/Bitmap.h"
#include "host/Blend.h"

#include "runtime/Artwork.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

/// A picture as a texture, or as pixels where it is laid on the output without the renderer: whole, or only where it
/// shows if that is much less. A texture is then made only when the renderer is asked to draw it.
struct Sprite {
    SDL_Texture* texture(SDL_Renderer& renderer) const
    {
        if (!madeTexture)
            madeTexture.reset(
                require(SDL_CreateTextureFromSurface(&renderer, shown ? shown->whole().get() : pixels.get()),
                        "cannot make a texture"));
        return madeTexture.get();
    }

    bool isKept() const { return pixels || shown; }
    /// Whole, for what must read all of it.
    Surface whole() const
    {
        return shown ? shown->whole() : Surface(require(SDL_DuplicateSurface(pixels.get()), "cannot copy a picture"));
    }

    mutable Texture madeTexture;
    Surface pixels;
    /// Of each row of the whole pixels, where they show.
    std::vector<RowReach> reaches{};
    /// Of each block of `blockHeight` rows from the top, where any of them shows, whether kept whole or in part;
    /// empty when not known.
    std::vector<RowReach> blocks{};
    std::optional<ShownPart> shown{};
    int width = 0;
    int height = 0;
    bool isOpaque = false;
    /// Never the same for two textures, as their addresses may be, nor for two from different caches.
    std::uint64_t serial = 0;
    std::uint64_t lastFrameUsed = 0;
    /// What it holds in memory, as far as the budget goes.
    std::size_t bytes = 0;

    static constexpr int blockHeight = 16;

    static std::size_t bytesOf(int width, int height)
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

/// For the keys of the caches: tuples and pairs of what can be hashed.
struct KeyHash {
    static std::size_t of(const runtime::TextStyle& style)
    {
        return KeyHash{}(std::tuple(style.size, style.colour, style.outlineColour, style.outline, style.align));
    }
    template <class Part>
    static std::size_t of(const Part& part)
    {
        return std::hash<Part>{}(part);
    }

    template <class Key>
    std::size_t operator()(const Key& key) const
    {
        return std::apply(
            [](const auto&... parts) {
                std::size_t hash = 0;
                ((hash = (hash ^ of(parts)) * 0x100000001b3U), ...);
                return hash;
            },
            key);
    }
};

/// Counted across every cache, whatever its key: a text and a picture drawn in the same place must not pass for
/// one another.
inline std::uint64_t spriteSerials = 0;

/// Pictures made on first use and kept within a budget of bytes.
template <class Key>
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& owner, bool keepsPixels = false) : renderer(owner), keepPixels(keepsPixels) {}

    /// A picture of `expectedBytes` is made only once there is room for it.
    const Sprite& get(const Key& key, auto makeSurface, std::size_t expectedBytes = 0)
    {
        Recent& recent = recentFor(key);
        if (!recent.entry || !(recent.key == key)) {
            auto found = sprites.find(key);
            if (found == sprites.end()) {
                // Room is made first, so that a frame that brings much that is new does not hold it on top of a
                // full budget.
                dropIdle(expectedBytes);
                Sprite made = upload(Surface(makeSurface()));
                dropIdle(made.bytes);
                bytes += made.bytes;
                found = sprites.emplace(key, Entry{std::move(made), byUse.end()}).first;
                found->second.place = byUse.insert(byUse.end(), key);
            }
            recent = {key, &found->second};
        }
        Entry& entry = *recent.entry;
        // Kept in the order of the frames that last drew them, so that what is dropped is found without a search.
        if (entry.sprite.lastFrameUsed != frame) {
            byUse.splice(byUse.end(), byUse, entry.place);
            entry.sprite.lastFrameUsed = frame;
        }
        return entry.sprite;
    }

    /// From here on, what has gone undrawn longest is dropped to keep the pictures within `budget`. Beyond it, what
    /// this frame or the last drew is kept, as a frame that needs more than the budget would otherwise drop, to make
    /// room for something new, what it is about to draw again; but only to twice the budget, beyond which what the
    /// last frame drew goes too. What this frame draws always stays.
    void endFrame(std::size_t budget)
    {
        limit = budget;
        dropIdle(0);
        ++frame;
    }

    std::size_t bytesHeld() const { return bytes; }
    /// Since it was last asked.
    std::size_t takeBytesDropped() { return std::exchange(bytesDropped, 0); }

    void clear()
    {
        forgetRecent();
        sprites.clear();
        byUse.clear();
        bytes = 0;
    }

private:
    struct Entry {
        Sprite sprite;
        typename std::list<Key>::iterator place;
    };
    using Sprites = std::unordered_map<Key, Entry, KeyHash>;
    struct Recent {
        Key key;
        Entry* entry = nullptr;
    };
    static constexpr int recentBits = 10;

    /// Most of what a frame draws was drawn the frame before, and a small table finds it with less to read.
    Recent& recentFor(const Key& key)
    {
        constexpr int shift = 64 - recentBits;
        return recents[static_cast<std::uint64_t>(KeyHash{}(key)) * 0x9e3779b97f4a7c15U >> shift];
    }

    void forgetRecent()
    {
        for (Recent& recent : recents)
            recent.entry = nullptr;
    }

    /// Drops what went undrawn longest until `coming` more fit in the budget, or nothing is left that went undrawn in
    /// this frame and the last; and then what the last frame drew, until they fit in twice the budget.
    void dropIdle(std::size_t coming)
    {
        if (bytes + coming <= limit)
            return;
        const std::size_t ceiling = limit > SIZE_MAX / 2 ? SIZE_MAX : 2 * limit;
        const auto dropWhile = [&](std::size_t room, std::uint64_t drawnBefore) {
            const std::size_t goal = room - std::min(room, coming);
            while (bytes > goal && !byUse.empty()) {
                const auto oldest = sprites.find(byUse.front());
                if (oldest->second.sprite.lastFrameUsed >= drawnBefore)
                    return;
                if (Recent& recent = recentFor(oldest->first); recent.entry == &oldest->second)
                    recent.entry = nullptr;
                bytes -= oldest->second.sprite.bytes;
                bytesDropped += oldest->second.sprite.bytes;
                sprites.erase(oldest);
                byUse.pop_front();
            }
        };
        dropWhile(limit, frame - std::min<std::uint64_t>(frame, 1));
        dropWhile(ceiling, frame);
    }

    static std::vector<RowReach> blocksOf(std::span<const RowReach> reaches)
    {
        std::vector<RowReach> blocks;
        for (std::size_t top = 0; top < reaches.size(); top += Sprite::blockHeight) {
            RowReach block{INT_MAX, INT_MIN};
            for (const RowReach& reach :
                 reaches.subspan(top, std::min<std::size_t>(Sprite::blockHeight, reaches.size() - top)))
                if (reach.from < reach.to)
                    block = {std::min(block.from, reach.from), std::max(block.to, reach.to)};
            blocks.push_back(block.from < block.to ? block : RowReach{0, 0});
        }
        return blocks;
    }

    Sprite upload(Surface surface)
    {
        Sprite made{nullptr, std::move(surface)};
        made.width = made.pixels->w;
        made.height = made.pixels->h;
        made.isOpaque = Bitmap::isOpaque(*made.pixels);
        made.serial = ++spriteSerials;
        made.bytes = Sprite::bytesOf(made.width, made.height);
        if (!keepPixels || made.pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
            made.texture(renderer);
            made.pixels.reset();
        } else if (!made.isOpaque) {
            made.reaches = rowReaches(*made.pixels);
            made.blocks = blocksOf(made.reaches);
            // Kept only where it shows if that saves a quarter or more: for a figure with clear space about it, not for
            // a veil over the whole stage, which would only be held twice while it was made.
            if (const std::size_t shownBytes = ShownPart::bytesOf(made.reaches); shownBytes < made.bytes / 4 * 3) {
                made.shown = ShownPart::of(*made.pixels, std::move(made.reaches));
                made.pixels.reset();
                made.reaches.clear();
                made.bytes = shownBytes;
            }
        }
        return made;
    }

    SDL_Renderer& renderer;
    bool keepPixels;
    Sprites sprites;
    /// The keys of `sprites`, from the one drawn longest ago.
    std::list<Key> byUse;
    std::size_t bytes = 0;
    std::size_t limit = SIZE_MAX;
    std::size_t bytesDropped = 0;
    std::uint64_t frame = 0;
    std::vector<Recent> recents = std::vector<Recent>(std::size_t{1} << recentBits);
};

} // namespace host
