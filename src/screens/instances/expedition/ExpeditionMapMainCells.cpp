/*
 * Fills the role parts shared by the expedition's lists and binds the widgets of the two
 * map-screen role cells. FindMember has to bind a cell's parts before Fill writes to them. Fill
 * reads the rest from the character and expedition managers by role id, whose sign tells an owned
 * role from a hired one.
 */
#include "screens/instances/expedition/ExpeditionMapMainCells.h"

#include <cstdlib>
#include <string>

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Formula.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"

namespace {
// Text that does not parse gives white, so a reused row does not keep the colour of its previous
// role.
void Tint(engine::Image* image, const std::string& html) {
    if (!image) return;
    auto color = ColorText::ParseHtml(html);
    image->SetColor(color ? *color : engine::Color{1, 1, 1, 1});
}
}  // namespace

// Only the Refs' targets change, hence const. For -1001 the icon is that of 1001, stamina and
// power are looked up under -1001, both frames turn white and the hired mark shows.
void ExpeditionRoleParts::Fill(int id) const {
    const int type = std::abs(id);
    CharacterManager& roles = CharacterManager::Instance();
    const PlayerQualityConfig* quality = nullptr;
    // Hired ids and 0 skip the lookup; they, and roles without a config, leave quality null and
    // get white frames.
    if (id >= 1)
        if (const PlayerCharacterConfig* config = roles.GetRoleConfig(type, -1))
            quality = PlayerQualityConfig::GetConfigByID(config->Quality);
    Tint(outerFrame.get(), quality ? "#" + quality->Color1 : "#FFFFFF");
    Tint(innerFrame.get(), quality ? "#" + quality->Color2 : "#FFFFFF");
    if (icon) icon->SetSprite(IconSprites::Get(roles.GetPlayerCharacterIconPath(type, true)));
    ExpeditionInstanceManager& expedition = ExpeditionInstanceManager::Instance();
    const int stamina = expedition.GetRolePhysical(id);
    if (heart) heart->SetText(std::to_string(stamina) + "/" + std::to_string(CommonData::Current().ExpeditionRolePhysicalMax));
    if (power) power->SetText(Formula::FormatNumber(expedition.CountPower(id)));
    // Marked offline at exactly zero stamina; a role with 1 left is not.
    ExComParts::Show(offline, stamina == 0);
    ExComParts::Show(hired, id < 0);
}

// The select mark and image_IconOnline lie outside `role`, so Fill leaves them as they are and the
// host has to set them.
void ElementExpeditionInstanceMapMainOffLineRole::FindMember() {
    engine::UiRect* root = Root();
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    role.outerFrame = Child<engine::Image>("Img_RankW");
    role.power = Child<engine::Text>("Img_RankW/Text_Power");
    role.heart = Child<engine::Text>("Img_RankW/Text_Heart");
    recTrans_Select = Child<engine::UiRect>("Img_RankW/_Select");
    role.innerFrame = Child<engine::Image>("Img_RankW/Img_RankL");
    role.icon = Child<engine::Image>("Img_RankW/Img_RankL/Img_IconRole");
    image_IconOnline = Child<engine::Image>("Img_RankW/Img_IconOnline");
    role.offline = Child<engine::UiRect>("Img_RankW/Img_IconOffline");
    role.hired = Child<engine::UiRect>("Img_RankW/_HR");
}

// The wrapping constructor calls this right after linking the transform. The _RoleInfo object is
// bound twice, as the rect to show or hide and as the outer frame that Fill tints.
void ElementExpeditionInstanceMapMainOnlineRole::FindMember() {
    recTrans_Lock = Child<engine::UiRect>("_Lock");
    text_Condition = Child<engine::Text>("_Lock/Image_LockBG/Text_Condition");
    recTrans_Unlock = Child<engine::UiRect>("_Unlock");
    button_Unlock = Child<engine::Button>("_Unlock");
    recTrans_Empty = Child<engine::UiRect>("_Unlock/_Empty");
    recTrans_RoleInfo = Child<engine::UiRect>("_Unlock/_RoleInfo");
    role.outerFrame = Child<engine::Image>("_Unlock/_RoleInfo");
    role.innerFrame = Child<engine::Image>("_Unlock/_RoleInfo/Image_RankBGW");
    role.icon = Child<engine::Image>("_Unlock/_RoleInfo/Image_RankBGW/Image_HeroIconMask/Image_HeroIcon");
    role.heart = Child<engine::Text>("_Unlock/_RoleInfo/Text_Heart");
    role.power = Child<engine::Text>("_Unlock/_RoleInfo/Text_Power");
    role.offline = Child<engine::UiRect>("_Unlock/_RoleInfo/Img_IconOffline");
    role.hired = Child<engine::UiRect>("_Unlock/_RoleInfo/_HR");
}
