#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// A task row of the activity's plain task tab. The row only holds its parts: the tab
/// that made it fills it through `onRefresh` whenever the list binds it to a row, and
/// must outlive the list's cells.
class ElementCombinationActivityTaskState : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/Element_CombinationActivityTaskState";
    using Refresh = std::function<void(int row, ElementCombinationActivityTaskState& cell)>;

    ~ElementCombinationActivityTaskState() override;

    Refresh onRefresh;
    engine::Ref<engine::UiRect> recTrans_CompleteBg;
    engine::Ref<engine::UiRect> recTrans_ProgressBg;
    engine::Ref<engine::Text> text_Task;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_ItemNum;
    engine::Ref<engine::Text> text_ExpNum;
    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::Text> text_Progress;
    engine::Ref<engine::UiRect> recTrans_Complete;
    engine::Ref<engine::Button> button_Claim;
    engine::Ref<engine::UiRect> recTrans_Claimed;
    engine::Ref<engine::UiRect> recTrans_UnFinish;
    engine::Ref<engine::Button> button_Goto;

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
};

/// A task row of the daily task tab: the plain row and the two multiplier badges the paid
/// pass brings, beside the item count and beside the activity exp.
class ElementCombinationActivityDailyTaskState : public ElementCombinationActivityTaskState {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityDailyTaskState";

    engine::Ref<engine::UiRect> recTrans_ItemTimes;
    engine::Ref<engine::Text> text_ItemTimes;
    engine::Ref<engine::UiRect> recTrans_ExpTimes;
    engine::Ref<engine::Text> text_ExpTimes;

    void FindMember() override;
};
