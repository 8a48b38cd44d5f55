/*
 * Binds the return button of a popup that has no other behaviour.
 */
#include "screens/instances/miner/UIMinerInfo.h"

#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void UIMinerInfo::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "Img_BG/Button_Return");
    if (!button_Return) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerInfo::OnAwake() {
    // Closes with the default options, unlike the buff list, which passes false for both.
    if (button_Return) button_Return->onClick().AddListener([] { UIManager::Instance().Close(Path); });
}
