/*
 * Steps through the upper and lower colours of a stand and paints a sample with the choice. Both
 * choosers run through the same code, driven by a table of their clips. Locked colours can still
 * be tried on; areColoursFree tells the caller whether the choice may be used.
 */
#include "game/gameplay/gameplayenviro/ColourPicker.h"

#include "game/database/DatabaseStand.h"
#include "game/gameplay/GamePlayDataManager.h"

namespace game {

namespace {

struct BodyPart {
    // A pointer to the member, so that one loop can read and change either colour of the look.
    int StandLook::*colour;
    std::string_view previous, next, sample, name, lock;
};

constexpr std::array<BodyPart, 2> parts{{
    {&StandLook::idColourUpper, "prevStandColour_btn", "nextStandColour_btn", "standColourSample_mc",
     "standColourUpper_txt", "lockerColour1_mc"},
    {&StandLook::idColourLower, "prevStandColourLower_btn", "nextStandColourLower_btn", "standColourLowerSample_mc",
     "standColourLower_txt", "lockerColour2_mc"},
}};

bool isFree(int idColour)
{
    constexpr int freeColours = 4;
    // The first four colours need no purchase. After them colour 5 belongs to item 1 of stand
    // management, colour 6 to item 2, and so on.
    return idColour <= freeColours ||
           runState().isUpgradeItemBought({DatabaseUpgrades::ID_CATEGORY_STAND_MANAGEMENT, idColour - freeColours});
}

} // namespace

void ColourPicker::activate(const Callback& onChange)
{
    for (const BodyPart& part : parts) {
        const auto stepping = [&](int step) {
            // The handler keeps a reference into chosen, so the picker must stay where it is for
            // as long as the buttons can be clicked. The step and the callback are copied.
            return [&colour = chosen.*part.colour, step, onChange] {
                colour = cycled(colour, step, DatabaseStand::colourCount);
                onChange();
            };
        };
        view.onClickWithDrip(part.previous, stepping(-1));
        view.onClickWithDrip(part.next, stepping(1));
    }
}

void ColourPicker::updateAppearance() const
{
    Clip& dummy = view.child("goodsStandDummy_mc");
    dummy.gotoFrame(chosen.idTypeStand);
    chosen.paint(dummy);
    for (const BodyPart& part : parts) {
        const int idColour = chosen.*part.colour;
        view.child(part.sample).gotoFrame(idColour);
        view.setText(part.name, DatabaseStand::getStandColour(idColour));
        view.setChildVisible(part.lock, !isFree(idColour));
    }
}

bool ColourPicker::areColoursFree() const
{
    return isFree(chosen.idColourUpper) && isFree(chosen.idColourLower);
}

} // namespace game
