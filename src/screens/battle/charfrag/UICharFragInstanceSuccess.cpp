#include "screens/battle/charfrag/UICharFragInstanceSuccess.h"

#include <any>
#include <iterator>
#include <memory>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "data/IconSprites.h"
#include "data/progression/CharFragInstanceManager.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenParts.h"
#include "screens/battle/charfrag/CharFragResultParts.h"
#include "ui/ExComParts.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UICharFragInstanceSuccess::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

UICharFragInstanceSuccess::~UICharFragInstanceSuccess() { CancelExit(); }

void UICharFragInstanceSuccess::FindMember() {
    CharFragResultParts::SetUIType(*this);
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
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharFragInstanceSuccess::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_Sure) button_Sure->onClick().AddListener(this, &UICharFragInstanceSuccess::OnClickSure);
    if (loop_RewardList && loop_RewardList->templateSource)
        loop_RewardList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementResultSuccessReward>();
            cell->refreshItem = [this](ElementResultSuccessReward* c, int row) { OnRefreshReward(c, row); };
            return cell;
        };
}

void UICharFragInstanceSuccess::OnShow(const ShowArgs&) {
    CancelExit();
    CharFragResultParts::ShowHud();
    AudioManager::Instance()->PlaySoloSE("bg_Win", 1);
    if (button_Sure) button_Sure->SetInteractable(true);
    const auto& battle = SGameManager::Instance().battleLevelData;
    CharFragInstanceManager& manager = CharFragInstanceManager::Instance();
    level = battle ? manager.GetLevelById(battle->levelId) : nullptr;
    const bool* isAd = battle ? std::any_cast<bool>(&battle->customData) : nullptr;
    rewardDict.clear();
    // The developer reset rebuilds the level list: a level it no longer holds, or one
    // without a chosen fragment, has nothing to credit.
    const CharFragInstanceLevelConfig* row = level ? level->Config() : nullptr;
    if (!row || level->ChoosedFrag < 1) {
        Log::Error("UICharFragInstanceSuccess: no chosen fragment for level " +
                       std::to_string(battle ? battle->levelId : 0) + "; nothing credited",
                   LogColor::red);
        level = nullptr;
    } else {
        manager.FinishLevel(level->Id, isAd && *isAd);
        // Looked up again: the booking may rebuild the records.
        level = manager.GetLevelById(battle->levelId);
    }
    if (openAni) openAni->Play("Anim_ResultSuccess");
    if (level && row) rewardDict.Set(level->ChoosedFrag, row->RewardNum + level->RewardNumExtraTotal());
    ExComParts::Show(text_ExtraCoin, false);
    ResultScreenParts::ShowLineUp(recTrans_PlayerPrefab.get(), manager.Data().BattleRoleDic);
    if (loop_RewardList) {
        loop_RewardList->ClearCells();
        loop_RewardList->totalCount = static_cast<int>(rewardDict.size());
        loop_RewardList->RefillCells(0);
    }
    AddResouce();
    IconSprites::SetByLang(image_jianglititle.get(), "Win_BG007");
    IconSprites::SetByLang(image_win_title.get(), "Win_BG005");
    if (level) SDKHelper::Instance().Dot(DotID::CharFragInstanceBattleSuccessLevel, {level->Id});
}

void UICharFragInstanceSuccess::OnClose() {
    CancelExit();
    if (openAni) openAni->Play("Empty");
    ResultScreenParts::ReleaseLineUp(recTrans_PlayerPrefab.get());
}

void UICharFragInstanceSuccess::AddResouce() {
    for (const auto& [item, count] : rewardDict) {
        ItemManager::Instance().ChangeItem(item, count, false);
        SDKHelper::Instance().Dot(DotID::GetItem, {item, count, DotID::CharFragInstanceBattleSuccessReward});
    }
}

void UICharFragInstanceSuccess::OnRefreshReward(ElementResultSuccessReward* cell, int index) {
    ResultScreenParts::FillRewardRow(cell, rewardDict, index);
}

void UICharFragInstanceSuccess::OnClickSure() { Fly(); }

void UICharFragInstanceSuccess::Fly() {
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

void UICharFragInstanceSuccess::OnClickExit() {
    UIManager& screens = UIManager::Instance();
    screens.Close(Path, false, true);
    screens.Close(CharFragResultParts::HudPath, false, true);
    CharFragResultParts::SelectTab(MainMenuBtsTP::Board);
    CharFragResultParts::ShowHub();
}

void UICharFragInstanceSuccess::CancelExit() {
    if (exitDelay_ != 0) TimeTools::StopDelayPlayFunc(exitDelay_);
    exitDelay_ = 0;
}
