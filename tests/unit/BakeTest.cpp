/*
 * Runs the bake program on small drawings in a sandbox and checks its exit status, its messages
 * and the textures it leaves. draw() writes a drawing and bake() turns the art folder into assets;
 * some tests then load those assets and try the result on a stage. googletest builds a new fixture
 * for each test, so a test's first bake starts without earlier textures.
 */
#include "Sandbox.h"
#include "runtime/TextureFile.h"

#include <gmock/gmock.h>

namespace play {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    // The style sheet defines nothing, which is why var(--mauve) below cannot be resolved.
    Bake() { sandbox.write("art/kit/style.css", ""); }

    void draw(const std::string& symbol, const std::string& shapes) const
    {
        sandbox.write("art/" + symbol + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + shapes + "</svg>");
    }

    /// The font libraries keep their caches to the end, which is no leak.
    Sandbox::Outcome bake() const { return sandbox.run(R"(ASAN_OPTIONS=detect_leaks=0 "$BUILD/bake" art assets)"); }

    Sandbox sandbox;
};

TEST_F(Bake, StopsAtABadFileAndNamesIt)
{
    // Every row is written to the same Bad.svg, so one fault is present at a time. The first row
    // spells out std::pair because the type of the list is deduced from it.
    for (const auto& [shapes, complaint] : {std::pair("<g>", "at byte"),
                                            {"<use href='Nobody.svg'/>", "Nobody.svg"},
                                            {"<use href='#nothing'/>", "#nothing"},
                                            {"<use href='Bad.svg'/>", "places itself"},
                                            {"<rect fill='var(--mauve)'/>", "--mauve"},
                                            {"<g data-fps='0'><rect width='9' height='9'/></g>", "data-fps"}}) {
        draw("Bad", shapes);
        const auto outcome = bake();
        EXPECT_EQ(outcome.status, 1) << shapes;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Bad.svg"), HasSubstr(complaint)));
    }
}

TEST_F(Bake, DrawsOnlyWhatChangedOrWentMissing)
{
    draw("Ball", "<circle r='10'/>");
    draw("Box", "<rect width='10' height='10'/>");
    EXPECT_THAT(bake().output, HasSubstr("drew 2 "));
    EXPECT_THAT(bake().output, HasSubstr("drew 0 "));
    draw("Ball", "<circle r='12'/>");
    EXPECT_THAT(bake().output, HasSubstr("drew 1 "));
    // It does not matter which file the folder lists first: a whole texture or its half belongs to
    // one drawing, and losing either has that one drawn again.
    remove(*std::filesystem::directory_iterator(sandbox.folder / "assets/textures"));
    EXPECT_THAT(bake().output, HasSubstr("drew 1 "));
}

TEST_F(Bake, AnEmptyFrameTakesNoRoom)
{
    draw("Lamp", "<rect data-frame='1' width='10' height='10'/><g data-frame='2'/>");
    ASSERT_EQ(bake().status, 0);
    const runtime::Library library(sandbox.folder / "assets");
    const runtime::Runtime runtime(library, 1);
    auto& lamp = runtime.stage->addNew<runtime::Clip>("Lamp");

    lamp.gotoFrame(2);
    // The empty frame still counts as a frame; it just has no bounds.
    EXPECT_EQ(lamp.currentFrame(), 2);
    EXPECT_TRUE(lamp.stageBounds().empty());
}

TEST_F(Bake, EachTextureIsKeptAgainAtHalfItsSizeRoundedUp)
{
    // An odd width and height, the edges a texel apart.
    draw("Bar", "<rect width='10.5' height='3.5'/>");
    draw("Dot", "<circle r='4'/>");
    ASSERT_EQ(bake().status, 0);
    std::vector<std::filesystem::path> textures;
    // Skips the half-size copies, leaving one file for each of the two drawings; halfSize() then
    // finds the partner.
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.folder / "assets/textures"))
        if (!entry.path().stem().string().ends_with(".half"))
            textures.push_back(entry.path());
    ASSERT_EQ(textures.size(), 2U);
    for (const auto& file : textures) {
        const runtime::TextureFile whole(file);
        const runtime::TextureFile half(runtime::TextureFile::halfSize(file.string()));
        // Adding 1 before the whole-number division rounds up: 11 gives 6 and 10 gives 5.
        EXPECT_EQ(half.width(), (whole.width() + 1) / 2) << file;
        EXPECT_EQ(half.height(), (whole.height() + 1) / 2) << file;
    }
    // The whole texture is still there, yet a missing half alone must be enough for a new drawing.
    std::filesystem::remove(runtime::TextureFile::halfSize(textures.front().string()));
    EXPECT_THAT(bake().output, HasSubstr("drew 1 "));
}

TEST_F(Bake, PictureTakesThePointerByItsShapeEitherWayRound)
{
    draw("Wedge", "<path d='M0 0H100L0 100Z'/>");
    ASSERT_EQ(bake().status, 0);
    const runtime::Library library(sandbox.folder / "assets");
    const runtime::Runtime runtime(library, 1);
    auto& wedge = runtime.stage->addNew<runtime::Clip>("Wedge");
    const auto isHit = [&](double x, double y) { return wedge.contains(runtime.stage->objectAt({x, y})); };

    // The wedge fills the half of its square where x + y is below 100. From (200, 100), the point
    // (220, 160) is (20, 60) inside it, while (280, 160) is (80, 60), within the box but past the
    // slope.
    wedge.setPosition({200, 100});
    EXPECT_TRUE(isHit(220, 160));
    EXPECT_FALSE(isHit(280, 160));
    EXPECT_FALSE(isHit(180, 160));

    // Mirrored about x = 200, so 180 now lies 20 into the shape and 120 lies 80 in, past the slope
    // again.
    wedge.setScaleX(-1);
    EXPECT_TRUE(isHit(180, 160));
    EXPECT_FALSE(isHit(120, 160));
    EXPECT_FALSE(isHit(220, 160));
}

} // namespace
} // namespace play
