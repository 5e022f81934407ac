/*
 * Plays the game by weighted chance while an auditor inspects it after taps, moves and stretches
 * of waiting. act() draws an action, which first notes itself in the diary, then picks a point
 * through aim() or anywhere() and sends it to the stage; a hover and a pause follow. startOver()
 * changes the saved game, and before that reads back the saves that were queued during play. The
 * choices made here come from one generator, so adding, dropping or reordering a single draw
 * changes everything that follows for a given seed.
 */
#include "RandomPlayer.h"

#include "SavedGame.h"
#include "game/GlobalVariableManager.h"
#include "runtime/Picture.h"
#include "runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace play {

namespace {

// The weight is a factor on a button's chance, where 1 stands for a button that is not listed.
struct Liking {
    std::string_view name;
    double weight;
};

/// An even hand would seldom get through the questions that lead to a sale or a day's trade. A liking holds for all
/// that is within the thing named.
constexpr auto likings = std::to_array<Liking>({
    {"play_btn", 20},
    {"continue_btn", 8},
    {"newGame_btn", 0.6},
    {"sprintMode_btn", 0.6},
    {"quit_btn", 0.2},
    {"menu_btn", 0.3},
    {"office_btn", 0.3},
    {"enviro1_btn", 3},
    {"enviro8_btn", 4},
    {"yes_btn", 4},
    {"ok_btn", 5},
    {"startNextDay_btn", 2},
    {"fastenNextDay_btn", 20},
    {"attacherStan1_mc", 6},
    {"attacherStan2_mc", 6},
    {"Stand", 4},
    {"PopUp_StandManagement", 3},
    {"manageStandBtn2_mc", 6},
    {"manageStandBtn3_mc", 6},
    {"buyBtn_mc", 4},
    {"paint_btn", 10},
    {"service1Btn_mc", 3},
    {"service2Btn_mc", 3},
    {"increaseSaveAmount_btn", 3},
    {"increaseWithdrawAmount_btn", 3},
    {"saveMoney_btn", 10},
    {"withdrawMoney_btn", 10},
    {"bankLendService_mc", 10},
});

/// Tried in this order, they lead from anywhere to the main menu.
constexpr std::array waysOut{"no_btn",      "ok_btn",       "PopUp_TodayReport/yes_btn", "close_btn",   "cancel_btn",
                             "quitBtn_btn", "exitDoor_btn", "TownMap/menu_btn",          "worldmap_btn"};

// Objects without a name go by their class, so the likings can match them and the diary can still
// say what was tapped.
std::string_view nameOf(const DisplayObject& object)
{
    return object.name().empty() ? Player::classOf(object) : object.name();
}

struct Target {
    const DisplayObject* button;
    double weight;
};

// Walks the tree from the top and leaves out whatever lies within a hidden object. The targets
// hold bare pointers, so they must be used before the stage changes.
void collectTargets(const DisplayObject& object, double weight, std::vector<Target>& targets)
{
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    if (!object.isVisible() || !(clip || object.isButton()))
        return;
    // The weight is passed down by value, so likings multiply along a branch and leave its
    // neighbours alone: a yes_btn inside PopUp_StandManagement would weigh 3 * 4 = 12.
    if (const auto* liking = std::ranges::find(likings, nameOf(object), &Liking::name); liking != likings.end())
        weight *= liking->weight;
    if (object.isButton())
        targets.push_back({&object, weight});
    if (clip)
        for (const auto& child : clip->children())
            collectTargets(*child, weight, targets);
}

// Returns an iterator into `choices`, which must not be empty. With weights 1, 3 and 6 and a
// fraction of 0.35, `left` starts at 3.5, drops to 2.5 and then to -0.5, which picks the second.
auto pickByWeight(runtime::Random& random, const auto& choices, const auto& weigh)
{
    double total = 0;
    for (const auto& choice : choices)
        total += std::invoke(weigh, choice);
    double left = random.fraction() * total;
    // The search ends before the last choice, so if rounding keeps `left` from falling below zero
    // the result is that last choice and not the end.
    return std::find_if(choices.begin(), choices.end() - 1,
                        [&](const auto& choice) { return (left -= std::invoke(weigh, choice)) < 0; });
}

Point somewhereIn(const runtime::Rect& box, runtime::Random& random)
{
    return {box.x + random.fraction() * box.width, box.y + random.fraction() * box.height};
}

// Compares the save with what the game would write now. It must be called straight after
// continuing, before play changes a slot.
void requireReadsBack(const std::string& savedString)
{
    using game::SavedRecord;
    const auto written = SavedGame::slotsOf(savedString);
    const auto read = game::GlobalVariableManager::saveGame().slots;
    // A continued game opens on the town map, and is given the update of its date.
    for (std::size_t slot = 0; slot < read.size(); ++slot)
        require(read[slot] == written[slot] || slot == SavedRecord::place ||
                    (slot == SavedRecord::furthestUpdate && read[slot] > written[slot]),
                "slot " + std::to_string(slot) + " reads back as it was written");
}

} // namespace

