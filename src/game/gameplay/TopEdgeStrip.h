#pragma once

#include "game/View.h"

#include <vector>

namespace game {

/// Something that comes down from the top edge of the stage for a few seconds and goes again: a quest notice or the
/// trophy. Each place it may hang in is a set of frames of its artwork. While strips are shown they are laid out
/// again ten times a second, in the order of their rank, and each takes the place that hides least of what the
/// player can work or read at that moment. So whatever comes or goes beneath a strip, the strip steps aside at once.
class TopEdgeStrip : public View {
public:
    TopEdgeStrip(const TopEdgeStrip&) = delete;
    TopEdgeStrip& operator=(const TopEdgeStrip&) = delete;
    ~TopEdgeStrip() override;

    /// Whether the strip keeps the presses made on it from what lies beneath.
    bool takesPresses() const { return keepsPresses; }
    /// Where it hangs once it has come down, on the stage. It comes from as far above the top edge as its lowest
    /// part lies below it.
    runtime::Rect restingPlace() const;

protected:
    /// The rank decides who chooses first. The places are listed from the one liked best.
    TopEdgeStrip(std::string_view symbol, int order, int placesToChooseFrom, bool takesPresses);

    /// Chooses its place among the others on show, and checks again until it hides.
    void hang();
    void unhang();

    int place() const { return placeNow; }
    /// Its first frame in a place; the strip may add to it for words of different lengths.
    virtual int frameIn(int place) const = 0;
    /// Writes its words and pictures again after a change of place.
    virtual void fill() = 0;

private:
    /// What the strips may hide, as it stands while they let the pointer through.
    struct Beneath {
        runtime::Stage* stage = nullptr;
        std::vector<const DisplayObject*> buttons;
        /// The clock, the date and the money, and whether a window's dimmer lies over each.
        std::vector<std::pair<runtime::Rect, bool>> readouts;
        std::vector<runtime::Rect> dialogs;
    };

    /// Lays out every strip on show on the same stage.
    void arrange();
    Beneath whatLiesBeneath() const;
    void moveTo(int place);
    runtime::Rect restingPlace(int place);
    double costOf(int place, const std::vector<const TopEdgeStrip*>& above, const Beneath& beneath) const;
    void checkAgainSoon();

    int rank;
    int placeCount;
    bool keepsPresses;
    int placeNow = 0;
    bool isHanging = false;
    std::vector<runtime::Rect> places;
};

} // namespace game
