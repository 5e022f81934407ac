#include "game/gameplay/TopEdgeStrip.h"

#include "game/AdmobManager.h"
#include "runtime/Scrim.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

using runtime::Rect;

/// The strips on show, in the order of their rank.
std::vector<TopEdgeStrip*>& onShow()
{
    static std::vector<TopEdgeStrip*> strips;
    return strips;
}

/// What the player reads at the top of the stage: the clock and the date, and the money on the floor and in the office.
constexpr std::array<std::string_view, 6> readouts{"time_txt",  "dayName_txt",   "day_txt",
                                                   "month_txt", "userMoney_txt", "userMoney_mc"};

// What hiding each costs. A strip that keeps the presses made on it never lies over a button the player can reach.
constexpr double hidesAnotherStrip = 100;
constexpr double hidesAButtonFromView = 5;
constexpr double hidesAReadout = 10;
constexpr double hidesADimmedReadout = 1;
constexpr double hidesADialog = 10;
constexpr double refusesAPress = 1000;
constexpr double probeStep = 8;

runtime::Stage* stageOf(const DisplayObject& object)
{
    const DisplayObject* top = &object;
    while (top->parent())
        top = top->parent();
    return dynamic_cast<runtime::Stage*>(const_cast<DisplayObject*>(top));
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

void forEachShown(const runtime::Clip& clip, const auto& visit)
{
    for (const auto& child : clip.children()) {
        if (!child->isVisible())
            continue;
        visit(*child);
        if (const auto* inner = dynamic_cast<const runtime::Clip*>(child.get()))
            forEachShown(*inner, visit);
    }
}

/// Whether an object belongs to a window that dims all beneath it, and so is what the player is reading. The dimmer
/// itself is only what lies beneath.
bool isInADialog(const DisplayObject& object)
{
    if (dynamic_cast<const runtime::Scrim*>(&object))
        return false;
    for (const runtime::Clip* around = object.parent(); around; around = around->parent())
        if (const auto* dimmer = around->findChild<DisplayObject>("dimmer_mc"); dimmer && dimmer->isVisible())
            return true;
    return false;
}

const DisplayObject* buttonAround(const DisplayObject* object)
{
    while (object && !object->isButton())
        object = object->parent();
    return object;
}

} // namespace

TopEdgeStrip::TopEdgeStrip(std::string_view symbol, int order, int placesToChooseFrom, bool takesPresses)
    : View(symbol), rank(order), placeCount(placesToChooseFrom), keepsPresses(takesPresses)
{
}

TopEdgeStrip::~TopEdgeStrip()
{
    std::erase(onShow(), this);
}

Rect TopEdgeStrip::restingPlace() const
{
    return places.empty() ? Rect{} : places[static_cast<std::size_t>(placeNow)];
}

void TopEdgeStrip::hang()
{
    places.clear();
    for (int each = 0; each < placeCount; ++each)
        places.push_back(restingPlace(each));
    if (!isHanging) {
        isHanging = true;
        auto& strips = onShow();
        strips.insert(std::ranges::upper_bound(strips, rank, {}, &TopEdgeStrip::rank), this);
        checkAgainSoon();
    }
    placeNow = -1;
    arrange();
}

void TopEdgeStrip::unhang()
{
    isHanging = false;
    std::erase(onShow(), this);
}

Rect TopEdgeStrip::restingPlace(int place)
{
    gotoFrame(frameIn(place));
    Rect rect = stageBounds();
    rect.y -= y();
    return rect;
}

void TopEdgeStrip::moveTo(int place)
{
    if (place == placeNow)
        return;
    placeNow = place;
    gotoFrame(frameIn(place));
    setTakesPointer(keepsPresses);
    fill();
}

void TopEdgeStrip::checkAgainSoon()
{
    constexpr Seconds glance = 0.1s;
    delayedCall(glance, [this] {
        if (!isHanging)
            return;
        arrange();
        checkAgainSoon();
    });
}

void TopEdgeStrip::arrange()
{
    std::vector<TopEdgeStrip*> strips;
    std::ranges::copy_if(onShow(), std::back_inserter(strips),
                         [this](const TopEdgeStrip* strip) { return stageOf(*strip) == stageOf(*this); });
    // The strips are what is being placed, so the pointer is let through them while asking what lies beneath.
    for (TopEdgeStrip* strip : strips)
        strip->setTakesPointer(false);
    std::vector<const TopEdgeStrip*> above;
    for (TopEdgeStrip* strip : strips) {
        int best = 0;
        double lowest = strip->costOf(0, above);
        for (int place = 1; place < strip->placeCount && lowest > 0; ++place)
            if (const double cost = strip->costOf(place, above); cost < lowest) {
                best = place;
                lowest = cost;
            }
        strip->moveTo(best);
        above.push_back(strip);
    }
    for (TopEdgeStrip* strip : strips)
        strip->setTakesPointer(strip->keepsPresses);
}

double TopEdgeStrip::costOf(int place, const std::vector<const TopEdgeStrip*>& above)
{
    const Rect strip = places[static_cast<std::size_t>(place)];
    double cost = 0;
    for (const TopEdgeStrip* other : above)
        if (!other->restingPlace().intersected(strip).empty())
            cost += hidesAnotherStrip;
    if (const auto banner = AdmobManager::getInstance().topCentreBanner();
        banner && !banner->intersected(strip).empty())
        cost += hidesAnotherStrip;

    runtime::Stage* stage = stageOf(*this);
    if (!stage)
        return cost;
    // A figure beneath a window's dimmer matters less until the window has gone.
    forEachShown(*stage, [&](const DisplayObject& object) {
        if (std::ranges::find(readouts, object.name()) == readouts.end())
            return;
        const Rect figure = object.stageBounds();
        const bool isDimmed = dynamic_cast<runtime::Scrim*>(&stage->objectAt(figure.centre())) != nullptr;
        cost += (isDimmed ? hidesADimmedReadout : hidesAReadout) * shareOf(figure, strip);
    });

    // The buttons that a press could reach there now, each counted by how much of it the strip would hide, and
    // how much of the strip would lie over a dialog that the player is reading.
    std::map<const DisplayObject*, bool> reached;
    int probes = 0;
    int overADialog = 0;
    const Rect probed = strip.intersected(runtime::stageRect);
    for (double y = probed.y + probeStep / 2; y < probed.bottom(); y += probeStep)
        for (double x = probed.x + probeStep / 2; x < probed.right(); x += probeStep, ++probes) {
            const DisplayObject& hit = stage->objectAt({x, y});
            if (const DisplayObject* button = buttonAround(&hit))
                reached[button] = true;
            overADialog += isInADialog(hit) ? 1 : 0;
        }
    for (const auto& [button, _] : reached)
        cost += keepsPresses ? refusesAPress : hidesAButtonFromView * shareOf(button->stageBounds(), strip);
    return probes > 0 ? cost + hidesADialog * overADialog / probes : cost;
}

} // namespace game
