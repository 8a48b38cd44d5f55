#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/expedition/ExpeditionMapMainCells.h"

/// A tired role in the doctor's list, and a role short of stamina in the warning's: the
/// host fills the row the list names.
class ElementExpeditionInstanceDoctorRole : public InstanceListCell<ElementExpeditionInstanceDoctorRole> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ExpeditionInstance/Element_ExpeditionInstanceDoctorRole";
    engine::Ref<engine::Button> button_self;
    /// Frames ("Img_RankBG", "Img_RankBG/Img_Frame"), icon, hired mark, power and stamina.
    ExpeditionRoleParts role;
    engine::Ref<engine::Image> image_Img_PowerIcon;
    engine::Ref<engine::Image> image_Img_HeartIcon;
    engine::Ref<engine::UiRect> recTrans_Select;

    ElementExpeditionInstanceDoctorRole() = default;
    explicit ElementExpeditionInstanceDoctorRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override;
};
