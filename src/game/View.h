#pragma once

#include "game/Types.h"
#include "game/ZBEvent.h"
#include "runtime/Clip.h"

namespace game {

using runtime::Callback;
using runtime::Clip;
using runtime::DisplayObject;
using runtime::Ease;
using runtime::EventType;
using runtime::Phase;
using runtime::Point;
using runtime::Seconds;

/// What every screen, popup and figure is: a clip that wires itself in `init`, tells its owner by events, and asks
/// to be taken away with `remove`. Its listeners and timed work end with it.
class View : public Clip {
public:
    static constexpr EventType EVENT_REMOVE{"EVENT_REMOVE", runtime::Bubbles::no};

    using Clip::Clip;

    void remove() { raise(EVENT_REMOVE); }

    /// Makes an object a button, in place of whatever this view had it do before.
    void onClick(DisplayObject& button, Callback action);
    void onClick(std::string_view button, Callback action) { onClick(child(button), std::move(action)); }
    /// The same, with the click sound first.
    void onClickWithDrip(DisplayObject& button, Callback action);
    void onClickWithDrip(std::string_view button, Callback action)
    {
        onClickWithDrip(child(button), std::move(action));
    }
    void ignoreClicks(DisplayObject& button);

    /// For a callback that is handed to something which may outlive this view.
    Callback whileOnStage(Callback action);

protected:
    virtual bool acceptsClicks() const { return true; }

    void onPress(DisplayObject& button, Callback action);
    /// Wherever on the stage the pointer is let go.
    void onRelease(Callback action);

    /// Hears an event raised by this view or anything within it.
    void on(EventType type, Callback handler, Phase phase = Phase::bubble);

    template <class... Values>
    void on(ZBEventType<Values...> type, std::type_identity_t<std::function<void(Values...)>> handler,
            Phase phase = Phase::bubble)
    {
        const auto unpack = [call = std::move(handler)](const runtime::Event& event) {
            std::apply(call, static_cast<const ZBEvent<Values...>&>(event).arrayOfSentValue);
        };
        listen(*this, {type.name}, unpack, phase);
    }

    /// The same, on its way down, before anything within has heard it.
    void onCapture(auto type, auto handler) { on(type, std::move(handler), Phase::capture); }

    template <class... Values>
    void send(ZBEventType<Values...> type, std::type_identity_t<Values>... values)
    {
        ZBEvent<Values...> event(type, std::forward<Values>(values)...);
        dispatch(event);
    }
};

} // namespace game
