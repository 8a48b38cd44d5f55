/*
 * Presents a newly unlocked role by filling in its name, description, grade and title picture from
 * config. OpenRole has to accept the show arguments before anything else is looked up, and the
 * model is given back on close. Leaving by the return button closes the screen first and then
 * brings back the top bar.
 */
#include "screens/roles/UIRoleLevelUnlock.h"

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIRoleLevelUnlock::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    image_unlockTitle = Child<engine::Image>(root, "Image_unlockTitle");
    recTrans_char = Child<engine::UiRect>(root, "_char");
    text_Name = Child<engine::Text>(root, "Text_Name");
    text_Grade = Child<engine::Text>(root, "Text_Name/Text_Grade");
    text_Des = Child<engine::Text>(root, "Text_Des");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIRoleLevelUnlock::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleLevelUnlock::OnClickReturn);
}

void UIRoleLevelUnlock::OnShow(const ShowArgs& args) {
    if (!OpenRole(Path, args)) return;
    config = CharacterManager::Instance().GetRoleConfig(roleID, -1);
    // Without a config row the texts and the title picture are left as they are.
    if (!config) return;
    if (text_Name) text_Name->SetText(Formula::GetLanguage(config->Name));
    if (text_Des) text_Des->SetText(Formula::FormatLanguage(config->Des));
    // The grade's name and colour come from the quality row; if that row is missing, the rest of
    // the screen is still filled.
    if (const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(config->Quality); quality && text_Grade) {
        text_Grade->SetText(Formula::GetLanguage(quality->Name));
        // Color1 is stored without the leading hash, so "FF8800" is parsed as "#FF8800". A string
        // that does not parse leaves the text colour unchanged.
        if (auto color = ColorText::ParseHtml("#" + quality->Color1)) text_Grade->SetColor(*color);
    }
    IconSprites::SetByLang(image_unlockTitle.get(), TitleSprite);
}

// Only the model is handled here; the top bar returns through OnClickReturn.
void UIRoleLevelUnlock::OnClose() { RoleModelStage::GiveBack(model); }

void UIRoleLevelUnlock::OnClickReturn() {
    UIManager::Instance().Close(Path, false, true);
    RoleScreenParts::OpenHud();
    if (button_Return) button_Return->SetInteractable(false);
}
