#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/cells/ElementCell.h"

/// A bond buff's icon in a battle HUD's list; the HUD fills it from the list's row callback.
class ElementSceneFriendBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/Element_SceneFriendBuff";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_self;
    engine::Ref<engine::Button> button_self;

    ElementSceneFriendBuff() = default;
    explicit ElementSceneFriendBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementSceneFriendBuff> CreateInstance() { return Spawn<ElementSceneFriendBuff>(); }

    void FindMember() override;
};
