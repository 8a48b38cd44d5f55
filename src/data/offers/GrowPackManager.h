#pragma once
#include <memory>
#include <vector>

#include "data/MinimalFuncManager.h"
#include "data/offers/GrowPack.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the grow packs; its members come with the feature.
struct GrowPackLocalData : LocalDataRecord<GrowPackLocalData> {
    using Self = GrowPackLocalData;
    HD_JSON_FIELDS()
};

/// The grow packs as the home page asks them. Until the packs' own rules exist nothing
/// fills the lists and nothing is raised.
class GrowPackManager : public MinimalFuncManager<GrowPackManager, GrowPackLocalData> {
public:
    using PackList = std::vector<std::shared_ptr<GrowPack>>;

    /// Raised when a pack's state changes.
    engine::Delegate<void()> OnGrowPackDataChanged;

    /// What the three lists answer; filled by the packs' rules once they exist.
    PackList activePackList, activeResoucePackList, activeChapterPackList;

    /// The active character grow packs, sorted.
    PackList ActivePackList() const { return activePackList; }
    /// The pack of `ActivePackList` that ends first; null when there is none.
    std::shared_ptr<GrowPack> ExpireFirst() const {
        std::shared_ptr<GrowPack> first;
        for (const auto& pack : activePackList)
            if (pack && (!first || pack->EndTime < first->EndTime)) first = pack;
        return first;
    }
    /// The active resource packs (type 2), by end time, the first of each sub-type kept.
    PackList ActiveResoucePackList() const { return activeResoucePackList; }
    /// The active chapter packs (type 3), by end time, the first of each sub-type kept.
    PackList ActiveChapterPackList() const { return activeChapterPackList; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GrowPackLocalData;
using NuvoFramework::Persistent::GrowPackManager;