// The player's seed is drawn from `random`, so `random` and `stores` have to stay declared before
// `player` in the class.
RandomPlayer::RandomPlayer(std::uint64_t seed) : random(seed), player(stores, random.bits()) {}

void RandomPlayer::act()
{
    struct Action {
        void (RandomPlayer::*perform)();
        double weight;
    };
    // The weights add up to 992: a single aimed tap comes about seven times in ten, a restart
    // about once in 500 actions.
    static constexpr std::array<Action, 11> actions{{
        {&RandomPlayer::tap, 700},
        {&RandomPlayer::doubleTap, 100},
        {&RandomPlayer::hold, 40},
        {&RandomPlayer::drag, 30},
        {&RandomPlayer::tapAnywhere, 50},
        {&RandomPlayer::idle, 40},
        {&RandomPlayer::pressBack, 15},
        {&RandomPlayer::switchAway, 10},
        {&RandomPlayer::draw, 2},
        {&RandomPlayer::goToMainMenu, 3},
        {&RandomPlayer::restart, 2},
    }};
    std::invoke(pickByWeight(random, actions, &Action::weight)->perform, *this);
    // Pressing back can end the program, and the hover that follows needs a running game.
    if (player.hasExited())
        restart();
    hover();

    // Often too soon for a window to have come to rest.
    constexpr std::array pauses{0.0, 0.02, 0.1, 0.25, 0.5, 1.1};
    wait(game::rowOf(pauses, 1 + random.below(pauses.size())));
    player.sounds();
}

void RandomPlayer::startOver(const std::string& savedString)
{
    // Switched off while old saves are read back, since a save made by continuing one of them
    // would be queued as if it came from play.
    stores.onSave = nullptr;
    // The exchange empties the queue before the loop starts, so a save is read back once.
    for (const std::string& save : std::exchange(unreadSaves, {})) {
        stores.set(saveStore, saveKey, save);
        player.restart();
        player.continueGame();
        requireReadsBack(save);
    }

    if (savedString.empty())
        stores.clear(saveStore);
    else
        stores.set(saveStore, saveKey, savedString);
    stores.onSave = [this](const std::string& save) {
        auditor.inspectSave(save);
        // A save equal to what the store holds at this moment is not queued.
        if (save != stores.savedString())
            unreadSaves.push_back(save);
    };
    // Comes last, so that the game starts with the new save in the store and the handler already
    // listening.
    player.restart();
}

std::string RandomPlayer::lastActions() const
{
    return runtime::join({diary.begin(), diary.end()}, "\n");
}

void RandomPlayer::tap()
{
    note("tap");
    click(aim());
}

void RandomPlayer::doubleTap()
{
    note("double tap");
    // Aimed once for both taps, so the second lands on whatever the first has brought up at that
    // point.
    const Point point = aim();
    click(point);
    wait(random.fraction() * 0.2);
    click(point);
}

void RandomPlayer::hold()
{
    note("hold");
    const Point point = aim();
    player.stage().pointerDown(point);
    wait(random.fraction() * 7);
    player.stage().pointerUp(point);
    auditor.inspect();
}

void RandomPlayer::drag()
{
    note("drag");
    player.stage().pointerDown(aim());
    // Counts down to 0 inclusive, which gives one to four moves.
    for (int moves = random.below(4); moves >= 0; --moves) {
        player.stage().pointerMove(anywhere());
        wait(random.fraction() * 0.5);
    }
    // One drag in four leaves the stage with the pointer still down; the others let go over a
    // newly aimed point.
    if (random.below(4) == 0)
        player.stage().pointerLeave();
    else
        player.stage().pointerUp(aim());
    auditor.inspect();
}

void RandomPlayer::tapAnywhere()
{
    note("stray tap");
    click(anywhere());
}

