/*
 * Brings up one run of the game and takes it down again. The managers are built first, from the
 * services handed in by the platform; then the classes that artwork can name are registered, and
 * only then is Main made and put on the stage. Destruction goes the other way, with Main leaving
 * the stage while the managers still exist.
 */
#include "game/Application.h"

#include "game/Main.h"
#include "game/gameplay/Officer.h"
#include "game/gameplay/gameplaycity/bank/AmountPanel.h"
#include "game/gameplay/gameplaycity/bank/BorrowMoneyManager.h"
#include "game/gameplay/gameplaycity/bank/RepayMoneyManager.h"
#include "game/gameplay/gameplayenviro/CircularLoader.h"
#include "game/gameplay/gameplayenviro/CompanyStatusManager.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Goods.h"
#include "game/gameplay/gameplayenviro/GoodsBox.h"
#include "game/gameplay/gameplayenviro/GoodsPropertiesManager.h"
#include "game/gameplay/gameplayenviro/Report_GoodsSelling.h"
#include "game/gameplay/gameplayenviro/Report_MonthlyIncomeAndExpensesChart.h"
#include "game/gameplay/gameplayenviro/SellerOfStand.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "game/gameplay/gameplayenviro/StandBodyManager.h"
#include "game/gameplay/quest/QuestManagerUI.h"
#include "game/settingspanel/BarAdjuster.h"
#include "game/splashscreen/Preloader.h"

namespace game {

namespace {

/// The classes that the artwork may name in `data-class`.
void registerPlacedClasses(runtime::Runtime& runtime)
{
    runtime
        .registerClasses<BarAdjuster, BorrowMoneyManager, CircularLoader, CompanyStatusManager, GamePlayEnviroPanel,
                         Goods, GoodsBox, GoodsPropertiesManager, Officer, Preloader, PreloaderCatcher, QuestManagerUI,
                         RepayMoneyManager, Report_GoodsSelling, Report_MonthlyIncomeAndExpensesChart, SaveMoneyManager,
                         SellerOfStand, SellerOfStandIso, SingleCompanyStatusPerEnviro,
                         SingleStandDataForGoodsSellingReport, Stand, StandBodyManager, WithdrawMoneyManager>();
}

} // namespace

Application::Application(runtime::Runtime& runtime, const runtime::Platform& outside)
    : platform(outside), soundManager(outside.audio),
      admobManager(outside.banner, "parvistok-banner", "parvistok-interstitial"), saveLoadManager(outside.stores)
{
    // Comes before Main is made, so that any artwork built along with it already finds its classes
    // registered.
    registerPlacedClasses(runtime);
    root = std::make_shared<Main>();
    // Index 0 puts Main beneath whatever else the stage holds or is given later.
    runtime.stage->addChildAt(root, 0);
}

Application::~Application()
{
    // The stage shares ownership of Main, so without this it would outlive the managers, which go
    // as soon as this body ends. Main must still have a parent here.
    root->parent()->removeChild(*root);
}

} // namespace game
