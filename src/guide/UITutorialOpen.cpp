#include "guide/UITutorialOpen.h"

#include "battle/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "framework/Log.h"
#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UITutorialOpen::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UITutorialOpen::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UITutorialOpen::FindMember() {
    SetUIType();
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "Button_Return");
    button_Skip = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "Button_Skip");
}

void UITutorialOpen::OnAwake() {
    for (engine::Button* b : {button_Return.get(), button_Skip.get()})
        if (b) b->onClick().AddListener([this] { OnClickExit(); });
}

void UITutorialOpen::OnClickExit() {
    UIManager::Instance().Close(AssetsName(), false, true, false);
    UIManager::Instance().CloseAll(false, false, false);
    StartMainBattle(FirstStage);
}

void UITutorialOpen::StartMainBattle(int stageId) {
    SGameManager::Instance().Install(BattleLevelData::CreateMainBattleBattleLevelData(stageId), BattleTP::MainBattle);
}
