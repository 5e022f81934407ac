#include "Scenario.h"
#include "game/database/DatabaseStand.h"
#include "game/gameplay/NPCPVK.h"
#include "host/Bitmap.h"
#include "runtime/Runtime.h"

namespace play {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Customers : public Scenario {
protected:
    /// A Small Stand on the Ship, on a Saturday of much advertising, with an untrained seller.
    static SavedGame shipSelling(SavedGame::Box first, SavedGame::Box second)
    {
        SavedGame game = SavedGame::lateGame();
        game.day = 6;
        game.upgrades[3] = {0};
        game.stands = {{.enviro = 5, .boxes = {first, second}}};
        return game;
    }

    /// From the back to the front, with those who are just off the stage.
    const auto& customers() const
    {
        return dynamic_cast<const runtime::Clip&>(player.get("customerContainer_mc")).children();
    }

    std::ptrdiff_t customersStanding() const
    {
        constexpr int lastWalkingFrame = 4;
        return std::ranges::count_if(customers(), [](const auto& customer) {
            return dynamic_cast<const runtime::Clip&>(*customer).children().front()->currentFrame() > lastWalkingFrame;
        });
    }

    double secondsUntil(const std::function<bool()>& hasHappened)
    {
        constexpr double glance = 0.005;
        double seconds = 0;
        for (; seconds < 10 && !hasHappened(); seconds += glance)
            player.wait(glance);
        return seconds;
    }

