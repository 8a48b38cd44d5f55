/*
 * Counts purchases in the saved record toward a bonus size that is read afresh at each call, so a
 * changed size applies to a count already saved.
 */
#include "data/community/TempleFairManager.h"

#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"

namespace NuvoFramework::Persistent {

bool TempleFairManager::AddBuffLookVedioNum() {
    TempleFairLocalData& data = Data();
    const int n = data.OpenBuildBuff_AD_Timer + 1;
    // At least, not equal: a saved 3 with the size lowered to 2 gives n = 4, which still earns.
    const bool bonus = n >= CommonData::Current().Build5_FixADNumber;
    data.OpenBuildBuff_AD_Timer = bonus ? 0 : n;
    data.SaveFlag();
    return bonus;
}

bool TempleFairManager::RedSpaceRed() const {
    const TempleFairLocalData* data = LocalData();
    return data && data->OpenBuildBuff_AD_Timer >= CommonData::Current().Build5_FixADNumber;
}

bool TempleFairManager::IsMainRed() const { return OpenFuncManager::Instance().IsFuncOpen(FuncID) && RedSpaceRed(); }

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TempleFairManager);
