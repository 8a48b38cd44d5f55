#include "screens/menu/UIMainMenuBtns.h"

#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "screens/menu/UIMainMenu.h"
#include "ui/EngineHelper.h"
#include "ui/ExComParts.h"
#include "ui/UIHud.h"
#include "ui/UIManager.h"
#include "ui/MainMenuBtsTP.h"

using namespace NuvoFramework::UI::Base;

int UIMainMenuBtns::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMainMenuBtns::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMainMenuBtns::FindMember() {
    SetUIType();
    button_Board =
        EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "_BottomRect/Content/Toggle_Room_Board");
    exCom_MianTask = ExComParts::Wrap<ExComMianTask>(RootAniTrans(), "ExCom_MianTask");
}

namespace {
constexpr const char* RecruitPath = "Prefabs/UI/RecruitNew/Canvas_RecruitChoukaNew";
}

UIMainMenuBtns::~UIMainMenuBtns() {
    if (languageHeard_) Formula::LanguageChanged().Remove(languageKey_);
    if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith,
                                          MsgManager::MsgDelegate::Bind(this, &UIMainMenuBtns::MainMenuBtnsSwith));
}

void UIMainMenuBtns::OnAwake() {
    if (button_Board) button_Board->onClick().AddListener([this] { OnClickBoard(); });
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith,
                                    MsgManager::MsgDelegate::Bind(this, &UIMainMenuBtns::MainMenuBtnsSwith));
    // The task's text is built, not a fixed label, so it is rebuilt in the new language.
    languageKey_ = Formula::LanguageChanged().Add([this] {
        if (exCom_MianTask) exCom_MianTask->SetExCom();
    });
    languageHeard_ = true;
}

void UIMainMenuBtns::OnShow(const ShowArgs&) {
    if (exCom_MianTask) exCom_MianTask->SetExCom();
    OnClickBoard();
}

void UIMainMenuBtns::OnClose() { curOpenUI.clear(); }

void UIMainMenuBtns::MainMenuBtnsSwith(MsgArgs* args) {
    const std::any* tab = args ? args->Get(0) : nullptr;
    const int* v = tab ? std::any_cast<int>(tab) : nullptr;
    if (v && *v == MainMenuBtsTP::Board) OnClickBoard();
    if (v && *v == MainMenuBtsTP::Recruit) UIHud::OpenScreen(RecruitPath);
}

void UIMainMenuBtns::OnClickBoard() {
    // Shown again, the home page would run its pop-up chain a second time.
    if (curOpenUI == UIMainMenu::Path) {
        const auto* home = UIManager::Instance().GetUIByName(UIMainMenu::Path);
        if (home && home->IsShowing()) return;
    }
    if (UIHud::TryOpenScreen(UIMainMenu::Path, "UIMainMenuBtns")) curOpenUI = UIMainMenu::Path;
}
