/*
 * Lists every row of the buff table in a popup. OnAwake tells the list how to build a cell, and
 * each showing refills it to the table's length.
 */
#include "screens/instances/miner/UIMinerBuffList.h"

#include <memory>

#include "config/MinerBuffConfig.h"
#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "screens/instances/miner/ElementMinerBuff.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void UIMinerBuffList::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "BG/Button_Return");
    list = ExComParts::Child<RondixVerticalRect>(RootAniTrans(), "BG/List");
    // Only logged: the screen still opens, so OnAwake tests both references before use.
    if (!button_Return || !list) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerBuffList::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIMinerBuffList::OnClickReturn);
    // Must be set before OnShow refills the list, which needs it to make its cells.
    if (list && list->templateSource)
        list->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementMinerBuff>(); };
}

void UIMinerBuffList::OnShow(const NuvoFramework::UI::Base::ShowArgs&) {
    InstanceHubParts::Refill(list.get(), static_cast<int>(MinerBuffConfig::ConfigList().size()));
}

void UIMinerBuffList::OnClickReturn() { UIManager::Instance().Close(Path, false, false); }
