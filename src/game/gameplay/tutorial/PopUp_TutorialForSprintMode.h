#pragma once

#include "game/View.h"

namespace game {

/// Explains the sprint. Its button comes after a second, so that it is read.
class PopUp_TutorialForSprintMode : public View {
public:
    PopUp_TutorialForSprintMode() : View("gameplay.tutorial.PopUp_TutorialForSprintMode") {}

private:
    void init() override
    {
        delayedCall(1s, [this] {
            gotoFrame(2);
            onClick("ok_btn", [this] { remove(); });
        });
    }
};

} // namespace game
