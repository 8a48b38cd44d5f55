/*
 * Settles a won debuff battle as soon as its victory screen is shown. The level is booked first,
 * and only a booked win builds the reward and credits the picked-up coins; the reward is then
 * drawn, credited and reported item by item. Sure credits nothing more: it starts the flight and
 * reports the click. A refused win still gets its screen, with an empty reward.
 */
#include "screens/battle/debuff/UIDebuffInstanceResultSuccess.h"

#include <any>
#include <cmath>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/ComBuffTP.h"
#include "data/account/BuffManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "engine/math/FloatMath.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIDebuffInstanceResultSuccess::OnShow(const ShowArgs&) {
    BeginShow();
    const auto& battle = SGameManager::Instance().battleLevelData;
    // The pointer form of any_cast gives null instead of throwing when the custom data holds
    // another type, so such a battle counts as having no level.
    const auto* level = battle ? std::any_cast<std::shared_ptr<DebuffInstanceLevelData>>(&battle->customData) : nullptr;
    levelData = level ? *level : nullptr;
    DebuffInstanceManager& manager = DebuffInstanceManager::Instance();
    // Only a win that booked the level pays: a level out of order, already won or gone
    // from today's list would otherwise pay again.
    const bool booked = levelData && manager.FinishLevel(levelData->id);
    if (!booked)
        Log::Error("UIDebuffInstanceResultSuccess: level " + std::to_string(levelData ? levelData->id : 0) +
                       " was not booked; nothing credited",
                   LogColor::red);
    if (openAni) openAni->Play("Anim_ResultSuccess");
    // AddResouce pays whatever is in here, booked or not, so a reward left from an earlier show
    // must be gone before a refused win gets there.
    rewardDict.clear();
    extraCoin = 0;
    ExComParts::Show(text_ExtraCoin, false);
    if (booked) {
        BuildRewards();
        CreditExtraCoin();
    }
    ResultScreenParts::ShowLineUp(recTrans_PlayerPrefab.get(), manager.Data().BattleRoleDic);
    RefillRewards();
    AddResouce();
    SetTitles();
    if (levelData) SDKHelper::Instance().Dot(DotID::DebuffInstanceBattleSuccessLevel, {levelData->id});
}

void UIDebuffInstanceResultSuccess::BuildRewards() {
    rewardDict = levelData->RewardDic();
    const SGameManager& game = SGameManager::Instance();
    // Halves round to the even number: 7 coins at a rate of 0.5 gain 3.5, taken as 4, which makes
    // 11.
    if (int* coins = rewardDict.TryGet(ItemManager::COIN))
        *coins += engine::FloatMath::RoundToInt(game.SuccessCoinPre() * static_cast<float>(*coins));
    if (int* bonus = rewardDict.TryGet(DebuffBonusItem))
        *bonus += static_cast<int>(
            std::trunc(BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::Debuff_Up))));
}

void UIDebuffInstanceResultSuccess::CreditExtraCoin() {
    const SGameManager& game = SGameManager::Instance();
    if (game.ExtraCoin() < 1) return;
    // The rate is raised by 1 because this sum is the whole payment, not an addition: 5 coins at
    // 0.5 give 7.5, paid as 8. It stays out of rewardDict, so AddResouce does not pay it again.
    extraCoin = engine::FloatMath::RoundToInt((game.SuccessCoinPre() + 1) * static_cast<float>(game.ExtraCoin()));
    ExComParts::Show(text_ExtraCoin, true);
    if (text_ExtraCoin) text_ExtraCoin->SetText(Formula::FormatNumber(extraCoin));
    ItemManager::Instance().AddItem(ItemManager::COIN, extraCoin);
    SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::COIN, extraCoin, DotID::DebuffInstanceBattleSuccessLevel});
}

void UIDebuffInstanceResultSuccess::AddResouce() {
    for (const auto& [item, count] : rewardDict) {
        ItemManager::Instance().ChangeItem(item, count, false);
        SDKHelper::Instance().Dot(DotID::GetItem, {item, count, DotID::DebuffInstanceBattleSuccessLevel});
    }
}

void UIDebuffInstanceResultSuccess::OnClickSure() {
    Fly();
    if (levelData) SDKHelper::Instance().Dot(DotID::DebuffInstanceBattleSuccessReward, {levelData->id});
}
