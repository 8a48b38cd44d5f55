/*
 * Adds the Fix flag after the base has found its members.
 */
#include "screens/battle/miner/UIMinerScene.h"

#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIMinerScene::FindMember() {
    SkillBarScreen::FindMember();
    SetFlag(UIFlag::Fix);
}