    /// Leaves the stand open overnight with only `goods` in stock, and starts the next day.
    void reopenWithOnly(SavedGame::Box goods)
    {
        constexpr SavedGame::Box freeCoffee{3, 2, 0, 1};
        continueAt(Shopkeeper::ship, shipSelling(freeCoffee, goods));
        player.openShop();
        player.wait(0.5);
        // In the background the clock runs on to the close, while the customers stay far from the open stand.
        player.deactivate();
        player.wait(30);
        player.activate();
        player.wait(10);
        ASSERT_EQ(player.number("totalIncome_txt"), 0);
        player.closeReports();
        player.skipNight();
        player.openStand(2);
        player.tap("goodsBox1_mc/decreaseStock_btn");
        player.openShop();
    }
};

TEST_F(Customers, ComeAsWeekdayAndAdvertisingSayAtEitherSpeed)
{
    struct Day {
        int day;
        Numbers marketing;
        const char* speed;
        std::size_t arrivals;
    };
    for (const Day& day :
         {Day{15, {0, 0, 0, 0, 0, 0}, "speedNormalGame_mc", 3}, Day{14, {0, 0, 0, 0, 0, 0}, "speedNormalGame_mc", 9},
          Day{14, {0, 0, 0, 0, 0, 0}, "speedUpGame_mc", 9}, Day{14, {0, 0, 0, 0, 0, 1}, "speedNormalGame_mc", 13},
          Day{14, {0, 0, 0, 1, 1, 1}, "speedNormalGame_mc", 22}}) {
        SavedGame game = SavedGame::smallShop();
        game.day = day.day;
        game.upgrades[0] = day.marketing;
        continueAt(Shopkeeper::ship, game);
        player.openShop();
        player.tap(day.speed);
        player.wait(2.25);
        EXPECT_EQ(customers().size(), day.arrivals) << "day " << day.day << ", " << day.speed;
    }
}

TEST_F(Customers, WalkTwiceAsFastAtFastSpeed)
{
    continueAt(Shopkeeper::ship, SavedGame::smallShop());
    player.openShop();
    const auto customer = customers().front();
    for (const auto& [speed, pixelsPerSecond] :
         {std::pair{"speedNormalGame_mc", 125}, {"speedUpGame_mc", 250}, {"speedNormalGame_mc", 125}}) {
        player.tap(speed);
        const Point from = customer->position();
        player.wait(0.2);
        EXPECT_NEAR(std::hypot(customer->x() - from.x, customer->y() - from.y), pixelsPerSecond * 0.2, 0.01);
    }
}

TEST_F(Customers, NearerOnesAreDrawnOverFartherOnes)
{
    continueAt(Shopkeeper::market, SavedGame::lateGame());
    player.openShop();
    player.wait(10);
    // They are sorted ten times a second, so a few steps may have been taken since.
    constexpr double stride = 2 * 12.5;
    double nearest = 0;
    for (const auto& customer : customers()) {
        if (customer->y() > 250 && customer->y() < 450) {
            EXPECT_GT(customer->y(), nearest - stride);
            nearest = std::max(nearest, customer->y());
        }
    }
    EXPECT_GT(nearest, 0);
}

TEST_F(Customers, SaleWhoseCustomerHasGoneBringsNothing)
{
    continueAt(Shopkeeper::ship, shipSelling({1, 1, 100, 5}, {1, 2, 100, 5}));
    player.openShop();
    const auto money = player.money();
    secondsUntil([this] { return customersStanding() > 0; });
    for (const auto& customer : customers())
        dynamic_cast<game::NPCPVK&>(*customer).setIdPositionStandToBuyGoods(0);
    player.sounds();

    player.wait(1.6);
    EXPECT_EQ(player.money(), money);
    EXPECT_FALSE(player.sees("FlyingCoin"));
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(Customers, ServiceTakesItsTimeByTrainingAndSpeed)
{
    struct Service {
        int isTrained;
        double fastAfter;
        double length;
    };
    constexpr double never = -1;
    for (const Service service : {Service{0, never, 1.5}, {0, 0, 0.75}, {0, 0.6, 0.6 + 0.45}, {1, never, 0.15}}) {
        SavedGame game = shipSelling({1, 1, 100, 5}, {1, 2, 100, 5});
        game.upgrades[3] = {service.isTrained};
        continueAt(Shopkeeper::ship, game);
        player.openShop();
        const auto before = player.money();
        secondsUntil([this] { return customersStanding() > 0; });

        const double atNormalSpeed = std::max(service.fastAfter, 0.0);
        player.wait(atNormalSpeed);
        if (service.fastAfter != never)
            player.tap("speedUpGame_mc");
        EXPECT_NEAR(atNormalSpeed + secondsUntil([&] { return player.money() != before; }), service.length, 0.011);
    }
}

TEST_F(Customers, SaleShowsItsCoinAndPriceAndIsHeardOnlyInItsPlace)
{
    continueAt(Shopkeeper::ship, shipSelling({1, 1, 100, 5}, {1, 2, 100, 5}));
    player.openShop();
    secondsUntil([this] { return player.sees("FlyingCoin"); });
    EXPECT_EQ(player.text("moneyAddition_txt"), "+100");
    EXPECT_THAT(player.sounds(), Contains("SFX_CoinCling"));
    player.wait(1);
    EXPECT_FALSE(player.sees("FlyingCoin"));
    EXPECT_FALSE(player.sees("moneyAddition_txt"));

    player.tap("nextEnviro_btn");
    EXPECT_LT(secondsUntil([this] { return player.sees("moneyAddition_txt"); }), 5);
    EXPECT_THAT(player.sounds(), Not(Contains("SFX_CoinCling")));
}

TEST_F(Customers, BuyOnlyWhatIsWantedHereAtAPriceTheyWillPay)
{
    SavedGame game = SavedGame::smallShop();
    game.stands = {{.type = 4, .boxes = {{2, 1, 40, 1}, {2, 3, 41, 1}, {1, 1, 0, 1}, {3, 2, 20, 2}}}};
    continueAt(Shopkeeper::hill, game);
    player.openShop();
    player.waitForClock("05:59 PM");
    player.openStand(2);
    EXPECT_EQ(player.text("goodsBox1_mc/sold_txt"), "SOLD : 1 / 1") << "bananas at their highest price";
    EXPECT_EQ(player.text("goodsBox2_mc/sold_txt"), "SOLD : 0 / 1") << "strawberries above theirs";
    EXPECT_EQ(player.text("goodsBox3_mc/sold_txt"), "SOLD : 0 / 1") << "free caviar on the Hill";
    EXPECT_EQ(player.text("goodsBox4_mc/sold_txt"), "SOLD : 2 / 2");
}

TEST_F(Customers, StandLeftOpenOvernightServesOneAtATime)
{
    // Strawberries are so little wanted here that the morning's countdown ends during the first sale.
    reopenWithOnly({2, 3, 0, 1});
    EXPECT_LT(secondsUntil([this] { return customersStanding() > 0; }), 2.5);
    EXPECT_GE(secondsUntil([this] { return customersStanding() > 1; }), 10);
    EXPECT_EQ(player.text("goodsBox2_mc/sold_txt"), "SOLD : 1 / 1");
}

TEST_F(Customers, WalkPastAnOpenStandWithNothingTheyWant)
{
    reopenWithOnly({2, 3, 20, 5});
    EXPECT_GE(secondsUntil([this] { return customersStanding() > 0; }), 10);
}

TEST_F(Customers, AllGoHomeAfterClosing)
{
    continueAt(Shopkeeper::ship, SavedGame::lateGame());
    player.openShop();
    player.tradeUntilClosing();
    EXPECT_EQ(customersStanding(), 0);
    player.wait(8);
    EXPECT_FALSE(player.sees("NPCPVK"));
}

/// Looks at a picture as it is drawn: its textures, and where each lies on the stage.
class Camera : public runtime::Canvas {
public:
    /// How bright the picture is at a point of the stage, 0 to 1, where what is in front there is wholly opaque.
    std::optional<double> brightnessAt(Point point) const
    {
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            const Point local = layer->toStage.inverse() * point;
            const int u = static_cast<int>(std::floor((local.x - layer->box.x) * runtime::Image::texelsPerPixel));
            const int v = static_cast<int>(std::floor((local.y - layer->box.y) * runtime::Image::texelsPerPixel));
            if (u < 0 || v < 0 || u >= layer->texels->w || v >= layer->texels->h)
                continue;
            const Uint32 pixel = host::Bitmap::row(*layer->texels, v)[static_cast<std::size_t>(u)];
            if ((pixel >> 24U) == 0)
                continue;
            if ((pixel >> 24U) != 255U)
                return std::nullopt;
            const auto channel = [pixel](unsigned shift) { return static_cast<double>(pixel >> shift & 255U) / 255; };
            return 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0);
        }
        return std::nullopt;
    }

