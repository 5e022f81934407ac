#include "game/EdgeStrip.h"

#include "game/AdmobManager.h"
#include "game/Popup.h"
#include "runtime/Runtime.h"
#include "runtime/Scrim.h"
#include "runtime/TextField.h"

#include <algorithm>

namespace game {
namespace {

using runtime::Rect;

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

// What hiding each costs. A strip that keeps the presses made on it never lies over a button the player can reach,
// and only at a price over one that a window's dimmer holds back until the window goes.
constexpr double hidesAnotherStrip = 100;
constexpr double hidesAButtonFromView = 5;
constexpr double hidesAReadout = 10;
constexpr double hidesADimmedReadout = 1;
constexpr double hidesADialog = 10;
constexpr double refusesAPress = 1000;
constexpr double refusesAPressLater = 30;
/// Less than any cost that something newly beneath could add.
constexpr double unchanged = 0.05;
/// What a strip may cover of a button at its edge, too little for a thumb to miss.
constexpr double sliver = 3;

constexpr Seconds comingOrGoing = 0.5s;
constexpr Seconds changeOfPlace = 0.3s;
/// A window that opens or closes has the strips look again at once; anything else is seen within a tenth of a second,
/// and the coming to rest of a window within the frame.
constexpr Seconds glanceEvery = 0.1s;
constexpr Seconds glanceWhileSettling = 1.0s / 60;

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

/// What a strip may hide, found in one walk of the stage.
struct Beneath {
    std::vector<std::pair<const DisplayObject*, Rect>> buttons;
    /// The clock, the date, the money and the words of an open window, and whether a window's dimmer lies over each.
    std::vector<std::pair<Rect, bool>> readouts;
    std::vector<Rect> dialogs;
    /// The dimmers of the windows that stay, and of those that go.
    std::vector<DisplayObject*> dimmers;
    std::vector<DisplayObject*> fadingDimmers;
    /// Whether a window is sliding or its dimmer fading.
    bool isSettling = false;
};

/// Every strip is left out, since each is what is being placed.
void lookBeneath(const runtime::Clip& clip, bool isInAWindow, Beneath& beneath)
{
    for (const auto& child : clip.children()) {
        if (!child->isVisible() || dynamic_cast<const EdgeStrip*>(child.get()))
            continue;
        const DisplayObject& object = *child;
        if (object.isButton())
            beneath.buttons.emplace_back(&object, object.stageBounds());
        else if (std::ranges::find(readouts, object.name()) != readouts.end() ||
                 (isInAWindow && dynamic_cast<const runtime::TextField*>(&object)))
            beneath.readouts.emplace_back(object.stageBounds(), false);
        const auto* inner = dynamic_cast<const runtime::Clip*>(&object);
        if (!inner)
            continue;
        // A window dims all beneath it, and it is what the player is reading. The dimmer has no bounds of its own,
        // so a window's are those of what the player reads.
        auto* dimmer = inner->findChild<DisplayObject>(dimmerName);
        const auto* window = dynamic_cast<const Popup*>(&object);
        const bool isADialog = dimmer && dimmer->isVisible() && dimmer->alpha() > 0;
        beneath.isSettling =
            beneath.isSettling || ((dimmer || window) && object.isTweening()) || (dimmer && dimmer->isTweening());
        if (isADialog) {
            beneath.dialogs.push_back(object.stageBounds());
            beneath.dimmers.push_back(dimmer);
        } else if (dimmer && dimmer->isVisible())
            beneath.fadingDimmers.push_back(dimmer);
        lookBeneath(*inner, isInAWindow || isADialog || (window && window->isOpen()), beneath);
    }
}

/// What a strip in a place would hide of a button, and whether a press there reaches the button now, or only once
/// the window whose dimmer lies over it has gone.
struct HiddenButton {
    std::size_t place;
    Rect bounds;
    bool isReachable;
};

/// Also tells which of the figures beneath lie under a window's dimmer.
std::vector<HiddenButton> tryPresses(runtime::Stage& stage, Beneath& beneath, const std::vector<Rect>& places,
                                     const std::vector<DisplayObject*>& letThrough)
{
    const LetThrough pointerPasses(letThrough);
    // Only a figure that some place would cover is worth a press.
    for (auto& readout : beneath.readouts) {
        const Rect& figure = readout.first;
        readout.second =
            std::ranges::any_of(places, [&figure](const Rect& place) { return !figure.intersected(place).empty(); }) &&
            dynamic_cast<runtime::Scrim*>(&stage.objectAt(figure.centre())) != nullptr;
    }
    // A button counts where a press in the middle of what the strip would hide of it reaches it.
    std::vector<HiddenButton> hidden;
    for (std::size_t place = 0; place < places.size(); ++place)
        for (const auto& [button, bounds] : beneath.buttons) {
            const Rect part = bounds.intersected(places[place]).intersected(runtime::stageRect);
            if (part.width < sliver || part.height < sliver)
                continue;
            const bool isReachable = buttonAround(&stage.objectAt(part.centre())) == button;
            if (!isReachable) {
                const LetThrough dimmersToo(beneath.dimmers);
                if (buttonAround(&stage.objectAt(part.centre())) != button)
                    continue;
            }
            hidden.push_back({place, bounds, isReachable});
        }
    return hidden;
}

double costOfCovering(const Rect& strip, const Beneath& beneath, const std::vector<Rect>& others)
{
    double cost = 0;
    for (const Rect& other : others)
        if (!other.intersected(strip).empty())
            cost += hidesAnotherStrip;
    for (const auto& [figure, isDimmed] : beneath.readouts)
        cost += (isDimmed ? hidesADimmedReadout : hidesAReadout) * shareOf(figure, strip);
    double overDialogs = 0;
    for (const Rect& dialog : beneath.dialogs)
        overDialogs += shareOf(strip, dialog);
    return cost + hidesADialog * std::min(1.0, overDialogs);
}

} // namespace

EdgeStrip::EdgeStrip(std::string_view symbol, int placesToChooseFrom, bool takesPresses, Edge from)
    : View(symbol), keepsPresses(takesPresses), edge(from), placeCount(placesToChooseFrom)
{
}

EdgeStrip::~EdgeStrip()
{
    std::erase(onShow(), this);
}

Rect EdgeStrip::restingPlace() const
{
    return places.empty() ? Rect{} : places[static_cast<std::size_t>(placeNow)];
}

void EdgeStrip::show(Seconds stay, const Callback& onArrival, Callback onGone)
{
    nextGlance.cancel();
    setTakesPointer(keepsPresses);
    setX(0);
    places.clear();
    for (int each = 0; each < placeCount; ++each)
        places.push_back(placeOf(each));
    if (!isHanging) {
        isHanging = true;
        onShow().push_back(this);
    }

    const std::vector<double> costs = weighPlaces().costs;
    placeNow = -1;
    moveTo(static_cast<int>(std::ranges::min_element(costs) - costs.begin()));
    costWhenChosen = costs[static_cast<std::size_t>(placeNow)];

    setY(away());
    tween({.y = 0, .time = comingOrGoing, .ease = Ease::outCirc});
    arrival = now() + runtime::toTime(comingOrGoing);
    if (onArrival)
        delayedCall(comingOrGoing, onArrival);
    delayedCall(comingOrGoing + stay, [this, gone = std::move(onGone)] { leave(gone); });
    glance(glanceEvery);
}

void EdgeStrip::leave(const Callback& onGone)
{
    nextGlance.cancel();
    tween({.y = away(), .time = comingOrGoing, .ease = Ease::outCirc, .onComplete = [this, onGone] {
               isHanging = false;
               std::erase(onShow(), this);
               onGone();
           }});
}

double EdgeStrip::away() const
{
    return edge == Edge::top ? -restingPlace().bottom() : runtime::stageHeight - restingPlace().y;
}

Rect EdgeStrip::placeOf(int place)
{
    gotoFrame(frameIn(place));
    Rect rect = stageBounds();
    rect.x -= x();
    rect.y -= y();
    return rect;
}

void EdgeStrip::moveTo(int place)
{
    if (place == placeNow)
        return;
    placeNow = place;
    gotoFrame(frameIn(place));
    fill();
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
    // What lies beneath a window that is still on its way is weighed once the window has come to rest.
    nextGlance = delayedCall(after, [this] {
        const Weighing here = weighPlaces(false);
        if (here.isSettling)
            return glance(glanceWhileSettling);
        const double cost = here.costs.front();
        if (cost > costWhenChosen + unchanged) {
            const std::vector<double> costs = weighPlaces().costs;
            const auto best = static_cast<int>(std::ranges::min_element(costs) - costs.begin());
            if (costs[static_cast<std::size_t>(best)] + unchanged < cost)
                return slideTo(best);
        }
        costWhenChosen = cost;
        glance(glanceEvery);
    });
}

void EdgeStrip::slideTo(int place)
{
    const Rect from = restingPlace();
    moveTo(place);
    const Rect to = restingPlace();
    setX(x() + from.x - to.x);
    tween({.x = 0, .time = changeOfPlace, .ease = Ease::inOutSine});
    // One that is still coming in goes on doing so, and arrives no sooner than the slide ends.
    const Seconds comingDownFor = std::max(Seconds(arrival - now()), Seconds::zero());
    setY(y() + from.y - to.y);
    tween({.y = 0,
           .time = std::max(changeOfPlace, comingDownFor),
           .ease = comingDownFor > Seconds::zero() ? Ease::outCirc : Ease::inOutSine});
}

EdgeStrip::Weighing EdgeStrip::weighPlaces(bool everyPlace) const
{
    const std::vector<Rect> weighed = everyPlace ? places : std::vector{restingPlace()};
    Weighing weighing{std::vector<double>(weighed.size(), 0)};
    runtime::Stage* stage = stageOf(*this);
    if (!stage)
        return weighing;
    const DisplayObject::AtRest atRest;
    Beneath beneath;
    lookBeneath(*stage, false, beneath);
    weighing.isSettling = beneath.isSettling;

    std::vector<DisplayObject*> letThrough = beneath.fadingDimmers;
    std::vector<Rect> others;
    for (EdgeStrip* strip : onShow())
        if (stageOf(*strip) == stage) {
            letThrough.push_back(strip);
            if (strip != this && strip->isVisible())
                others.push_back(strip->restingPlace());
        }
    if (const auto banner = AdmobManager::getInstance().topCentreBanner())
        others.push_back(*banner);

    for (const HiddenButton& button : tryPresses(*stage, beneath, weighed, letThrough)) {
        const double share = shareOf(button.bounds, weighed[button.place]);
        weighing.costs[button.place] += !keepsPresses        ? hidesAButtonFromView * share
                                        : button.isReachable ? refusesAPress
                                                             : refusesAPressLater * share;
    }
    for (std::size_t place = 0; place < weighed.size(); ++place)
        weighing.costs[place] += costOfCovering(weighed[place], beneath, others);
    return weighing;
}

} // namespace game
