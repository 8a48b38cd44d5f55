#pragma once
#include <memory>

#include "screens/activities/ActivityTaskTab.h"
#include "screens/activities/ExComShowBPLvlBar.h"

/// The task page of the slot activity screens: every displayed task in one list under
/// the pass level bar, whose icon the claimed exp flies to; rewards are never multiplied.
class ExComCombinationActivityTaskTab : public ActivityTaskTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityTaskTab";

    explicit ExComCombinationActivityTaskTab(engine::UiRect* root);
    ~ExComCombinationActivityTaskTab() override;
    /// A new tab over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityTaskTab> CreateInstance();

    std::unique_ptr<ExComShowBPLvlBar> exCom_ShowBPLvlBar_Task;

    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  Callback onRefreshCallBack, Callback onGotoCallBack) override;
    void OnClickTask(bool isOk) override;
    void RefreshTask() override;
    void CloseExCom() override;

protected:
    engine::Transform* FlyTarget() const override;
    void OnFlyEnd() override;
};
