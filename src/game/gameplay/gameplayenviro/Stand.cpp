/*
 * Builds a stand, new or from its saved record, writes that record back, draws the stand, and
 * reports its placement and equipment to the quests and achievements. The look, the pose and the
 * seller's head decide which frames the artwork shows. The drawing methods work on the artwork
 * clip without checking it, so attachArtwork has to run first: init does this for a stand in an
 * environment, showPictureOf for a picture.
 */
#include "game/gameplay/gameplayenviro/Stand.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/database/DatabaseEnviro.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/SellerOfStand.h"
#include "game/gameplay/quest/QuestManager.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"
#include "runtime/Flipbook.h"
#include "runtime/Text.h"

namespace game {

using enum DatabaseAchievements::Id;
using enum DatabaseQuest::Id;
using StringOperation::readId;

// A new stand is worth half the price of its type: one that costs 1000 starts at 500.
Stand::Stand(StandLook standLook, StandPose standPose, int enviro, int slot, int head)
    : goods(standLook.idTypeStand), look(standLook), pose(standPose), idEnviro(enviro),
      idStandPositionInItsEnviro(slot), idHeadSeller(head),
      currentStandValue(DatabaseStand::getPrice(look.idTypeStand) / 2)
{
}

// The other constructor first sets up the goods and the value of a new stand of this type, and the
// saved ones then replace them. The fields are indexed without a check, so the record must hold
// all 17 in the order of Field.
Stand::Stand(std::span<const std::string_view> record)
    : Stand({readId(record[typeField]), readId(record[upperColourField]), readId(record[lowerColourField])},
            {readId(record[faceField]), readId(record[quadrantField]), record[sellerUpField] == "1"},
            readId(record[enviroField]), readId(record[slotField]), readId(record[headField]))
{
    // The span runs on to the end of the record, but updateFields takes only the six goods lists
    // from its front.
    goods.updateFields(record.subspan(goodsField));
    arrayOfStandPropertiesStatusIsBought.updateContent(record[propertiesField]);
    currentStandValue.setValue(StringOperation::readWholeNumber(record[valueField]));
}

std::string Stand::getAllDataOnString() const
{
    std::vector<std::string> fields;
    // These nine numbers, the six goods lists, the equipment and the value must follow the order
    // of Field, by which the constructor reads them back. Today's income and the open or closed
    // state are not part of the record.
    for (const int number :
         {look.idTypeStand, look.idColourUpper, look.idColourLower, idEnviro, idStandPositionInItsEnviro, pose.idFaceTo,
          pose.idQuadrantSeller, pose.sellerOnUpperPosition ? 1 : 0, idHeadSeller})
        fields.push_back(std::to_string(number));
    std::ranges::move(goods.getFields(), std::back_inserter(fields));
    fields.push_back(arrayOfStandPropertiesStatusIsBought.getContentOnString());
    fields.push_back(std::to_string(getCurrentStandValue()));
    return runtime::join(fields, STRING_SPLITTER_PER_DATA);
}

void Stand::init()
{
    // A picture gets no artwork yet, as its look is unknown until showPictureOf. It also takes no
    // clicks and is not reported as a placed stand.
    if (idEnviro == 0) {
        setTakesPointer(false);
        return;
    }
    attachArtwork();
    setScaleX(pose.idFaceTo);
    onClick(*this, [this] {
        SoundManager::getInstance().play_sFX_PlugSeed();
        raise(PopUp_Tutorial::EVENT_STATE_CLICK_THE_FIRST_STAND);
        send(EVENT_STAND_CLICKED, *this);
    });
    // Runs for a stand restored from a record as well as for one just bought, since init does not
    // tell them apart.
    reportPlacement();
}

// May be called again for another stand, as attachArtwork replaces the clip of the one before.
void Stand::showPictureOf(const Stand& original)
{
    look = original.look;
    idHeadSeller = original.idHeadSeller;
    attachArtwork();
}

// Each type of stand has its own clip, so a new type needs a new clip and not just other frames.
// The old one is removed first, or both would be on show.
void Stand::attachArtwork()
{
    if (artwork)
        removeChild(*artwork);
    artwork = &addNew<Clip>(numbered("gameplay.gameplayenviro.Stand", look.idTypeStand));
    artwork->gotoFrame(isMirrored() ? mirroredFrame : 1);
    updateAppearance();
    updateAppearanceStandDecors();
    hideChoosenArrow_mc();
}

// The artwork holds a seller in both positions. Only the one that the pose names is dressed, and
// the other is hidden. With isSellerThere false both are hidden, which is how endDay leaves the
// stand.
void Stand::updateAppearance(bool isSellerThere) const
{
    look.paint(*artwork);
    auto& upper = artwork->child<SellerOfStandIso>("sellerUp_mc");
    auto& bottom = artwork->child<SellerOfStandIso>("sellerBottom_mc");
    (pose.sellerOnUpperPosition ? upper : bottom)
        .showAppearance(pose.idQuadrantSeller, isMirrored(), idHeadSeller, look);
    upper.setVisible(isSellerThere && pose.sellerOnUpperPosition);
    bottom.setVisible(isSellerThere && !pose.sellerOnUpperPosition);
}

void Stand::updateAppearanceStandDecors() const
{
    for (int id = 1; id <= DatabaseStandProperty::count; ++id)
        artwork->setChildVisible(numbered("standDecor", id, "_mc"), isStandPropertyBought(id));
}

// Goes through updateAppearance so that the seller's shirt and apron change along with the body.
void Stand::updateColour(int idColourUpper, int idColourLower)
{
    look.idColourUpper = idColourUpper;
    look.idColourLower = idColourLower;
    updateAppearance();
}

void Stand::showChoosenArrow_mc()
{
    auto& arrow = artwork->child<runtime::Flipbook>("choosenArrow_mc");
    arrow.setVisible(true);
    arrow.play();
}

void Stand::hideChoosenArrow_mc()
{
    auto& arrow = artwork->child<runtime::Flipbook>("choosenArrow_mc");
    arrow.setVisible(false);
    arrow.stop();
}

// The four counting quests all get the same total of stands, while the quests about a place or a
// type hear only of a stand that matches.
void Stand::reportPlacement() const
{
    auto& quests = QuestManager::getInstance();
    const int stands = GamePlayDataManager::getTotalStands();
    for (const auto quest :
         {ID_QUEST_BUY_YOUR_FIRST_STAND, ID_QUEST_HAVING_3_STANDS, ID_QUEST_HAVING_6_STANDS, ID_QUEST_HAVING_10_STANDS})
        quests.updateStatus(quest, stands);
    if (idEnviro == DatabaseEnviro::ID_BEACH)
        quests.updateStatus(ID_QUEST_SET_A_STAND_ON_BEACH);
    if (idEnviro == DatabaseEnviro::ID_MARKET)
        quests.updateStatus(ID_QUEST_SET_A_STAND_ON_MARKET);
    if (look.idTypeStand == ID_TYPE_STAND_PEDICAB)
        quests.updateStatus(ID_QUEST_BUY_A_PEDICAB_STAND);
    if (look.idTypeStand == ID_TYPE_STAND_BEMO)
        quests.updateStatus(ID_QUEST_BUY_A_BEMO_STAND);
    if (look.idTypeStand == ID_TYPE_STAND_ANGGUNA)
        quests.updateStatus(ID_QUEST_BUY_AN_ANGGUNA_STAND);

    auto& achievements = AchievementManager::getInstance();
    for (const auto achievement : {ID_ACHIEVEMENT_HAVING_3_STANDS, ID_ACHIEVEMENT_OWN_10_STANDS_ON_ALL_AREA})
        achievements.checkAchievement(achievement);
    // Unlike the quests above, these get the type of whichever stand was placed, with no test
    // here.
    for (const auto achievement : {ID_ACHIEVEMENT_OWN_THE_BEMO_STAND, ID_ACHIEVEMENT_OWN_THE_ANGGUNA_STAND,
                                   ID_ACHIEVEMENT_OWN_THE_BEST_CAR_STAND})
        achievements.checkAchievement(achievement, look.idTypeStand);
}

// Equipment ids start at 1 and the flags at 0, so id 1 sets flag 0.
void Stand::setIsStandPropertyBought(int id)
{
    // First the equipment, so that the save which a completed quest makes already holds what was paid for.
    arrayOfStandPropertiesStatusIsBought.setFlag(id - 1);
    updateAppearanceStandDecors();

    auto& quests = QuestManager::getInstance();
    if (id == DatabaseStandProperty::ID_X_BANNER)
        quests.updateStatus(ID_QUEST_BUY_A_X_BANNER_AND_EQUIP_IT);
    if (id == DatabaseStandProperty::ID_PRICE_SCANNER)
        quests.updateStatus(ID_QUEST_BUY_PRICE_SCANNER);
    if (id == DatabaseStandProperty::ID_TELEVISION)
        quests.updateStatus(ID_QUEST_EQUIP_A_STAND_WITH_TELEVISION);
    // The count already includes the new piece, because its flag was set above.
    AchievementManager::getInstance().checkAchievement(ID_ACHIEVEMENT_OWN_A_STAND_WITH_2_DECORS,
                                                       arrayOfStandPropertiesStatusIsBought.countPositive());
}

} // namespace game
