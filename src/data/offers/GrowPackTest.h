#pragma once
#include <cstdint>
#include <memory>

#include "data/offers/GrowPackManager.h"

/// A pack whose offer ends at `endTime`, under a fresh id of the grow-pack record, for
/// tests of the countdowns that read the packs.
inline std::shared_ptr<GrowPack> PackEndingAt(std::int64_t endTime) {
    GrowPackManager& packs = GrowPackManager::Instance();
    if (!packs.LocalData()) packs.SwitchToCloudData();
    auto& ends = packs.LocalData()->unLockTimeDic;
    const int id = ends.empty() ? 1 : ends.rbegin()->first + 1;
    ends[id] = endTime;
    return std::make_shared<GrowPack>(id);
}
