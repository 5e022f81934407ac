/*
 * Works out where an object is, when it must be redrawn and who hears its events. A property is
 * stored as its resting value; a track beside it remembers where a tween set out, so the value
 * shown is computed from the scheduler's time on each read. Setters and tweens call invalidate,
 * which requests a draw only if the object and all its containers are visible on stage. Leaving
 * the stage stops the tracks and voids pending calls by moving to a new generation.
 */
#include "runtime/DisplayObject.h"

#include "runtime/Runtime.h"

#include <utility>

namespace runtime {

namespace {

constexpr double pressedDepth = 2;

Scheduler& scheduler()
{
    return Runtime::getInstance().scheduler;
}

} // namespace

bool DisplayObject::contains(const DisplayObject& other) const
{
    return &other == this || (other.container && contains(*other.container));
}

double DisplayObject::get(Property property, When when) const
{
    const double target = properties[static_cast<std::size_t>(property)];
    if (when == When::atRest)
        return target;
    for (const Track& track : tracks) {
        if (track.property != property)
            continue;
        const Time now = scheduler().now();
        // A finished track stays listed until its property is set or tweened again, so its end has
        // to be checked here. The check also keeps a tween of no length from dividing by zero.
        if (now < track.end)
            return std::lerp(track.from, target,
                             eased(track.ease, Seconds(now - track.start) / (track.end - track.start)));
    }
    return target;
}

void DisplayObject::set(Property property, double value)
{
    // Compares with the value shown now, not the target: setting x to its target halfway through a
    // tween still needs a redraw.
    if (get(property) != value)
        invalidate();
    endTrack(property);
    properties[static_cast<std::size_t>(property)] = value;
}

void DisplayObject::endTrack(Property property)
{
    const auto track = std::ranges::find(tracks, property, &Track::property);
    if (track != tracks.end()) {
        // The tracks of one tween share its completion, so ending x alone cancels it even while y
        // runs on.
        track->completion.cancel();
        tracks.erase(track);
    }
}

void DisplayObject::setPosition(Point point)
{
    setX(point.x);
    setY(point.y);
}

void DisplayObject::setScale(double value)
{
    setScaleX(value);
    setScaleY(value);
}

void DisplayObject::setVisible(bool isVisible)
{
    if (visible == isVisible)
        return;
    // A hidden object's request would be dropped by invalidate, so it counts as visible while
    // asking, whether it is being shown or hidden.
    visible = true;
    invalidate();
    visible = isVisible;
}

void DisplayObject::placeAs(const Artwork& artwork)
{
    const Placement& at = artwork.placement;
    origin = &artwork;
    instanceName = artwork.name;
    // In the order of Property, whose values index this array.
    properties = {at.x, at.y, at.scaleX, at.scaleY, at.rotation, artwork.alpha};
    takesPointer = takesPointer && artwork.takesPointer;
}

Matrix DisplayObject::toParent(When when) const
{
    return Matrix::of(
        {x(when), y(when), get(Property::scaleX, when), get(Property::scaleY, when), get(Property::rotation, when)});
}

Matrix DisplayObject::toStage(When when) const
{
    return container ? container->toStage(when) * toParent(when) : toParent(when);
}

void DisplayObject::invalidate() const
{
    if (!onStage)
        return;
    for (const DisplayObject* object = this; object; object = object->container)
        if (!object->visible)
            return;
    Runtime::getInstance().stage->requestDraw();
}

void DisplayObject::tween(Tween motion)
{
    // The delay is zeroed before the motion is stored, or the later call would wait again. Tweens
    // already running go on until then.
    if (const Seconds delay = std::exchange(motion.delay, Seconds::zero()); delay > Seconds::zero()) {
        delayedCall(delay, [this, motion = std::move(motion)] { tween(motion); });
        return;
    }

    const Time now = scheduler().now();
    const Call completion = motion.onComplete ? delayedCall(motion.time, std::move(motion.onComplete)) : Call();
    for (const auto& [property, target] :
         {std::pair(Property::x, motion.x), std::pair(Property::y, motion.y),
          std::pair(Property::scaleY, motion.scaleY), std::pair(Property::alpha, motion.alpha)}) {
        if (!target)
            continue;
        // Has to be read before endTrack, which leaves only the old target. With a linear ease, x
        // halfway from 0 to 100 sets out again from 50, not 100.
        const double from = get(property);
        endTrack(property);
        tracks.push_back({property, motion.ease, from, now, now + toTime(motion.time), completion});
        properties[static_cast<std::size_t>(property)] = *target;
    }
    invalidate();
}

bool DisplayObject::isTweening() const
{
    return std::ranges::any_of(tracks, [](const Track& track) { return scheduler().now() < track.end; });
}

Call DisplayObject::delayedCall(Seconds delay, Callback callback)
{
    // The locked pointer keeps the object alive while the callback runs. In a constructor
    // weak_from_this is still empty, so a call made there would never run.
    return scheduler().delayedCall(delay, [weak = weak_from_this(), madeIn = generation, run = std::move(callback)] {
        if (const auto self = weak.lock(); self && self->generation == madeIn)
            run();
    });
}

void DisplayObject::removeTweens()
{
    ++generation;
    // Each set erases the track it reads from, which ends the loop, and fixes the property at its
    // value of this moment.
    while (!tracks.empty())
        set(tracks.back().property, get(tracks.back().property));
}

void DisplayObject::listen(DisplayObject& source, EventType type, Handler handler, Phase phase)
{
    std::erase_if(source.listeners, [](const auto& listener) { return listener->owner.expired(); });
    source.listeners.push_back(
        std::make_shared<Listener>(Listener{type, phase, shared_from_this(), std::move(handler)}));
}

void DisplayObject::stopListening(DisplayObject& source, EventType type)
{
    // Clearing the owner instead of erasing the entry also silences a listener that a running
    // notify has already copied. The next listen at this source sweeps it out.
    for (const auto& listener : source.listeners)
        if (listener->type == type && listener->owner.lock().get() == this)
            listener->owner.reset();
}

void DisplayObject::notify(const Event& event, Phase phase) const
{
    // A copy, since handlers may add listeners.
    std::vector<std::shared_ptr<Listener>> due;
    for (const auto& listener : listeners)
        if (listener->phase == phase && listener->type == event.type)
            due.push_back(listener);
    for (const auto& listener : due)
        if (const auto owner = listener->owner.lock())
            listener->handler(event);
}

void DisplayObject::dispatch(Event& event)
{
    constexpr std::size_t usualDepth = 12;
    // Holds the target and its containers alive, and fixes the route even if a handler moves them.
    // With three entries, capture visits 2 then 1, and bubbling 0, 1, 2; the target itself gets no
    // capture phase.
    std::vector<std::shared_ptr<DisplayObject>> path;
    path.reserve(usualDepth);
    for (DisplayObject* object = this; object; object = object->container)
        path.push_back(object->shared_from_this());

    event.target = this;
    for (std::size_t depth = path.size() - 1; depth > 0; --depth)
        path[depth]->notify(event, Phase::capture);
    const std::size_t reach = event.type.bubbles == Bubbles::yes ? path.size() : 1;
    for (std::size_t depth = 0; depth < reach; ++depth)
        path[depth]->notify(event, Phase::bubble);
}

void DisplayObject::raise(EventType type)
{
    Event event(type);
    dispatch(event);
}

void DisplayObject::markOnStage(bool isOn)
{
    // Cleared before removeTweens, so that stopping the tweens requests no draw.
    onStage = isOn;
    if (!isOn)
        removeTweens();
}

void DisplayObject::initOnce()
{
    // The flag is set only on stage, so an earlier call does not use up the single run, and before
    // init, so init cannot start itself again.
    if (onStage && !std::exchange(initialised, true))
        init();
}

void DisplayObject::draw(Drawing& drawing, const Paint& parentPaint) const
{
    if (!visible)
        return;
    // Noted before the alpha test, or a fade in from 0 would never ask for its second frame.
    if (isTweening())
        drawing.changesAt(drawing.now);
    Paint paint{parentPaint.toStage * toParent(), parentPaint.alpha * alpha(), parentPaint.pressed || pressed};
    if (pressed)
        paint.toStage.ty += pressedDepth;
    if (paint.alpha > 0)
        drawContent(drawing, paint);
}

DisplayObject* DisplayObject::hit(Point parentPoint, When when)
{
    if (!visible || !takesPointer)
        return nullptr;
    const Matrix matrix = toParent(when);
    // A scale of 0 leaves no inverse, and nothing to hit.
    return matrix.determinant() == 0 ? nullptr : hitContent(matrix.inverse() * parentPoint, when);
}

} // namespace runtime
