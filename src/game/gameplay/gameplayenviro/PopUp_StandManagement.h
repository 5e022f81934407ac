#pragma once

#include "game/gameplay/gameplayenviro/StandReference.h"

namespace game {

class GoodsBox;

/// The window of one stand, with tabs for its goods, its equipment, and its paint and sale.
class PopUp_StandManagement : public View {
public:
    /// With the stand and the box.
    static constexpr ZBEventType<Stand&, int> EVENT_A_GOODS_BOX_WANNA_CHANGE_GOODS{
        "EVENT_A_GOODS_BOX_WANNA_CHANGE_GOODS"};

    static constexpr int ID_MANAGE_STAND_GOODS = 1;
    static constexpr int ID_MANAGE_STAND_PROPERTIES = 2;
    static constexpr int ID_MANAGE_STAND_BODY = 3;

    PopUp_StandManagement() : View("gameplay.gameplayenviro.PopUp_StandManagement") {}

    /// Keeps the tab that was chosen, where the time of day allows.
    void reinitStand(Stand& stand);
    void updateAppearanceAllGoodsBoxes() const;
    // Outside the morning only the goods tab is in reach, and its steppers are gone.
    void showAllChangableValueChangerButtons() const { setChangeable(true); }
    void hideAllChangableValueChangerButtons();

private:
    void init() override;
    GoodsBox& goodsBox(int box) const;
    void showTab(int idTab) const;
    void setChangeable(bool isChangeable) const;
    void updateTextOfStocks() const;
    void updateSellerAppearance() const;

    StandReference standReference;
};

} // namespace game
