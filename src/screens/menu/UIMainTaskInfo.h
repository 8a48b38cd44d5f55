/*
 * Declares the main task pop-up, whose state falls into two parts: the task snapshot with its
 * rewards, refilled by OnShow, and the widget references, looked up once in FindMember and null
 * when the template lacks a node.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "data/tasks/TaskData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn02.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

struct MainTaskConfig;

/// The current main task's details: its text, progress and rewards, a go-to shortcut
/// while it runs and the claim once it is complete. Re-reads the task on every show.
class UIMainTaskInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainTask/Canvas_MainTaskInfo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    // Item id to count for the shown task. The reward list is bound to this object's address, as
    // it is to keySort's.
    ItemManager::ItemCountDic rewardDic;
    std::vector<int> keySort;
    // Empty when there is no current task; otherwise a copy taken at show time.
    std::optional<TaskData> mainTaskData;
    // Points into the config table and is not owned; null means there is nothing to show or claim.
    const MainTaskConfig* mainTaskConfig = nullptr;
    // Id of the snapshot task, 0 without one; the claim compares it with the live task.
    int id = 0;
    engine::Ref<engine::Image> image_End;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> slider_Pro;
    engine::Ref<engine::Text> text_Pro;
    engine::Ref<engine::UiRect> recTrans_Image_Bg2;
    engine::Ref<RondixVerticalRect> loop_ItemList;
    // The two wrappers are owned here and may be null, so their inner buttons are reached after a
    // check.
    std::unique_ptr<ExObjComBtn01> exObj_Button_ReceiveRewards;
    std::unique_ptr<ExObjComBtn02> exObj_Button_GoTo;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReceive();
    void OnClickGoTo();

private:
    void SetUIType();
    void CloseSelf();
    bool IsComplete() const;
};
