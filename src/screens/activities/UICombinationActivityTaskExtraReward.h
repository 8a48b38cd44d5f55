#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/OrderedMap.h"
#include "screens/activities/PassPopRewardList.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}

/// The extra share of the rewards of the tasks claimed before a paid pass tier was
/// bought, credited as the pop-up opens; its claim button only shows them again. Opened
/// with [activity, callback run after it closes (may be empty)].
class UICombinationActivityTaskExtraReward : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTaskExtraReward";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    std::function<void()> onClose;
    /// Item id to extra count, in the order the items were met.
    NuvoFramework::OrderedMap<int, int> curTaskExtraReward;

    engine::Ref<engine::Text> text_Exp;
    engine::Ref<engine::Button> button_Claim;
    PassPopRewardList rewardList;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnClickClaim();

private:
    void CloseSelf();
};
