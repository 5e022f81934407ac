#include "host/Region.h"

#include <algorithm>
#include <limits>

namespace host {

namespace {

/// What a rectangle of its own costs, as against drawing this many pixels more.
constexpr std::int64_t costOfARectangle = std::int64_t{64} * 64;

std::int64_t area(const SDL_Rect& rect)
{
    return static_cast<std::int64_t>(rect.w) * rect.h;
}

std::int64_t wasteOfMerging(const SDL_Rect& one, const SDL_Rect& other)
{
    return area(unite(one, other)) - area(one) - area(other);
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

SDL_Rect unite(const SDL_Rect& one, const SDL_Rect& other)
{
    SDL_Rect result{};
    SDL_UnionRect(&one, &other, &result);
    return result;
}

bool meet(const SDL_Rect& one, const SDL_Rect& other)
{
    return SDL_HasIntersection(&one, &other) == SDL_TRUE;
}

void Region::add(const SDL_Rect& rect)
{
    if (rect.w <= 0 || rect.h <= 0)
        return;
    SDL_Rect grown = rect;
    // A merged rectangle may now be worth merging with another.
    for (auto near = parts.begin(); near != parts.end();) {
        if (holds(*near, grown))
            return;
        if (meet(*near, grown) || wasteOfMerging(*near, grown) <= costOfARectangle) {
            grown = unite(*near, grown);
            parts.erase(near);
            near = parts.begin();
        } else {
            ++near;
        }
    }
    parts.push_back(grown);

    while (parts.size() > mostRectangles) {
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        std::size_t first = 0;
        std::size_t second = 1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (const std::int64_t waste = wasteOfMerging(parts[i], parts[j]); waste < least) {
                    least = waste;
                    first = i;
                    second = j;
                }
            }
        }
        const SDL_Rect merged = unite(parts[first], parts[second]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(first));
        add(merged);
    }
}

bool Region::growOver(const SDL_Rect& rect)
{
    bool grew = false;
    for (SDL_Rect& part : parts) {
        if (meet(part, rect) && !holds(part, rect)) {
            part = unite(part, rect);
            grew = true;
        }
    }
    return grew;
}

void Region::clipTo(const SDL_Rect& bounds)
{
    for (SDL_Rect& part : parts)
        if (SDL_IntersectRect(&part, &bounds, &part) == SDL_FALSE)
            part = {};
    std::erase_if(parts, [](const SDL_Rect& part) { return part.w <= 0 || part.h <= 0; });
}

bool Region::meets(const SDL_Rect& rect) const
{
    return std::ranges::any_of(parts, [&rect](const SDL_Rect& part) { return meet(part, rect); });
}

} // namespace host
