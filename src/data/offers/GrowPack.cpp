/*
 * Joins three sources by pack id: the table row, the end time kept by `GrowPackManager`, and the
 * store product named by the row's `PackId`. A lost row or product yields false, 0 or null, so
 * callers can ask about a pack at any time.
 */
#include "data/offers/GrowPack.h"

#include "config/GrowPacksConfig.h"
#include "data/purchases/IapManager.h"
#include "data/offers/GrowPackManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

const GrowPacksConfig* GrowPack::Config() const { return Formula::GetConfig(GrowPacksConfig::ConfigDic(), id); }

bool GrowPack::IsActive() const {
    const GrowPacksConfig* row = Config();
    return row && row->IsActive == 1;
}

int GrowPack::Type() const {
    const GrowPacksConfig* row = Config();
    return row ? row->Type : 0;
}

bool GrowPack::IsUnlock() const { return GrowPackManager::Instance().IsUnlockId(id); }

std::int64_t GrowPack::EndTime() const { return GrowPackManager::Instance().EndTimeOf(id); }

std::shared_ptr<IapProduct> GrowPack::product() const {
    const GrowPacksConfig* row = Config();
    const IapManager::ProductPtr* found = row ? IapManager::Instance().ProductsDic().TryGet(row->PackId) : nullptr;
    return found ? *found : nullptr;
}

bool GrowPack::IsSoldOut() const {
    const std::shared_ptr<IapProduct> sold = product();
    return sold && sold->IsReachLimit();
}

// A locked pack has the end -1, which any present time exceeds, so the unlock test must come
// first. At the end second itself the offer still runs.
bool GrowPack::Expire() const { return IsUnlock() && !IsSoldOut() && TimeTools::GetTimeStamp() > EndTime(); }

bool GrowPack::IsRunning() const {
    // A pack whose product the store lacks cannot be bought, so it is never offered.
    return IsUnlock() && !Expire() && product() && !IsSoldOut();
}

}  // namespace NuvoFramework::Persistent
