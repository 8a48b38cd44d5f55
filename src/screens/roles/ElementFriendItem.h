#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

/// One bond of the bond list: its buff's icon and description at the level its roles
/// have reached, and up to three of its roles with their quality colours.
class ElementFriendItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/Element_FriendItem";
    static constexpr int RoleSlots = 3;

    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    std::array<engine::Ref<engine::UiRect>, RoleSlots> recTrans_RoleArray;
    std::array<engine::Ref<engine::Image>, RoleSlots> image_QualityArray;
    std::array<engine::Ref<engine::Image>, RoleSlots> image_FirendIconArray;

    void FindMember() override;
    /// Draws the bond of the table row `index`.
    void SetElement() override;
};
