#include "screens/community/UIBuildRankUp.h"

#include "data/IconSprites.h"
#include "ui/ExComParts.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UIBuildRankUp::RegistSystem(const std::string& className) {
    for (const char* path : Paths) UIManager::Instance().RegistFunctionCallFun(path, className);
    return 1;
}

void UIBuildRankUp::FindMember() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    image_NameGrade = ExComParts::Child<engine::Image>(root, "Image_content/Image_NameGrade");
}

void UIBuildRankUp::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuildRankUp::OnClickReturn);
}

void UIBuildRankUp::OnShow(const ShowArgs&) {
    if (image_NameGrade) IconSprites::SetByLang(image_NameGrade.get(), TitleSprite);
}

void UIBuildRankUp::OnClickReturn() { UIManager::Instance().Close(AssetsName()); }
