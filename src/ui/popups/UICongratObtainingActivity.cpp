/*
 * Shows a list of items, one row per entry, without touching the inventory. OnAwake installs the
 * cell factory, OnShow stores the entries and refills the list, and FillRow writes each cell from
 * dataList by row index. Leaving closes the screen first and runs the stored callback after.
 */
#include "ui/popups/UICongratObtainingActivity.h"

#include <memory>

#include "engine/ui/SizeFitter.h"
#include "engine/ui/LayoutPass.h"
#include "framework/Log.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/core/EngineHelper.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICongratObtainingActivity::FindMember() {
    CurrentUIType() = UIType{};
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    engine::Transform* root = RootAniTrans();
    loop_ItemList = EngineHelper::GetTheChildNodeComponetScripts<RondixVerticalRect>(root, "Layout/ItemList");
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Return");
}

void UICongratObtainingActivity::OnAwake() {
    if (loop_ItemList && loop_ItemList->templateSource) {
        // The factory and each cell's refresh callback capture this screen, so neither may run
        // after the screen is gone.
        loop_ItemList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementOpenAwardItemActivity>();
            cell->OnRefresh = [this](int row, BaseScrollElement* c) { FillRow(row, c); };
            return cell;
        };
    } else {
        Log::Error("UICongratObtainingActivity: the template has no item list", LogColor::red);
    }
    if (button_Return) button_Return->onClick().AddListener(this, &UICongratObtainingActivity::OnClickExit);
}

void UICongratObtainingActivity::OnShow(const ShowArgs& args) {
    const auto* list = ShowArg<std::vector<ItemDataNum>>(args, 0);
    const auto* onClose = ShowArg<std::function<void()>>(args, 1);
    // A missing or mistyped argument is tolerated: no list gives zero rows, no callback means
    // nothing is called on leaving.
    dataList = list ? *list : std::vector<ItemDataNum>{};
    CallBack = onClose ? *onClose : nullptr;
    if (button_Return) button_Return->SetInteractable(true);
    if (loop_ItemList) {
        // dataList must be set before this point, because the cells are filled from it through
        // FillRow.
        loop_ItemList->ClearCells();
        loop_ItemList->totalCount = static_cast<int>(dataList.size());
        loop_ItemList->RefillCells(0);
    }
    // Done after the refill, so that sizes are computed with the new rows in place. Disabled
    // fitters are skipped.
    if (RootAniTrans())
        for (auto* fitter : RootAniTrans()->gameObject()->GetComponentsInChildren<engine::SizeFitter>(false))
            if (auto* rect = dynamic_cast<engine::UiRect*>(fitter->transform()); rect && fitter->enabled())
                engine::LayoutPass::ForceRebuildLayoutImmediate(rect);
}

void UICongratObtainingActivity::OnClose() {
    if (loop_ItemList) loop_ItemList->ClearCells();
}

void UICongratObtainingActivity::FillRow(int row, BaseScrollElement* c) {
    auto* cell = dynamic_cast<ElementOpenAwardItemActivity*>(c);
    if (!cell || row < 0 || row >= static_cast<int>(dataList.size())) return;
    const ItemDataNum& data = dataList[row];
    // Named by row, not id, so two entries of the same item stay distinct. A first entry with ID 7
    // and Num 2 becomes cell "0" showing "x2".
    if (cell->recTrans) cell->recTrans->gameObject()->SetName(std::to_string(row));
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(data.ID);
    if (cell->text_Num) cell->text_Num->SetText("x" + std::to_string(data.Num));
}

void UICongratObtainingActivity::OnClickExit() {
    if (button_Return) button_Return->SetInteractable(false);
    UIManager::Instance().Close(Path);
    if (CallBack) {
        // The copy keeps the function alive if the callback shows this screen again and OnShow
        // replaces CallBack.
        const std::function<void()> then = CallBack;
        then();
    }
}
