#include "host/DrawCall.h"

#include "host/Matching.h"

#include <iterator>

namespace host {

bool DrawCall::coversAll(const SDL_Rect& part) const
{
    SDL_Rect both{};
    return sprite && !blends && cutsCleanly && brightness == 255 && SDL_IntersectRect(&to, &part, &both) == SDL_TRUE &&
           both == part;
}

void addFootprint(const SDL_Rect& to, std::span<const RowReach> blocks, bool mirrored, std::vector<SDL_Rect>& into)
{
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        const RowReach& reach = blocks[block];
        const int top = static_cast<int>(block) * Sprite::blockHeight;
        if (reach.from < reach.to)
            into.push_back({to.x + (mirrored ? to.w - reach.to : reach.from), to.y + top, reach.to - reach.from,
                            std::min(Sprite::blockHeight, to.h - top)});
    }
}

Region changes(std::span<const DrawCall> now, std::span<const DrawCall> before, SDL_Point size,
               std::span<const SDL_Rect> footprintsNow, std::span<const SDL_Rect> footprintsBefore)
{
    const auto alike = [](const Look& one, const Look& other) { return one == other; };
    // Any matching that keeps the order is right: where no unmatched call reaches, the same calls lie over each
    // pixel, in the same order. Weighed by their size, the heaviest such matching leaves least to draw.
    std::size_t head = 0;
    while (head < now.size() && head < before.size() && alike(now[head], before[head]))
        ++head;
    std::size_t newEnd = now.size();
    std::size_t oldEnd = before.size();
    while (newEnd > head && oldEnd > head && alike(now[newEnd - 1], before[oldEnd - 1])) {
        --newEnd;
        --oldEnd;
    }
    const std::span<const DrawCall> middle = now.subspan(head, newEnd - head);
    const std::span<const DrawCall> was = before.subspan(head, oldEnd - head);
    // Alike calls have the same picture in the same place.
    const auto key = [](const DrawCall& call) {
        std::uint64_t hash = call.serial;
        for (const int part : {call.to.x, call.to.y, call.to.w, call.to.h})
            hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x100000001b3U;
        return hash;
    };
    const auto weight = [](const DrawCall& call) {
        return std::int64_t{1} + std::int64_t{call.reach.w} * call.reach.h;
    };
    const std::vector<bool> kept = heaviestCommonPart(middle, was, key, alike, weight);
    std::vector<SDL_Rect> changed;
    const auto add = [&changed](const DrawCall& call, std::span<const SDL_Rect> footprints) {
        if (call.footprintCount == 0)
            changed.push_back(call.reach);
        else
            std::ranges::copy(footprints.subspan(call.firstFootprint, call.footprintCount),
                              std::back_inserter(changed));
    };
    for (std::size_t i = 0; i < middle.size(); ++i)
        if (!kept[i])
            add(middle[i], footprintsNow);
    for (std::size_t j = 0; j < was.size(); ++j)
        if (!kept[middle.size() + j])
            add(was[j], footprintsBefore);

    Region region({0, 0, size.x, size.y}, changed);
    // A copy that is not the same cut short is drawn whole wherever it is drawn at all.
    for (bool merged = true; merged;) {
        merged = false;
        for (const DrawCall& call : now)
            if (!call.cutsCleanly)
                merged = region.holdWhole(call.reach) || merged;
    }
    return region;
}

} // namespace host
