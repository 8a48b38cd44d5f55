/*
 * Finds the icon and the count text of a drawn rune's cell, and leaves their content to the
 * screen.
 */
#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One drawn rune in the rune gacha's list; the screen fills it.
class ElementRuneGachaItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_RuneGachaItem";

    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override {
        auto* icon = Child<engine::UiRect>("ExCom_ItemIcon");
        // Stays null when the prefab has no such node, so whoever fills the cell must test it.
        exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
        text_Num = Child<engine::Text>("Text_Num");
    }
};
