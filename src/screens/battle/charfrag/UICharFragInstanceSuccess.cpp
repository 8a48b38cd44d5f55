/*
 * Turns a won battle into a recorded clear, a credited reward and a filled screen, all within
 * `OnShow`. The battle data names the level, the level names the chosen fragment, and `rewardDict`
 * carries the amount to both the reward rows and the crediting.
 */
#include "screens/battle/charfrag/UICharFragInstanceSuccess.h"

#include <any>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "data/progression/CharFragInstanceManager.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICharFragInstanceSuccess::OnShow(const ShowArgs&) {
    BeginShow();
    const auto& battle = SGameManager::Instance().battleLevelData;
    CharFragInstanceManager& manager = CharFragInstanceManager::Instance();
    level = battle ? manager.GetLevelById(battle->levelId) : nullptr;
    // The pointer form of `any_cast` gives null instead of throwing when the data holds no bool;
    // the win then counts as one without an ad.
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
    // One entry holds the base and the extras together: a base of 5 with extras of 2 gives 7.
    if (level && row) rewardDict.Set(level->ChoosedFrag, row->RewardNum + level->RewardNumExtraTotal());
    ExComParts::Show(text_ExtraCoin, false);
    ResultScreenParts::ShowLineUp(recTrans_PlayerPrefab.get(), manager.Data().BattleRoleDic);
    RefillRewards();
    AddResouce();
    SetTitles();
    if (level) SDKHelper::Instance().Dot(DotID::CharFragInstanceBattleSuccessLevel, {level->Id});
}

// Credits whatever `rewardDict` holds and does not empty it, so a second call would pay again;
// `OnShow` calls it once per show. An empty dictionary credits nothing.
void UICharFragInstanceSuccess::AddResouce() {
    for (const auto& [item, count] : rewardDict) {
        ItemManager::Instance().ChangeItem(item, count, false);
        SDKHelper::Instance().Dot(DotID::GetItem, {item, count, DotID::CharFragInstanceBattleSuccessReward});
    }
}
