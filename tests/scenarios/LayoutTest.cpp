// A tour of every screen and window, which asks at each stop whether a thumb can work it and an eye can read it.
// With PARVISTOK_SHOTS naming a folder, it also leaves a screenshot of each stop there.

#include "Scenario.h"
#include "game/Popup.h"
#include "game/database/DatabaseQuest.h"
#include "runtime/TextField.h"

#include <cstdlib>
#include <map>
#include <set>

namespace play {
namespace {

using game::numbered;
using runtime::Rect;
using runtime::stageRect;

/// Is shown a frame, and finds the lines of text in it that are too small, cut off or run into each other.
class Proofreader : public runtime::Canvas {
public:
    explicit Proofreader(Canvas& measure) : ruler(measure) {}

    std::vector<std::string> faults;
    /// Each line drawn, and where its letters lie.
    std::vector<std::pair<std::string, Rect>> inks;

private:
    struct Line {
        std::string text;
        Rect ink;
        std::ptrdiff_t picturesBeneath;
    };

    void drawImage(const runtime::Image& image, const runtime::Paint& paint) override
    {
        pictures.emplace_back(&image, paint.toStage.inverse());
    }

    void drawText(std::string_view text, const runtime::TextStyle& style, Point anchor,
                  const runtime::Paint& paint) override
    {
        using enum runtime::Align;
        const double width = textWidth(text, style.size);
        const double start = anchor.x - (style.align == left ? 0 : style.align == centre ? width / 2 : width);
        const Line line{std::string(text), paint.toStage * Rect{start, anchor.y - style.size / 2, width, style.size},
                        std::ssize(pictures)};

        if (line.ink.height < 12.99)
            faults.push_back(line.text + ": under 13 px");
        if (line.ink.x < 0 || line.ink.y < 0 || line.ink.right() > stageRect.width ||
            line.ink.bottom() > stageRect.height)
            faults.push_back(line.text + ": leaves the stage");
        for (const Line& earlier : lines)
            if (const Rect both = earlier.ink.intersected(line.ink); !both.empty() && !isHidden(earlier, both.centre()))
                faults.push_back(line.text + ": runs into " + earlier.text);
        lines.push_back(line);
        inks.emplace_back(line.text, line.ink);
    }

    void fillStage(runtime::Colour /*colour*/, double /*alpha*/) override { lines.clear(); }
    double textWidth(std::string_view text, double size) override { return ruler.textWidth(text, size); }

    bool isHidden(const Line& line, Point at) const
    {
        return std::any_of(pictures.begin() + line.picturesBeneath, pictures.end(),
                           [at](const auto& picture) { return picture.first->covers(picture.second * at); });
    }

    Canvas& ruler;
    std::vector<std::pair<const runtime::Image*, runtime::Matrix>> pictures;
    std::vector<Line> lines;
};

/// Whether an area holds a patch of this size that is good all over, going by points a step apart.
bool holdsPatch(const Rect& area, Point size, double step, const auto& isGood)
{
    std::vector<double> goodAbove(static_cast<std::size_t>(std::ceil(area.width / step)));
    for (int row = 0; row * step < area.height; ++row) {
        Point point{area.x + step / 2, area.y + (row + 0.5) * step};
        double goodToTheLeft = 0;
        for (double& height : goodAbove) {
            height = isGood(point) ? height + step : 0;
            goodToTheLeft = height >= size.y ? goodToTheLeft + step : 0;
            if (goodToTheLeft >= size.x)
                return true;
            point.x += step;
        }
    }
    return false;
}

/// Looks at the top edge after every frame. A strip that has come to rest may not take a press meant for a button
/// that the player can reach, leave such a button wholly covered, lie over Open shop or an open window's buttons and
/// words, hide the clock, the date or the money while no window dims them, or lie under the day report's banner or
/// over another strip; what the windows cover or uncover counts once they have come to rest. Nor may a strip jump:
/// from one frame to the next it moves only as its own slides carry it, and it changes place at most once in a
/// showing, by a slide.
class TopEdgeWatch {
public:
    explicit TopEdgeWatch(Player& watched) : player(watched)
    {
        player.afterEachFrame = [this] { look(); };
    }
    TopEdgeWatch(const TopEdgeWatch&) = delete;
    TopEdgeWatch& operator=(const TopEdgeWatch&) = delete;
    ~TopEdgeWatch() { player.afterEachFrame = nullptr; }

