#include "screens/battle/charfrag/UICharFragInstanceFail.h"

#include "data/IconSprites.h"
#include "data/OpenFuncManager.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "screens/battle/charfrag/CharFragResultParts.h"
#include "ui/ExComParts.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UICharFragInstanceFail::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UICharFragInstanceFail::FindMember() {
    CharFragResultParts::SetUIType(*this);
    engine::Transform* root = RootAniTrans();
    openAni = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    button_Sure = ExComParts::Child<engine::Button>(root, "Button_Sure");
    image_fail = ExComParts::Child<engine::Image>(root, "Image_BG1/Image_fail");
    exitButton_Build = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Build");
    exitButton_Char = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Char");
    exitButton_Shop = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Shop");
    if (!(button_Sure && image_fail && exitButton_Build && exitButton_Char && exitButton_Shop))
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharFragInstanceFail::OnAwake() {
    const auto bind = [this](const engine::Ref<engine::Button>& b, void (UICharFragInstanceFail::*fn)()) {
        if (b) b->onClick().AddListener(this, fn);
    };
    bind(button_Sure, &UICharFragInstanceFail::OnClickSure);
    bind(exitButton_Build, &UICharFragInstanceFail::OnClickBuild);
    bind(exitButton_Char, &UICharFragInstanceFail::OnClickChar);
    bind(exitButton_Shop, &UICharFragInstanceFail::OnClickShop);
}

void UICharFragInstanceFail::OnShow(const ShowArgs&) {
    AudioManager::Instance()->PlaySoloSE("bg_Lose", 1);
    if (openAni) openAni->Play("Anim_ResultFail");
    ExComParts::Show(exitButton_Shop, OpenFuncManager::Instance().IsFuncOpen(shopFuncID));
    IconSprites::SetByLang(image_fail.get(), "Gameover_icon_flad");
}

void UICharFragInstanceFail::OnClose() {
    if (openAni) openAni->Play("Empty");
}

void UICharFragInstanceFail::OnClickExit() {
    UIManager::Instance().Close(Path, false, false);
    CharFragResultParts::ShowHud();
    CharFragResultParts::ShowHub();
}

void UICharFragInstanceFail::ExitTo(int tab) {
    OnClickExit();
    CharFragResultParts::SelectTab(tab);
}

void UICharFragInstanceFail::OnClickSure() { ExitTo(MainMenuBtsTP::Board); }
void UICharFragInstanceFail::OnClickBuild() { ExitTo(MainMenuBtsTP::Tower); }
void UICharFragInstanceFail::OnClickChar() { ExitTo(MainMenuBtsTP::Role); }
void UICharFragInstanceFail::OnClickShop() { ExitTo(MainMenuBtsTP::Recruit); }
