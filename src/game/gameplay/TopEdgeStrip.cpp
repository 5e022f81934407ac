#include "game/gameplay/TopEdgeStrip.h"

#include "game/AdmobManager.h"
#include "runtime/Scrim.h"
#include "runtime/Stage.h"

#include <algorithm>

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
/// A window that the player is reading: what lies around the dimmer that it brings.
bool isADialog(const DisplayObject& object)
{
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    const auto* dimmer = clip ? clip->findChild<DisplayObject>("dimmer_mc") : nullptr;
    return dimmer && dimmer->isVisible();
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
    const Beneath beneath = whatLiesBeneath();
    std::vector<const TopEdgeStrip*> above;
    for (TopEdgeStrip* strip : strips) {
        int best = 0;
        double lowest = strip->costOf(0, above, beneath);
        for (int place = 1; place < strip->placeCount && lowest > 0; ++place)
            if (const double cost = strip->costOf(place, above, beneath); cost < lowest) {
                best = place;
                lowest = cost;
            }
        strip->moveTo(best);
        above.push_back(strip);
    }
    for (TopEdgeStrip* strip : strips)
        strip->setTakesPointer(strip->keepsPresses);
}

TopEdgeStrip::Beneath TopEdgeStrip::whatLiesBeneath() const
{
    Beneath beneath;
    beneath.stage = stageOf(*this);
    if (!beneath.stage)
        return beneath;
    // A figure beneath a window's dimmer matters less until the window has gone.
    forEachShown(*beneath.stage, [&beneath](const DisplayObject& object) {
        // The dimmer has no bounds of its own, so a dialog's are those of what the player reads.
        if (isADialog(object))
            beneath.dialogs.push_back(object.stageBounds());
        if (object.isButton())
            beneath.buttons.push_back(&object);
        else if (std::ranges::find(readouts, object.name()) != readouts.end()) {
            const Rect figure = object.stageBounds();
            const bool isDimmed = dynamic_cast<runtime::Scrim*>(&beneath.stage->objectAt(figure.centre())) != nullptr;
            beneath.readouts.emplace_back(figure, isDimmed);
        }
    });
    return beneath;
}

double TopEdgeStrip::costOf(int place, const std::vector<const TopEdgeStrip*>& above, const Beneath& beneath) const
{
    const Rect strip = places[static_cast<std::size_t>(place)];
    double cost = 0;
    for (const TopEdgeStrip* other : above)
        if (!other->restingPlace().intersected(strip).empty())
            cost += hidesAnotherStrip;
    if (const auto banner = AdmobManager::getInstance().topCentreBanner();
        banner && !banner->intersected(strip).empty())
        cost += hidesAnotherStrip;
    for (const auto& [figure, isDimmed] : beneath.readouts)
        cost += (isDimmed ? hidesADimmedReadout : hidesAReadout) * shareOf(figure, strip);
    double overDialogs = 0;
    for (const Rect& dialog : beneath.dialogs)
        overDialogs += shareOf(strip, dialog);
    cost += hidesADialog * std::min(1.0, overDialogs);

    // A button counts where a press in the middle of what the strip would hide of it reaches it now, by how much of
    // it the strip would hide.
    for (const DisplayObject* button : beneath.buttons) {
        const Rect bounds = button->stageBounds();
        const Rect hidden = bounds.intersected(strip).intersected(runtime::stageRect);
        if (!hidden.empty() && buttonAround(&beneath.stage->objectAt(hidden.centre())) == button)
            cost += keepsPresses ? refusesAPress : hidesAButtonFromView * shareOf(bounds, strip);
    }
    return cost;
}

} // namespace game