    std::set<std::string> faults;

private:
    /// Where a strip was seen in the last frame, and where it would rest there.
    struct Track {
        const DisplayObject* strip = nullptr;
        Rect seen;
        Rect rest;
        int changesOfPlace = 0;
    };

    static constexpr double lowestButtonWatched = 200;
    static constexpr double probeStep = 6;
    static constexpr double fewPixels = 3;
    static constexpr std::array notices{"PopUp_QuestNotification", "PopUp_NewAchievementUnlocked"};
    static constexpr std::array readouts{"time_txt",  "dayName_txt",   "day_txt",
                                         "month_txt", "userMoney_txt", "userMoney_mc"};

    void look()
    {
        strips.clear();
        for (const char* kind : {"PopUp_QuestNotification", "PopUp_NewAchievementUnlocked", "Banner"})
            if (DisplayObject* strip = player.find(kind))
                strips.push_back(strip);
        resting.clear();
        std::ranges::copy_if(strips, std::back_inserter(resting),
                             [](const auto* strip) { return !strip->isTweening() && strip->y() == 0; });

        lookAtMotion();
        // What a window covers or uncovers on its way is judged once it has come to rest, from the frame after,
        // by which the strips have begun to make way.
        const bool wereWindowsOnTheirWay = std::exchange(areWindowsOnTheirWay, isAWindowOnItsWay(player.stage()));
        if (areWindowsOnTheirWay || wereWindowsOnTheirWay)
            return;
        lookAtButtons();
        lookAtWords();
        for (std::size_t one = 0; one < resting.size(); ++one)
            for (std::size_t other = one + 1; other < resting.size(); ++other)
                if (!bodyOf(*resting[other]).intersected(bodyOf(*resting[one])).empty())
                    faults.insert(nameOf(*resting[one]) + " and " + nameOf(*resting[other]) + " overlap");
    }

    /// A strip that starts again jumps above the top edge, and begins a new showing.
    void lookAtMotion()
    {
        for (std::size_t kind = 0; kind < notices.size(); ++kind) {
            Track& track = tracks[kind];
            const DisplayObject* strip = player.find(notices[kind]);
            if (!strip) {
                track = {};
                continue;
            }
            Track now{strip, bodyOf(*strip), bodyOf(*strip), track.changesOfPlace};
            now.rest.x -= strip->x();
            now.rest.y -= strip->y();
            if (track.strip != strip || now.seen.y < track.seen.y - now.seen.height / 2)
                now.changesOfPlace = 0;
            else {
                const double step = distance(now.seen, track.seen);
                const double change = distance(now.rest, track.rest);
                if (change > fewPixels) {
                    if (++now.changesOfPlace > 1)
                        faults.insert(std::string(notices[kind]) + " changes place twice in a showing");
                    if (step > change / 2)
                        faults.insert(std::string(notices[kind]) + " jumps to another place");
                } else if (step > fewPixels && !strip->isTweening())
                    faults.insert(std::string(notices[kind]) + " jumps while at rest");
            }
            track = now;
        }
    }

    /// The strip without the stars that burst over it.
    static Rect bodyOf(const DisplayObject& strip)
    {
        Rect body;
        for (const auto& part : dynamic_cast<const runtime::Clip&>(strip).children())
            if (part->isVisible() && Player::classOf(*part) != "VoskStarsEffect")
                body = body.united(part->stageBounds());
        return body;
    }

    static double distance(const Rect& one, const Rect& other) { return std::hypot(one.x - other.x, one.y - other.y); }

