/*
 * Shows the fitment list in a scrolling view, whose cells are made by a factory installed on
 * waking and read from the house data when shown.
 */
#include "screens/community/UIHouseParts.h"

#include <memory>

#include "data/community/HouseManager.h"
#include "screens/community/ElementHouseAttribute.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIHouseParts::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Image_BG/Button_Return");
    loop_List = ExComParts::Child<RondixVerticalRect>(root, "Image_BG/Rondix Vertical Rect_List");
}

void UIHouseParts::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIHouseParts::OnClickReturn);
    // Has to be in place before the first RefillCells, which needs the factory to give its cells
    // their scripts.
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementHouseAttribute>(); };
}

void UIHouseParts::OnShow(const ShowArgs&) {
    if (!loop_List) return;
    if (filled) {
        loop_List->RefreshCells();
        return;
    }
    filled = true;
    // The count is taken on the first showing only, so entries added to LevelToFitmentList later
    // would not lengthen the list.
    loop_List->totalCount = static_cast<int>(HouseManager::Instance().LevelToFitmentList.size());
    loop_List->RefillCells(0);
}

void UIHouseParts::OnClickReturn() { UIManager::Instance().Close(Path); }
