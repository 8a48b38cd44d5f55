#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

/// One reward of an expedition victory, an item or an expedition buff, which the player
/// may select.
class ElementExpeditionInstanceWinBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ExpeditionInstance/Element_ExpeditionInstanceWinBuff";
    /// The cell's root, which the host shows and hides.
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::UiRect> recTrans_AdventureBuffIcon;
    engine::Ref<engine::Image> image_AdventureBuffIcon;
    engine::Ref<engine::Text> text_AdventureBuffName;
    engine::Ref<engine::Text> text_AdventureBuffDes;
    engine::Ref<engine::Text> text_AdventureBuffNum;

    ElementExpeditionInstanceWinBuff() = default;
    explicit ElementExpeditionInstanceWinBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementExpeditionInstanceWinBuff> CreateInstance() { return Spawn<ElementExpeditionInstanceWinBuff>(); }
    void FindMember() override;
};
