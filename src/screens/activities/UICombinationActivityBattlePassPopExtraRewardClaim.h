#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/activities/PassRewardByPool.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/activities/PassPopRewardList.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct ActivityPassRewardConfig;
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}

/// The pass rewards above the task level cap: claims them all when some can be claimed,
/// else shows the last level's rewards and how much exp brings another. Opened with
/// [activity, pass record, its `ActivityPassRewardConfig` row, callback]; the callback runs
/// on every close.
class UICombinationActivityBattlePassPopExtraRewardClaim : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopExtraRewardClaim";
    static constexpr int PreviewTitleText = 530080;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    const ActivityPassRewardConfig* activityPassRewardLevelConfig = nullptr;
    std::function<void()> callBack;
    PassRewardItems allRewards;

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Claim;
    engine::Ref<engine::Text> text_ClaimTitle;
    engine::Ref<engine::Text> text_PreviewTitle;
    PassPopRewardList rewardList;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickClaim();
    void OnClickExit();

private:
    /// The activity's pass; the record is looked up afresh, never held.
    PassRewardByPool* Pass() const;
};
