#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One seat of an instance line-up: locked with its unlock condition, empty, or the
/// seated role's colours, portrait, level and power. The hub fills it.
class ElementCharFragInstanceOnlineRole : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CharFragInstance/Element_CharFragInstanceOnlineRole";

    engine::Ref<engine::UiRect> lock;
    engine::Ref<engine::UiRect> image_LockBG;
    engine::Ref<engine::Text> text_Condition;
    engine::Ref<engine::Button> unlock;
    engine::Ref<engine::UiRect> empty;
    engine::Ref<engine::Image> roleInfo;
    engine::Ref<engine::Image> image_RankBGW;
    engine::Ref<engine::Image> image_HeroIcon;
    engine::Ref<engine::Text> text_Lv;
    engine::Ref<engine::Text> text_Power;
    engine::Ref<engine::UiRect> img_PowerIcon;

    ElementCharFragInstanceOnlineRole() = default;
    explicit ElementCharFragInstanceOnlineRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementCharFragInstanceOnlineRole> CreateInstance() {
        return Spawn<ElementCharFragInstanceOnlineRole>();
    }

    void FindMember() override;
    /// False when the template lacks a node.
    bool Whole() const;
};
