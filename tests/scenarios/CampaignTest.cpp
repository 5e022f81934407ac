#include "Scenario.h"
#include "game/Types.h"

namespace play {
namespace {

using game::numbered;
using enum Shopkeeper::Place;

enum StandType { smallStand = 1, pedicab, iceCreamVan, foodTruck, bestCar };
enum Equipment { xBanner = 1, priceScanner = 3, television = 5 };
enum Plot { upper = 1, lower };

struct Upgrade {
    int department;
    int item;
};

constexpr Upgrade weatherForecast{1, 1}, newspaperAds{1, 4}, radioAds{1, 5}, televisionAds{1, 6};
constexpr Upgrade vanLicence{2, 4}, truckLicence{2, 5}, carLicence{2, 6};
constexpr Upgrade marketPermit{3, 1}, beachPermit{3, 2}, shipPermit{3, 3};
constexpr Upgrade sellerTraining{4, 1}, radios{5, 1}, televisions{5, 2};

constexpr double counterWait = 3;

struct Offer {
    std::string_view goods;
    int price;
    int stock;
};

using Menu = std::vector<Offer>;

struct Date {
    std::int64_t month;
    std::int64_t day;

    auto operator<=>(const Date&) const = default;
};

/// The life of one company, from its first 4,000 gold. Its founder has only the pointer and what is on screen.
class Campaign : public Scenario {
protected:
    void catchUpOnNews()
    {
        player.readQuestNotices();
        player.dismissNotices();
    }

    void build(Shopkeeper::Place place, Plot plot, StandType type, const Menu& menu)
    {
        player.goTo(place);
        if (!player.sees(numbered("attacherStan", plot, "_mc"))) {
            player.openStand(plot);
            player.tap("manageStandBtn3_mc");
            player.press("sell_btn");
            player.confirm();
        }
        player.buyStand(plot, type);
        catchUpOnNews();
        stock(place, plot, menu);
    }

    /// Boxes beyond the menu are left empty.
    void stock(Shopkeeper::Place place, Plot plot, const Menu& menu)
    {
        player.goTo(place);
        player.openStand(plot);
        for (int box = 1; player.sees(numbered("goodsBox", box, "_mc")); ++box)
            player.setStock(box, 0);
        for (int box = 1; const Offer& offer : menu) {
            player.chooseGoods(box, offer.goods);
            player.setStock(box, offer.stock);
            player.setPrice(box++, offer.price);
            catchUpOnNews();
        }
    }

    void equip(Shopkeeper::Place place, Plot plot, Equipment equipment)
    {
        player.goTo(place);
        player.openStand(plot);
        player.buyEquipment(equipment);
        catchUpOnNews();
    }

    void visit(
        Shopkeeper::Place building, const std::function<void()>& business = [] {})
    {
        player.goTo(building);
        catchUpOnNews();
        business();
        catchUpOnNews();
        player.leaveBuilding();
        player.goTo(hill);
    }

    void invest(const std::vector<Upgrade>& upgrades)
    {
        visit(office, [&] {
            for (const auto [department, item] : upgrades) {
                player.openDepartment(department);
                player.orderUpgrade(item);
                player.wait(counterWait);
                catchUpOnNews();
            }
        });
    }

    void signAtTheBank(std::string_view service, std::string_view paper)
    {
        visit(bank, [&] {
            player.press(service);
            player.tap(paper);
            player.tap("PopUp_BankTransactionConfirmation/yes_btn");
            player.wait(counterWait);
        });
    }

    void tradeOneDay()
    {
        if (today().month > 13)
            throw Impossible("the company has had a year, and is still short of gold");
        player.openShop();
        player.tradeUntilClosing();
        player.closeReports();
        player.skipNight();
        // The calendar's achievements come with the first full hour.
        player.wait(3);
        catchUpOnNews();
    }

    void saveUp(std::int64_t gold)
    {
        while (player.money() < gold)
            tradeOneDay();
    }

    void tradeUntil(Date date)
    {
        while (today() < date)
            tradeOneDay();
    }

    Date today() const { return {player.number("month_txt"), player.number("day_txt")}; }

