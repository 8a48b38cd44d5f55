#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

/// One fitment piece of the fitment list: its icon, buff kind and the house level that
/// unlocks it, greyed while locked. Row i is entry i of `HouseManager.LevelToFitmentList`.
class ElementHouseAttribute : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/House/Element_HouseAttribute";

    engine::Ref<engine::UiRect> recTrans_Icon_BG_Locked;
    engine::Ref<engine::UiRect> recTrans_Icon_BG_Unlocked;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_LevelDetail;
    engine::Ref<engine::Text> text_UnlockDes;
    engine::Ref<engine::Image> image_UnlockState;
    engine::Ref<engine::Text> text_ItemName;
    engine::Ref<engine::UiRect> recTrans_LockIcon;

    ElementHouseAttribute() = default;
    explicit ElementHouseAttribute(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementHouseAttribute> CreateInstance() { return Spawn<ElementHouseAttribute>(); }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
};
