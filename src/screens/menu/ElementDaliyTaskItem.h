#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "ui/cells/ElementCell.h"

struct DaliyTaskConfig;
class UIDaliyTask;

/// One row of the daily task list: the task, its progress and the activeness it pays.
/// The row reads its task from the manager's display order and refreshes itself while
/// it is bound, on every daily claim.
class ElementDaliyTaskItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DaliyTask/Element_DaliyTaskItem";

    /// The screen that owns the list; it outlives its rows.
    explicit ElementDaliyTaskItem(UIDaliyTask* owner) : ui(owner) {}
    ~ElementDaliyTaskItem() override;

    UIDaliyTask* ui;
    int row = -1;
    const DaliyTaskConfig* config = nullptr;
    /// The task's progress as last read; -1 once claimed.
    int curPro = 0;

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_State1;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_State3;
    engine::Ref<engine::UiRect> recTrans_ActiveIcon;
    engine::Ref<engine::Text> text_TaskName;
    engine::Ref<engine::Text> text_TaskProgress;
    engine::Ref<engine::Text> text_ActiveRewardNum;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void Refresh();
    void OnClick();

private:
    void OnGetDailyTask(MsgArgs*) { Refresh(); }
    void Listen(bool on);

    MsgManager::Handler refreshHandler = MsgManager::MsgDelegate::Bind(this, &ElementDaliyTaskItem::OnGetDailyTask);
    bool listening = false;
};
