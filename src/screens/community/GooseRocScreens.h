#pragma once
#include <functional>
#include <string>

#include "data/CommonData.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/AD_Placement.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/core/UIManager.h"

/// What the goose roc's screens share: their paths and the message that the player
/// entered or left them.
namespace GooseRocScreens {

inline constexpr const char* Building = "Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRoc";
inline constexpr const char* DanOpen = "Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRocDanOpen";
inline constexpr const char* RewardOpen = "Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRocRewardOpen";
inline constexpr const char* OtherDan = "Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRocOtherDan";
inline constexpr const char* RankUp = "Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRocRankUp";

/// `OpenOrCloseBuildUI` with whether a building screen shows.
inline void OpenOrCloseBuildUI(bool open) {
    MsgArgs args(MsgArgs::Array{open});
    MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
}

/// Registers `path` for the screen class.
inline int Regist(const char* path, const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(path, className);
    return 1;
}

/// Arms the pair of an advert and a diamond button that both give `onSuccess`; a
/// diamond payment first reports the diamonds taken for the feature `dotId`. Failures do
/// nothing.
inline void ArmPayOrWatch(ExComDiamondBtn* diamonds, ExComVideoBtn01* video, AD_Placement placement, DotID dotId,
                          std::function<void(DOT_ClaimWay)> onSuccess) {
    const int price = CommonData::Current().SkipAdsDiamondCost;
    if (diamonds)
        diamonds->SetExCom(
            price,
            [price, dotId, onSuccess](bool success, const std::any&) {
                if (!success) return;
                SDKHelper::Instance().Dot(DotID::DelItem, {101, price, static_cast<int>(dotId)});
                onSuccess(DOT_ClaimWay::Diamond);
            },
            {}, true);
    if (video)
        video->SetExCom(placement, [onSuccess](bool success, const std::any&) {
            if (success) onSuccess(DOT_ClaimWay::Video);
        });
}

}  // namespace GooseRocScreens
