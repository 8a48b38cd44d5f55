/*
 * Sells a powered-up start of the current main stage for an advert or for diamonds. Both pay
 * buttons are armed again at each show, so they carry the price of that moment. The two results
 * meet in OnLookEnd, which on success clears the screens and installs the battle; the diamond path
 * then adds a spending record, which the advert path does not.
 */
#include "screens/battle/UIPowerUpAds.h"

#include "battle/BattleTP.h"
#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Log.h"
#include "platform/AD_Placement.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIPowerUpAds::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    // A missing node is only logged and the screen goes on, which is why later uses test each part
    // for null.
    if (!FindPayParts(root, "BtnLayout/") || !image_Title)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIPowerUpAds::OnAwake() {
    if (button_Return)
        button_Return->onClick().AddListener([this] { UIManager::Instance().Close(AssetsName(), false, true); });
}

void UIPowerUpAds::OnShow(const ShowArgs&) {
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [this](bool paid, const std::any& extra) { OnPurchasedByDiamondCallBack(paid, extra); }, {}, true);
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(AD_Placement::VideoPowerUp,
                                   [this](bool ok, const std::any& extra) { OnLookEnd(ok, extra); });
    if (image_Title) IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UIPowerUpAds::OnLookEnd(bool success, const std::any&) {
    if (!success) return;
    UIManager::Instance().Close(AssetsName(), false, false);
    MainLevelManager& levels = MainLevelManager::Instance();
    // Replaces whatever stage was chosen on the level page: with 100001 chosen and 100002 current,
    // the battle is 100002.
    levels.choosedLevelID = levels.CurStage();
    UIManager::Instance().CloseAll(false, false, false);
    // Raised before Install, so code that runs during the install already finds the buff set.
    MainGameMgr::Instance().IsAddComBuff = true;
    SGameManager::Instance().Install(BattleLevelData::CreateMainBattleBattleLevelData(levels.choosedLevelID),
                                     BattleTP::MainBattle);
}

void UIPowerUpAds::OnPurchasedByDiamondCallBack(bool success, const std::any& extra) {
    // Read before OnLookEnd, so the record holds the price as it stood before the battle was
    // installed.
    const std::int64_t price = CommonData::Current().SkipAdsDiamondCost;
    OnLookEnd(success, extra);
    if (success) SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, price, DotID::PowerUpAds});
}
