#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

class UIChooseItemPopup;

/// One offered item of the item chooser: its icon, count and chosen marker; a tap
/// toggles it through `OnClicked`.
class ElementChooseItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/Element_ChooseItem";

    int itemId = 0;
    std::function<void(int)> OnClicked;
    /// The chooser whose list holds this cell; it outlives its cells.
    UIChooseItemPopup* parent = nullptr;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Select;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
};
