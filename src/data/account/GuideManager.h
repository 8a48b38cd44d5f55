#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/BaseFuncManager.h"

class GuideStep;

namespace NuvoFramework::Persistent {

/// The saved state of the tutorial progress.
struct GuideLocalData : LocalDataRecord<GuideLocalData> {
    using Self = GuideLocalData;
    /// The guides recorded as done, each once, in the order recorded.
    std::vector<int> SaveTutorialID;
    HD_JSON_FIELDS(HD_JSON_FIELD(SaveTutorialID))
};

/// Picks, starts, ends and chains the tutorial's guides and records the done ones.
class GuideManager : public BaseFuncManager<GuideManager, GuideLocalData> {
public:
    static constexpr const char* ClickMaskPath = "Prefabs/UI/Common/Canvas_ClickMask";

    /// Trigger group to its guide ids, in table order.
    std::map<int, std::vector<int>> TutorialData;
    std::shared_ptr<GuideStep> CurrentCustomGuideStep;
    bool IsInGuide = false;
    std::function<void()> checkGuideEndCallBack;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    /// After a game update: records the guides an old save has already passed.
    void UpVersion() override;

    /// The guide to start for the trigger group, or -1.
    int CheckGuide(int group, bool isNextCheck = false);
    void StartGuide(int guideId, std::function<void()> endAction = nullptr);
    void EndGuide(int guideId);
    /// The guide itself, or the save guide its row names.
    bool IsSaveGuide(int guideId) const;
    /// Records the guide once, marks the record and broadcasts `SaveGuide`.
    void SaveGuide(int guideId);
    int CheckNextGuide(int guideId) const;

private:
    bool Holds(int id) const;
    /// The chain's end action, once.
    void CallCheckEnd();
    GuideLocalData& Data();
    /// Counts the starts, so that a start can tell whether another began inside it.
    unsigned startCount_ = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GuideLocalData;
using NuvoFramework::Persistent::GuideManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::GuideManager);
