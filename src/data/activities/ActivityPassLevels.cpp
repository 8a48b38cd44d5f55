/*
 * Looks up the pass reward row that a combination activity's config names and hands it out only
 * when its `ExpPerLevel` is above 0, so a caller that gets a row can divide by that field.
 */
#include "data/activities/ActivityPassLevels.h"

#include <string>

#include "config/ActivityPassRewardConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/Configs.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

const ActivityPassRewardConfig* ActivityPassLevels::Config(const ZarnetCombinationActivity& activity) {
    const CombinationActivityConfig* config = activity.Config();
    if (!config) return nullptr;
    const ActivityPassRewardConfig* row =
        Formula::GetConfig(Configs::ActivityPassRewardConfigDict(), config->ActivityPassRewardLLevelConfigId);
    // A missing row leaves here as null without another log line; a row with 0 or -5 goes on to
    // the error.
    if (!row || row->ExpPerLevel > 0) return row;
    Log::Error("策划配置错误 ActivityPassRewardConfig ID:" + std::to_string(row->ID) + " 的ExpPerLevel " +
                   std::to_string(row->ExpPerLevel) + " 不大于0，不能计算等级",
               LogColor::green);
    return nullptr;
}

}  // namespace NuvoFramework::Persistent
