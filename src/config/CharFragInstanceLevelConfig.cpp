#include "config/CharFragInstanceLevelConfig.h"

#include "config/IntPair.h"
#include "framework/Log.h"

const config::Fields<CharFragInstanceLevelConfig::Self>& CharFragInstanceLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(BG), HD_FIELD(Icon), HD_FIELD(UnlockByMainStage),
         HD_FIELD(UnlockByLevel), HD_FIELD(IsCostChallengeCount), HD_FIELD(CharQuality), HD_FIELD(CharFragPool),
         HD_FIELD(RewardNum), HD_FIELD(ExtraRewardNum), HD_FIELD(ExtraRewardCon)},
        EnemyWaveColumns::Columns<Self>()};
    return fields;
}

std::vector<config::ExtraRewardCondition> CharFragInstanceLevelConfig::ExtraRewards() const {
    std::vector<config::ExtraRewardCondition> out;
    for (std::size_t i = 0; i < ExtraRewardCon.size(); ++i) {
        auto pair = config::ParseIntPair(ExtraRewardCon[i]);
        if (!pair) {
            Log::Error(
                "CharFragInstanceLevelConfig " + std::to_string(ID) + " ExtraRewardCon 配置错误: " + ExtraRewardCon[i],
                LogColor::green);
            continue;
        }
        out.push_back({pair->first, pair->second, i < ExtraRewardNum.size() ? ExtraRewardNum[i] : 0});
    }
    return out;
}
