// A tour of every screen and window, which asks at each stop whether a thumb can work it and an eye can read it.
// With PARVISTOK_SHOTS naming a folder, it also leaves a screenshot of each stop there.

#include "Scenario.h"
#include "game/Popup.h"
#include "game/database/DatabaseQuest.h"
#include "runtime/Runtime.h"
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

/// Looks at the strips after every frame, as a player would. None may hide for longer than it takes to start a slide
/// and end it a button that takes a press, Open shop or a window's button included, the words of an open window,
/// or the clock, the date or the money while no window dims them; nor lie over another strip or under the day
/// report's banner. It comes in within half a second, on its way in or out it crosses none of a window's words and
/// buttons, in sight it keeps the
/// shape of its card, and from one frame to the next it moves only as its own slides carry it, changing place at most
/// once for each window that opens, starts to close or comes to rest.
class StripWatch {
public:
    /// With PARVISTOK_SHOTS naming a folder, it leaves there a screenshot of every third frame in which a strip
    /// is in sight.
    explicit StripWatch(Player& watched) : player(watched)
    {
        player.afterEachFrame = [this] { look(); };
        if (const char* folder = std::getenv("PARVISTOK_SHOTS"))
            shots = std::filesystem::path(folder) / testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    StripWatch(const StripWatch&) = delete;
    StripWatch& operator=(const StripWatch&) = delete;
    ~StripWatch() { player.afterEachFrame = nullptr; }

    std::set<std::string> faults;

private:
    /// How a strip was seen in the last frame.
    struct Track {
        const DisplayObject* strip = nullptr;
        Rect seen;
        Rect rest;
        bool isTweening = false;
        /// How often the windows had come, gone or come to rest when it last changed place.
        std::optional<long> changedPlaceAt;
        /// Since when it has hidden something in use, in seconds of play, and all it has hidden since.
        std::optional<double> hidingSince;
        std::set<std::string> hiddenSince;
        /// When it was first seen in this showing.
        double since = 0;
        bool hasArrived = false;
    };

    static constexpr double probeStep = 6;
    static constexpr double fewPixels = 3;
    /// What a strip may cover of a button at its edge, too little for a thumb to miss.
    static constexpr double sliver = 3;
    /// A tenth of a second to start a slide, the slide, and the frame in which it is seen to have ended.
    static constexpr double timeToMakeWay = 0.1 + 0.3 + 2.0 / 60;
    static constexpr double timeToComeIn = 0.5 + 1.0 / 60;
    static constexpr std::array kinds{"PopUp_QuestNotification", "PopUp_NewAchievementUnlocked", "PopUp_SavingNotice"};
    static constexpr std::array readouts{"time_txt",  "dayName_txt",   "day_txt",
                                         "month_txt", "userMoney_txt", "userMoney_mc"};

    void look()
    {
        inUse.clear();
        isInUseKnown = false;
        countWindowChanges();
        std::vector<const DisplayObject*> resting;
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            if (const DisplayObject* strip = lookAt(kind))
                resting.push_back(strip);
        if (!shots.empty() && isInUseKnown && ++framesInSight % 3 == 0) {
            std::filesystem::create_directories(shots);
            std::string name = std::to_string(framesInSight / 3);
            player.shot(shots / (std::string(5 - std::min<std::size_t>(name.size(), 5), '0') + name + ".png"));
        }
        if (const DisplayObject* banner = player.find("Banner"))
            for (const DisplayObject* strip : resting)
                if (!bodyOf(*strip).intersected(banner->stageBounds()).empty())
                    faults.insert(nameOf(*strip) + " lies under the banner");
        for (std::size_t one = 0; one < resting.size(); ++one)
            for (std::size_t other = one + 1; other < resting.size(); ++other)
                if (!bodyOf(*resting[other]).intersected(bodyOf(*resting[one])).empty())
                    faults.insert(nameOf(*resting[one]) + " and " + nameOf(*resting[other]) + " overlap");
    }

    /// The strip of a kind, if it is shown and at rest.
    const DisplayObject* lookAt(std::size_t kind)
    {
        const DisplayObject* strip = player.find(kinds[kind]);
        Track& track = tracks[kind];
        if (!strip) {
            track = {};
            return nullptr;
        }
        const std::string name = kinds[kind];
        Track now = track;
        now.strip = strip;
        now.seen = bodyOf(*strip);
        now.rest = bodyOf(*strip, DisplayObject::When::atRest);
        now.isTweening = strip->isTweening();
        const bool isNewShowing = track.strip != strip || outside(now.seen) > outside(track.seen) + now.seen.height / 4;
        // Until it has once lain as far in as where it rests, it is coming in.
        now.hasArrived = !isNewShowing && (track.hasArrived || outside(now.seen) <= outside(now.rest) + 0.5);
        const bool isOnItsWay = isInSight(now.seen) && (!now.hasArrived || !isInSight(now.rest));
        if (isNewShowing) {
            now.changedPlaceAt.reset();
            now.hidingSince.reset();
            now.hiddenSince.clear();
            now.since = seconds();
        } else {
            if (!now.hasArrived && isInSight(now.rest) && seconds() - now.since > timeToComeIn)
                faults.insert(name + " comes in for longer than half a second");
            lookAtMotion(name, track, now);
        }
        const bool isResting = isInSight(now.seen) && !isOnItsWay;
        if (isInSight(now.seen))
            lookAtWhatItHides(name, now, isOnItsWay);
        track = now;
        return isResting && !now.isTweening ? strip : nullptr;
    }

    /// On its way in or out it may cross nothing of a window; elsewhere it may hide what is in use only while it
    /// makes way.
    void lookAtWhatItHides(const std::string& name, Track& now, bool isOnItsWay)
    {
        if (!isInUseKnown)
            isInUseKnown = (findWhatIsInUse(), true);
        std::vector<std::string> hidden;
        for (const auto& [thing, rect, isOfAWindow] : inUse)
            if (hides(now.seen, *thing, rect) && (!isOnItsWay || isOfAWindow))
                hidden.push_back(nameOf(*thing));
        if (isOnItsWay || hidden.empty()) {
            for (const std::string& thing : hidden)
                note(name, " crosses ", thing, " on its way");
            now.hidingSince.reset();
            now.hiddenSince.clear();
            return;
        }
        if (!now.hidingSince)
            now.hidingSince = seconds();
        now.hiddenSince.insert(hidden.begin(), hidden.end());
        if (seconds() - *now.hidingSince > timeToMakeWay)
            for (const std::string& thing : now.hiddenSince)
                note(name, " hides ", thing);
    }

    void note(std::string fault, std::string_view doing, std::string_view thing, std::string_view where = "")
    {
        fault.append(doing).append(thing).append(where);
        faults.insert(std::move(fault));
    }

    /// In sight it keeps its card, and moves only as its slides carry it; one still coming in may move faster than
    /// its change of place.
    void lookAtMotion(const std::string& name, const Track& before, Track& now)
    {
        const double step = distance(now.seen, before.seen);
        const double change = isInSight(now.rest) ? distance(now.rest, before.rest) : 0;
        const bool isComingIn =
            before.isTweening && isInSight(before.rest) && distance(before.seen, before.rest) > change;
        if (isInSight(now.seen) && isInSight(before.seen) &&
            (std::abs(now.seen.width - before.seen.width) > 0.5 ||
             std::abs(now.seen.height - before.seen.height) > 0.5))
            faults.insert(name + " changes its card in sight");
        if (change > fewPixels) {
            if (now.changedPlaceAt == windowChanges)
                faults.insert(name + " changes place twice while the windows stay as they are");
            now.changedPlaceAt = windowChanges;
            if (step > change / 2 && !isComingIn)
                faults.insert(name + " jumps to another place");
        } else if (step > fewPixels && !now.isTweening && !before.isTweening)
            faults.insert(name + " jumps while at rest");
    }

    static double seconds()
    {
        return std::chrono::duration<double>(runtime::Runtime::getInstance().scheduler.now()).count();
    }

    /// The strip without the stars that burst over it.
    static Rect bodyOf(const DisplayObject& strip, DisplayObject::When when = DisplayObject::When::now)
    {
        Rect body;
        for (const auto& part : dynamic_cast<const runtime::Clip&>(strip).children())
            if (part->isVisible() && Player::classOf(*part) != "VoskStarsEffect")
                body = body.united(part->stageBounds(when));
        return body;
    }

    static bool isInSight(const Rect& rect) { return !rect.intersected(stageRect).empty(); }

    /// How far a rectangle reaches beyond the stage.
    static double outside(const Rect& rect)
    {
        return std::max(0.0, -rect.x) + std::max(0.0, -rect.y) + std::max(0.0, rect.right() - stageRect.width) +
               std::max(0.0, rect.bottom() - stageRect.height);
    }

    static double distance(const Rect& one, const Rect& other) { return std::hypot(one.x - other.x, one.y - other.y); }

    bool hides(const Rect& strip, const DisplayObject& thing, const Rect& rect) const
    {
        if (!thing.isButton())
            return !strip.intersected(rect).empty();
        const Rect inner{strip.x + sliver, strip.y + sliver, strip.width - 2 * sliver, strip.height - 2 * sliver};
        const auto& points = pressPoints.at(&thing);
        return std::ranges::any_of(points, [&](Point point) { return inner.contains(point); });
    }

    /// Every button where it will take a press once the windows have come to rest, found with the strips put away;
    /// the clock, the date and the money
    /// unless a window dims them, and from the moment that it starts to go; and the words and buttons of each open
    /// window that has come to rest. A window dims all that lies before it in the tree, but what is within it.
    void findWhatIsInUse()
    {
        std::vector<DisplayObject*> strips;
        for (const char* kind : kinds)
            if (DisplayObject* strip = player.find(kind))
                strips.push_back(strip);
        for (DisplayObject* strip : strips)
            strip->setVisible(false);
        const std::vector<DisplayObject*> shown = Player::shownWithin(player.stage());
        findButtonsInUse(shown);
        for (DisplayObject* strip : strips)
            strip->setVisible(true);
        findWordsInUse(shown);
    }

    void findButtonsInUse(const std::vector<DisplayObject*>& shown)
    {
        pressPoints.clear();
        for (const DisplayObject* button : shown) {
            if (!button->isButton() || isOnItsWay(*button))
                continue;
            const Rect area = button->stageBounds().intersected(stageRect);
            std::vector<Point>& points = pressPoints[button];
            for (double y = area.y + probeStep / 2; y < area.bottom(); y += probeStep)
                for (double x = area.x + probeStep / 2; x < area.right(); x += probeStep)
                    if (button->contains(player.stage().objectAt({x, y}, DisplayObject::When::atRest)))
                        points.push_back({x, y});
            if (!points.empty())
                inUse.emplace_back(button, area, isInAWindow(*button));
        }
    }

    void findWordsInUse(const std::vector<DisplayObject*>& shown)
    {
        const auto isDimmed = [&](std::size_t at) {
            return std::any_of(
                shown.begin() + static_cast<std::ptrdiff_t>(at) + 1, shown.end(), [&](const auto* later) {
                    const auto* dialog = dynamic_cast<const runtime::Clip*>(later);
                    const DisplayObject* dimmer = dialog ? dialog->findChild<DisplayObject>("dimmer_mc") : nullptr;
                    return dimmer && dimmer->isVisible() && dimmer->alpha(DisplayObject::When::atRest) > 0 &&
                           !dialog->contains(*shown[at]);
                });
        };
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const DisplayObject& words = *shown[at];
            const bool isAReadout = std::ranges::find(readouts, words.name()) != readouts.end();
            const bool isOfAWindow = dynamic_cast<const runtime::TextField*>(&words) && isInAWindow(words) &&
                                     !isOnItsWay(words) && !Player::textOf(words).empty();
            if ((isAReadout || isOfAWindow) && !isDimmed(at))
                inUse.emplace_back(&words, words.stageBounds(), isOfAWindow);
        }
    }