    /// Each button near the top is pressed where it would take the press with no strip at rest. Open shop and the
    /// buttons of an open window are not to be hidden from view either.
    void lookAtButtons()
    {
        for (const auto& [button, points] : reachableButtons()) {
            bool isReached = false;
            for (const Point point : points) {
                const DisplayObject& hit = player.stage().objectAt(point);
                isReached = isReached || button->contains(hit);
                if (const DisplayObject* strip = stripOver(hit))
                    faults.insert(nameOf(*strip) + " takes a press meant for " + nameOf(*button));
            }
            if (!isReached)
                faults.insert(nameOf(*button) + " is wholly covered");
            if (button->name() == "startNextDay_btn" || isInAWindow(*button))
                for (const DisplayObject* strip : resting)
                    if (nameOf(*strip) != "Banner" && !bodyOf(*strip).intersected(button->stageBounds()).empty())
                        faults.insert(nameOf(*strip) + " lies over " + nameOf(*button));
        }
        for (DisplayObject* strip : strips)
            strip->setVisible(true);
    }

    /// Where each button near the top takes a press, found with the strips put away, and with those at rest put
    /// back for the presses to come.
    std::map<const DisplayObject*, std::vector<Point>> reachableButtons()
    {
        for (DisplayObject* strip : strips)
            strip->setVisible(false);
        std::map<const DisplayObject*, std::vector<Point>> reachable;
        for (const DisplayObject* button : Player::shownWithin(player.stage())) {
            const Rect area = button->stageBounds().intersected(stageRect);
            if (!button->isButton() || area.y > lowestButtonWatched)
                continue;
            for (double y = area.y + probeStep / 2; y < area.bottom(); y += probeStep)
                for (double x = area.x + probeStep / 2; x < area.right(); x += probeStep)
                    if (button->contains(player.stage().objectAt({x, y})))
                        reachable[button].push_back({x, y});
        }
        for (DisplayObject* strip : resting)
            strip->setVisible(true);
        return reachable;
    }

    /// The clock, the date and the money, unless a window dims them, and the words of an open window. A window
    /// dims all that lies before it in the tree, but what is within it.
    void lookAtWords()
    {
        const std::vector<DisplayObject*> shown = Player::shownWithin(player.stage());
        const auto isDimmed = [&](std::size_t at) {
            return std::any_of(
                shown.begin() + static_cast<std::ptrdiff_t>(at) + 1, shown.end(), [&](const auto* later) {
                    const auto* dialog = dynamic_cast<const runtime::Clip*>(later);
                    const DisplayObject* dimmer = dialog ? dialog->findChild<DisplayObject>("dimmer_mc") : nullptr;
                    return dimmer && dimmer->isVisible() && !dialog->contains(*shown[at]);
                });
        };
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const DisplayObject& words = *shown[at];
            const bool isAReadout = std::ranges::find(readouts, words.name()) != readouts.end();
            const bool isOfAWindow =
                dynamic_cast<const runtime::TextField*>(&words) && isInAWindow(words) && !Player::textOf(words).empty();
            if (!(isAReadout || isOfAWindow) || isDimmed(at))
                continue;
            for (const DisplayObject* strip : resting)
                if (nameOf(*strip) != "Banner" && !bodyOf(*strip).intersected(words.stageBounds()).empty())
                    faults.insert(nameOf(*strip) + " hides " + nameOf(words));
        }
    }

    /// Sliding in or out, on the stage or not yet. Until the windows have come to rest, whatever they dim or
    /// uncover is not yet what the player reads.
    static bool isAWindowOnItsWay(const runtime::Clip& clip)
    {
        return std::ranges::any_of(clip.children(), [](const auto& child) {
            const auto* inner = dynamic_cast<const runtime::Clip*>(child.get());
            return child->isVisible() && inner &&
                   ((dynamic_cast<const game::Popup*>(inner) && inner->isTweening()) || isAWindowOnItsWay(*inner));
        });
    }

    static bool isInAWindow(const DisplayObject& object)
    {
        for (const DisplayObject* around = &object; around; around = around->parent())
            if (const auto* window = dynamic_cast<const game::Popup*>(around))
                return window->isOpen();
        return false;
    }

    const DisplayObject* stripOver(const DisplayObject& object) const
    {
        const auto found = std::ranges::find_if(resting, [&](const auto* strip) { return strip->contains(object); });
        return found == resting.end() ? nullptr : *found;
    }

    static std::string nameOf(const DisplayObject& object)
    {
        if (!object.name().empty())
            return std::string(object.name());
        const std::string text = Player::textOf(object);
        return text.empty() ? Player::classOf(object) : '"' + text + '"';
    }

