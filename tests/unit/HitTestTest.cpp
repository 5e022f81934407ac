/*
 * Asks each image of the player's library which points it covers, along the edges where rounding
 * could pick the wrong mask cell. The first test asks the images directly, in their own
 * coordinates. The second puts each one on a stage under two nested clips and sends its edge
 * points through the stage's own search. Both take their points from the same helper and trace
 * failures by file name.
 */
#include "Player.h"
#include "runtime/Picture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace runtime {
namespace {

/// Points from one end of a span to a hair short of the other, far end, where rounding bites.
std::vector<double> across(double start, double length, int steps)
{
    std::vector<double> points;
    // The three extra places are for the points near the end. With start 0, length 10 and 40
    // steps, the even points run from 0 to 9.75 and are followed by 9.75, 10 - 1e-9 and the last
    // double below 10.
    points.reserve(static_cast<std::size_t>(steps) + 3);
    for (int step = 0; step < steps; ++step)
        points.push_back(start + length * step / steps);
    const double end = start + length;
    for (const double nearEnd : {end - 0.25, end - 1e-9, std::nextafter(end, start)})
        points.push_back(nearEnd);
    return points;
}

const std::map<std::string, Image>& images()
{
    return play::Player::library().allImages();
}

TEST(HitTest, EveryMaskReachesTheFarEdgesOfItsBox)
{
    constexpr int steps = 40;
    for (const auto& [file, image] : images()) {
        SCOPED_TRACE(file);
        const Rect& box = image.box;
        if (!image.mask.empty()) {
            // The mask packs one bit per cell with no padding between rows: 10 by 3 cells are 30
            // bits and need 4 entries. An image with an empty mask skips this check but not those
            // below.
            const double cells =
                std::ceil(box.width / Image::maskCellSize) * std::ceil(box.height / Image::maskCellSize);
            ASSERT_EQ(image.mask.size(), static_cast<std::size_t>(std::ceil(cells / 8)));
        }
        // A point a hair inside the far edge lies in the same cell as one half a pixel inside it.
        const double farX = std::nextafter(box.right(), box.x);
        const double farY = std::nextafter(box.bottom(), box.y);
        for (const double y : across(box.y, box.height, steps))
            ASSERT_EQ(image.covers({farX, y}), image.covers({box.right() - 0.5, y})) << y;
        for (const double x : across(box.x, box.width, steps))
            ASSERT_EQ(image.covers({x, farY}), image.covers({x, box.bottom() - 0.5})) << x;
        // The box is half open: its right and bottom edges already lie outside.
        EXPECT_FALSE(image.covers({box.right(), box.y}));
        EXPECT_FALSE(image.covers({box.x, box.bottom()}));
    }
}

TEST(HitTest, PointerFindsEveryPictureThroughTurnedAndScaledParents)
{
    Runtime runtime{play::Player::library(), 1};
    Stage& stage = *runtime.stage;
    struct Turn {
        double scaleX;
        double scaleY;
        double rotation;
    };
    // Negative scales mirror the picture, and unequal ones under a rotation make the way back to
    // local coordinates less even.
    constexpr std::array<Turn, 5> turns{{
        {1, 1, 90},
        {0.7, 1.3, 33.3},
        {-1, 1, -71},
        {2.5, 2.5, 180},
        {0.3, -0.45, 12.5},
    }};
    constexpr int steps = 8;
    for (const auto& [file, image] : images()) {
        SCOPED_TRACE(file);
        Artwork artwork;
        artwork.kind = Artwork::Kind::picture;
        artwork.images = {&image};
        for (const Turn& turn : turns) {
            Clip& parent = stage.addNew<Clip>();
            Clip& turned = parent.addNew<Clip>();
            auto& picture = turned.addNew<Picture>(artwork);
            // Small enough to lie wholly on the stage, and centred on it.
            const Rect& box = image.box;
            // Never enlarges: a box of 400 by 100 is halved, one of 50 by 50 stays as it is.
            parent.setScale(std::min(1.0, 200 / std::max(box.width, box.height)));
            turned.setScaleX(turn.scaleX);
            turned.setScaleY(turn.scaleY);
            turned.setRotation(turn.rotation);
            // Measured once scale and rotation are set but before the parent is moved, so the
            // difference to the middle of the stage is just the move that is needed.
            const Point centre = picture.toStage() * box.centre();
            parent.setPosition({stageWidth / 2 - centre.x, stageHeight / 2 - centre.y});

            // Taken only after the last move, or the points asked for would miss the picture.
            const Matrix toStage = picture.toStage();
            const auto ask = [&](Point local) {
                const Point point = toStage * local;
                // Only a throw fails here; which object is found is not compared. A failed
                // assertion leaves this lambda, not the whole test.
                ASSERT_NO_THROW(stage.objectAt(point)) << local.x << ", " << local.y;
            };
            for (const double y : across(box.y, box.height, steps))
                for (const double x : {box.x, std::nextafter(box.right(), box.x)})
                    ask({x, y});
            for (const double x : across(box.x, box.width, steps))
                for (const double y : {box.y, std::nextafter(box.bottom(), box.y)})
                    ask({x, y});
            // Keeps the pictures of earlier turns from piling up on the same spot.
            stage.removeChild(parent);
        }
    }
}

} // namespace
} // namespace runtime
