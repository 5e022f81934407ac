/*
 * Runs one selling place: its stand slots, its stands, its customers and its running totals. An
 * empty slot shows an attacher, whose click is passed on as an event; a stand then attached takes
 * the attacher's position and hides it. The day begins by sending customers and ends by stopping
 * them and releasing those still bound for a stand. The totals are written to and read from one
 * line of the save.
 */
#include "game/gameplay/gameplayenviro/EnviroPVK.h"

#include "game/SaveLoadManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/NPCPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"
#include "runtime/Text.h"

namespace game {

namespace {

constexpr Seconds DELAY_DEPTH_SORTING = 0.1s;

/// Stands behind their road lie under the customers, and their sellers face us; those in front of it lie over them.
struct StandLayout {
    bool isBehindRoad;
    std::array<int, DatabaseEnviro::slotsPerEnviro> faces;

    // Slots count from 1. In the Market row, slot 2 gives the face -1, the second value 4 and
    // false for behind the road.
    StandPose poseOn(int slot) const { return {rowOf(faces, slot), isBehindRoad ? 2 : 4, isBehindRoad}; }
};

// Looked up by environment id, so the rows must stay in the order of the ids.
constexpr std::array<StandLayout, DatabaseEnviro::count> arrayOfStandLayoutPerEnviro{{
    {true, {1, 1}},    // Hill
    {false, {1, 1}},   // School
    {false, {1, -1}},  // Market
    {true, {1, 1}},    // Beach
    {false, {-1, -1}}, // Ship
}};

} // namespace

// customerContainer is looked up inside enviro_mc, so enviro_mc must stay declared before it in
// the class: members are initialised in the order of declaration.
EnviroPVK::EnviroPVK(int id)
    : idEnviro(id), enviro_mc(addNew<Clip>(numbered("gameplay.gameplayenviro.enviropvks.EnviroPVK", id))),
      customerContainer(enviro_mc.child("customerContainer_mc"))
{
    enviro_mc.setName("enviro_mc");
}

void EnviroPVK::init()
{
    listenToCustomersAndStands();
    for (int slot = 1; slot <= DatabaseEnviro::slotsPerEnviro; ++slot)
        activateAttacher(slot);
    // The night layer covers the scene, and would otherwise take the pointer from what lies under
    // it.
    enviro_mc.child("night_mc").setTakesPointer(false);
    updateDayAppearance(ID_DAY_APPEARANCE_MORNING);
}

void EnviroPVK::setShown(bool isShown)
{
    setVisible(isShown);
    // Stopped in either case, so a hidden environment does no sorting and showing one twice does
    // not rely on the old timer.
    depthSorting.stop();
    if (isShown) {
        // Sorted at once as well, since the timer's first turn comes only after the delay.
        sortCustomersByDepth();
        depthSorting.start(DELAY_DEPTH_SORTING, DELAY_DEPTH_SORTING, [this] { sortCustomersByDepth(); });
    }
}

void EnviroPVK::updateDayAppearance(DayAppearance appearance) const
{
    const bool isNight = appearance == ID_DAY_APPEARANCE_NIGHT;
    enviro_mc.setChildVisible("night_mc", isNight);
    for (const auto* lamp : {"lamp1_mc", "lamp2_mc"})
        enviro_mc.child(lamp).gotoFrame(isNight ? 1 : 2);
}

void EnviroPVK::activateAttacher(int slot)
{
    Clip& clip = attacher(slot);
    onClick(clip, [this, slot] { onClickAttacher(slot); });
    listen(clip, runtime::EVENT_POINTER_OVER, [&clip](const runtime::Event&) { clip.gotoFrame(2); });
    listen(clip, runtime::EVENT_POINTER_OUT, [&clip](const runtime::Event&) { clip.gotoFrame(1); });
}

void EnviroPVK::onClickAttacher(int slot)
{
    // Stands can be placed only in the morning; at other times the click is dropped before it
    // closes a window or raises an event.
    if (GamePlayManager::getInstance().idCurrentDayAppearance != ID_DAY_APPEARANCE_MORNING)
        return;
    GamePlayEnviroPanel::getInstance().playDripAndClosePopUp_StandManagement();
    if (idEnviro == DatabaseEnviro::ID_HILL && slot == PopUp_Tutorial::firstStandSlot)
        raise(PopUp_Tutorial::EVENT_STATE_CLICK_ATTACHER_THE_FIRST_STAND);
    send(EVENT_STAND_ATTACHER_CLICKED, idEnviro, slot);
}

void EnviroPVK::showFreeAttachers(bool areShown) const
{
    // Even when asked to show them, a slot that holds a stand keeps its attacher hidden.
    for (int slot = 1; slot <= DatabaseEnviro::slotsPerEnviro; ++slot)
        attacher(slot).setVisible(areShown && !getStandOnPosition(slot));
}

Clip& EnviroPVK::standContainer() const
{
    const bool isBehindRoad = rowOf(arrayOfStandLayoutPerEnviro, idEnviro).isBehindRoad;
    return enviro_mc.child(isBehindRoad ? "stanLowerContainer_mc" : "stanUpperContainer_mc");
}

Stand* EnviroPVK::getStandOnPosition(int slot) const
{
    // Gives null for an empty slot, which the callers use as the test for a free place.
    const auto found = std::ranges::find(arrayOfStands, slot, &Stand::getIdStandPositionInItsEnviro);
    return found == arrayOfStands.end() ? nullptr : found->get();
}

void EnviroPVK::attachNewStand(StandLook look, int slot)
{
    const StandPose pose = rowOf(arrayOfStandLayoutPerEnviro, idEnviro).poseOn(slot);
    const int head = runState().getIdAvailableSellerHairTypeRandomlyAndSpliceTheIndex();
    // A new stand can meet several quests, and the first of them would save it without the others.
    auto& saves = SaveLoadManager::getInstance();
    saves.holdSavesDuring([&] {
        settle(arrayOfStands.attachTo(standContainer(), look, pose, idEnviro, slot, head));
        saves.saveGame();
    });
}

void EnviroPVK::attachLoadedStand(std::span<const std::string_view> record)
{
    settle(arrayOfStands.attachTo(standContainer(), record));
}

// Shared by new and loaded stands. The place comes from the slot's attacher, so a record needs
// only the slot to put a stand back.
void EnviroPVK::settle(Stand& stand) const
{
    Clip& place = attacher(stand.getIdStandPositionInItsEnviro());
    stand.setPosition(place.position());
    place.setVisible(false);
    // Sorted by y after each addition, so that stands nearer the bottom of the stage are drawn
    // over those above them.
    standContainer().sortChildren([](const DisplayObject& each) { return each.y(); });
}

void EnviroPVK::removeStandOnPosition(int slot)
{
    if (Stand* stand = getStandOnPosition(slot)) {
        // The customer is let go while the stand still exists; the stand itself is removed last
        // and must not be used after that. An empty slot is left as it is.
        releaseCustomerOf(slot);
        attacher(slot).setVisible(true);
        stand->remove();
    }
}

void EnviroPVK::hideAllStandsChoosenArrow() const
{
    for (const auto& stand : arrayOfStands)
        stand->hideChoosenArrow_mc();
}

void EnviroPVK::readyToStartDay()
{
    for (const auto& stand : arrayOfStands)
        stand->readyToStartDay();
    showFreeAttachers(true);
}

void EnviroPVK::startDay()
{
    // The first customer comes at once, and the call also plans the next one, which nextCustomer
    // holds until endDay cancels it.
    attachNewCustomerAndScheduleNext();
    for (const auto& stand : arrayOfStands)
        stand->startDay();
    showFreeAttachers(false);
}

void EnviroPVK::endDay()
{
    // Cancelled first, so that no further customer is sent while the stands close.
    nextCustomer.cancel();
    for (const auto& stand : arrayOfStands) {
        stand->endDay();
        // Whoever is still on the way to it walks on, so that every coin of the day is in its report.
        releaseCustomerOf(stand->getIdStandPositionInItsEnviro());
    }
}

void EnviroPVK::implementEffectOfGameSpeed() const
{
    for (const auto& customer : arrayOfNPCPVKs)
        customer->implementEffectOfGameSpeed();
    for (const auto& stand : arrayOfStands)
        stand->implementEffectOfGameSpeed();
}

std::string EnviroPVK::getLineOfStands() const
{
    return std::string(DatabaseEnviro::getEnviroName(idEnviro)) + numbered(" ( ", getNumberOfStand(), " STANDS)\n");
}

// Adds to the totals at each call, so it must run once for a day, while today's figures still
// stand.
void EnviroPVK::addTodayToTotals()
{
    totalItemSold.addValue(getNumberOfItemSoldToday());
    totalIncome.addValue(getTodayIncomeInGold());
    totalExpenses.addValue(getDailyCost());
}

std::string EnviroPVK::getSellingDataOnString() const
{
    // Items sold, income, expenses: updateSellingData reads the fields by position, so a change of
    // order here must be made there too.
    return runtime::join(
        {std::to_string(getTotalItemSold()), std::to_string(getTotalIncome()), std::to_string(getTotalExpenses())},
        STRING_SPLITTER_PER_SELLING_DATA);
}

void EnviroPVK::updateSellingData(std::string_view record)
{
    const auto totals = runtime::split(record, STRING_SPLITTER_PER_SELLING_DATA);
    // Replaces the totals instead of adding to them, so loading a record does not pile it on
    // earlier figures. The record must hold all three fields.
    totalItemSold.setValue(StringOperation::readWholeNumber(totals.at(0)));
    totalIncome.setValue(StringOperation::readWholeNumber(totals.at(1)));
    totalExpenses.setValue(StringOperation::readWholeNumber(totals.at(2)));
}

} // namespace game
