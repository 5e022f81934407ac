#pragma once

#include "game/database/DatabaseUpgrades.h"
#include "game/gameplay/gameplaycity/CounterWindow.h"

namespace game {

/// The upgrades of one department. An item is paid for when the purchase is approved, and
/// is the player's when the wait after it ends.
class PopUp_AssistantUpgrade : public CounterWindow {
public:
    PopUp_AssistantUpgrade();

    void reinitAssistantUpgrade(int department);

private:
    void init() override;
    Clip& itemGroup() const { return child("upgradeGroup_mc"); }
    Clip& itemSlot(int item) const { return itemGroup().child(numbered("upgradeItem", item, "_mc")); }
    void showWares(bool areShown) const;
    void updateUserMoney_txt() const;
    void updateAppearance();
    void showItem(Upgrade upgrade);
    void onClickBuy(Upgrade upgrade);
    void payFor(Upgrade upgrade);

    int idCategory = 1;
};

} // namespace game
