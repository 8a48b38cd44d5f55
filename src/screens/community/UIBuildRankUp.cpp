/*
 * Supplies the frame common to rank-up pop-ups: it finds the return button and the title image,
 * paints the title on each show and closes by asset name.
 */
#include "screens/community/UIBuildRankUp.h"

#include "data/items/IconSprites.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIBuildRankUp::FindMember() {
    SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    // `returnPath` has to be set before this runs; UIBuildGroupRankUp does so in its constructor.
    button_Return = ExComParts::Child<engine::Button>(root, returnPath);
    image_NameGrade = ExComParts::Child<engine::Image>(root, "Image_content/Image_NameGrade");
}

void UIBuildRankUp::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuildRankUp::OnClickReturn);
}

void UIBuildRankUp::OnShow(const ShowArgs&) {
    if (image_NameGrade) IconSprites::SetByLang(image_NameGrade.get(), TitleSprite);
}

void UIBuildRankUp::OnClickReturn() { UIManager::Instance().Close(AssetsName()); }