    /// Each window that opens, starts to close or comes to rest lets a strip change place once more.
    void countWindowChanges()
    {
        std::vector<std::tuple<const DisplayObject*, bool, bool>> now;
        listWindows(player.stage(), now);
        if (now != windows)
            ++windowChanges;
        windows = std::move(now);
    }

    /// Even those still beyond the stage.
    static void listWindows(const runtime::Clip& clip, std::vector<std::tuple<const DisplayObject*, bool, bool>>& list)
    {
        for (const auto& child : clip.children()) {
            const auto* inner = dynamic_cast<const runtime::Clip*>(child.get());
            if (!child->isVisible() || !inner)
                continue;
            if (const auto* window = dynamic_cast<const game::Popup*>(inner))
                list.emplace_back(window, window->isOpen(), window->isTweening());
            listWindows(*inner, list);
        }
    }

    /// Within a window that slides in or out.
    static bool isOnItsWay(const DisplayObject& object)
    {
        for (const DisplayObject* around = &object; around; around = around->parent())
            if (dynamic_cast<const game::Popup*>(around) && around->isTweening())
                return true;
        return false;
    }

    static bool isInAWindow(const DisplayObject& object)
    {
        for (const DisplayObject* around = &object; around; around = around->parent())
            if (const auto* window = dynamic_cast<const game::Popup*>(around))
                return window->isOpen();
        return false;
    }

