/*
 * Fills in the loan cards and sends the package chosen. One test of assets and room decides both
 * how a card looks and whether its click counts.
 */
#include "game/gameplay/gameplaycity/bank/BorrowMoneyManager.h"

#include "game/StringOperation.h"
#include "game/database/DatabaseBank.h"
#include "game/gameplay/GamePlayDataManager.h"

namespace game {

namespace {

bool isAvailable(int idPackage)
{
    // Both limits are inclusive: a loan of 1000 fits when there is room for exactly 1000.
    return GamePlayDataManager::getCompanyAssetsValue() >=
               DatabaseBankLendService::getCompanyAssetsValueRequired(idPackage) &&
           DatabaseBankLendService::getLendAmount(idPackage) <= runState().getRoomForUserMoney();
}

} // namespace

void BorrowMoneyManager::refresh()
{
    using StringOperation::getSplitNumberStringBy3;
    for (int id = 1; id <= DatabaseBankLendService::count; ++id) {
        Clip& package = child(numbered("bankLendService", id, "_mc"));
        package.gotoFrame(isAvailable(id) ? 1 : 2);
        package.setText("moneyAmount_txt", getSplitNumberStringBy3(DatabaseBankLendService::getLendAmount(id)));
        package.setText("bankTokenRequired_txt",
                        getSplitNumberStringBy3(DatabaseBankLendService::getCompanyAssetsValueRequired(id)));
        // Asks again at the click, since assets or room may have changed after the card was drawn,
        // and the look alone does not block a click.
        onClick(package, [this, id] {
            if (isAvailable(id))
                send(EVENT_BORROW_MONEY, id);
        });
        package.setButtonMode(isAvailable(id));
    }
}

} // namespace game
