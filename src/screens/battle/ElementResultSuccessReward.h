#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One reward row of the victory screens; the screen fills it through `refreshItem`.
class ElementResultSuccessReward : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/Element_ResultSuccessReward";

    /// Set by the screen when its list makes the cell: fills the cell for a row.
    std::function<void(ElementResultSuccessReward*, int)> refreshItem;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Image_BgFrag;
    engine::Ref<engine::UiRect> recTrans_Image_BgOther;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_New;
    engine::Ref<engine::Image> image_New;

    ElementResultSuccessReward() = default;
    explicit ElementResultSuccessReward(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementResultSuccessReward> CreateInstance() { return Spawn<ElementResultSuccessReward>(); }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override {
        if (refreshItem) refreshItem(this, RowOf(args));
    }
};
