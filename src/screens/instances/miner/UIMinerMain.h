#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "data/progression/MinerManager.h"
#include "data/progression/MinerStage.h"
#include "screens/instances/miner/ElementMinerMainOffLineRole.h"
#include "screens/instances/miner/ElementMinerMainOnlineRole.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/instances/InstanceHubUI.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/core/ScreenRegistration.h"

/// The mining hub: the mode's stages as a paged row, each with its unlock conditions,
/// progress and the rewards its runs stored per wave, claimed by tapping their boxes; the
/// day's runs and the countdown to their refill; and the start of a run or the resume of
/// the saved one. Opened without arguments, or with [skip the continue dialogue] and
/// optionally the id of the stage to show. Owns no data: everything is `MinerManager`'s.
/// Main thread only.
class UIMinerMain : public InstanceHubUI<MinerManager, ElementMinerMainOnlineRole, ElementMinerMainOffLineRole> {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerMain";
    static constexpr const char* InfoPath = "Prefabs/UI/Miner/Canvas_MinerInfo";
    static constexpr const char* BuffListPath = "Prefabs/UI/Miner/Canvas_MinerBuffList";
    static constexpr const char* HudPath = InstanceHubParts::HudPath;
    static constexpr const char* MessageBoxPath = "Prefabs/UI/Common/Canvas_MessageBox";
    static constexpr const char* ClaimTweenId = "Claim";
    static constexpr int PageCount = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    using Granted = std::function<void(const ItemManager::ItemCountDic&)>;

    /// One stage page of the row.
    struct Page : InstanceHubParts::StagePane {
        std::array<engine::Ref<engine::Text>, 3> text_UnlockDesc;
        engine::Ref<engine::Slider> slider_Progress;
        engine::Ref<engine::UiRect> normal_Reward_Box;
        engine::Ref<engine::Button> normal_Img_Box_Close;
        engine::Ref<engine::Text> text_Normal_Box_Num;
    };

    std::array<Page, PageCount> pages;

    engine::Ref<engine::Text> text_LeftCount;
    engine::Ref<engine::Button> button_Action;
    engine::Ref<engine::Button> button_Buff_Info;
    engine::Ref<engine::UiRect> rewardPreview;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Preview_Box_Num;
    engine::Ref<engine::Button> button_PreiviewReturn;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshStage();
    /// Fills page `slot` with the stage at `index`; hides it when the list has none there.
    void SetContent(int slot, int index);
    /// Claims what the wave keys of stage `stageId` stored; `callBack` gets the items
    /// granted, at once and empty when nothing was stored.
    void ClaimStageReward(int stageId, const std::vector<int>& waveKeys, Granted callBack);
    /// Claims every stored reward of the first stage that has any.
    void CheckRewardClaimeAuto(Granted callBack);
    void CheckShowContinueDialogue();
    void ShowRewardPreview(engine::Vector3 position, const std::vector<int>& ids, const std::vector<int>& counts);
    void HideRewardPreview();
    void SetTimer();
    void OnClickAction();
    void OnClickReturn();

private:
    /// Null when the list has no stage at `curDataIdx`.
    const MinerStage* CurStage();
    /// A box's claim: the event with [stage id, `eventKey`] for what was granted, then
    /// the stages start over where all is claimed.
    void ClaimBox(int stageId, int waveKey);
    static void Report(int stageId, int eventKey, const ItemManager::ItemCountDic& granted);
    void PreviewWave(int stageId, int waveKey, engine::Transform* at);
    void Abandon();
};
