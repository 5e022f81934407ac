#include "game/EdgeStrip.h"

#include "game/AdmobManager.h"
#include "game/Popup.h"
#include "runtime/Runtime.h"
#include "runtime/Scrim.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

using runtime::Rect;
using runtime::stageHeight;
using runtime::stageWidth;
constexpr auto atRest = DisplayObject::When::atRest;

/// The strips on show.
std::vector<EdgeStrip*>& onShow()
{
    static std::vector<EdgeStrip*> strips;
    return strips;
}

/// What the player reads at the top of the stage: the clock and the date, and the money on the floor and in the office.
constexpr std::array<std::string_view, 6> readouts{"time_txt",  "dayName_txt",   "day_txt",
                                                   "month_txt", "userMoney_txt", "userMoney_mc"};
constexpr std::string_view dimmerName = "dimmer_mc";

// What hiding each costs. Anything that the player can read or press at once is worth more than all the rest
// together; what a window's dimmer holds back, which the player will want once the window has gone, more than the
// window's own picture.
constexpr double hidesWhatIsInUse = 1000;
constexpr double liesBelowTheEdge = 100;
constexpr double hidesWhatIsHeldBack = 20;
constexpr double hidesADialog = 10;
constexpr double hidesWordsOfTheScene = 2;
/// Among free places, the card liked better, and then the one nearer where its frame is drawn.
constexpr double dislikeOfACard = 0.1;
constexpr double dislikePerPixel = 0.0001;
/// Less than any cost that something newly beneath could add.
constexpr double unchanged = 0.05;
/// What a strip may cover of a button at its edge, too little for a thumb to miss.
constexpr double sliver = 3;
/// Where along its edge a card may rest: this far apart, and this far in from the stage's sides.
constexpr double stepAlongTheEdge = 4;
constexpr double margin = 2;
/// How many points across and down a button is pressed, to learn which of it the player can reach.
constexpr int probesPerSide = 2;

constexpr Seconds comingOrGoing = 0.5s;
constexpr Seconds changeOfPlace = 0.3s;
/// A window that opens or closes has the strips look again at once; anything else is seen within a tenth of a second.
constexpr Seconds glanceEvery = 0.1s;

runtime::Stage* stageOf(const DisplayObject& object)
{
    const DisplayObject* top = &object;
    while (top->parent())
        top = top->parent();
    return dynamic_cast<runtime::Stage*>(const_cast<DisplayObject*>(top));
}

runtime::Time now()
{
    return runtime::Runtime::getInstance().scheduler.now();
}

double area(const Rect& rect)
{
    return rect.empty() ? 0 : rect.width * rect.height;
}

/// How much of a thing a rectangle lies over, from 0 to 1.
double shareOf(const Rect& thing, const Rect& over)
{
    const double whole = area(thing.intersected(runtime::stageRect));
    return whole > 0 ? std::min(1.0, area(thing.intersected(over)) / whole) : 0;
}

const DisplayObject* buttonAround(const DisplayObject* object)
{
    while (object && !object->isButton())
        object = object->parent();
    return object;
}

const runtime::Clip* dimmerOf(const DisplayObject& object)
{
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    return clip ? clip->findChild<runtime::Clip>(dimmerName) : nullptr;
}

/// The window that something belongs to, if any.
const DisplayObject* windowAround(const DisplayObject* object)
{
    while (object && !dynamic_cast<const Popup*>(object) && !dimmerOf(*object))
        object = object->parent();
    return object;
}

/// The whole way a card sweeps from beyond an edge of the stage to where it rests.
Rect sweep(const Rect& rest, EdgeStrip::Edge from)
{
    using enum EdgeStrip::Edge;
    switch (from) {
    case top:
        return Rect::between(rest.x, std::min(0.0, rest.y), rest.right(), rest.bottom());
    case foot:
        return Rect::between(rest.x, rest.y, rest.right(), std::max(stageHeight, rest.bottom()));
    case left:
        return Rect::between(std::min(0.0, rest.x), rest.y, rest.right(), rest.bottom());
    case right:
        return Rect::between(rest.x, rest.y, std::max(stageWidth, rest.right()), rest.bottom());
    }
    return rest;
}

