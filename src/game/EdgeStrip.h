#pragma once

#include "game/View.h"

#include <array>
#include <vector>

namespace game {

/// Something that comes in from the top edge of the stage or its foot for a few seconds and goes again: a quest
/// notice, the trophy, or the saving notice. Each kind of card it may show is a frame of its artwork. As it comes in,
/// it chooses its card and its place: one along its edge where it hides nothing that the player reads or presses once
/// the windows on show have come to rest, or, where no such place is free, one further in that it reaches from the
/// nearest edge without crossing any of it. It keeps its card in sight, and moves only by sliding it whole, as soon
/// as something it covers becomes needed.
class EdgeStrip : public View {
public:
    enum class Edge : std::uint8_t { top, foot, left, right };

    EdgeStrip(const EdgeStrip&) = delete;
    EdgeStrip& operator=(const EdgeStrip&) = delete;
    ~EdgeStrip() override;

    /// Has the strips on show look again at once at what lies beneath them, as a window opens or closes.
    static void lookAgain();

protected:
    /// The cards are listed from the one liked best.
    EdgeStrip(std::string_view symbol, int cardsToChooseFrom, bool takesPresses, Edge from = Edge::top);

    /// Begins a showing, and ends the one under way: it chooses its card and place, comes into it in half a second
    /// from just beyond the stage, stays, and goes back the way it came in half a second.
    void show(Seconds stay, const Callback& onArrival, Callback onGone);

    /// The frame of each card, drawn where the card hangs best; the strip may give words of different lengths a
    /// card of their own.
    virtual int frameIn(int card) const = 0;
    /// Writes its words and pictures again for a new card.
    virtual void fill() = 0;

private:
    struct Place {
        int card = 0;
        /// How far the card is moved from where its frame is drawn.
        Point shift;
        /// Where it rests, on the stage.
        runtime::Rect rect;
        Edge from = Edge::top;
        /// How much less it is liked than the card's own place, whatever it would hide.
        double dislike = 0;

        bool isFurtherIn() const;
    };
    class Weighing;

    std::vector<Place> placesFor() const;
    /// The place that hides least, of those of a card's shape, or of all.
    std::pair<Place, double> best(Weighing& weighing, const runtime::Rect* shapeKept = nullptr) const;
    /// What a place would hide, and on the way to it, by the edge that it chooses for the place.
    double costAt(Weighing& weighing, Place& place) const;
    /// The edges by which a place further in may be reached, and all that the card could cross to reach it.
    std::array<Edge, 3> waysIn() const;
    runtime::Rect wayOf(const Place& place) const;
    /// Chooses its card and place, and starts to come in.
    void comeIn();
    void slideTo(const Place& place);
    void leave(const Callback& onGone);
    void glance(Seconds after);
    /// Where it is out of sight, beyond the edge it comes in from.
    Point away() const;

    bool keepsPresses;
    Edge edge;
    int cardCount;
    /// Where each card is drawn.
    std::vector<runtime::Rect> cards;
    std::vector<Place> places;
    Place placeNow;
    bool isHanging = false;
    bool hasSlid = false;
    double costWhenChosen = 0;
    runtime::Time shownAt{};
    runtime::Time arrival{};
    runtime::Call nextGlance;
};

} // namespace game
