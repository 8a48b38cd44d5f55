#include "screens/instances/miner/UIMinerBuffList.h"

#include "config/MinerBuffConfig.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/UIManager.h"

void ElementMinerBuff::UpdateInfo(MsgArgs* args) {
    const int index = RowOf(args);
    const auto& rows = MinerBuffConfig::ConfigList();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const MinerBuffConfig& row = *rows[static_cast<std::size_t>(index)];
    if (icon) icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row.Icon));
    if (text_Des) text_Des->SetText(Formula::GetLanguage(row.Des));
}

int UIMinerBuffList::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMinerBuffList::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "BG/Button_Return");
    list = ExComParts::Child<RondixVerticalRect>(RootAniTrans(), "BG/List");
    if (!button_Return || !list) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerBuffList::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIMinerBuffList::OnClickReturn);
    if (list && list->templateSource)
        list->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementMinerBuff>(); };
}

void UIMinerBuffList::OnShow(const NuvoFramework::UI::Base::ShowArgs&) {
    InstanceHubParts::Refill(list.get(), static_cast<int>(MinerBuffConfig::ConfigList().size()));
}

void UIMinerBuffList::OnClickReturn() { UIManager::Instance().Close(Path, false, false); }

int UIMinerInfo::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMinerInfo::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "Img_BG/Button_Return");
    if (!button_Return) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener([] { UIManager::Instance().Close(Path); });
}
