/*
 * Shows a level's fragment pool and lets the player move a highlight before settling on one
 * fragment. OnShow copies the level's current pick into curSelect, taps change that copy alone,
 * and OnChooseClicked writes it back to the level. The list gets its cells from the factory set in
 * OnAwake, and a cell being filled calls back into OnRefreshItem with its row. Both buttons end in
 * OnClickExit, which runs the caller's callback and then closes.
 */
#include "screens/instances/charfrag/UICharFragInstanceChooseFragPopup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/CharFragInstanceLevelConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr int LangRoleNotOwned = 640017;
/// The item colour whose fragments get the cell's background.
constexpr int HighlightColor = 4;

// Arg1 of a fragment item holds its role's id, so a fragment with Arg1 1004 is owned once role
// 1004 is unlocked. An id without an item row counts as not owned.
bool OwnsRoleOf(const ItemConfig* item) { return item && CharacterManager::Instance().IsUnlockRole(item->Arg1); }

}  // namespace

void UICharFragInstanceChooseFragPopup::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Content/Button_Return");
    button_Choose = ExComParts::Child<engine::Button>(root, "Content/Button_Choose");
    image_Quality_Bg = ExComParts::Child<engine::Image>(root, "Content/Image_Quality_Bg");
    text_Quality = ExComParts::Child<engine::Text>(root, "Content/Image_Quality_Bg/Text_Quality");
    list = ExComParts::Child<RondixVerticalRect>(root, "Content/List");
    if (!(button_Return && button_Choose && image_Quality_Bg && text_Quality && list))
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharFragInstanceChooseFragPopup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UICharFragInstanceChooseFragPopup::OnClickExit);
    if (button_Choose) button_Choose->onClick().AddListener(this, &UICharFragInstanceChooseFragPopup::OnChooseClicked);
    if (list && list->templateSource)
        list->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementCharFragInstanceChooseFragItem>();
            // Set before the cell is handed over, because UpdateInfo does nothing while
            // refreshItem is empty and the cell would stay blank.
            cell->refreshItem = [this](int row, ElementCharFragInstanceChooseFragItem* c) { OnRefreshItem(row, c); };
            return cell;
        };
}

void UICharFragInstanceChooseFragPopup::OnShow(const ShowArgs& args) {
    const int* levelId = ShowArg<int>(args, 0);
    const auto* action = ShowArg<std::function<void()>>(args, 1);
    const CharFragInstanceLevel* level = levelId ? CharFragInstanceManager::Instance().GetLevelById(*levelId) : nullptr;
    // Nothing has been stored at this point, so a refused show neither changes the level being
    // edited nor runs the caller's callback.
    if (!level) {
        Log::Error(std::string(Path) + ": shown without a level of the instance", LogColor::red);
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    curLevelId = level->Id;
    callBack = action ? *action : nullptr;
    const CharFragInstanceLevelConfig* row = level->Config();
    if (const PlayerQualityConfig* q = row ? PlayerQualityConfig::GetConfigByID(row->CharQuality) : nullptr) {
        RankVfx::Tint(image_Quality_Bg.get(), q->Color1);
        if (text_Quality) text_Quality->SetText(Formula::GetLanguage(q->Name));
    }
    curSelect = level->ChoosedFrag;
    pool = level->CharFragPool();
    RefreshForSelectFrag();
}

void UICharFragInstanceChooseFragPopup::OnClose() {
    curLevelId = -1;
    callBack = nullptr;
}

void UICharFragInstanceChooseFragPopup::RefreshForSelectFrag() {
    if (!list) return;
    const int count = static_cast<int>(pool.size());
    // With an unchanged count the existing cells are redrawn, which is the path a tap on another
    // fragment takes. A pool of another size, say 3 after 5, rebuilds the list from row 0.
    if (list->totalCount == count) {
        list->RefreshCells();
        return;
    }
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}

void UICharFragInstanceChooseFragPopup::OnRefreshItem(int row, ElementCharFragInstanceChooseFragItem* cell) {
    if (!cell || row < 0 || row >= static_cast<int>(pool.size())) return;
    const int frag = pool[static_cast<std::size_t>(row)];
    cell->frag = frag;
    const ItemConfig* item = ItemConfig::GetConfigByID(frag);
    const bool owned = OwnsRoleOf(item);
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(frag, nullptr, false);
    ExComParts::Show(cell->select, curSelect == frag);
    if (cell->bg) cell->bg->SetEnabled(item && item->Color == HighlightColor);
    if (engine::Transform* t = cell->linkedTrans()) {
        // Named by its fragment, as the reward rows are, so that each cell has its own path.
        t->gameObject()->SetName(std::to_string(frag));
        // The flag means "keep the colours": true leaves an owned role's cell as it is, false
        // greys it.
        CSExtention::SetGray<engine::Graphic>(t->gameObject(), owned);
    }
    if (!cell->hitzone) return;
    // A cell is filled many times, so the old listener goes first; otherwise one tap would also
    // act for earlier fills. The new listener holds frag and owned by value, as they were at this
    // fill.
    cell->hitzone->onClick().RemoveAllListeners();
    cell->hitzone->onClick().AddListener([this, frag, owned] {
        if (owned)
            OnFragClicked(frag);
        else
            ExComHitMessage::Hit(LangRoleNotOwned);
    });
}

void UICharFragInstanceChooseFragPopup::OnFragClicked(int itemId) {
    if (itemId == curSelect) return;
    curSelect = itemId;
    RefreshForSelectFrag();
}

void UICharFragInstanceChooseFragPopup::OnChooseClicked() {
    // The level is looked up again by id, so no pointer to it is kept while the pop-up is open.
    // The write comes before OnClickExit so that the callback already sees the new pick.
    if (CharFragInstanceLevel* level = CharFragInstanceManager::Instance().GetLevelById(curLevelId))
        level->ChoosedFrag = curSelect;
    OnClickExit();
}

void UICharFragInstanceChooseFragPopup::OnClickExit() {
    // Taken first: the close drops it.
    const std::function<void()> action = callBack;
    if (action) action();
    UIManager::Instance().Close(Path, false, true);
}
