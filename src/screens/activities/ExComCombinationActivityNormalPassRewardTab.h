#pragma once
#include <memory>

#include "screens/activities/ActivityTieredPassTab.h"

/// The pass page of the normal activity screen: the activity's exp total over the rows of
/// both paid tiers; the first tier bought brings the extra share of the tasks claimed.
class ExComCombinationActivityNormalPassRewardTab : public ActivityTieredPassTab {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityNormalPassRewardTab";
    static constexpr const char* TaskExtraRewardPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTaskExtraReward";

    explicit ExComCombinationActivityNormalPassRewardTab(engine::UiRect* root);
    /// A new tab over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityNormalPassRewardTab> CreateInstance();

    engine::Ref<engine::Text> text_Exp;

protected:
    int InfoKind() const override { return 5; }
    void RefreshHeader(int curLevel, const ActivityPassRewardConfig& levels) override;
    bool AfterPurchase(bool matched, bool extraDue) override;
};
