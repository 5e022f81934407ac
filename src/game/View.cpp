/*
 * Turns plain callbacks into event listeners of this view. Buttons first drop their earlier
 * listener for the same event, while `on` and `onRelease` add one more at each call.
 */
#include "game/View.h"

#include "game/SoundManager.h"
#include "runtime/Runtime.h"

namespace game {

namespace {

DisplayObject::Handler ignoringEvent(Callback action)
{
    return [run = std::move(action)](const runtime::Event&) { run(); };
}

} // namespace

void View::onClick(DisplayObject& button, Callback action)
{
    stopListening(button, runtime::EVENT_CLICK);
    button.setButtonMode(true);
    listen(button, runtime::EVENT_CLICK, [this, run = std::move(action)](const runtime::Event&) {
        // Asked at each click, not when wired, so a view can refuse clicks for a while and keep
        // its buttons.
        if (acceptsClicks())
            run();
    });
}

void View::onClickWithDrip(DisplayObject& button, Callback action)
{
    onClick(button, [run = std::move(action)] {
        SoundManager::getInstance().play_sFX_Drip();
        run();
    });
}

void View::ignoreClicks(DisplayObject& button)
{
    stopListening(button, runtime::EVENT_CLICK);
    button.setButtonMode(false);
}

void View::onPress(DisplayObject& button, Callback action)
{
    stopListening(button, runtime::EVENT_POINTER_DOWN);
    button.setButtonMode(true);
    listen(button, runtime::EVENT_POINTER_DOWN, ignoringEvent(std::move(action)));
}

void View::onRelease(Callback action)
{
    // Heard on the stage because the pointer may have left the button by then.
    listen(*runtime::Runtime::getInstance().stage, runtime::EVENT_POINTER_UP, ignoringEvent(std::move(action)));
}

void View::on(EventType type, Callback handler, Phase phase)
{
    listen(*this, type, ignoringEvent(std::move(handler)), phase);
}

Callback View::whileOnStage(Callback action)
{
    // The weak pointer does not keep the view alive; the lock does, but only while the action
    // runs.
    return [weak = weak_from_this(), run = std::move(action)] {
        if (const auto self = weak.lock(); self && self->isOnStage())
            run();
    };
}

} // namespace game
