#pragma once

#include "runtime/Canvas.h"
#include "runtime/Event.h"
#include "runtime/Tween.h"

#include <array>
#include <memory>
#include <vector>

namespace runtime {

class Clip;
class Stage;

/// One pass over the display tree.
struct Drawing {
    Canvas& canvas;
    Time now;
    /// When something that was drawn will look different without anyone touching it.
    Time nextChange = Time::max();

    void changesAt(Time time) { nextChange = std::min(nextChange, time); }
};

/// Anything in the display tree. Always held by a `shared_ptr`.
///
/// An object may remove itself, or anything else, from any handler: whoever calls a listener, a delayed call or a
/// completion keeps its object alive until it returns. Listeners end with their object, and tweens and delayed calls
/// when it leaves the stage, so all of them can capture `this`.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Handler = std::function<void(const Event&)>;

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// From the artwork; what the code makes has none unless it is given one.
    std::string_view name() const { return instanceName; }
    /// The text is not copied.
    void setName(std::string_view literal) { instanceName = literal; }
    Clip* parent() const { return container; }
    bool isOnStage() const { return onStage; }
    /// Whether `other` is this object or lies within it.
    bool contains(const DisplayObject& other) const;
    virtual int currentFrame() const { return 1; }

    /// A question about where an object is can be put about now, or about once its tweens have ended: a window
    /// sliding in is then where it will rest, and one sliding out is already gone.
    enum class When : std::uint8_t { now, atRest };

    double x(When when = When::now) const { return get(Property::x, when); }
    double y(When when = When::now) const { return get(Property::y, when); }
    double alpha(When when = When::now) const { return get(Property::alpha, when); }
    Point position() const { return {x(), y()}; }
    /// Where the artwork placed it.
    Point home() const { return origin ? Point{origin->placement.x, origin->placement.y} : Point{}; }
    double homeAlpha() const { return origin ? origin->alpha : 1; }
    bool isVisible() const { return visible; }

    // Setting a property ends a tween of it, as a new tween would.
    void setX(double value) { set(Property::x, value); }
    void setY(double value) { set(Property::y, value); }
    void setScaleX(double value) { set(Property::scaleX, value); }
    void setScaleY(double value) { set(Property::scaleY, value); }
    void setRotation(double degrees) { set(Property::rotation, degrees); }
    void setAlpha(double value) { set(Property::alpha, value); }
    void setPosition(Point point);
    void setScale(double value);
    void setVisible(bool isVisible = true);

    /// Switched off, the pointer passes through the object and all within it.
    void setTakesPointer(bool takes) { takesPointer = takes; }
    bool takesThePointer() const { return takesPointer; }
    /// A button shows the hand cursor, and sinks while it is held.
    void setButtonMode(bool isButton) { buttonMode = isButton; }
    bool isButton() const { return buttonMode; }

    Matrix toParent(When when = When::now) const;
    Matrix toStage(When when = When::now) const;
    /// The box around all that is visible of it, in the parent's coordinates.
    Rect bounds(When when = When::now) const { return boundsUnder(toParent(when), when); }
    Rect stageBounds(When when = When::now) const { return boundsUnder(toStage(when), when); }

    /// Replaces the running tweens of the same properties, whose completions then never run.
    void tween(Tween motion);
    bool isTweening() const;
    Call delayedCall(Seconds delay, Callback callback);
    /// Stops this object's tweens where they are, and drops their completions and its delayed calls.
    void removeTweens();

    /// Hears events of `type` at `source` for as long as both objects live.
    void listen(DisplayObject& source, EventType type, Handler handler, Phase phase = Phase::bubble);
    void stopListening(DisplayObject& source, EventType type);
    void dispatch(Event& event);
    void raise(EventType type);

protected:
    /// Runs once, on first reaching the stage, after the same has run for its children.
    virtual void init() {}

    virtual void drawContent(Drawing& drawing, const Paint& paint) const = 0;
    virtual Rect boundsUnder(const Matrix& matrix, When when) const = 0;
    /// The innermost object that takes the pointer at a point in this object's coordinates.
    virtual DisplayObject* hitContent(Point point, When when) = 0;

    /// Asks for a new frame, if the change can be seen.
    void invalidate() const;

private:
    friend class Clip;
    friend class Stage;

    enum class Property : std::uint8_t { x, y, scaleX, scaleY, rotation, alpha };

    /// A property on its way. It is worked out when it is read, so motion that nobody looks at costs nothing.
    struct Track {
        Property property;
        Ease ease;
        double from;
        Time start;
        Time end;
        Call completion;
    };

    struct Listener {
        EventType type;
        Phase phase;
        std::weak_ptr<DisplayObject> owner;
        Handler handler;
    };

    double get(Property property, When when = When::now) const;
    void set(Property property, double value);
    void endTrack(Property property);
    void placeAs(const Artwork& artwork);
    void notify(const Event& event, Phase phase) const;

    virtual void markOnStage(bool isOn);
    virtual void initOnce();
    void draw(Drawing& drawing, const Paint& parentPaint) const;
    DisplayObject* hit(Point parentPoint, When when);

    Clip* container = nullptr;
    const Artwork* origin = nullptr;
    std::string_view instanceName;
    /// Where each property is, or will be when its tween ends.
    std::array<double, 6> properties{0, 0, 1, 1, 0, 1};
    std::vector<Track> tracks;
    std::vector<std::shared_ptr<Listener>> listeners;
    /// Delayed calls made in an earlier generation are void.
    unsigned generation = 0;
    bool visible = true;
    bool takesPointer = true;
    bool buttonMode = false;
    bool pressed = false;
    bool onStage = false;
    bool initialised = false;
};

/// `shared_from_this`, as the object's own type.
template <class T>
std::shared_ptr<T> share(T& object)
{
    return std::static_pointer_cast<T>(object.shared_from_this());
}

} // namespace runtime
