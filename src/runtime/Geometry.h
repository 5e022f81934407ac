/*
 * Plane geometry for placing, drawing and hit testing, with y growing downwards. A Placement
 * becomes a Matrix, matrices multiply from the container inwards, and the inverse takes a point
 * back into an object's own coordinates. Rectangles stay upright, so mapping one gives the box
 * around the result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

inline constexpr double stageWidth = 800;
inline constexpr double stageHeight = 480;

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two boxes side by side only one claims a point
    // on the shared edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    static Rect between(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    Rect united(const Rect& other) const
    {
        // An empty box adds nothing, not even its position, which would otherwise stretch the
        // result.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    Rect intersected(const Rect& other) const
    {
        // Boxes that do not meet give a negative size, which empty reports: spans 0 to 10 and 20
        // to 30 give a width of -10.
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// A position, a clockwise turn in degrees and a scale; a negative `scaleX` mirrors.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
};

/// An affine map, with the coefficients in SVG's order.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr double radiansPerDegree = std::numbers::pi / 180;

    static Matrix of(const Placement& p)
    {
        // Leaves b and c exactly 0, which placement tests for.
        if (p.rotation == 0)
            return {p.scaleX, 0, 0, p.scaleY, p.x, p.y};
        const double cos = std::cos(p.rotation * radiansPerDegree);
        const double sin = std::sin(p.rotation * radiansPerDegree);
        return {p.scaleX * cos, p.scaleX * sin, -p.scaleY * sin, p.scaleY * cos, p.x, p.y};
    }

    /// The inverse of `of`; any skew is lost.
    Placement placement() const
    {
        if (b == 0 && c == 0 && d >= 0)
            return {tx, ty, a, d, 0};
        // A mirroring is always put down to scaleX, as the matrix cannot tell which axis was
        // flipped: a scaleY of -1 comes back as a scaleX of -1 with a half turn.
        const double side = determinant() < 0 ? -1 : 1;
        return {tx, ty, side * std::hypot(a, b), std::hypot(c, d), std::atan2(side * b, side * a) / radiansPerDegree};
    }

    double determinant() const { return a * d - b * c; }

    Matrix inverse() const
    {
        // The determinant must not be 0; DisplayObject::hit checks that first.
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// The map that applies `m` first.
    Matrix operator*(const Matrix& m) const
    {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect operator*(const Rect& r) const
    {
        const Point centre = *this * r.centre();
        // The centre maps exactly and the absolute values add up each side's reach. A 10 by 4 box
        // turned by 90 degrees becomes 4 by 10.
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
};

} // namespace runtime
