#include "screens/battle/InstanceResultSuccess.h"

#include <memory>

#include "data/items/IconSprites.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/UIManager.h"

InstanceResultSuccess::~InstanceResultSuccess() { CancelExit(); }

void InstanceResultSuccess::FindMember() {
    ResultScreenParts::SetUIType(*this);
    engine::Transform* root = RootAniTrans();
    openAni = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    recTrans_PlayerPrefab = ExComParts::ChildRect(root, "Image_Award/Image_win/Image_win7/_PlayerPrefab");
    image_win_title = ExComParts::Child<engine::Image>(root, "Image_Award/Image_win/Image_win_title");
    text_ExtraCoin = ExComParts::Child<engine::Text>(root, "Image_Award/Text_ExtraCoin");
    recTrans_Image_jiangli = ExComParts::ChildRect(root, "_Image_jiangli");
    image_jianglititle = ExComParts::Child<engine::Image>(root, "_Image_jiangli/_Image_jianglititle");
    loop_RewardList = ExComParts::Child<RondixVerticalRect>(root, "_Image_jiangli/RewardList");
    button_Sure = ExComParts::Child<engine::Button>(root, "Layout/Button_Sure");
    if (!(recTrans_PlayerPrefab && image_win_title && text_ExtraCoin && recTrans_Image_jiangli && image_jianglititle &&
          loop_RewardList && button_Sure))
        Log::Error(AssetsName() + ": the template lacks a node the screen needs", LogColor::red);
}

void InstanceResultSuccess::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_Sure) button_Sure->onClick().AddListener([this] { OnClickSure(); });
    if (loop_RewardList && loop_RewardList->templateSource)
        loop_RewardList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementResultSuccessReward>();
            cell->refreshItem = [this](ElementResultSuccessReward* c, int row) { OnRefreshReward(c, row); };
            return cell;
        };
}

void InstanceResultSuccess::BeginShow() {
    CancelExit();
    ResultScreenParts::ShowHud();
    AudioManager::Instance()->PlaySoloSE("bg_Win", 1);
    if (button_Sure) button_Sure->SetInteractable(true);
}

void InstanceResultSuccess::RefillRewards() {
    if (!loop_RewardList) return;
    loop_RewardList->ClearCells();
    loop_RewardList->totalCount = static_cast<int>(rewardDict.size());
    loop_RewardList->RefillCells(0);
}

void InstanceResultSuccess::SetTitles() {
    IconSprites::SetByLang(image_jianglititle.get(), "Win_BG007");
    IconSprites::SetByLang(image_win_title.get(), "Win_BG005");
}

void InstanceResultSuccess::OnClose() {
    CancelExit();
    if (openAni) openAni->Play("Empty");
    ResultScreenParts::ReleaseLineUp(recTrans_PlayerPrefab.get());
}

void InstanceResultSuccess::OnRefreshReward(ElementResultSuccessReward* cell, int index) {
    ResultScreenParts::FillRewardRow(cell, rewardDict, index);
}

void InstanceResultSuccess::OnClickSure() { Fly(); }

void InstanceResultSuccess::Fly() {
    if (button_Sure) button_Sure->SetInteractable(false);
    FlyNum = ResultScreenParts::FlyAll(loop_RewardList.get(), rewardDict);
    if (FlyNum <= 1) {
        OnClickExit();
        return;
    }
    exitDelay_ = TimeTools::DelayPlayFunction(ResultScreenParts::FlightTime(), [this] {
        exitDelay_ = 0;
        OnClickExit();
    });
}

void InstanceResultSuccess::OnClickExit() {
    UIManager& screens = UIManager::Instance();
    screens.Close(AssetsName(), false, true);
    screens.Close(ResultScreenParts::HudPath, false, true);
    ResultScreenParts::SelectTab(MainMenuBtsTP::Board);
    ResultScreenParts::ShowHub(HubPath());
}

void InstanceResultSuccess::CancelExit() {
    if (exitDelay_ != 0) TimeTools::StopDelayPlayFunc(exitDelay_);
    exitDelay_ = 0;
}
