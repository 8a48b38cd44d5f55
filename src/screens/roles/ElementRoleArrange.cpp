/*
 * Draws one owned role for the arrangement list and seats it when tapped. UpdateInfo stores the
 * row and SetElement draws that row again, both through Draw, which also sets the roleID that a
 * tap uses. The site to fill is not held here: OnClickBattle reads it from the character manager
 * at the moment of the tap.
 */
#include "screens/roles/ElementRoleArrange.h"

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"

ElementRoleArrange::~ElementRoleArrange() {
    // The button belongs to the scene object and may outlive this cell, so the handler pointing
    // here is removed.
    if (button_self) button_self->onClick().RemoveListener(this, &ElementRoleArrange::OnClickBattle);
}

void ElementRoleArrange::FindMember() {
    engine::Transform* root = linkedTrans();
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    image_Quality3 = Child<engine::Image>("Image_Quality3");
    image_Quality = Child<engine::Image>("Image_Quality");
    image_Quality2 = Child<engine::Image>("Image_Quality2");
    image_Profile = Child<engine::Image>("Image_Mask/Image_Profile");
    text_Force = Child<engine::Text>("Text_Force");
    // Added when the children are bound and not in Draw, so redrawing a row doesn't add further
    // handlers.
    if (button_self) button_self->onClick().AddListener(this, &ElementRoleArrange::OnClickBattle);
}

void ElementRoleArrange::UpdateInfo(MsgArgs* args) {
    row_ = RowOf(args);
    Draw();
}

void ElementRoleArrange::SetElement() { Draw(); }

void ElementRoleArrange::Draw() {
    CharacterManager& roles = CharacterManager::Instance();
    const std::vector<RoleInfo*>& list = roles.GetRoleInfoList();
    // The row is -1 until UpdateInfo has run, so an earlier SetElement draws nothing. A row past
    // the end or a null entry keeps the last role, drawing and roleID alike.
    if (row_ < 0 || row_ >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(row_)]) return;
    roleID = list[static_cast<std::size_t>(row_)]->roleId;
    RoleScreenParts::SetIcon(image_Profile.get(), roles.GetPlayerCharacterIconPath(roleID, true));
    if (text_Force) {
        const double power = static_cast<double>(roles.CountPower(roleID));
        text_Force->SetText(Formula::FormatLanguage(PowerText, Formula::FormatNumber(power)));
    }
    const PlayerCharacterConfig* config = roles.GetRoleConfig(roleID, -1);
    const PlayerQualityConfig* quality = config ? PlayerQualityConfig::GetConfigByID(config->Quality) : nullptr;
    // The portrait and power are already drawn here; without a quality row only the frame stays as
    // it was.
    if (!quality) return;
    const bool framed = !quality->FrameBG.empty();
    if (!framed) {
        RankVfx::Tint(image_Quality.get(), quality->Color1);
        RankVfx::Tint(image_Quality2.get(), quality->Color2);
    } else {
        RankVfx::Tint(image_Quality2.get(), quality->Color1);
        if (image_Quality3) image_Quality3->SetOverrideSprite(IconSprites::Get(quality->FrameBG));
    }
    // The two bands and the frame sprite exclude each other, and all three are set each time
    // because the last role may have used the other style.
    ExComParts::Show(image_Quality, !framed);
    ExComParts::Show(image_Quality2, !framed);
    ExComParts::Show(image_Quality3, framed);
}

void ElementRoleArrange::OnClickBattle() {
    CharacterManager& roles = CharacterManager::Instance();
    roles.SetRoleInfoSite(roles.CurSelectBattlePosIndex, roleID);
}