/// Lets the pointer through some objects for as long as it lives, to ask what lies beneath them.
class LetThrough {
public:
    explicit LetThrough(const std::vector<DisplayObject*>& objects)
    {
        for (DisplayObject* object : objects) {
            letThrough.emplace_back(object, object->takesThePointer());
            object->setTakesPointer(false);
        }
    }
    LetThrough(const LetThrough&) = delete;
    LetThrough& operator=(const LetThrough&) = delete;
    ~LetThrough()
    {
        for (const auto& [object, takes] : letThrough)
            object->setTakesPointer(takes);
    }

private:
    std::vector<std::pair<DisplayObject*, bool>> letThrough;
};

} // namespace

/// What a strip may hide, found in one walk of the stage as it will be once its windows have come to rest. Whether
/// each thing is in use is asked of the stage only once some place would cover it.
class EdgeStrip::Weighing {
public:
    /// Only what lies in the region is asked about.
    explicit Weighing(const EdgeStrip& strip, const Rect& region = runtime::stageRect)
        : stage(stageOf(strip)), asked(region)
    {
        if (!stage)
            return;
        lookBeneath(*stage, false);
        for (EdgeStrip* other : onShow())
            if (stageOf(*other) == stage) {
                strips.push_back(other);
                if (other != &strip && other->isVisible())
                    others.push_back(other->placeNow.rect);
            }
        if (const auto banner = AdmobManager::getInstance().topCentreBanner())
            others.push_back(*banner);
        strips.insert(strips.end(), fadingDimmers.begin(), fadingDimmers.end());
    }

    double costOf(const Rect& rect)
    {
        double cost = 0;
        for (const Rect& other : others)
            if (!other.intersected(rect).empty())
                cost += hidesWhatIsInUse;
        double overDialogs = 0;
        for (const Rect& dialog : dialogs)
            overDialogs += shareOf(rect, dialog);
        return cost + costOfHiding(rect, false) + hidesADialog * std::min(1.0, overDialogs);
    }

    /// What a card would pass over of a window's words and buttons on its way.
    double costOfCrossing(const Rect& way) { return costOfHiding(way, true); }

private:
    enum class Kind : std::uint8_t { button, wordsOfAWindow, readout, wordsOfTheScene };
    /// Whether the player can press or read it now, only once a window's dimmer has gone, or not at all.
    enum class Use : std::uint8_t { unknown, now, later, never };
    struct Thing {
        const DisplayObject* object;
        Kind kind;
        Rect rect;
        bool isInAWindow;
        Use use = Use::unknown;
        /// What of it the player can reach.
        Rect live = rect;
    };

    double costOfHiding(const Rect& rect, bool onlyWindows)
    {
        double cost = 0;
        for (Thing& thing : things) {
            if (thing.rect.intersected(rect).empty() || (onlyWindows && !thing.isInAWindow))
                continue;
            if (thing.use == Use::unknown)
                learnUse(thing);
            const Rect part = thing.live.intersected(rect);
            const double share = shareOf(thing.rect, rect);
            if (thing.kind == Kind::button ? part.width < sliver || part.height < sliver : part.empty())
                continue;
            cost += priceOf(thing, share);
        }
        return cost;
    }

    static double priceOf(const Thing& thing, double share)
    {
        const bool isNow = thing.use == Use::now;
        switch (thing.kind) {
        case Kind::button:
        case Kind::wordsOfAWindow:
        case Kind::readout:
            return isNow ? hidesWhatIsInUse * (1 + share) : thing.use == Use::later ? hidesWhatIsHeldBack * share : 0;
        case Kind::wordsOfTheScene:
            return isNow ? hidesWordsOfTheScene * share : 0;
        }
        return 0;
    }

