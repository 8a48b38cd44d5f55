#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/listview/RondixVerticalRect.h"

namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
struct PoolTask;
struct TaskByPool;
}  // namespace NuvoFramework::Persistent
class ElementCombinationActivityTaskState;

/// What the activity's two task tabs share: the recycling list of task rows, how a row is
/// filled, claimed and followed to its screen, and the flight of activity exp after a
/// claim. The containing screen owns the tab for its own life, binds it on every show and
/// closes it on close.
class ActivityTaskTab {
public:
    using Callback = std::function<void()>;
    static constexpr const char* FlyingExp = "Prefabs/UI/Common/_Image_ActivityExp";
    static constexpr int FlyingExps = 6;
    static constexpr float GotoDelay = 0.1f;
    /// Building that the goose-egg, wool-shield and bank tasks need, with the toast of
    /// each when it is not standing.
    struct BuildingGate {
        int taskTP;
        int buildId;
        int text;
    };
    static constexpr BuildingGate BuildingGates[] = {{14, 15000, 70016}, {18, 16000, 70024}, {19, 11000, 70069}};

    explicit ActivityTaskTab(engine::UiRect* root);
    virtual ~ActivityTaskTab();
    ActivityTaskTab(const ActivityTaskTab&) = delete;
    ActivityTaskTab& operator=(const ActivityTaskTab&) = delete;

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    Callback onRefreshed;
    Callback onGoto;
    /// The task ids of the rows shown, in display order.
    std::vector<int> curTaskList;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<RondixVerticalRect> loop_TaskList;

    virtual void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                          Callback onRefreshCallBack, Callback onGotoCallBack);
    /// The screen's task toggle changed.
    virtual void OnClickTask(bool isOk) = 0;
    virtual void RefreshTask() = 0;
    /// Fills the cell of the row at `index`.
    void OnRefreshTask(int index, ElementCombinationActivityTaskState& cell);
    virtual void CloseExCom();

    /// The claim button of a row: claims the task, credits its reward (multiplied when the
    /// row showed the paid pass) and refreshes the tab.
    void OnClickClaim(int taskId, bool paidShown);
    /// The go-to button of a row: a closed feature or a missing building stops it with a
    /// toast; else the main menu switches tab, the task's screen opens and `onGoto` runs.
    void OnClickGoto(int taskId);

protected:
    /// Takes the list at `path` below the root; its cells come from `make` and this tab
    /// fills them.
    void BindList(const std::string& path, std::function<std::shared_ptr<ElementCombinationActivityTaskState>()> make);
    /// Shows `rows`: refilled from the top when their count changed, else the shown cells
    /// refreshed in place and, when `toTop`, the content moved back to the top.
    void ReloadRows(const std::vector<NuvoFramework::Persistent::PoolTask*>& rows, bool toTop);
    NuvoFramework::Persistent::TaskByPool* Pool() const;
    /// Whether the rows show and grant the paid pass's multiple; only the daily tab does.
    virtual bool PaysTimes() const { return false; }
    /// Shows the multiplier badges of a row when `shown`, as "x" and `times` + 1.
    virtual void ShowTimes(ElementCombinationActivityTaskState&, bool /*shown*/, int /*times*/) {}
    /// Where the exp flies.
    virtual engine::Transform* FlyTarget() const = 0;
    virtual void OnFlyEnd() {}

private:
    void Fly();
    /// Goes with the tab, so a flight ending after it reads as gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
