#pragma once
#include <cstdint>
#include <string>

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

/// What the side modes' victory screens share: the role models, the reward list, the
/// confirm button that flies the rewards to the top bar and then leads back to the
/// mode's hub. A mode fills `rewardDict` and credits it in its own `OnShow`. Main
/// thread only.
class InstanceResultSuccess : public NuvoFramework::HotFix::BaseUI {
public:
    ItemManager::ItemCountDic rewardDict;
    /// 1 + the reward flights that started.
    int FlyNum = 1;

    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::UiRect> recTrans_PlayerPrefab;
    engine::Ref<engine::Image> image_win_title;
    engine::Ref<engine::Text> text_ExtraCoin;
    engine::Ref<engine::UiRect> recTrans_Image_jiangli;
    engine::Ref<engine::Image> image_jianglititle;
    engine::Ref<RondixVerticalRect> loop_RewardList;
    engine::Ref<engine::Button> button_Sure;

    ~InstanceResultSuccess() override;
    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;

    void OnRefreshReward(ElementResultSuccessReward* cell, int index);
    virtual void OnClickSure();
    void Fly();
    void OnClickExit();

protected:
    /// The hub the confirm button leads back to.
    virtual const char* HubPath() const = 0;
    /// What every show begins with: a pending exit dropped, the top bar in its result
    /// state, the victory sound, the button live again.
    void BeginShow();
    /// Empties the reward list and fills it from `rewardDict`.
    void RefillRewards();
    /// The language sprites of both titles.
    void SetTitles();

private:
    void CancelExit();
    std::int64_t exitDelay_ = 0;
};