    /// Every strip is left out, since each is what is being placed.
    void lookBeneath(const runtime::Clip& clip, bool isInAWindow)
    {
        for (const auto& child : clip.children()) {
            if (!child->isVisible() || dynamic_cast<const EdgeStrip*>(child.get()))
                continue;
            const DisplayObject& object = *child;
            const auto* words = dynamic_cast<const runtime::TextField*>(&object);
            if (object.isButton())
                things.push_back({&object, Kind::button, object.stageBounds(atRest), isInAWindow});
            else if (std::ranges::find(readouts, object.name()) != readouts.end())
                things.push_back({&object, Kind::readout, object.stageBounds(atRest), isInAWindow});
            else if (words && !words->text().empty())
                things.push_back({&object, isInAWindow ? Kind::wordsOfAWindow : Kind::wordsOfTheScene,
                                  object.stageBounds(atRest), isInAWindow});
            const auto* inner = dynamic_cast<const runtime::Clip*>(&object);
            if (!inner)
                continue;
            // A window dims all beneath it, and it is what the player is reading. The dimmer has no bounds of its
            // own, so a window's are those of what the player reads.
            auto* dimmer = const_cast<runtime::Clip*>(dimmerOf(object));
            const auto* window = dynamic_cast<const Popup*>(&object);
            const bool isADialog = dimmer && dimmer->isVisible() && dimmer->alpha(atRest) > 0;
            if (isADialog) {
                dialogs.push_back(object.stageBounds(atRest));
                dimmers.push_back(dimmer);
            } else if (dimmer && dimmer->isVisible())
                fadingDimmers.push_back(dimmer);
            lookBeneath(*inner, isInAWindow || isADialog || (window && window->isOpen()));
        }
    }

    DisplayObject& objectAt(Point point) const { return stage->objectAt(point, atRest); }

    /// A button counts where a press reaches it; words, where neither a dimmer nor another window lies over them.
    void learnUse(Thing& thing)
    {
        const LetThrough pointerPasses(strips);
        if (thing.kind != Kind::button) {
            const DisplayObject& over = objectAt(thing.rect.centre());
            const DisplayObject* window = windowAround(&over);
            thing.use = dynamic_cast<const runtime::Scrim*>(&over)       ? Use::later
                        : window && window != windowAround(thing.object) ? Use::never
                                                                         : Use::now;
            return;
        }
        const Rect shown = thing.rect.intersected(runtime::stageRect).intersected(asked);
        const Point cell{shown.width / probesPerSide, shown.height / probesPerSide};
        Rect reachable;
        Rect reachableLater;
        for (int across = 0; across < probesPerSide; ++across)
            for (int down = 0; down < probesPerSide; ++down) {
                const Rect around{shown.x + across * cell.x, shown.y + down * cell.y, cell.x, cell.y};
                if (buttonAround(&objectAt(around.centre())) == thing.object)
                    reachable = reachable.united(around);
                else {
                    const LetThrough dimmersToo(dimmers);
                    if (buttonAround(&objectAt(around.centre())) == thing.object)
                        reachableLater = reachableLater.united(around);
                }
            }
        thing.use = !reachable.empty() ? Use::now : !reachableLater.empty() ? Use::later : Use::never;
        thing.live = !reachable.empty() ? reachable : reachableLater;
    }

    runtime::Stage* stage;
    Rect asked;
    std::vector<Thing> things;
    std::vector<Rect> dialogs;
    std::vector<Rect> others;
    /// The dimmers of the windows that stay, and of those that go; the strips and the latter let presses through.
    std::vector<DisplayObject*> dimmers;
    std::vector<DisplayObject*> fadingDimmers;
    std::vector<DisplayObject*> strips;
};

EdgeStrip::EdgeStrip(std::string_view symbol, int cardsToChooseFrom, bool takesPresses, Edge from)
    : View(symbol), keepsPresses(takesPresses), edge(from), cardCount(cardsToChooseFrom)
{
}

EdgeStrip::~EdgeStrip()
{
    std::erase(onShow(), this);
}

