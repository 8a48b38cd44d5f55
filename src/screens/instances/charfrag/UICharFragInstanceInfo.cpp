/*
 * Opens the rules page with nothing to fill in: FindMember binds the return button, OnAwake
 * connects it, and a tap closes the page. A missing button is logged and leaves the page without
 * that way out.
 */
#include "screens/instances/charfrag/UICharFragInstanceInfo.h"

#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void UICharFragInstanceInfo::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "Img_BG/Button_Return");
    if (!button_Return) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharFragInstanceInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UICharFragInstanceInfo::OnClickExit);
}

void UICharFragInstanceInfo::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
