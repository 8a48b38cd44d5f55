#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/activities/ActivityTaskTab.h"
#include "screens/activities/ExComDailyTaskDay.h"

/// The daily task page of the normal activity screen: the pool's tasks split into days
/// behind a day selector, the activity's exp total, a countdown to its end, and rows that
/// show and grant the paid pass's multiple once a paid tier is bought.
class ExComCombinationActivityDailyTaskTab : public ActivityTaskTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityDailyTaskTab";

    explicit ExComCombinationActivityDailyTaskTab(engine::UiRect* root);
    ~ExComCombinationActivityDailyTaskTab() override;
    /// A new tab over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityDailyTaskTab> CreateInstance();

    std::vector<std::unique_ptr<ExComDailyTaskDay>> tabList;
    int curSelectIdx = 0;

    engine::Ref<engine::UiRect> recTrans_ExpIcon;
    engine::Ref<engine::Text> text_Exp;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::UiRect> recTrans_Days;

    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  Callback onRefreshCallBack, Callback onGotoCallBack) override;
    void OnClickTask(bool isOk) override;
    void RefreshTask() override;
    /// Rebuilds the day selector and selects the current day.
    void SetTask();
    void SetCurIdx(int idx, bool force);
    void ClickTab(int idx) { SetCurIdx(idx, false); }
    /// Reloads the rows of the selected day.
    void RefreshLoopList();
    /// The countdown; the containing screen calls it every frame.
    void Update();

protected:
    bool PaysTimes() const override { return true; }
    void ShowTimes(ElementCombinationActivityTaskState& cell, bool shown, int times) override;
    engine::Transform* FlyTarget() const override { return recTrans_ExpIcon.get(); }

private:
    void ClearDays();
};
