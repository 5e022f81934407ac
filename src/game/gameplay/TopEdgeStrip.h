#pragma once

#include "game/View.h"

#include <vector>

namespace game {

/// Something that comes down from the top edge of the stage for a few seconds and goes again: a quest notice or the
/// trophy. Each place it may hang in is a set of frames of its artwork. It chooses its place once, as it comes down:
/// the one that hides least of what the player will work or read once the windows on show have come to rest. It
/// stays there, unless something it covers becomes needed, such as a window opening beneath it; then it slides to a
/// better place, once in a showing.
class TopEdgeStrip : public View {
public:
    TopEdgeStrip(const TopEdgeStrip&) = delete;
    TopEdgeStrip& operator=(const TopEdgeStrip&) = delete;
    ~TopEdgeStrip() override;

    /// Where it hangs once it has come down, on the stage.
    runtime::Rect restingPlace() const;

protected:
    /// The places are listed from the one liked best.
    TopEdgeStrip(std::string_view symbol, int placesToChooseFrom, bool takesPresses);

    /// Begins a showing: it chooses its place, comes down into it in half a second from as far above the top edge
    /// as its lowest part lies below it, stays, and goes up again in half a second. A showing under way ends at
    /// once, and the strip starts again from above the edge.
    void comeDown(Seconds stay, const Callback& onArrival, Callback onGone);

    int place() const { return placeNow; }
    /// Its first frame in a place; the strip may add to it for words of different lengths.
    virtual int frameIn(int place) const = 0;
    /// Writes its words and pictures again after a change of place.
    virtual void fill() = 0;

private:
    /// What hiding the stage beneath would cost in each place, with the windows on show at rest, and whether any
    /// of them is still on its way.
    struct Weighing {
        std::vector<double> costs;
        bool isSettling = false;
    };
    Weighing weighPlaces() const;
    runtime::Rect placeOf(int place);
    void moveTo(int place);
    void slideTo(int place);
    void leave(const Callback& onGone);
    void glance();

    bool keepsPresses;
    int placeCount;
    int placeNow = 0;
    bool isHanging = false;
    double costWhenChosen = 0;
    runtime::Time arrival{};
    std::vector<runtime::Rect> places;
    runtime::Call nextGlance;
};

} // namespace game
