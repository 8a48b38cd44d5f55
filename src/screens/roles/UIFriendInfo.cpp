/*
 * Fills a list with one row for each entry of the bond configuration. FindMember looks up the
 * widgets, OnAwake gives the list its row factory and hooks the return button, and OnShow sets the
 * count and refills. The later steps tolerate a widget that was not found.
 */
#include "screens/roles/UIFriendInfo.h"

#include "config/FriendConfig.h"
#include "screens/roles/ElementFriendItem.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIFriendInfo::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Image_BG/Button_Return");
    loop_List = ExComParts::Child<RondixVerticalRect>(root, "Rondix Vertical Rect_List");
}

void UIFriendInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIFriendInfo::OnClickReturn);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementFriendItem>(); };
}

void UIFriendInfo::OnShow(const ShowArgs&) {
    if (!loop_List) return;
    // Clearing first and setting the count before the refill makes a repeated show start at index
    // 0 with the current table size.
    loop_List->ClearCells();
    loop_List->totalCount = static_cast<int>(FriendConfig::ConfigList().size());
    loop_List->RefillCells(0);
}

void UIFriendInfo::OnClose() {
    if (loop_List) loop_List->ClearCells();
}

void UIFriendInfo::OnClickReturn() { UIManager::Instance().Close(Path, false, true); }
