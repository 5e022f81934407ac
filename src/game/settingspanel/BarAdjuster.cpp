/*
 * Turns the pointer's place into a value from 0 to 1, draws the knob and bar from it and passes it
 * to the attached volume object. Activation goes the other way, showing the value the volume
 * already has.
 */
#include "game/settingspanel/BarAdjuster.h"

#include "runtime/Runtime.h"

namespace game {

namespace {

constexpr double leftEnd = BarAdjuster::MINIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT;
constexpr double travel = BarAdjuster::MAXIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT - leftEnd;

} // namespace

void BarAdjuster::init()
{
    child("adjuster_mc").setButtonMode(true);
    on(runtime::EVENT_POINTER_DOWN, [this] {
        adjusterMousedDown = true;
        followPointer();
    });
    listen(*runtime::Runtime::getInstance().stage, runtime::EVENT_POINTER_MOVE, [this](const runtime::Event&) {
        if (adjusterMousedDown)
            followPointer();
    });
    onRelease([this] { adjusterMousedDown = false; });
}

void BarAdjuster::activate(SoundVolumeObject& volume)
{
    soundVolumeObject = share(volume);
    showValue(volume.getScaleValue());
}

void BarAdjuster::followPointer()
{
    // A pointer at 443.575 on the stage becomes 133.575 here, and 118.175 / 236.35 puts the value
    // at 0.5.
    const double pointerX = runtime::Runtime::getInstance().stage->pointer().x - RELATIVE_DISTANCE_OF_BAR_WITH_MOUSE_X;
    const double value = std::clamp((pointerX - leftEnd) / travel, 0.0, 1.0);
    // Held weakly, so once the volume is gone the knob still moves but sets nothing.
    if (const auto volume = soundVolumeObject.lock())
        volume->setScaleValue(value);
    showValue(value);
}

void BarAdjuster::showValue(double value)
{
    child("adjuster_mc").setX(leftEnd + value * travel);
    child("bar_mc").setScaleX(value);
}

} // namespace game
