/*
 * Fills one row of the bond list from the config table and the player's role data. FindMember
 * binds the children first; SetElement then looks up the bond by the cell's index and draws its
 * buff, texts and role slots. Config rows that can't be found are passed over, leaving the image
 * they would have changed as it was.
 */
#include "screens/roles/ElementFriendItem.h"

#include <string>

#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "ui/BondTexts.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"

void ElementFriendItem::FindMember() {
    image_Icon = Child<engine::Image>("Image_Icon");
    text_Name = Child<engine::Text>("Image/Text_Name");
    text_Des = Child<engine::Text>("Text_Des");
    // The slots are named by number, from "Grid/_Role (0)" to "Grid/_Role (2)", and each holds its
    // own quality and icon image.
    for (int k = 0; k < RoleSlots; ++k) {
        const std::string slot = "Grid/_Role (" + std::to_string(k) + ")";
        recTrans_RoleArray[k] = Child<engine::UiRect>(slot);
        image_QualityArray[k] = Child<engine::Image>(slot + "/Image_Quality");
        image_FirendIconArray[k] = Child<engine::Image>(slot + "/Image_FirendIcon");
    }
}

void ElementFriendItem::SetElement() {
    auto& rows = FriendConfig::ConfigList();
    // An index outside the table leaves the cell as it was last drawn.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    const FriendConfig& bond = *rows[static_cast<std::size_t>(index)];
    if (const BattleBuffConfig* buff = BattleBuffConfig::GetConfigByID(bond.BuffID))
        RoleScreenParts::SetIcon(image_Icon.get(), buff->Icon);
    if (text_Name) text_Name->SetText(Formula::GetLanguage(bond.Name));
    if (text_Des) text_Des->SetText(BondTexts::BuffDescription(bond, BondTexts::ListBuffLevel(bond)));
    CharacterManager& roles = CharacterManager::Instance();
    for (int k = 0; k < RoleSlots; ++k) {
        // Slots past the bond's last role are hidden, as cells may be drawn again for another
        // bond: with two roles, slots 0 and 1 show and slot 2 does not. A fourth role would not be
        // drawn.
        const bool shown = static_cast<std::size_t>(k) < bond.Friends.size();
        ExComParts::Show(recTrans_RoleArray[k], shown);
        if (!shown) continue;
        const int role = bond.Friends[static_cast<std::size_t>(k)];
        RoleScreenParts::SetIcon(image_FirendIconArray[k].get(), roles.GetPlayerCharacterIconPath(role, true));
        const PlayerCharacterConfig* config = roles.GetRoleConfig(role, -1);
        const PlayerQualityConfig* quality = config ? PlayerQualityConfig::GetConfigByID(config->Quality) : nullptr;
        // A colour that doesn't parse leaves the image's present colour.
        if (quality && image_QualityArray[k])
            if (auto color = ColorText::ParseHtml("#" + quality->Color1)) image_QualityArray[k]->SetColor(*color);
    }
}
