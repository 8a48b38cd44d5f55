#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/cells/ElementCell.h"

/// A pre-battle (wish) buff's icon in the main battle HUD's list; the HUD fills it from
/// the list's row callback.
class ElementSceneWishBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/Element_SceneWishBuff";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> img_BG;
    engine::Ref<engine::Image> img_WishIcon;

    ElementSceneWishBuff() = default;
    explicit ElementSceneWishBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementSceneWishBuff> CreateInstance() { return Spawn<ElementSceneWishBuff>(); }

    void FindMember() override;
};
