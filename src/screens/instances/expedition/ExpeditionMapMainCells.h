#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/instances/InstanceListCell.h"

/// One gathered buff of today's map: its icon and level.
class ElementExpeditionInstanceMapMainBuff : public InstanceListCell<ElementExpeditionInstanceMapMainBuff> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ExpeditionInstance/Element_ExpeditionInstanceMapMainBuff";
    engine::Ref<engine::Image> image_BuffIcon;
    engine::Ref<engine::Text> text_Num;

    ElementExpeditionInstanceMapMainBuff() = default;
    explicit ElementExpeditionInstanceMapMainBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        image_BuffIcon = Child<engine::Image>("Img_BuffIcon");
        text_Num = Child<engine::Text>("Img_BuffIcon/Text_Num");
    }
};

/// The parts a role shows wherever the expedition lists it.
struct ExpeditionRoleParts {
    engine::Ref<engine::Image> outerFrame;
    engine::Ref<engine::Image> innerFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> heart;
    engine::Ref<engine::Text> power;
    engine::Ref<engine::UiRect> offline;
    engine::Ref<engine::UiRect> hired;

    /// Frames, icon, stamina and power of role `id` (negative: hired).
    void Fill(int id) const;
};

/// A role the player may seat, in the role-array panel.
class ElementExpeditionInstanceMapMainOffLineRole
    : public InstanceListCell<ElementExpeditionInstanceMapMainOffLineRole> {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/ExpeditionInstance/Element_ExpeditionInstanceMapMainOffLineRole";
    engine::Ref<engine::Button> button_self;
    ExpeditionRoleParts role;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::Image> image_IconOnline;

    ElementExpeditionInstanceMapMainOffLineRole() = default;
    explicit ElementExpeditionInstanceMapMainOffLineRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override;
};

/// One seat of the line-up, tied to a house floor. Wrapped around the screen's own
/// child, not taken from a list.
class ElementExpeditionInstanceMapMainOnlineRole : public InstanceListCell<ElementExpeditionInstanceMapMainOnlineRole> {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/ExpeditionInstance/Element_ExpeditionInstanceMapMainOnlineRole";
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Text> text_Condition;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::Button> button_Unlock;
    engine::Ref<engine::UiRect> recTrans_Empty;
    engine::Ref<engine::UiRect> recTrans_RoleInfo;
    ExpeditionRoleParts role;

    ElementExpeditionInstanceMapMainOnlineRole() = default;
    explicit ElementExpeditionInstanceMapMainOnlineRole(engine::UiRect* trans) {
        SetLinkedTrans(trans);
        FindMember();
    }
    void FindMember() override;
};