    Player& player;
    std::vector<DisplayObject*> strips;
    std::vector<DisplayObject*> resting;
    std::array<Track, notices.size()> tracks;
    bool areWindowsOnTheirWay = false;
};

class Layout : public Scenario {
protected:
    static SavedGame tycoon()
    {
        SavedGame game = SavedGame::lateGame(120);
        game.money = game.savings = 9'999'999;
        game.day = 14;
        game.days = game.daysOfEarlierMonths;
        game.totals.assign(5, {999'999, 9'999'999, 19'999'999});
        for (SavedGame::Stand& stand : game.stands)
            for (SavedGame::Box& box : stand.boxes)
                box.sold = box.stock - box.type + 1;
        return game;
    }

    void stop(const std::string& name)
    {
        SCOPED_TRACE(name);
        while (isOnItsWay("PopUp_QuestNotification") || isOnItsWay("PopUp_NewAchievementUnlocked"))
            player.wait(0.05);

        Proofreader proofreader(ruler.canvas());
        player.stage().render(proofreader);
        EXPECT_THAT(proofreader.faults, testing::IsEmpty());
        checkButtons();
        touchFarEdges();

        if (const char* folder = std::getenv("PARVISTOK_SHOTS")) {
            std::filesystem::create_directories(folder);
            player.shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    void tradeTheFirstStandOfTheHillUntilClosing()
    {
        player.goTo(Shopkeeper::hill);
        player.buyStand(2);
        player.openStand(2);
        player.hold("goodsBox1_mc/increaseStock_btn", 3);
        player.openShop();
        player.tradeUntilClosing();
    }

    void visit(std::string_view button, const std::string& name)
    {
        player.press(button);
        stop(name);
    }

    /// For a button that opens a dialog, which must have the pointer to itself from the start of its slide.
    void visitDialog(std::string_view button, const std::string& name)
    {
        player.tap(button);
        for (int moment = 0; moment < 21; ++moment) {
            for (const Point corner : {Point{0, 0}, {799, 0}, {0, 479}, {799, 479}})
                EXPECT_TRUE(isInDialog(player.stage().objectAt(corner))) << name << ", moment " << moment;
            player.wait(0.05);
        }
        stop(name);
    }

    /// Where the lines of text on show lie.
    std::vector<std::pair<std::string, Rect>> linesOnShow()
    {
        Proofreader proofreader(ruler.canvas());
        player.stage().render(proofreader);
        return proofreader.inks;
    }

    /// Lets a notice or the trophy come to rest, and asks that it hides none of the things named.
    Rect expectClear(std::string_view notice, std::initializer_list<std::string_view> things)
    {
        EXPECT_TRUE(player.sees(notice));
        while (isOnItsWay(notice))
            player.wait(0.05);
        // What has just opened beneath it is seen at the strips' next glance.
        player.wait(0.15);
        const Rect strip = player.get(notice).stageBounds();
        for (const std::string_view thing : things)
            EXPECT_TRUE(strip.intersected(player.get(thing).stageBounds()).empty()) << notice << " hides " << thing;
        return strip;
    }

private:
    bool isOnItsWay(std::string_view notice) const { return player.sees(notice) && player.get(notice).y() != 0; }

    static bool isInDialog(const DisplayObject& object)
    {
        const runtime::Clip* parent = object.parent();
        return parent && (parent->findChild<DisplayObject>("dimmer_mc") || isInDialog(*parent));
    }

    void checkButtons() const
    {
        // In play a trophy can be announced at any moment, so its banner's place counts for no button.
        const Rect banner = player.sees("GamePlayManager")
                                ? runtime::Clip("gameplay.achievement.PopUp_NewAchievementUnlocked").bounds()
                                : Rect{};
        const DisplayObject* floorBehindWindow =
            player.sees("PopUp_StandManagement") ? player.find("EnviroPVK") : nullptr;

        for (const DisplayObject* button : Player::shownWithin(player.stage())) {
            if (!button->isButton() || (floorBehindWindow && floorBehindWindow->contains(*button)))
                continue;
            const Rect area = button->stageBounds().intersected(stageRect);
            const auto takes = [&](Point point) { return button->contains(player.stage().objectAt(point)); };
            const auto alwaysTakes = [&](Point point) { return !banner.contains(point) && takes(point); };
            const bool isReachable = holdsPatch(area, {1, 1}, 12, takes);
            const Point thumb = button->parent()->name() == "glowerBlack_mc" ? Point{70, 40} : Point{44, 44};
            EXPECT_TRUE(!isReachable || holdsPatch(area, thumb, 2, alwaysTakes))
                << Player::classOf(*button) << ' ' << button->name() << " at " << area.x << ", " << area.y
                << " is too small for a thumb";
        }
    }

    /// The pointer may rest anywhere, and a hair inside the far edge of a picture is where rounding bites.
    void touchFarEdges() const
    {
        constexpr int pointsPerEdge = 8;
        for (const DisplayObject* object : Player::shownWithin(player.stage())) {
            const auto* picture = dynamic_cast<const runtime::Picture*>(object);
            for (int step = 0; picture && step <= 2 * pointsPerEdge; ++step)
                EXPECT_NO_THROW(player.stage().objectAt(Player::besideFarEdge(*picture, 1.0 * step / pointsPerEdge)))
                    << Player::classOf(*picture->parent()) << ' ' << picture->parent()->name();
        }
    }

    host::Offscreen ruler{Player::library().folder(), 1};
};

TEST_F(Layout, FrontEnd)
{
    player.wait(3.5);
    stop("menu");
    visitDialog("settings_btn", "settings");
    player.press("quitBtn_btn");
    visitDialog("credit_btn", "credits");
    player.press("ok_btn");
    visitDialog("highScore_btn", "leaderboard");
    player.press("close_btn");
    visitDialog("quit_btn", "quit");
    player.press("no_btn");
    visitDialog("play_btn", "modes");

    stores.set(saveStore, saveKey, "damaged");
    player.restart();
    player.openPlayModes();
    visit("continue_btn", "modes-damaged");

    continueFrom({});
    player.goToMainMenu();
    visitDialog("play_btn", "modes-saved");
    visit("newGame_btn", "modes-start-over");
}

TEST_F(Layout, FirstDay)
{
    player.startNewGame();
    stop("map-early");
    visitDialog("enviro1_btn", "quests-early");
    visit("companyStatusBtn_mc", "company-early");
    visit("ok_btn", "floor-empty");
    visitDialog("attacherStan2_mc", "buy-1");
    for (int type = 2; type <= 5; ++type)
        visit("nextStand_btn", numbered("buy-", type));
    player.tap("nextStand_btn");
    visitDialog("PopUp_ChooseAttachStand/ok_btn", "money-question");
    player.confirm();

    player.openStand(2);
    stop("stand-early");
    visitDialog("goodsBox1_mc/goods_mc", "goods-early");
    player.press("cancel_btn");
    player.hold("goodsBox1_mc/increaseStock_btn", 3);
    visit("manageStandBtn2_mc", "equipment-early");
    visit("manageStandBtn3_mc", "paint-early");
    visitDialog("sell_btn", "sell-question");
    player.press("no_btn");

    visitDialog("startNextDay_btn", "proposal-early");
    // A place without a stand is marked beside its cost, which is shown whole.
    for (int place = 2; place <= 5; ++place) {
        const Rect mark = player.get(numbered("notTrading", place, "_mc")).stageBounds();
        for (const auto& [text, ink] : linesOnShow())
            EXPECT_TRUE(text != ": G  0" || ink.intersected(mark).empty()) << "place " << place;
    }
    visit("yes_btn", "stand-open");
    player.tradeUntilClosing();
    stop("day-report-early");
    visit("PopUp_TodayReport/yes_btn", "chart-early");
    visit("goodsBtn_mc", "goods-sold-early");
    visit("PopUp_Reports/close_btn", "floor-night");
}

TEST_F(Layout, StandWindowLeavesTheClockAndTheColumnFree)
{
    continueFrom({.stands = {{}}});
    player.goTo(Shopkeeper::hill);
    player.openStand(2);
    const Rect window = player.get("PopUp_StandManagement").stageBounds();
    for (const auto* part : {"timePanel_mc", "assistant_btn", "report_btn", "office_btn", "worldmap_btn", "menu_btn",
                             "prevEnviro_btn", "nextEnviro_btn"})
        EXPECT_TRUE(window.intersected(player.get(part).stageBounds()).empty()) << part;
}

TEST_F(Layout, LateDay)
{
    continueFrom(tycoon());
    stop("map-late");
    for (int place = Shopkeeper::hill; place <= Shopkeeper::ship; ++place) {
        player.goTo(static_cast<Shopkeeper::Place>(place));
        stop(numbered("floor-", place));
    }
    visitDialog("assistant_btn", "quests-late");
    for (int level = 1; level <= 12; ++level)
        visit(numbered("singleLevelBtn", level, "_mc"), numbered("quests-", level));
    visit("companyStatusBtn_mc", "company-late");
    player.press("ok_btn");

    player.openStand(1);
    stop("stand-late");
    visitDialog("goodsBox5_mc/goods_mc", "goods-late");
    player.press("cancel_btn");
    player.tap("manageStandBtn2_mc");
    for (int item = 1; item <= 5; ++item)
        visit("nextGoodsProperties_btn", numbered("equipment-", item % 5 + 1));
    visit("manageStandBtn3_mc", "paint-late");

    visitDialog("startNextDay_btn", "proposal-late");
    player.press("yes_btn");
    player.wait(10);
    stop("stand-trading");
    visit("PopUp_StandManagement/close_btn", "floor-trading");
    player.tradeUntilClosing();
    stop("day-report-late");
    visit("PopUp_TodayReport/yes_btn", "chart-late");
    visit("prevMonth_btn", "chart-earlier");
    visit("goodsBtn_mc", "goods-sold-late");
}

TEST_F(Layout, HardTimes)
{
    SavedGame game = tycoon();
    game.money = 19'000;
    game.stands.pop_back();
    for (SavedGame::Stand& stand : game.stands)
        for (SavedGame::Box& box : stand.boxes)
            box.price = 999;
    continueFrom(game);
    player.goTo(Shopkeeper::ship);
    player.press("attacherStan2_mc");
    player.tap("prevStand_btn");
    visitDialog("PopUp_ChooseAttachStand/ok_btn", "money-short");
    player.press("PopUp_MoneyTransactionConfirmation/ok_btn");

    player.openShop();
    player.tradeUntilClosing();
    stop("day-report-loss");
    player.closeReports();
    player.skipNight();
    player.press("attacherStan2_mc");
    player.press("PopUp_ChooseAttachStand/ok_btn");
    visitDialog("yes_btn", "deficit");
}

TEST_F(Layout, Bank)
{
    continueFrom(tycoon());
    player.goTo(Shopkeeper::bank);
    stop("bank-welcome");
    visit("service1Btn_mc", "bank-save");
    visit("service2Btn_mc", "bank-withdraw");
    visit("service3Btn_mc", "bank-borrow");
    visitDialog("bankLendService4_mc", "bank-question");
    visit("yes_btn", "bank-wait");
    while (player.sees("LoaderPleaseWaitProcess"))
        player.wait(1);
    player.wait(1);
    visit("service4Btn_mc", "bank-repay");
    visit("close_btn", "bank");
}

TEST_F(Layout, OfficeTownHallAndHallOfFame)
{
    SavedGame game{.money = 4500, .day = 8, .furthestUpdate = 1, .achievements = tycoon().achievements};
    game.upgrades[0][1] = game.upgrades[1][0] = 1;
    continueFrom(game);
    player.goTo(Shopkeeper::office);
    stop("office");
    for (int department = 1; department <= 5; ++department) {
        visitDialog(numbered("assistantOnOffice", department, "_btn"), numbered("department-", department));
        player.press("close_btn");
    }
    player.leaveBuilding();

    player.goTo(Shopkeeper::townHall);
    stop("town-hall-desk");
    visit("close_btn", "town-hall");
    player.leaveBuilding();

    player.goTo(Shopkeeper::hallOfFame);
    stop("hall-of-fame");
    for (int trophy = 1; trophy <= 20; ++trophy)
        visit(numbered("achievement", trophy, "_mc"), numbered("trophy-", trophy));
}

TEST_F(Layout, EveryQuestNotice)
{
    SavedGame game;
    for (int level = 2; level <= 12; ++level)
        for (int quest = 1; quest <= game::DatabaseQuest::getNumberOfQuestInLevel(level); ++quest)
            game.questsMetEarly.push_back(numbered("", level, "_") + std::to_string(quest));
    continueFrom(game);
    tradeTheFirstStandOfTheHillUntilClosing();

    int notices = 0;
    for (; player.sees("PopUp_QuestNotification"); player.wait(3))
        stop(numbered("notice-", ++notices));
    EXPECT_EQ(notices, 39 + 12);
}

TEST_F(Layout, NoticesAndTrophiesHideNothingThePlayerIsWatching)
{
    // The first stand, and the window it opens into.
    player.startNewGame();
    player.goTo(Shopkeeper::hill);
    player.buyStand(2);
    expectClear("PopUp_QuestNotification", {"time_txt", "day_txt", "month_txt", "userMoney_txt"});
    player.openStand(2);
    expectClear("PopUp_QuestNotification",
                {"manageStandBtn1_mc", "manageStandBtn2_mc", "manageStandBtn3_mc", "PopUp_StandManagement/close_btn"});
    stop("notice-first-stand");

    // The day report keeps the top centre for the advertising banner, and its quest and trophy keep apart, and off
    // the column's buttons, which the player will want once the report has gone.
    continueFrom({.furthestUpdate = 1, .stands = {{}}});
    player.readQuestNotices();
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.tradeUntilClosing();
    const Rect banner{240, 0, 320, 50};
    const Rect quest = expectClear("PopUp_QuestNotification", {"userMoney_txt", "PopUp_TodayReport/yes_btn"});
    const Rect trophy =
        expectClear("PopUp_NewAchievementUnlocked", {"assistant_btn", "report_btn", "PopUp_TodayReport/yes_btn"});
    EXPECT_TRUE(quest.intersected(banner).empty());
    EXPECT_TRUE(trophy.intersected(banner).empty());
    EXPECT_TRUE(quest.intersected(trophy).empty());
    stop("notice-day-report");

    // The level follows over the reports window.
    player.press("PopUp_TodayReport/yes_btn");
    const auto isLevelNotice = [this] {
        const DisplayObject* heading = player.find("messageType_txt");
        return heading && Player::textOf(*heading).starts_with("YOU COMPLETED ALL");
    };
    while (!isLevelNotice())
        player.wait(0.1);
    expectClear("PopUp_QuestNotification",
                {"time_txt", "day_txt", "userMoney_txt", "chartBtn_mc", "goodsBtn_mc", "PopUp_Reports/close_btn"});
    stop("notice-level-reports");

    // An upgrade, paid while the department's money box shows the change.
    continueFrom({.money = 100'000, .furthestUpdate = 5, .questLevel = 3});
    player.goTo(Shopkeeper::office);
    player.openDepartment(1);
    player.orderUpgrade(4);
    for (int moment = 0; moment < 40 && !player.sees("PopUp_QuestNotification"); ++moment)
        player.wait(0.1);
    expectClear("PopUp_QuestNotification", {"userMoney_mc", "PopUp_AssistantUpgrade/close_btn"});
    stop("notice-upgrade");
}

TEST_F(Layout, TheTopEdgeMakesWayInWhateverOrderThingsCome)
{
    const auto expectNoFault = [](TopEdgeWatch& watch, std::string_view order) {
        EXPECT_THAT(watch.faults, testing::IsEmpty()) << order;
        watch.faults.clear();
    };
    const auto tapAtOnce = [this](std::string_view button) {
        EXPECT_TRUE(player.canTap(button)) << button;
        if (player.canTap(button))
            player.tap(button);
    };
    TopEdgeWatch watch(player);

    // The first close of a new game brings a quest, a trophy and the banner at once, and the report is answered at
    // once: the Quests button takes a press as soon as the reports have gone.
    player.startNewGame();
    tradeTheFirstStandOfTheHillUntilClosing();
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    player.tap("PopUp_TodayReport/yes_btn");
    player.wait(0.5);
    player.tap("PopUp_Reports/close_btn");
    player.wait(0.5);
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    tapAtOnce("assistant_btn");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("PopUp_QuestManager"));
    // The level's notice follows while the book is open, with the trophy still beside the clock.
    player.readQuestNotices();
    expectNoFault(watch, "the first close");

    // A level is completed at the close, and the quest book opens over the report and under its banner.
    continueFrom({.furthestUpdate = 1, .stands = {{}}});
    player.readQuestNotices();
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.tradeUntilClosing();
    while (!player.sees("PopUp_QuestManager"))
        player.wait(0.1);
    player.wait(0.5);
    tapAtOnce("companyStatusBtn_mc");
    tapAtOnce("questStatusBtn_mc");
    player.press("PopUp_QuestManager/ok_btn");
    player.closeReports();
    expectNoFault(watch, "a level-up at the close");

    // A trophy holds the gap beside the clock when a quest notice comes, with the stand window open and then shut.
    continueFrom({.money = 9000, .stands = {{}, {.enviro = 2, .head = 2}}, .questLevel = 2});
    player.goTo(Shopkeeper::hill);
    player.buyStand(1);
    player.openStand(2);
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    player.tap("goodsBox1_mc/nextPrice_btn");
    player.wait(1);
    ASSERT_TRUE(player.sees("PopUp_QuestNotification"));
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    player.tap("PopUp_StandManagement/close_btn");
    player.readQuestNotices();
    expectNoFault(watch, "a trophy, then a notice");

    // An upgrade in a department, whose window has its money box and its close button at the top.
    continueFrom({.money = 100'000, .furthestUpdate = 5, .questLevel = 3});
    player.goTo(Shopkeeper::office);
    player.openDepartment(1);
    player.orderUpgrade(4);
    player.readQuestNotices();
    player.press("PopUp_AssistantUpgrade/close_btn");
    expectNoFault(watch, "an upgrade");
}

TEST_F(Layout, ATrophyStartedAgainStillMakesWay)
{
    continueFrom(
        {.money = 9000, .stands = {{.equipment = {1, 0, 0, 0, 0}}, {.enviro = 2, .head = 2}}, .questLevel = 2});
    player.goTo(Shopkeeper::hill);
    player.buyStand(1);
    player.openStand(2);
    player.tap("manageStandBtn2_mc");
    player.tap("nextGoodsProperties_btn");
    player.press("buyBtn_mc");
    player.tap("PopUp_MoneyTransactionConfirmation/yes_btn");
    player.wait(0.6);
    ASSERT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "Nice Decorator");

    // The floor comes out beneath the place the trophy took as it started again, and then the quest book opens.
    TopEdgeWatch watch(player);
    player.tap("PopUp_StandManagement/close_btn");
    player.wait(0.5);
    player.tap("assistant_btn");
    player.wait(1);
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    EXPECT_THAT(watch.faults, testing::IsEmpty());
}

TEST_F(Layout, EveryUpdateNotice)
{
    int update = 0;
    for (const auto& [month, day] : {std::pair{1, 7}, {1, 15}, {2, 4}, {2, 11}, {3, 15}}) {
        continueFrom({.month = month, .day = day, .furthestUpdate = update, .stands = {{}}, .questLevel = 12});
        player.goTo(Shopkeeper::hill);
        player.openShop();
        player.tradeUntilClosing();
        player.closeReports();
        visitDialog("fastenNextDay_btn", numbered("update-", ++update));
        player.dismissNotices();
        player.openStand(2);
        visitDialog("goodsBox1_mc/goods_mc", numbered("goods-", update));
    }
}

TEST_F(Layout, Sprint)
{
    player.openPlayModes();
    visit("sprintMode_btn", "sprint-rules");
    player.tap("ok_btn");
    player.goTo(Shopkeeper::hill);
    player.buyStand(2);
    visitDialog("assistant_btn", "company-sprint");
    for (int day = 1; day < 15; ++day)
        player.playDay();
    player.openShop();
    player.tradeUntilClosing();
    player.closeReports();
    stop("sprint-end");
}

} // namespace
} // namespace play
