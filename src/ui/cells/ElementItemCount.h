#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// A list cell of an item icon and its count.
class ElementItemCount : public ElementCell {
public:
    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override;
};
