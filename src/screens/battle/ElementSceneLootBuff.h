#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// A picked-up loot prop's buff in the main battle HUD's list; the HUD fills it from the
/// list's row callback.
class ElementSceneLootBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/Element_SceneLootBuff";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_BG1;
    engine::Ref<engine::Button> button_BG1;
    engine::Ref<engine::Image> image_LootBuffIcon1;
    engine::Ref<engine::Button> button_LootBuffIcon1;
    engine::Ref<engine::Text> text_BuffLevel1;

    ElementSceneLootBuff() = default;
    explicit ElementSceneLootBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementSceneLootBuff> CreateInstance() { return Spawn<ElementSceneLootBuff>(); }

    void FindMember() override;
};
