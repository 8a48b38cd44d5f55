/*
 * Runs a multiple-choice pop-up whose whole state is the offered ids and counts, the limit and the
 * map of marked items. OnAwake installs the cell factory, OnShow copies the arguments and fills
 * the list, and each accepted click changes the map and rebuilds the list. Confirming passes the
 * map to the callback and closes the screen.
 */
#include "ui/popups/UIChooseItemPopup.h"

#include <algorithm>
#include <any>
#include <memory>

#include "framework/Log.h"
#include "ui/cells/ElementChooseItem.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIChooseItemPopup::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIChooseItemPopup::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    text_ChooseDesc = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Content/Text_ChooseDesc");
    button_Choose = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Content/Button_Choose");
    loop_List1 =
        EngineHelper::GetTheChildNodeComponetScripts<RondixVerticalRect>(root, "Content/Scroll View/Viewport/Content/List1");
}

void UIChooseItemPopup::OnAwake() {
    if (loop_List1 && loop_List1->templateSource) {
        // The factory has to be in place before OnShow fills the list, or the rows would be bound
        // without cells.
        loop_List1->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementChooseItem>();
            cell->OnClicked = [this](int id) { OnItemClicked(id); };
            cell->parent = this;
            return cell;
        };
    } else {
        Log::Error("UIChooseItemPopup: the template has no item list", LogColor::red);
    }
    if (button_Choose) button_Choose->onClick().AddListener(this, &UIChooseItemPopup::OnClickExit);
}

void UIChooseItemPopup::OnShow(const ShowArgs& args) {
    const auto* ids = ShowArg<std::vector<int>>(args, 0);
    const auto* nums = ShowArg<std::vector<int>>(args, 1);
    const int* count = ShowArg<int>(args, 2);
    const auto* cb = ShowArg<CallBack>(args, 3);
    if (!ids || !nums || !count || !cb) {
        // Fewer than four arguments close the pop-up silently; the log line is for a full set with
        // a wrong type.
        if (args.size() >= 4) Log::Error("UIChooseItemPopup: unexpected show arguments", LogColor::red);
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    chooseAbleItemID = *ids;
    chooseAbleItemNum = *nums;
    chooseAbleCount = *count;
    callBack = *cb;
    // Drops the marks of an earlier showing, which would otherwise count against the new limit.
    choosedItems = {};
    // A short count list is only logged; the items beyond it are still offered, with a count of 0.
    if (chooseAbleItemNum.size() < chooseAbleItemID.size())
        Log::Error("UIChooseItemPopup: fewer counts than items", LogColor::red);
    RefreshForSelectFrag();
}

int UIChooseItemPopup::CountAt(int row) const {
    return row >= 0 && row < static_cast<int>(chooseAbleItemNum.size()) ? chooseAbleItemNum[row] : 0;
}

void UIChooseItemPopup::RefreshForSelectFrag() {
    // With a limit of 3 and one item marked, 2 are left. The clamp keeps a negative limit from
    // showing as a negative number.
    const int left = std::max(0, chooseAbleCount - static_cast<int>(choosedItems.size()));
    if (text_ChooseDesc) text_ChooseDesc->SetText(DescPrefix + std::to_string(left));
    if (!loop_List1) return;
    loop_List1->ClearCells();
    loop_List1->totalCount = static_cast<int>(chooseAbleItemID.size());
    // Refills from row 0, so the list starts from the top again after each accepted click.
    loop_List1->RefillCells(0);
}

void UIChooseItemPopup::OnItemClicked(int itemId) {
    // Erase returns 1 for a marked item, so a second click unmarks it, even when the limit is
    // reached. With a limit of 2 and items 5 and 7 marked, clicking 9 does nothing, while clicking
    // 5 frees a place.
    if (choosedItems.erase(itemId)) {
        RefreshForSelectFrag();
        return;
    }
    if (static_cast<int>(choosedItems.size()) >= chooseAbleCount) return;
    // Takes the first row with this id, so an id offered twice shares one mark and the first row's
    // count.
    auto at = std::find(chooseAbleItemID.begin(), chooseAbleItemID.end(), itemId);
    if (at == chooseAbleItemID.end()) return;
    choosedItems[itemId] = CountAt(static_cast<int>(at - chooseAbleItemID.begin()));
    RefreshForSelectFrag();
}

void UIChooseItemPopup::OnClickExit() {
    // Runs before the close and accepts any number of marks up to the limit, so the callback must
    // be ready for an empty map.
    if (callBack) callBack(choosedItems);
    UIManager::Instance().Close(Path, false, true, false);
}
