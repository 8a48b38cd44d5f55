/*
 * Binds a line-up seat to its template nodes, which hang under two branches, "_Lock" and
 * "_Unlock", and tells whether the binding is complete.
 */
#include "screens/instances/ElementCharFragInstanceOnlineRole.h"

void ElementCharFragInstanceOnlineRole::FindMember() {
    lock = Child<engine::UiRect>("_Lock");
    image_LockBG = Child<engine::UiRect>("_Lock/Image_LockBG");
    text_Condition = Child<engine::Text>("_Lock/Image_LockBG/Text_Condition");
    unlock = Child<engine::Button>("_Unlock");
    empty = Child<engine::UiRect>("_Unlock/_Empty");
    roleInfo = Child<engine::Image>("_Unlock/_RoleInfo");
    image_RankBGW = Child<engine::Image>("_Unlock/_RoleInfo/Image_RankBGW");
    image_HeroIcon = Child<engine::Image>("_Unlock/_RoleInfo/Image_RankBGW/Image_HeroIconMask/Image_HeroIcon");
    text_Lv = Child<engine::Text>("_Unlock/_RoleInfo/Text_Lv");
    text_Power = Child<engine::Text>("_Unlock/_RoleInfo/Text_Power");
    img_PowerIcon = Child<engine::UiRect>("_Unlock/_RoleInfo/Text_Power/Img_PowerIcon");
}

// Tests the members bound by FindMember, so it is meaningful only after that has run. A node added
// there needs adding here too, or its absence goes unnoticed.
bool ElementCharFragInstanceOnlineRole::Whole() const {
    return lock && image_LockBG && text_Condition && unlock && empty && roleInfo && image_RankBGW && image_HeroIcon &&
           text_Lv && text_Power && img_PowerIcon;
}
