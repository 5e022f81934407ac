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
    // A point a hair inside the box's far edge may round onto it: it still belongs to the last cell.
    const auto cellsIn = [](double pixels) { return static_cast<std::size_t>(std::ceil(pixels / maskCellSize)); };
    const auto cellOf = [](double pixels, std::size_t cells) {
        return std::min(static_cast<std::size_t>(pixels / maskCellSize), cells - 1);
    };
    const std::size_t columns = cellsIn(box.width);
    const std::size_t cell = cellOf(point.y - box.y, cellsIn(box.height)) * columns + cellOf(point.x - box.x, columns);
    return (static_cast<unsigned char>(mask.at(cell / 8)) >> cell % 8 & 1) != 0;
}

} // namespace runtime
