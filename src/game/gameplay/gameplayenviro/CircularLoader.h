#pragma once

#include "game/View.h"
#include "runtime/Singleton.h"

namespace game {

/// The HUD's dial, which fills from six in the morning to six in the evening.
class CircularLoader : public View, public runtime::Singleton<CircularLoader> {
public:
    void showTime(int hour, int minute) { setProgress(std::max(0.0, (hour - 6) / 12.0 + minute / 720.0)); }

    void setProgress(double fraction)
    {
        const double pastHalf = fraction * 360 - 180;
        // The two half discs are stacked differently in each half of the day.
        gotoFrame(pastHalf < 0 ? 1 : 2);
        child("halfCircular1_mc").setRotation(std::min(pastHalf, 0.0));
        child("halfCircular2_mc").setRotation(std::max(pastHalf, 0.0));
    }

private:
    void init() override { setProgress(0); }
};

} // namespace game