void EdgeStrip::show(Seconds stay, const Callback& onArrival, Callback onGone)
{
    removeTweens();
    nextGlance.cancel();
    setTakesPointer(keepsPresses);
    setPosition({});
    cards.clear();
    for (int card = 0; card < cardCount; ++card) {
        gotoFrame(frameIn(card));
        cards.push_back(stageBounds());
    }
    places = placesFor();
    if (!isHanging) {
        isHanging = true;
        onShow().push_back(this);
    }

    shownAt = now();
    arrival = shownAt + runtime::toTime(comingOrGoing);
    comeIn();
    if (onArrival)
        delayedCall(comingOrGoing, onArrival);
    delayedCall(comingOrGoing + stay, [this, gone = std::move(onGone)] { leave(gone); });
    // What is set up in the same moment, such as the stand whose purchase it tells of, is seen before it moves.
    glance(Seconds::zero());
}

void EdgeStrip::comeIn()
{
    Weighing weighing(*this);
    std::tie(placeNow, costWhenChosen) = best(weighing);
    hasSlid = false;
    gotoFrame(frameIn(placeNow.card));
    fill();
    setPosition(away());
    tween({.x = placeNow.shift.x, .y = placeNow.shift.y, .time = comingOrGoing, .ease = Ease::outCirc});
}

std::vector<EdgeStrip::Place> EdgeStrip::placesFor() const
{
    std::vector<Place> found;
    std::set<std::array<double, 4>> taken;
    const auto add = [&](int card, Point shift, Edge from, double dislike) {
        const Rect& home = cards[static_cast<std::size_t>(card)];
        const Rect rect{home.x + shift.x, home.y + shift.y, home.width, home.height};
        if (taken.insert({rect.x, rect.y, rect.width, rect.height}).second)
            found.push_back({card, shift, rect, from, dislike});
    };
    const auto isAtTheEdge = [this](const Rect& home) {
        return edge == Edge::top ? home.y <= margin : home.bottom() >= stageHeight - margin;
    };
    // Any card may hang further in where one of them is drawn there.
    std::vector<Point> furtherIn;
    for (const Rect& home : cards)
        if (!isAtTheEdge(home))
            furtherIn.push_back({home.x, home.y});
    for (int card = 0; card < cardCount; ++card) {
        const Rect& home = cards[static_cast<std::size_t>(card)];
        const double dislike = card * dislikeOfACard;
        const double alongTheEdge = isAtTheEdge(home)   ? 0
                                    : edge == Edge::top ? margin / 2 - home.y
                                                        : stageHeight - margin - home.bottom();
        add(card, {0, alongTheEdge}, edge, dislike);
        for (double x = margin; x + home.width <= stageWidth - margin; x += stepAlongTheEdge)
            add(card, {x - home.x, alongTheEdge}, edge, dislike + std::abs(x - home.x) * dislikePerPixel);
        for (const Point at : furtherIn)
            if (at.x + home.width <= stageWidth && at.y + home.height <= stageHeight &&
                std::ranges::any_of(cards, [&](const Rect& other) {
                    return other.x == at.x && other.y == at.y && home.width <= other.width + margin;
                }))
                add(card, {at.x - home.x, at.y - home.y}, edge, liesBelowTheEdge + dislike);
    }
    std::ranges::stable_sort(found, {}, &Place::dislike);
    return found;
}

std::pair<EdgeStrip::Place, double> EdgeStrip::best(Weighing& weighing, const Rect* shapeKept) const
{
    std::pair<Place, double> chosen{placeNow, std::numeric_limits<double>::max()};
    for (Place place : places) {
        if (shapeKept && (std::abs(place.rect.width - shapeKept->width) > 0.5 ||
                          std::abs(place.rect.height - shapeKept->height) > 0.5))
            continue;
        const double cost = costAt(weighing, place);
        if (place.dislike + cost < chosen.second)
            chosen = {place, place.dislike + cost};
        // The places come from the one liked best, so the first that hides nothing is the one.
        if (cost < unchanged)
            break;
    }
    return chosen;
}

bool EdgeStrip::Place::isFurtherIn() const
{
    return dislike >= liesBelowTheEdge;
}

std::array<EdgeStrip::Edge, 3> EdgeStrip::waysIn() const
{
    return {edge, Edge::left, Edge::right};
}

