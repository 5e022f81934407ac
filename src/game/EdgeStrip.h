#pragma once

#include "game/View.h"

#include <vector>

namespace game {

/// Something that comes in from the top edge of the stage or its foot for a few seconds and goes again: a quest
/// notice, the trophy, or the saving notice. Each place it may hang in is a set of frames of its artwork. It chooses
/// its place once, as it comes in: the one that hides least of what the player will work or read once the windows on
/// show have come to rest. It stays there, unless something it covers becomes needed, such as a window opening
/// beneath it; then it slides to a better place, once in a showing.
class EdgeStrip : public View {
public:
    enum class Edge { top, foot };

    EdgeStrip(const EdgeStrip&) = delete;
    EdgeStrip& operator=(const EdgeStrip&) = delete;
    ~EdgeStrip() override;

    /// Has the strips on show look again at once at what lies beneath them, as a window opens or closes.
    static void lookAgain();

protected:
    /// The places are listed from the one liked best.
    EdgeStrip(std::string_view symbol, int placesToChooseFrom, bool takesPresses, Edge from = Edge::top);

    /// Begins a showing: it chooses its place, comes into it in half a second from just beyond its edge of the
    /// stage, as far as its farthest part lies from that edge, stays, and goes back in half a second. A showing under
    /// way ends at once, and the strip starts again from beyond the edge.
    void show(Seconds stay, const Callback& onArrival, Callback onGone);

    /// Its first frame in a place; the strip may add to it for words of different lengths.
    virtual int frameIn(int place) const = 0;
    /// Writes its words and pictures again after a change of place.
    virtual void fill() = 0;

private:
    /// What hiding the stage beneath would cost in each place, or only in the place where it hangs, with the
    /// windows on show at rest, and whether any of them is still on its way.
    struct Weighing {
        std::vector<double> costs;
        bool isSettling = false;
    };
    Weighing weighPlaces(bool everyPlace = true) const;
    /// Where it hangs once it has come in, on the stage.
    runtime::Rect restingPlace() const;
    runtime::Rect placeOf(int place);
    void moveTo(int place);
    void slideTo(int place);
    void leave(const Callback& onGone);
    void glance(Seconds after);

    /// Where it is out of sight, its places being at rest.
    double away() const;

    bool keepsPresses;
    Edge edge;
    int placeCount;
    int placeNow = 0;
    bool isHanging = false;
    double costWhenChosen = 0;
    runtime::Time arrival{};
    std::vector<runtime::Rect> places;
    runtime::Call nextGlance;
};

} // namespace game
