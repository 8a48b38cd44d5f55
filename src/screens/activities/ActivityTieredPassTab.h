#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "screens/activities/ActivityPassTab.h"

struct ActivityPassRewardConfig;

/// The pass tabs of two paid tiers, the plain and the normal one: the first `TaskMaxLevel`
/// rows and the extra chest, the discount, the info and plus buttons, and claims that take
/// one track of every claimable row up to the tapped one.
class ActivityTieredPassTab : public ActivityPassTab {
public:
    static constexpr int Tiers = 2;

    explicit ActivityTieredPassTab(engine::UiRect* root);
    ~ActivityTieredPassTab() override;

    /// The indices of the pass rows the list shows before its extra chest.
    std::vector<int> passRewardUIList;
    Callback onPassRewardPlus;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::Text> text_Discount;
    engine::Ref<engine::Button> button_Plus;
    engine::Ref<engine::UiRect> recTrans_TaskTip;
    std::array<engine::Ref<engine::UiRect>, Tiers> recTrans_Owned;

    virtual void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                          Callback onRefreshCallBack, Callback onPassRewardPlusCallBack);
    void RefreshPassReward() override;
    void CloseExCom() override;
    /// A tap on row `index`'s free reward (`isFree`) or on its reward of paid `tier`.
    void OnClaimPassReward(int index, bool isFree, int tier);

protected:
    /// The tips pop-up's kind for the info button.
    virtual int InfoKind() const = 0;
    /// The header's own parts, from the current level.
    virtual void RefreshHeader(int curLevel, const ActivityPassRewardConfig& levels) = 0;
    std::pair<int, int> HintRange() const override;
    void Position(int curLevel, int index) override;
    bool ShowCell(int row, std::function<void()> callBack) override;

private:
    void OnClickInfo();
    void OnClickPlus();
};