    static std::string nameOf(const DisplayObject& object)
    {
        if (!object.name().empty())
            return std::string(object.name());
        const std::string text = Player::textOf(object);
        return text.empty() ? Player::classOf(object) : '"' + text + '"';
    }

    Player& player;
    std::array<Track, kinds.size()> tracks;
    std::vector<std::tuple<const DisplayObject*, Rect, bool>> inUse;
    std::map<const DisplayObject*, std::vector<Point>> pressPoints;
    std::filesystem::path shots;
    long framesInSight = 0;
    bool isInUseKnown = false;
    std::vector<std::tuple<const DisplayObject*, bool, bool>> windows;
    long windowChanges = 0;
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
    bool isOnItsWay(std::string_view notice) const { return player.sees(notice) && player.get(notice).isTweening(); }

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

    // The day report keeps the top centre for the advertising banner, and its quest and trophy keep apart, off its
    // words, and the trophy off the column's buttons, which the player will want once the report has gone.
    continueFrom({.furthestUpdate = 1, .stands = {{}}});
    player.readQuestNotices();
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.tradeUntilClosing();
    const Rect banner{240, 0, 320, 50};
    const Rect quest = expectClear("PopUp_QuestNotification", {"PopUp_TodayReport/yes_btn"});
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

/// The strips are watched frame by frame while things come in one order or another.
class StripsMakeWay : public Layout {
protected:
    void expectNoFault(std::string_view order)
    {
        EXPECT_THAT(watch.faults, testing::IsEmpty()) << order;
        watch.faults.clear();
    }

