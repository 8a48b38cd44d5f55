#include "data/community/WoodshedManager.h"

#include "data/CommonData.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

bool WoodshedManager::IsFullContent() const {
    const WoodshedLocalData* data = LocalData();
    const Build_WoodshedLevelConfig* row = GetCurrentBuildCFG();
    return data && row && data->CurrentContent >= row->MaxContent;
}

void WoodshedManager::FirstBuild() {
    WoodshedLocalData& data = Data();
    data.CurrentContent = CommonData::Current().WoodsIniteContent;
    data.Timestamp = TimeTools::GetTimeStamp();
    data.SaveFlag();
}

}  // namespace NuvoFramework::Persistent
