/*
 * Offers fragments in two quality lists and stores the pick only when the choose button is
 * pressed. A clicked cell calls Select, which changes curSelect and redraws both lists. Choose
 * copies curSelect into ShopNewManager, and both it and the return button leave through Exit,
 * which runs the opener's callback. OnAwake installs the cell factories that the lists use when
 * Redraw fills them.
 */
#include "screens/shop/UIChooseFragPopup.h"

#include <memory>

#include "data/shop/ShopNewManager.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/SizeFitter.h"
#include "framework/Log.h"
#include "screens/shop/ElementChooseFragItem.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;
using NuvoFramework::Persistent::ShopNewManager;

namespace {

// The factory and the cells it makes hold a bare popup pointer, so neither may be used once the
// pop-up is gone.
template <class Cell>
void BindCells(RondixVerticalRect* list, UIChooseFragPopup* popup) {
    if (!list || !list->templateSource) {
        Log::Error(std::string("UIChooseFragPopup: the template has no list for ") + Cell::AssetsName, LogColor::red);
        return;
    }
    list->templateSource->ExecuteTypeScript = [popup] {
        auto cell = std::make_shared<Cell>();
        cell->OnClicked = [popup](int frag) { popup->Select(frag); };
        return cell;
    };
}

void Refill(RondixVerticalRect* list, int quality) {
    if (!list) return;
    const auto& lists = ShopNewManager::Instance().CurCatByQualityFragDic();
    // A quality without an entry counts as 0 cells, so the list ends up empty instead of keeping
    // an earlier fill.
    const auto found = lists.find(quality);
    list->ClearCells();
    list->totalCount = found == lists.end() ? 0 : static_cast<int>(found->second.size());
    list->RefillCells(0);
}

}  // namespace

void UIChooseFragPopup::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    button_Return = Child<engine::Button>(root, "Content/Button_Return");
    button_Choose = Child<engine::Button>(root, "Content/Button_Choose");
    recTrans_Content = ChildRect(root, "Content/Scroll View/Viewport/_Content");
    loop_ListQuility_3 = Child<RondixVerticalRect>(root, "Content/Scroll View/Viewport/_Content/ListQuility_3");
    loop_ListQuility_4 = Child<RondixVerticalRect>(root, "Content/Scroll View/Viewport/_Content/ListQuility_4");
}

void UIChooseFragPopup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIChooseFragPopup::Exit);
    BindCells<ElementChooseFragItem3>(loop_ListQuility_3.get(), this);
    BindCells<ElementChooseFragItem4>(loop_ListQuility_4.get(), this);
    if (button_Choose) button_Choose->onClick().AddListener(this, &UIChooseFragPopup::Choose);
}

void UIChooseFragPopup::OnShow(const ShowArgs& args) {
    if (!args.empty()) callBack = ShopPopups::ArgAt<std::function<void()>>(args, 0);
    // Each show starts from the stored choice, so a selection abandoned with the return button is
    // forgotten.
    curSelect = ShopNewManager::Instance().ChoosedFrag;
    Redraw();
    if (recTrans_Content) {
        // Only y is zeroed and x stays as laid out. This belongs to OnShow and not to Redraw, so
        // that clicking a fragment does not move the scroll position.
        engine::Vector2 at = recTrans_Content->anchorPosition();
        at.y = 0;
        recTrans_Content->SetAnchorPosition(at);
    }
}

void UIChooseFragPopup::Redraw() {
    Refill(loop_ListQuility_3.get(), ElementChooseFragItem3::Quality);
    Refill(loop_ListQuility_4.get(), ElementChooseFragItem4::Quality);
    // The refill can change the size of the lists, so the fitted layouts are rebuilt at once.
    // Disabled fitters are passed over.
    if (RootAniTrans())
        for (auto* fitter : RootAniTrans()->gameObject()->GetComponentsInChildren<engine::SizeFitter>(false))
            if (auto* rect = dynamic_cast<engine::UiRect*>(fitter->transform()); rect && fitter->enabled())
                engine::LayoutPass::ForceRebuildLayoutImmediate(rect);
}

void UIChooseFragPopup::Select(int frag) {
    curSelect = frag;
    Redraw();
}

void UIChooseFragPopup::Choose() {
    // Stored before Exit, because the callback run there may read the new choice.
    ShopNewManager::Instance().ChoosedFrag = curSelect;
    Exit();
}

void UIChooseFragPopup::Exit() {
    if (callBack) {
        // Calling a local copy keeps the function alive even if the callback replaces callBack,
        // for example by showing this pop-up again. It runs before the close.
        const std::function<void()> then = callBack;
        then();
    }
    ShopPopups::Close(Path);
}
