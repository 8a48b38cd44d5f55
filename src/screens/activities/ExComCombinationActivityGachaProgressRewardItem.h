#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComItemIcon.h"

struct GachaByTotalTimesConfig;
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
struct GachaByTotalTimes;
}  // namespace NuvoFramework::Persistent

/// One milestone of an activity gacha's draw-count bar: its threshold and reward, and the
/// claim of that reward once the gacha's total draws reach the threshold.
class ExComCombinationActivityGachaProgressRewardItem {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityGachaProgressRewardItem";
    static constexpr const char* CanGetTween = "CanGet";

    explicit ExComCombinationActivityGachaProgressRewardItem(engine::UiRect* root);
    ~ExComCombinationActivityGachaProgressRewardItem();
    ExComCombinationActivityGachaProgressRewardItem(const ExComCombinationActivityGachaProgressRewardItem&) = delete;
    ExComCombinationActivityGachaProgressRewardItem& operator=(const ExComCombinationActivityGachaProgressRewardItem&) =
        delete;
    static std::unique_ptr<ExComCombinationActivityGachaProgressRewardItem> CreateInstance();

    int _idx = -1;
    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    NuvoFramework::Persistent::GachaByTotalTimes* _gacha = nullptr;
    std::function<void()> onClaim;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    AnimationManager::Anims tweenAnimation;
    engine::Ref<engine::Image> image_Current;
    engine::Ref<engine::Image> image_NotReached;
    engine::Ref<engine::Image> image_Reached;
    engine::Ref<engine::UiRect> recTrans_Single;
    engine::Ref<engine::UiRect> recTrans_Double;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Text> text_Times;

    /// Binds the content's group, its tweens and the claim press.
    void OnInite();
    /// Milestone `idx` of the activity's gacha; `onClaimCallBack` (may be empty) runs after
    /// each claim.
    void SetExCom(int idx, std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> bound,
                  std::function<void()> onClaimCallBack);
    /// Claimed, claimable or locked, from the gacha record.
    void Refresh();
    /// Records the claim, then credits and shows the reward; only while claimable.
    void GetActiveAward();
    void CloseExCom();

private:
    const GachaByTotalTimesConfig* Config() const;
    /// Lets a claim's pop-up outlive this widget.
    std::shared_ptr<ExComCombinationActivityGachaProgressRewardItem*> self_;
};