Rect EdgeStrip::wayOf(const Place& place) const
{
    Rect way = place.rect;
    if (place.isFurtherIn())
        for (const Edge from : waysIn())
            way = way.united(sweep(place.rect, from));
    return way;
}

double EdgeStrip::costAt(Weighing& weighing, Place& place) const
{
    double cost = weighing.costOf(place.rect);
    if (!place.isFurtherIn())
        return cost;
    // Further in, it comes and goes by whichever edge lets it cross least of a window, and the nearest of those.
    double crossing = std::numeric_limits<double>::max();
    for (const Edge from : waysIn()) {
        const Rect way = sweep(place.rect, from);
        if (const double over = weighing.costOfCrossing(way) + area(way) * dislikePerPixel * dislikePerPixel;
            over < crossing) {
            crossing = over;
            place.from = from;
        }
    }
    return cost + crossing;
}

void EdgeStrip::leave(const Callback& onGone)
{
    nextGlance.cancel();
    const Point out = away();
    tween({.x = out.x, .y = out.y, .time = comingOrGoing, .ease = Ease::outCirc, .onComplete = [this, onGone] {
               isHanging = false;
               std::erase(onShow(), this);
               onGone();
           }});
}

Point EdgeStrip::away() const
{
    const Rect& rest = placeNow.rect;
    const Point at = placeNow.shift;
    switch (placeNow.from) {
    case Edge::top:
        return {at.x, at.y - rest.bottom()};
    case Edge::foot:
        return {at.x, at.y + stageHeight - rest.y};
    case Edge::left:
        return {at.x - rest.right(), at.y};
    case Edge::right:
        return {at.x + stageWidth - rest.x, at.y};
    }
    return at;
}

void EdgeStrip::lookAgain()
{
    for (EdgeStrip* strip : onShow())
        if (strip->nextGlance.isPending())
            strip->glance(Seconds::zero());
}

void EdgeStrip::glance(Seconds after)
{
    nextGlance.cancel();
    nextGlance = delayedCall(after, [this] {
        if (now() == shownAt) {
            comeIn();
            return glance(glanceEvery);
        }
        Weighing here(*this, wayOf(placeNow));
        const double cost = placeNow.dislike + costAt(here, placeNow);
        // Once it has slid, it slides again only to give back something in use.
        if (cost > costWhenChosen + unchanged && (!hasSlid || cost >= hidesWhatIsInUse)) {
            Weighing everywhere(*this);
            const auto [place, better] = best(everywhere, &placeNow.rect);
            if (better + unchanged < cost && (place.rect.x != placeNow.rect.x || place.rect.y != placeNow.rect.y)) {
                costWhenChosen = better;
                slideTo(place);
                return glance(glanceEvery);
            }
        }
        costWhenChosen = cost;
        glance(glanceEvery);
    });
}

void EdgeStrip::slideTo(const Place& place)
{
    // A card of the same shape drawn elsewhere takes over where this one is seen.
    if (place.card != placeNow.card) {
        const Rect& was = cards[static_cast<std::size_t>(placeNow.card)];
        const Rect& becomes = cards[static_cast<std::size_t>(place.card)];
        setPosition({x() + was.x - becomes.x, y() + was.y - becomes.y});
        gotoFrame(frameIn(place.card));
        fill();
    }
    // One that is still coming in arrives on time, the slide aside taking its own time.
    const Seconds comingInFor{arrival - now()};
    const bool comesDown = placeNow.from == Edge::top || placeNow.from == Edge::foot;
    placeNow = place;
    hasSlid = true;
    const auto timeFor = [&](bool isTheWayIn) {
        return isTheWayIn && comingInFor > Seconds::zero() ? std::pair{comingInFor, Ease::outCirc}
                                                           : std::pair{changeOfPlace, Ease::inOutSine};
    };
    const auto [acrossTime, acrossEase] = timeFor(!comesDown);
    const auto [downTime, downEase] = timeFor(comesDown);
    tween({.x = place.shift.x, .time = acrossTime, .ease = acrossEase});
    tween({.y = place.shift.y, .time = downTime, .ease = downEase});
}

} // namespace game
