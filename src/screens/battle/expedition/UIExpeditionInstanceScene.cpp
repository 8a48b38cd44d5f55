/*
 * Puts the expedition's skill bar on its layer and keeps the buttons' roots; the base lookup runs
 * first, because the roots are read from its buttons.
 */
#include "screens/battle/expedition/UIExpeditionInstanceScene.h"

#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIExpeditionInstanceScene::FindMember() {
    SkillBarScreen::FindMember();
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i)
        if (const ExComSkillCore* button = ButtonCore(i)) recTrans_SkillArray[i] = button->recTrans;
}
