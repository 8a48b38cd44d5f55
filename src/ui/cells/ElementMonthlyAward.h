#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One award row of a card: the diamond badge or the badge of other items, the item's
/// icon and its count. The owning card fills it.
class ElementMonthlyAward : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_MonthlyAward";

    engine::Ref<engine::UiRect> image_Diamond;
    engine::Ref<engine::UiRect> image_Other;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override;
    /// Shows item `id` (not clickable) with the count text `count`.
    void Show(int id, const std::string& count);
};
