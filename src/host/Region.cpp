/*
 * Turns changed rectangles into a short list of parts to draw again. Each rectangle is cut to the
 * output and split among horizontal bands; within a band, near spans are joined, and a part is
 * carried down through the bands below for as long as both its edges stay the same. Parts can be
 * merged further afterwards, so that a given rectangle lies whole in whatever part it meets.
 */
#include "host/Region.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace host {

namespace {

/// Where a band of the region lies across, from `left` up to `right`.
struct Span {
    int band;
    int left;
    int right;
};

/// Each band's spans from left to right: the rectangles in that order, each put in every band that it crosses.
std::vector<Span> spansByBand(const SDL_Rect& bounds, std::span<const SDL_Rect> changed)
{
    std::vector<SDL_Rect> within;
    for (const SDL_Rect& rect : changed)
        if (SDL_Rect cut{}; SDL_IntersectRect(&rect, &bounds, &cut) == SDL_TRUE)
            within.push_back(cut);
    std::ranges::sort(within, {}, &SDL_Rect::x);
    const auto bandOf = [&bounds](int y) { return static_cast<std::size_t>((y - bounds.y) / Region::bandHeight); };
    // Counts go in one place further on, so that the running sum turns them into where each band
    // starts, with the total last. With 1, 2 and 0 spans in three bands, 0 1 2 0 becomes 0 1 3 3.
    std::vector<std::size_t> firstOfBand(bandOf(bounds.y + bounds.h - 1) + 2, 0);
    for (const SDL_Rect& rect : within)
        for (std::size_t band = bandOf(rect.y); band <= bandOf(rect.y + rect.h - 1); ++band)
            ++firstOfBand[band + 1];
    std::partial_sum(firstOfBand.begin(), firstOfBand.end(), firstOfBand.begin());

    std::vector<Span> spans(firstOfBand.back());
    std::vector<std::size_t> next(firstOfBand.begin(), firstOfBand.end() - 1);
    for (const SDL_Rect& rect : within)
        for (std::size_t band = bandOf(rect.y); band <= bandOf(rect.y + rect.h - 1); ++band)
            spans[next[band]++] = {static_cast<int>(band), rect.x, rect.x + rect.w};
    return spans;
}

} // namespace

SDL_Rect unite(const SDL_Rect& one, const SDL_Rect& other)
{
    SDL_Rect result{};
    SDL_UnionRect(&one, &other, &result);
    return result;
}

Region::Region(const SDL_Rect& output, std::span<const SDL_Rect> changed) : bounds(output)
{
    const std::vector<Span> spans = spansByBand(bounds, changed);
    // The parts of the band above, which go on down where this band has a part just as wide.
    std::vector<std::size_t> above;
    // Indices rather than pointers, as `parts` may move its elements when it grows.
    std::vector<std::size_t> here;
    for (auto span = spans.begin(); span != spans.end();) {
        const int band = span->band;
        const int top = bounds.y + band * bandHeight;
        const int height = std::min(bandHeight, bounds.y + bounds.h - top);
        here.clear();
        auto goingOn = above.begin();
        while (span != spans.end() && span->band == band) {
            const int left = span->left;
            int right = span->right;
            // Spans 0 to 10 and 41 to 50 join, as 41 < 10 + 32; one starting at 42 would not.
            for (++span; span != spans.end() && span->band == band && span->left < right + nearEnough; ++span)
                right = std::max(right, span->right);

            // Both lists run from left to right, so one walk finds the matches. The bottom edge is
            // compared too, as `above` may come from a band further up when those between had no
            // spans.
            while (goingOn != above.end() && parts[*goingOn].x < left)
                ++goingOn;
            if (goingOn != above.end() && parts[*goingOn].x == left && parts[*goingOn].x + parts[*goingOn].w == right &&
                parts[*goingOn].y + parts[*goingOn].h == top) {
                parts[*goingOn].h += height;
                here.push_back(*goingOn);
            } else {
                here.push_back(parts.size());
                parts.push_back({left, top, right - left, height});
            }
        }
        above.swap(here);
    }
}

bool Region::holdWhole(const SDL_Rect& rect)
{
    SDL_Rect merged{};
    if (SDL_IntersectRect(&rect, &bounds, &merged) == SDL_FALSE)
        return false;
    const auto meeting =
        std::partition(parts.begin(), parts.end(), [&rect](const SDL_Rect& part) { return !meet(part, rect); });
    const auto count = std::distance(meeting, parts.end());
    if (count == 0 || (count == 1 && unite(*meeting, merged) == *meeting))
        return false;
    // The union can reach over parts that do not meet `rect`; those stay as they are, which is how
    // overlaps come about.
    for (auto part = meeting; part != parts.end(); ++part)
        merged = unite(merged, *part);
    parts.erase(meeting, parts.end());
    parts.push_back(merged);
    return true;
}

} // namespace host