    /// The same where the picture is even around the point, away from outlines, whose soft edges a mirror can shift.
    std::optional<double> evenBrightnessAt(Point point) const
    {
        constexpr double step = 0.5;
        constexpr double evenness = 0.02;
        const auto middle = brightnessAt(point);
        for (const Point near : {Point{point.x - step, point.y},
                                 {point.x + step, point.y},
                                 {point.x, point.y - step},
                                 {point.x, point.y + step}})
            if (const auto around = brightnessAt(near); !middle || !around || std::abs(*around - *middle) > evenness)
                return std::nullopt;
        return middle;
    }

private:
    struct Layer {
        host::Surface texels;
        runtime::Rect box;
        runtime::Matrix toStage;
    };

    void drawImage(const runtime::Image& image, const runtime::Paint& paint) override
    {
        layers.push_back({host::Bitmap::load(Player::library().folder() / image.file), image.box, paint.toStage});
    }
    void drawText(std::string_view, const runtime::TextStyle&, Point, const runtime::Paint&) override {}
    void fillStage(runtime::Colour /*colour*/, double /*alpha*/) override {}
    double textWidth(std::string_view /*line*/, double /*size*/) override { return 0; }

    std::vector<Layer> layers;
};

/// A symbol drawn on its own with its origin at `at`, once `pose` has set its frames as the game would.
Camera look(const std::string& symbol, Point at, const std::function<void(runtime::Clip&)>& pose)
{
    const runtime::Runtime runtime(Player::library(), 1);
    auto& picture = runtime.stage->addNew<runtime::Clip>(symbol);
    picture.setPosition(at);
    pose(picture);
    Camera camera;
    runtime.stage->render(camera);
    return camera;
}

/// How much brighter a picture that faces left is than the one that faces right seen in a mirror, on the left and on
/// the right of `middle`, within `reach`. Lit from the left, the left gains and the right loses.
struct Sides {
    double left = 0;
    double right = 0;
};
Sides compareSides(const Camera& facingRight, const Camera& facingLeft, Point middle, runtime::Rect reach)
{
    Sides sides;
    for (double y = middle.y + reach.y; y < middle.y + reach.y + reach.height; y += 0.5) {
        for (double x = middle.x + reach.x; x < middle.x + reach.x + reach.width; x += 0.5) {
            const auto lit = facingLeft.evenBrightnessAt({x, y});
            const auto mirrored = facingRight.evenBrightnessAt({2 * middle.x - x, y});
            if (lit && mirrored)
                (x < middle.x ? sides.left : sides.right) += *lit - *mirrored;
        }
    }
    return sides;
}

constexpr Point standsAt{100, 200};
constexpr runtime::Rect aFigure{-40, -80, 80, 90};

// A left-facing frame has the shape of its right-facing one mirrored, but not its light: seen against that mirror
// image, its left side comes out brighter than its right, for every customer, and clearly so on the whole.
TEST(CustomerFigures, AreLitFromTheUpperLeftWhicheverWayTheyFace)
{
    constexpr Point feet{69.9, 124.75};
    const auto customer = [&](int kind, int frame) {
        return look("gameplay.npcpvks.NPCPVK" + std::to_string(kind), {standsAt.x - feet.x, standsAt.y - feet.y},
                    [frame](runtime::Clip& figure) { figure.gotoFrame(frame); });
    };

    constexpr int kinds = 20;
    for (const auto& [right, left] : {std::pair(1, 4), {2, 3}, {5, 8}, {6, 7}}) {
        double contrast = 0;
        for (int kind = 1; kind <= kinds; ++kind) {
            const auto [leftSide, rightSide] =
                compareSides(customer(kind, right), customer(kind, left), standsAt, aFigure);
            EXPECT_GT(leftSide, rightSide) << "customer " << kind << ", frame " << left;
            contrast += leftSide - rightSide;
        }
        EXPECT_GT(contrast / kinds, 4) << "frame " << left;
    }
}