    /// Leaves for the menu, ends the application, and comes back to the same gold and date.
    void takeABreak()
    {
        const auto books = [this] { return std::pair(player.money(), today()); };
        const auto before = books();
        player.goToMainMenu();
        restartAndContinue();
        player.goTo(hill);
        EXPECT_EQ(books(), before);
    }
};

TEST_F(Campaign, NewCompanyEarnsEveryQuestAndEveryAchievement)
{
    // It begins with hot lunches at the school gate, and a barrow of greens on the Hill.
    player.startNewGame();
    build(school, upper, smallStand, {{"Risotto", 64, 5}, {"Rice Balls", 57, 4}});
    build(school, lower, smallStand, {{"Fried Rice", 50, 4}, {"Lontong", 43, 4}});
    saveUp(2600);
    build(hill, lower, smallStand, {{"Carrot", 15, 4}, {"Plant", 18, 4}});
    equip(school, upper, xBanner);
    equip(school, upper, priceScanner);

    // After a week the town opens, and the founder pays a call on everyone.
    tradeUntil({.month = 1, .day = 8});
    visit(townHall);
    invest({weatherForecast});
    visit(hallOfFame);
    EXPECT_THAT(player.questsCompleted(), testing::SizeIs(10));
    takeABreak();

    // Meat comes in the second month, and that is where the money is.
    tradeUntil({.month = 2, .day = 5});
    const Menu cuts{{"Beef", 144, 10}};
    stock(hill, lower, cuts);
    build(hill, upper, smallStand, cuts);
    saveUp(7000);
    invest({marketPermit});
    build(market, upper, smallStand, cuts);
    build(market, lower, smallStand, cuts);
    saveUp(13000);
    invest({sellerTraining, newspaperAds, radioAds, televisionAds});
    takeABreak();

    // Trained sellers and a crowd call for bigger stands, one of them on the bank's money.
    const Menu butcher{{"Beef", 119, 20}};
    saveUp(7000);
    build(hill, upper, pedicab, butcher);
    saveUp(14000);
    invest({vanLicence});
    build(hill, lower, iceCreamVan, butcher);
    saveUp(14000);
    signAtTheBank("service3Btn_mc", "bankLendService1_mc");
    invest({truckLicence, radios, televisions});
    build(market, upper, foodTruck, butcher);
    equip(market, upper, television);
    saveUp(15000);
    signAtTheBank("service4Btn_mc", "bankLendService_mc");
    takeABreak();

    // Down to the sea: drinks and fruit for the Beach and, once it is to be had, fine food for the Ship.
    saveUp(58000);
    invest({beachPermit, carLicence});
    build(beach, upper, bestCar,
          {{"Ice Chocolate", 15, 7}, {"Ice Coffee", 17, 7}, {"Milkshake", 17, 7}, {"Ice Tea", 17, 7}});
    build(beach, lower, bestCar,
          {{"Banana", 20, 7}, {"Dragonfruit", 20, 7}, {"Strawberry", 20, 7}, {"Watermelon", 15, 7}});
    tradeUntil({.month = 4, .day = 1});
    saveUp(58000);
    invest({shipPermit});
    const Menu banquet{{"Caviar", 240, 8}, {"Steak", 170, 2}, {"Ratatoulie", 275, 5}, {"Lobster", 310, 7}};
    build(ship, upper, bestCar, banquet);
    build(ship, lower, bestCar, banquet);
    takeABreak();

    // A Best Car on every plot, with prices that keep the queues moving.
    for (const Plot plot : {upper, lower}) {
        saveUp(75000);
        build(hill, plot, bestCar, {{"Beef", 90, 28}});
        build(market, plot, bestCar, {{"Beef", 90, 28}});
        build(school, plot, bestCar, {{"Sandwich", 40, 24}});
    }
    saveUp(300000);
    takeABreak();

    // The rest is patience.
    tradeUntil({.month = 13, .day = 1});
    takeABreak();

    EXPECT_THAT(player.questsCompleted(), testing::SizeIs(40));
    player.goTo(hallOfFame);
    EXPECT_THAT(player.achievementsUnlocked(), testing::SizeIs(20));
    EXPECT_EQ(stores.get("qrvt_temp", "qrvt"), "finished");
}

} // namespace
} // namespace play