    void tapAtOnce(std::string_view button)
    {
        EXPECT_TRUE(player.canTap(button)) << button;
        if (player.canTap(button))
            player.tap(button);
    }

    StripWatch watch{player};
};

TEST_F(StripsMakeWay, AtTheFirstClose)
{
    // The first close of a new game brings a quest, a trophy and the banner at once, and the report is answered at
    // once: the clock, the money and the Quests button are in view as soon as the reports have gone.
    player.startNewGame();
    tradeTheFirstStandOfTheHillUntilClosing();
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    player.tap("PopUp_TodayReport/yes_btn");
    player.wait(0.5);
    player.tap("PopUp_Reports/close_btn");
    player.wait(1.5);
    ASSERT_TRUE(player.sees("PopUp_NewAchievementUnlocked"));
    tapAtOnce("assistant_btn");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("PopUp_QuestManager"));
    // The level's notice follows while the book is open, with the trophy still beside the clock.
    player.readQuestNotices();
    expectNoFault("the first close");
}

TEST_F(StripsMakeWay, AtALevelUp)
{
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
    player.tap("PopUp_TodayReport/yes_btn");
    player.wait(0.5);
    player.tap("PopUp_Reports/close_btn");
    player.readQuestNotices();
    expectNoFault("a level-up at the close");
}

TEST_F(StripsMakeWay, ForATrophyThenANotice)
{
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
    expectNoFault("a trophy, then a notice");
}

TEST_F(StripsMakeWay, InEveryDepartment)
{
    // Each department's window has its money box, its heading and its close button at the top.
    for (const auto& [department, item] : {std::pair{1, 4}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}) {
        continueFrom({.money = 100'000, .furthestUpdate = 5, .questLevel = 3});
        player.goTo(Shopkeeper::office);
        player.openDepartment(department);
        player.orderUpgrade(item);
        for (int moment = 0; moment < 40 && !player.sees("PopUp_QuestNotification"); ++moment)
            player.wait(0.1);
        EXPECT_TRUE(player.sees("PopUp_QuestNotification")) << "department " << department;
        player.readQuestNotices();
        player.press("PopUp_AssistantUpgrade/close_btn");
        expectNoFault(numbered("an upgrade in department ", department));
    }
}

TEST_F(StripsMakeWay, WhenSavingFailsAndWorksAgain)
{
    const auto seeTheNoticeOut = [this] {
        player.wait(0.1);
        EXPECT_TRUE(player.sees("PopUp_SavingNotice"));
        while (player.sees("PopUp_SavingNotice"))
            player.wait(0.5);
    };
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    // A save that would store what is stored already writes nothing, so each step goes where the record changes:
    // failing on a floor, then working again on the town map.
    stores.isRefusingWrites = true;
    player.tap("worldmap_btn");
    player.tap("enviro2_btn");
    seeTheNoticeOut();
    stores.isRefusingWrites = false;
    player.tap("worldmap_btn");
    seeTheNoticeOut();
    expectNoFault("saving on a floor and the map");

    // Over the day report, and then over the map once more.
    player.tap("enviro1_btn");
    stores.isRefusingWrites = true;
    player.openShop();
    player.tradeUntilClosing();
    seeTheNoticeOut();
    stores.isRefusingWrites = false;
    player.closeReports();
    player.tap("worldmap_btn");
    seeTheNoticeOut();
    expectNoFault("saving over the day report");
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
    StripWatch watch(player);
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
