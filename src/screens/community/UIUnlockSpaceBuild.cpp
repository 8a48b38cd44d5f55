/*
 * Fills the building pop-up with the name, description and icon of the building whose id it is
 * opened with; a showing without an id closes itself before touching any widget.
 */
#include "screens/community/UIUnlockSpaceBuild.h"

#include "config/CommunityBuildConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIUnlockSpaceBuild::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = Child<engine::Button>(root, "Button_Return");
    text_Name = Child<engine::Text>(root, "Image/Text_Name");
    text_Des = Child<engine::Text>(root, "Image/Text_Des");
    image_Icon = Child<engine::Image>(root, "Image/Image_Icon");
}

void UIUnlockSpaceBuild::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIUnlockSpaceBuild::OnClickReturn);
}

void UIUnlockSpaceBuild::OnShow(const ShowArgs& args) {
    const int* id = ShowArg<int>(args, 0);
    if (!id) {
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    ID = *id;
    config = CommunityBuildConfig::GetConfigByID(ID);
    // An unknown id leaves the pop-up open with its previous texts; ID has already changed by
    // then, so ID and the display can differ.
    if (!config) return;
    if (text_Name) text_Name->SetText(Formula::GetLanguage(config->Name));
    if (text_Des) text_Des->SetText(Formula::GetLanguage(config->Des));
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(config->Icon));
}

// Passes the same flags as the close in OnShow, and the pop-up is gone as soon as the call
// returns.
void UIUnlockSpaceBuild::OnClickReturn() { UIManager::Instance().Close(Path, false, false); }