TEST(StandFigures, SellersAreLitFromTheUpperLeftOnStandsEitherWayRound)
{
    struct Shown {
        int frame;
        bool isStandMirrored;
    };
    const auto seller = [](Shown shown) {
        return look("gameplay.gameplayenviro.SellerOfStandIso", standsAt, [shown](runtime::Clip& figure) {
            figure.gotoFrame(shown.frame);
            figure.setScaleX(shown.isStandMirrored ? -1 : 1);
        });
    };
    // Each way to face, first turned right and then left, on a stand drawn as it is and on one drawn mirrored.
    for (const auto& [right, left] : {std::pair<Shown, Shown>({1, false}, {4, false}),
                                      {{2, false}, {3, false}},
                                      {{8, true}, {5, true}},
                                      {{7, true}, {6, true}},
                                      {{2, false}, {6, true}},
                                      {{8, true}, {4, false}}}) {
        const auto [leftSide, rightSide] = compareSides(seller(right), seller(left), standsAt, aFigure);
        EXPECT_GT(leftSide - rightSide, 4) << "frames " << right.frame << " and " << left.frame;
    }
}

TEST(TownFigures, TheExplorerIsLitFromTheUpperLeftWhicheverWayTheyFace)
{
    const auto explorer = [](int frame) {
        return look("zbisoengine.tesselar.ideuse.Explorer", standsAt,
                    [frame](runtime::Clip& figure) { figure.child("explorer_mc").gotoFrame(frame); });
    };
    // Up-right, right and down-right, against their mirrors. In profile only the hair's gleam shows the light.
    for (const auto& [right, left] : {std::pair(2, 8), {3, 7}, {4, 6}}) {
        const auto [leftSide, rightSide] = compareSides(explorer(right), explorer(left), standsAt, aFigure);
        EXPECT_GT(leftSide - rightSide, 4) << "frame " << left;
    }
}

constexpr int mirroredStandFrame = 2;
constexpr int mirroredSellerFrames = 4;

// The body alone: its sellers are measured above.
TEST(StandFigures, StandsDrawnMirroredAreLitFromTheUpperLeft)
{
    constexpr runtime::Rect aStand{-72, -106, 144, 150};
    const auto stand = [](int type, int frame, bool isMirrored) {
        return look("gameplay.gameplayenviro.Stand" + std::to_string(type), standsAt, [=](runtime::Clip& body) {
            body.gotoFrame(frame);
            body.setScaleX(isMirrored ? -1 : 1);
            for (const std::string_view child : {"sellerUp_mc", "sellerBottom_mc", "choosenArrow_mc"})
                body.setChildVisible(child, false);
        });
    };
    for (int type = 1; type <= game::DatabaseStand::typeCount; ++type) {
        const auto [leftSide, rightSide] =
            compareSides(stand(type, 1, false), stand(type, mirroredStandFrame, true), standsAt, aStand);
        EXPECT_GT(leftSide - rightSide, 4) << "stand " << type;
    }
}

class StandsInTown : public Scenario {};

TEST_F(StandsInTown, ThatFaceTheOtherWayAreDrawnWithTheirLightTurnedBack)
{
    for (const auto& [place, mirroredStands] : {std::pair(Shopkeeper::market, 1), {Shopkeeper::ship, 2}}) {
        continueAt(place, SavedGame::lateGame());
        int mirrored = 0;
        for (const std::string stand : {"Stand[0]", "Stand[1]"}) {
            const auto& body = *dynamic_cast<const runtime::Clip&>(player.get(stand)).children().front();
            const bool isMirrored = player.get(stand).toParent().placement().scaleX < 0;
            EXPECT_EQ(body.currentFrame() == mirroredStandFrame, isMirrored) << place << " " << stand;
            EXPECT_EQ(player.get(stand + "/SellerOfStandIso").currentFrame() > mirroredSellerFrames, isMirrored)
                << place << " " << stand;
            mirrored += isMirrored ? 1 : 0;
        }
        EXPECT_EQ(mirrored, mirroredStands) << place;
    }
}

} // namespace
} // namespace play
