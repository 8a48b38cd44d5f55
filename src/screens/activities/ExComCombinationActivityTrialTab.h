#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/PassPopRewardList.h"

class BattleLevelData;
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
struct TrialLevel;
}  // namespace NuvoFramework::Persistent

/// The trial page of the slot activity screens: the trial's featured role, the reward of
/// one clear, and the buttons that start the chain of trial battles and claim a clear.
/// When a chain ends the activity screen opens again on this page.
class ExComCombinationActivityTrialTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityTrialTab";
    static constexpr const char* TipsPop = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
    static constexpr int TipsKind = 1;
    static constexpr const char* TypeSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";
    static constexpr int TypeTextBase = 4100;

    explicit ExComCombinationActivityTrialTab(engine::UiRect* root);
    ~ExComCombinationActivityTrialTab();
    ExComCombinationActivityTrialTab(const ExComCombinationActivityTrialTab&) = delete;
    ExComCombinationActivityTrialTab& operator=(const ExComCombinationActivityTrialTab&) = delete;
    static std::unique_ptr<ExComCombinationActivityTrialTab> CreateInstance();

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    std::function<void()> onRefreshed;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_Bg;
    engine::Ref<engine::Image> image_Type;
    engine::Ref<engine::Text> text_Type;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_RolePivot;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::Button> button_RoleInfo;
    PassPopRewardList rewardList;
    engine::Ref<engine::UiRect> recTrans_Received;
    engine::Ref<engine::Button> button_Challenge;
    engine::Ref<engine::Button> button_Claim;

    /// Binds the activity; `onRefreshCallBack` (may be empty) runs at every refresh.
    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  std::function<void()> onRefreshCallBack);
    /// The tab toggle: shows the tab, refreshed, or hides it.
    void OnClickTrial(bool isOk);
    void RefreshTrial();
    void CloseExCom() {}

    /// The press of the claim button: the clear is counted claimed first, then its reward
    /// is credited and shown.
    void OnClickClaim();
    /// The press of the challenge button: the trial's chain of battles starts.
    void OnClickChallenge();

private:
    void SetTrial();
    NuvoFramework::Persistent::TrialLevel* Trial() const;
    int ConfigId() const;
    /// The statistics of one battle: its level, the line-up's attack and the activity.
    static void DotBattle(int dotId, const BattleLevelData& data, int configId);

    int roleId = 0;
    /// Lets a claim's pop-up outlive this tab.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};
