#pragma once
#include <memory>

#include "screens/activities/ActivityTieredPassTab.h"
#include "screens/activities/ExComShowBPLvlBar.h"

/// The pass page of the slot activity screens: the level bar and the buy-levels button
/// over the rows of both paid tiers.
class ExComCombinationActivityPassRewardTab : public ActivityTieredPassTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityPassRewardTab";
    static constexpr const char* PurchaseLvPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopPurchaseLv";

    explicit ExComCombinationActivityPassRewardTab(engine::UiRect* root);
    ~ExComCombinationActivityPassRewardTab() override;
    /// A new tab over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityPassRewardTab> CreateInstance();

    std::unique_ptr<ExComShowBPLvlBar> exCom_ShowBPLvlBar;
    engine::Ref<engine::Button> button_BuyLv;
    engine::Ref<engine::UiRect> recTrans_CannotBuyLv;

    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  Callback onRefreshCallBack, Callback onPassRewardPlusCallBack) override;
    void OnClickPassReward(bool isOk) override;
    void CloseExCom() override;
    void OnClickBuyLv();

protected:
    int InfoKind() const override { return 0; }
    void RefreshHeader(int curLevel, const ActivityPassRewardConfig& levels) override;
};
