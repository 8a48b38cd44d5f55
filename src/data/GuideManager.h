#pragma once
#include <vector>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the tutorial progress.
struct GuideLocalData : LocalDataRecord<GuideLocalData> {
    using Self = GuideLocalData;
    /// The steps recorded as done, each once, in the order recorded.
    std::vector<int> SaveTutorialID;
    HD_JSON_FIELDS(HD_JSON_FIELD(SaveTutorialID))
};

/// So far the step records that start-up reads and writes; the guide chains come with
/// the feature.
class GuideManager : public MinimalFuncManager<GuideManager, GuideLocalData> {
public:
    /// The step itself, or the save step its guide row names.
    bool IsSaveGuide(int guideId) const;
    /// Records the step once, marks the record and broadcasts `SaveGuide`.
    void SaveGuide(int guideId);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GuideLocalData;
using NuvoFramework::Persistent::GuideManager;
