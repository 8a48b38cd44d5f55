#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/PricedButtonParts.h"
#include "ui/listview/RondixVerticalRect.h"

namespace NuvoFramework::Persistent {
class IapProduct;
class PassRewardByPool;
class ZarnetCombinationActivity;
}  // namespace NuvoFramework::Persistent
class BaseScrollElement;

/// What the activity's three pass tabs share: the recycling list of pass rows, where the
/// list stands after a refresh, the hint that plays over newly claimable rows, the paid
/// tiers' buy buttons and the countdown. The containing screen owns the tab for its own
/// life, binds it on every show and closes it on close.
class ActivityPassTab {
public:
    using Callback = std::function<void()>;
    using ProductPtr = std::shared_ptr<NuvoFramework::Persistent::IapProduct>;
    static constexpr const char* RewardPreviewPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopRewardPreview";
    static constexpr const char* TipsPopPath = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
    static constexpr float HintScrollSpeed = 1000;

    ActivityPassTab(engine::UiRect* root, std::vector<int> tiers);
    virtual ~ActivityPassTab();
    ActivityPassTab(const ActivityPassTab&) = delete;
    ActivityPassTab& operator=(const ActivityPassTab&) = delete;

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    Callback onRefreshed;
    engine::RoutineHandle CorCheckCanClaimAni{};
    bool isScrollEnd = false;
    bool isItemAniEnd = false;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Text> text_Timer;
    /// The paid tiers sold here, and their buy buttons by the same position.
    std::vector<int> tiers;
    std::vector<PricedButtonParts> buyButtons;

    /// The screen's pass toggle changed.
    virtual void OnClickPassReward(bool isOk);
    virtual void RefreshPassReward() = 0;
    /// The countdown; the containing screen calls it every frame.
    void Update();
    virtual void CloseExCom();
    void StopPassRewardCor();
    /// Plays the hint over the claimable rows not hinted yet, or moves the list to the row
    /// the player wants to see.
    void CheckCanClaimAni(int curLevel);
    void ScrollEnd() { isScrollEnd = true; }
    /// A buy button, or a claim that needs the tier: the tier's preview, which sells it.
    void OpenRewardPreview(int tier);

protected:
    NuvoFramework::Persistent::PassRewardByPool* Pass() const;
    int ConfigId() const;
    void BindList(const std::string& path, std::function<std::shared_ptr<BaseScrollElement>()> make);
    /// Each sold tier's buy button shows while the tier is not bought, with its price.
    void ShowBuyButtons();
    /// Sets the row count: the shown cells refresh in place when it stayed, else the list
    /// refills from the first row.
    void FillList(int count);
    /// The rows the hint and the positioning look at.
    virtual std::pair<int, int> HintRange() const = 0;
    /// Where the list goes with nothing to hint: `index` is the first claimable row or -1.
    virtual void Position(int curLevel, int index) = 0;
    /// Plays the show tweens of the row's cell; false when the row has no cell on screen.
    virtual bool ShowCell(int row, std::function<void()> callBack) = 0;
    /// After a tier purchase; `extraDue` says whether the task extra reward was due as the
    /// preview opened.
    virtual bool AfterPurchase(bool /*matched*/, bool /*extraDue*/) { return false; }

    /// `action` run only while the tab still stands, for pop-ups that may outlive it.
    Callback WhileAlive(Callback action) const;

private:
    engine::Routine PlayCanClaimAni(std::vector<std::vector<int>> groups);
    void OnPurchased(int tier, bool extraDue, const ProductPtr& product);
    /// Goes with the tab, so a callback running after it reads as gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
