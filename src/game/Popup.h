#pragma once

#include "game/View.h"

namespace game {

/// A window that slides in and out and is kept for its next opening. Once it is closing its buttons are dead, so
/// that a double tap answers only once.
class Popup : public View {
public:
    enum class Axis { x, y };

    /// Between its resting place and `offset` along an axis. With no time there is no motion.
    struct Slide {
        Axis axis = Axis::x;
        double offset = 0;
        Seconds time{};
        Ease ease = Ease::outCirc;
    };

    /// The width of the stage beside the HUD's column.
    static constexpr double floorWidth = 720;

    Popup(std::string_view symbol, Slide in, Slide out) : View(symbol), entrance(in), exit(out) {}

    void removeUsingTween();
    /// Shown, and not yet on its way out.
    bool isOpen() const { return isVisible() && !closing; }

protected:
    void attachUsingTween();
    bool acceptsClicks() const override { return !closing; }
    virtual void onSlidOut() { setVisible(false); }

private:
    void slide(const Slide& motion, double target, Callback onComplete);

    Slide entrance;
    Slide exit;
    bool closing = false;
};

} // namespace game
