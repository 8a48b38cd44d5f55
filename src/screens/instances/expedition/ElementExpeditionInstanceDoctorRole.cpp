/*
 * Binds the widgets of a doctor-list row to their child paths, ready for
 * ExpeditionRoleParts::Fill.
 */
#include "screens/instances/expedition/ElementExpeditionInstanceDoctorRole.h"

// The button sits on the row's root object, so it is null without a root. role.offline is not
// bound here and stays an empty Ref.
void ElementExpeditionInstanceDoctorRole::FindMember() {
    engine::UiRect* root = Root();
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    role.outerFrame = Child<engine::Image>("Img_RankBG");
    role.icon = Child<engine::Image>("Img_RankBG/Img_IconRole");
    role.innerFrame = Child<engine::Image>("Img_RankBG/Img_Frame");
    role.hired = Child<engine::UiRect>("Img_RankBG/_HR");
    role.power = Child<engine::Text>("Img_RankBG/Text_Power");
    image_Img_PowerIcon = Child<engine::Image>("Img_RankBG/Text_Power/Img_PowerIcon");
    role.heart = Child<engine::Text>("Img_RankBG/Text_Heart");
    image_Img_HeartIcon = Child<engine::Image>("Img_RankBG/Text_Heart/Img_HeartIcon");
    recTrans_Select = Child<engine::UiRect>("Img_RankBG/_Select");
}
