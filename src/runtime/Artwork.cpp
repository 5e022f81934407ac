#include "runtime/Artwork.h"

namespace runtime {

bool Image::covers(Point point) const
{
    if (!box.contains(point))
        return false;
    if (mask.empty())
        return true;
    const auto cellOf = [](double pixels) { return static_cast<std::size_t>(pixels / maskCellSize); };
    const std::size_t columns = cellOf(box.width + maskCellSize - 1);
    const std::size_t cell = cellOf(point.y - box.y) * columns + cellOf(point.x - box.x);
    return (static_cast<unsigned char>(mask.at(cell / 8)) >> cell % 8 & 1) != 0;
}

} // namespace runtime