void RandomPlayer::hover()
{
    // A mouse moves by whole pixels of the window, which are fractions of a stage pixel. Half the time it stops a
    // hair inside the far edge of a picture instead, where its mask is easiest to overreach, and now and then it is
    // carried far off the window.
    constexpr std::array pixelsPerPoint{1.0, 1.5, 2.0, 2.25, 3.0};
    const double scale = game::rowOf(pixelsPerPoint, 1 + random.below(pixelsPerPoint.size()));
    // Rounds down to a whole window pixel. At 1.5 pixels a point, 35 becomes 52.5, then 52, and
    // comes back as 34.67.
    const auto onGrid = [&](double length) { return std::floor(random.fraction() * length * scale) / scale; };
    // Gives between 2^10 and 2^1009 on either side of zero, huge but still finite in a double.
    const auto farOff = [&] { return std::ldexp(random.below(2) == 0 ? -1 : 1, 10 + random.below(1000)); };
    std::vector<const runtime::Picture*> pictures;
    for (const DisplayObject* object : Player::shownWithin(player.stage()))
        if (const auto* picture = dynamic_cast<const runtime::Picture*>(object))
            pictures.push_back(picture);

    Point point{onGrid(runtime::stageWidth), onGrid(runtime::stageHeight)};
    // Of the twenty choices, 0 goes far off, 1 to 10 go beside a picture's edge, and the rest keep
    // the point on the grid, as do 1 to 10 when no picture is shown.
    if (const int choice = random.below(20); choice == 0)
        point = {farOff(), farOff()};
    else if (choice <= 10 && !pictures.empty())
        point =
            Player::besideFarEdge(*pictures[static_cast<std::size_t>(random.below(static_cast<int>(pictures.size())))],
                                  2 * random.fraction());
    diary.back().append(" then over ").append(std::to_string(point.x)).append(", ").append(std::to_string(point.y));
    player.stage().pointerMove(point);
    auditor.inspect();
}

void RandomPlayer::idle()
{
    note("idle");
    wait(random.fraction() * 25);
}

void RandomPlayer::pressBack()
{
    note("back");
    if (random.below(4) == 0)
        player.requestExit();
    else
        player.back();
}

void RandomPlayer::switchAway()
{
    note("switch away");
    // One or two notices, and the count is drawn anew for the return, so two departures may be
    // followed by a single arrival.
    for (int notices = random.below(2); notices >= 0; --notices)
        player.deactivate();
    wait(random.fraction() * 20);
    for (int notices = random.below(2); notices >= 0; --notices)
        player.activate();
}

void RandomPlayer::draw()
{
    note("draw");
    player.look();
}

void RandomPlayer::goToMainMenu()
{
    note("go to the main menu");
    // The shop may have to trade until closing time first.
    for (int patience = 100; !player.canTap("MainMenu/play_btn"); --patience) {
        require(patience > 0, "the main menu can be reached");
        const auto* way = std::ranges::find_if(waysOut, [this](const char* path) { return player.canTap(path); });
        click(way == waysOut.end() ? aim() : *player.pointOn(player.get(*way)));
        wait(1.1);
    }
}

void RandomPlayer::restart()
{
    note("restart");
    startOver(stores.savedString());
}

Point RandomPlayer::anywhere()
{
    // Reaches 20 beyond the stage on each side, so stray taps can also land outside it.
    constexpr double margin = 20;
    return somewhereIn({-margin, -margin, runtime::stageWidth + 2 * margin, runtime::stageHeight + 2 * margin}, random);
}

Point RandomPlayer::aim()
{
    std::vector<Target> targets;
    collectTargets(player.stage(), 1, targets);
    // A button counts as reachable if the topmost object at the point lies within it. One that is
    // covered at both a random point and its centre is struck off and another is drawn, so the
    // list shrinks until something is hit or nothing is left.
    while (!targets.empty()) {
        const auto target = pickByWeight(random, targets, &Target::weight);
        const DisplayObject& button = *target->button;
        const runtime::Rect box = button.stageBounds().intersected(runtime::stageRect);
        for (const Point point : {somewhereIn(box, random), box.centre()}) {
            if (!box.empty() && button.contains(player.stage().objectAt(point))) {
                diary.back().append(" ").append(nameOf(*button.parent())).append("/").append(nameOf(button));
                return point;
            }
        }
        targets.erase(target);
    }
    return anywhere();
}

void RandomPlayer::click(Point point)
{
    player.tapAt(point);
    auditor.inspect();
}

void RandomPlayer::wait(double seconds)
{
    constexpr double unwatched = 2;
    // From the longest frame that the window lets pass, a quarter of a second, to a fast screen's.
    constexpr std::array framesPerSecond{4.0, 20.0, 20.0, 60.0, 144.0};
    const double rate = game::rowOf(framesPerSecond, 1 + random.below(framesPerSecond.size()));
    // Splits a long wait so that the auditor looks in between: 5 seconds run as 2, 2 and 1. A wait
    // of 0 does nothing at all.
    for (double left = seconds; left > 0; left -= unwatched) {
        player.wait(std::min(left, unwatched), rate);
        auditor.inspect();
    }
}

void RandomPlayer::note(std::string action)
{
    constexpr std::size_t remembered = 25;
    // Counted before the text is moved into the diary. Callers must note an action before they
    // aim, because aim() and hover() add to the newest entry.
    ++tally[action];
    diary.push_back(std::move(action));
    if (diary.size() > remembered)
        diary.pop_front();
}

} // namespace play
