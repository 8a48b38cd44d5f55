#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/instances/InstanceListCell.h"
#include "screens/instances/debuff/DebuffBuffLook.h"
#include "ui/cells/ElementItemCount.h"

/// One debuff icon of a level; the icon is also the cell's button.
class ElementDebuffInstanceBuff : public InstanceListCell<ElementDebuffInstanceBuff> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceBuff";
    engine::Ref<engine::Image> image_BuffIcon;
    engine::Ref<engine::Button> button_BuffIcon;

    ElementDebuffInstanceBuff() = default;
    explicit ElementDebuffInstanceBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        image_BuffIcon = Child<engine::Image>("Image_BuffIcon");
        button_BuffIcon = Child<engine::Button>("Image_BuffIcon");
    }
    /// Draws debuff `buffId`; a tap hands it and the icon's world position to `onTap`.
    void Fill(int buffId, std::function<void(int, engine::Vector3)> onTap);
};

/// One reward of a level: its item icon and count.
class ElementDebuffInstanceReward : public InstanceListCell<ElementDebuffInstanceReward, ElementItemCount> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceReward";

    ElementDebuffInstanceReward() = default;
    explicit ElementDebuffInstanceReward(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// Draws the item (not clickable) and its count as a plain integer.
    void Fill(const std::pair<int, int>& reward);
};

/// One debuff row of the debuff lists: its icon and description.
template <class Self>
class DebuffInstanceBuffRow : public InstanceListCell<Self> {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text_Des;

    void FindMember() override {
        icon = this->template Child<engine::Image>("Bg/Icon");
        text_Des = this->template Child<engine::Text>("Bg/Text_Des");
    }
    void Fill(int buffId) {
        DebuffBuffLook::Icon(icon.get(), buffId);
        if (text_Des) text_Des->SetText(DebuffBuffLook::Description(buffId));
    }
};

/// The row of the debuff lists.
class ElementDebuffInstanceBuffInfoItem : public DebuffInstanceBuffRow<ElementDebuffInstanceBuffInfoItem> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceBuffInfoItem";
    ElementDebuffInstanceBuffInfoItem() = default;
    explicit ElementDebuffInstanceBuffInfoItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
};

/// The same row in the introduction's own look; kept for its template, no screen lists it.
class ElementDebuffInstanceIntroduceItem : public DebuffInstanceBuffRow<ElementDebuffInstanceIntroduceItem> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceIntroduceItem";
    ElementDebuffInstanceIntroduceItem() = default;
    explicit ElementDebuffInstanceIntroduceItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
};
