#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/widgets/ExComParts.h"

/// The nodes a bonus card and an achievement row share: the three states (running,
/// claimable, claimed with its stamp), the progress bar with its text, the reward icon
/// and count and the task's text.
struct TaskCardParts {
    engine::Ref<engine::UiRect> recTrans_State1;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_State3;
    engine::Ref<engine::Image> image_Stamp;
    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::Text> text_TaskProgress;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_TaskName;
    engine::Ref<engine::Text> text_RewardNum;

    void Bind(engine::Transform* root) {
        recTrans_State1 = ExComParts::ChildRect(root, "_State1");
        recTrans_State2 = ExComParts::ChildRect(root, "_State2");
        recTrans_State3 = ExComParts::ChildRect(root, "_State3");
        image_Stamp = ExComParts::Child<engine::Image>(root, "_State3/Button3_Sure/ImgIcon");
        slider_Progress = ExComParts::Child<engine::Slider>(root, "_Progress");
        text_TaskProgress = ExComParts::Child<engine::Text>(root, "_Progress/Text_TaskProgress");
        if (engine::UiRect* icon = ExComParts::ChildRect(root, "ExCom_ItemIcon"))
            exCom_ItemIcon = std::make_unique<ExComItemIcon>(icon);
        text_TaskName = ExComParts::Child<engine::Text>(root, "Text_TaskName");
        text_RewardNum = ExComParts::Child<engine::Text>(root, "Text_RewardNum");
    }
    /// Shows state node `state` (1 to 3) alone.
    void ShowState(int state) {
        ExComParts::Show(recTrans_State1, state == 1);
        ExComParts::Show(recTrans_State2, state == 2);
        ExComParts::Show(recTrans_State3, state == 3);
    }
};
