#include "runtime/Artwork.h"

#include <algorithm>
#include <cmath>

namespace runtime {

bool Image::covers(Point point) const
{
    if (!box.contains(point))
        return false;
    if (mask.empty())
        return true;
    const auto cellsAcross = [](double length) { return static_cast<std::size_t>(std::ceil(length / maskCellSize)); };
    // Taking the corner off a point a hair inside the far edge can round it onto the edge, so the last cell of a row
    // or column stretches to meet it.
    const auto cellOf = [&](double offset, double length) {
        return std::min(static_cast<std::size_t>(offset / maskCellSize), cellsAcross(length) - 1);
    };
    const std::size_t cell =
        cellOf(point.y - box.y, box.height) * cellsAcross(box.width) + cellOf(point.x - box.x, box.width);
    return cell / 8 < mask.size() && (static_cast<unsigned char>(mask[cell / 8]) >> cell % 8 & 1) != 0;
}

} // namespace runtime
