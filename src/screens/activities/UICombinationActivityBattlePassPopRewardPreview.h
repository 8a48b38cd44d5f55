#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/activities/PassRewardByPool.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/PassPopRewardList.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/PricedButtonParts.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
class IapProduct;
class ZarnetCombinationActivity;
}  // namespace NuvoFramework::Persistent

/// Shows one paid tier of a combination activity's pass (its rewards so far, the task
/// bonus it brings and all its rewards) and sells it. Opened with [activity, tier,
/// callback taking the product bought]; the opener's callback marks the tier bought.
class UICombinationActivityBattlePassPopRewardPreview : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopRewardPreview";
    using PurchasedCallBack = std::function<void(std::shared_ptr<NuvoFramework::Persistent::IapProduct>)>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    int idx = 0;
    PurchasedCallBack callBack;
    std::shared_ptr<NuvoFramework::Persistent::IapProduct> product;
    PassRewardItems curVipRewardList;
    std::vector<int> curTaskRewardList;
    PassRewardItems AllVipRewards;

    engine::Ref<engine::Button> button_Return;
    PricedButtonParts buy;
    engine::Ref<engine::UiRect> recTrans_SoFar;
    PassPopRewardList soFarList;
    engine::Ref<engine::UiRect> recTrans_Task;
    PassPopRewardList taskList;
    PassPopRewardList allList;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickBuy();
    void OnClickClose();

private:
    void ShowPrice();
    void ShowTaskRewards();
};
