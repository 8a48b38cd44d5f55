/*
 * Decides whether a guide step counts as done and records new steps in the save, searching the
 * saved list linearly each time.
 */
#include "data/GuideManager.h"

#include <algorithm>

#include "config/Configs.h"
#include "config/GuideConfig.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

namespace {
bool Holds(const GuideLocalData* data, int id) {
    return data && std::find(data->SaveTutorialID.begin(), data->SaveTutorialID.end(), id) != data->SaveTutorialID.end();
}
}  // namespace

bool GuideManager::IsSaveGuide(int guideId) const {
    if (Holds(LocalData(), guideId)) return true;
    GuideConfig* const* row = Configs::GuideConfigDict().TryGet(guideId);
    // A step missing from the list still counts when its row's SaveID is recorded; an absent or
    // null row gives false.
    return row && *row && Holds(LocalData(), (*row)->SaveID);
}

void GuideManager::SaveGuide(int guideId) {
    GuideLocalData* data = LocalData();
    if (!data || Holds(data, guideId)) return;
    data->SaveTutorialID.push_back(guideId);
    // Flagged before the broadcast, so listeners already find the step recorded.
    data->SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::SaveGuide);
}

}  // namespace NuvoFramework::Persistent
