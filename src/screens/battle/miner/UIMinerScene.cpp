#include "screens/battle/miner/UIMinerScene.h"

#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UIMinerScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMinerScene::FindMember() {
    SkillBarScreen::FindMember();
    SetFlag(UIFlag::Fix);
}
