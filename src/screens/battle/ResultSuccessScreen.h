#pragma once
#include <cstdint>

#include "data/items/ItemManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"

class ElementResultSuccessReward;

/// What every victory pop-up is made of: the role models' anchor, both titles, the
/// reward list filled from `rewardDict`, and the confirm button whose rewards fly to the
/// top bar before the screen leaves. Main thread only.
class ResultSuccessScreen : public NuvoFramework::HotFix::BaseUI {
public:
    /// Item id to the count credited once, in the order the reward expanded.
    ItemManager::ItemCountDic rewardDict;

    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::UiRect> recTrans_PlayerPrefab;
    engine::Ref<engine::Image> image_win_title;
    engine::Ref<engine::Text> text_ExtraCoin;
    engine::Ref<engine::UiRect> recTrans_Image_jiangli;
    engine::Ref<engine::Image> image_jianglititle;
    engine::Ref<RondixVerticalRect> loop_RewardList;
    engine::Ref<engine::Button> button_Sure;

    ~ResultSuccessScreen() override;

    void OnRefreshReward(ElementResultSuccessReward* cell, int index);
    /// Leaves the screen for wherever its mode goes next.
    virtual void OnClickExit() = 0;

protected:
    /// Looks the nodes above up below the animated root; missing ones stay null.
    void FindVictoryNodes();
    /// Gives the reward list cells that fill themselves from `rewardDict`.
    void ArmRewardList();
    /// Empties the reward list and fills it from `rewardDict`.
    void RefillRewards();
    /// The language sprites of both titles.
    void SetTitles();
    /// Starts a flight per reward and leaves once they have landed, at once when none
    /// started. Returns 1 + the number that started.
    int FlyThenExit();
    /// Drops a pending exit.
    void CancelExit();

    /// The delayed-call key of the exit; 0 when none is pending.
    std::int64_t exitDelay_ = 0;
};
