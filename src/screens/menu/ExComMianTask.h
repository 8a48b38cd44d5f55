#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "data/tasks/TaskData.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"

struct MainTaskConfig;

/// The home page's main-task widget: names the current main task with its progress; a
/// tap claims a complete task at once, with flying icons, or else opens the details.
/// It follows the main-task messages for its whole life. Main thread only; the host owns it.
class ExComMianTask {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainTask/ExCom_MianTask";
    static constexpr const char* DetailsPath = "Prefabs/UI/MainTask/Canvas_MainTaskInfo";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_Stade1;
    engine::Ref<engine::UiRect> recTrans_Stade2;
    engine::Ref<engine::Image> slider_Pro;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_redMainTask;
    engine::Ref<engine::UiRect> recTrans_Vfx_CommUI003;
    engine::Ref<engine::Text> text_Pro;
    engine::Ref<engine::Text> text_Name;
    std::optional<TaskData> mainTaskData;
    int id = 0;
    const MainTaskConfig* mainTaskConfig = nullptr;
    std::vector<engine::Ref<engine::TweenAnimation>> tweens;

    explicit ExComMianTask(engine::UiRect* root);
    ExComMianTask(const ExComMianTask&) = delete;
    ExComMianTask& operator=(const ExComMianTask&) = delete;
    ~ExComMianTask();

    /// Shows the current main task, or hides the widget when there is none or the feature is closed.
    void SetExCom();
    void OnClick();

private:
    void OnMainTaskMsg(MsgArgs*) { SetExCom(); }
    void ShowComplete(bool complete);
    void Claim();
};
