/*
 * Draws the building cells, and the area rewards, of the community's info and level-up screens. A
 * screen's `refresh` callback can pass each cell its values through Show, which looks up the
 * building's row and writes icons and texts. Widgets are found by path and may be absent, so each
 * is checked before use. The level-up cell also leads to the building's own screen, using the id
 * stored by its last Show.
 */
#include "screens/community/CommInfoCells.h"

#include <string>

#include "config/CommunityAreaConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/items/ItemManager.h"
#include "data/items/IconSprites.h"
#include "data/community/CommunityManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixRect.h"
#include "ui/core/UIManager.h"

namespace {

// A missing row gives an empty name, so callers can pass a lookup's result unchecked.
std::string NameOf(const CommunityBuildConfig* row) { return row ? Formula::GetLanguage(row->Name) : std::string(); }

}  // namespace

template <class Self>
void CommBuildCell<Self>::Show(int id) {
    const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(id);
    // An unknown id leaves whatever the cell showed before.
    if (!row) return;
    if (image_IconRole) image_IconRole->SetSprite(IconSprites::Get(row->UIIcon));
    if (text_Name) text_Name->SetText(NameOf(row));
    if (text_Des) text_Des->SetText(Formula::GetLanguage(row->Des));
}

// Show is defined in this source file, so other files can link only the versions instantiated
// here; a new building cell type needs its own line.
template class CommBuildCell<ElementCommInfoBuild>;
template class CommBuildCell<ElementCommInfoBuildNew>;

void ElementCommInfoLevelup::FindMember() {
    recTrans_BGOff = Child<engine::UiRect>("_BGOff");
    recTrans_BGOn = Child<engine::UiRect>("_BGOn");
    text_BuildName = Child<engine::Text>("Text_BuildName");
    text_BuildLevel = Child<engine::Text>("Text_BuildName/Text_BuildLevel");
    button_Return = Child<engine::Button>("Button_Return");
}

void ElementCommInfoLevelup::OnInit() {
    if (!button_Return) return;
    // Removing first keeps a repeated OnInit from registering the click twice, which would open
    // the screen twice per press.
    button_Return->onClick().RemoveListener(this, &ElementCommInfoLevelup::OnClickGo);
    button_Return->onClick().AddListener(this, &ElementCommInfoLevelup::OnClickGo);
}

void ElementCommInfoLevelup::Show(int id, int cap) {
    buildId = id;
    if (engine::UiRect* root = Root()) root->gameObject()->SetName(std::to_string(id));
    const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(id);
    if (text_BuildName) text_BuildName->SetText(NameOf(row));
    const CommunityManager& community = CommunityManager::Instance();
    if (!community.IsUnlockBuild(id)) {
        ExComParts::Show(recTrans_BGOff, true);
        ExComParts::Show(recTrans_BGOn, false);
        if (text_BuildLevel) text_BuildLevel->SetText(Formula::GetLanguage(NotOwnedText));
        if (button_Return) button_Return->SetInteractable(false);
        // A building not yet owned has no level to compare, so the cap is not used.
        return;
    }
    const int level = community.BuildLevel(id);
    const bool below = level < cap;
    ExComParts::Show(recTrans_BGOff, below);
    ExComParts::Show(recTrans_BGOn, !below);
    // Level 3 against a cap of 5 shows "3/5" with the 3 in red and the button on; at 5 nothing is
    // red and the button is hidden.
    if (text_BuildLevel) text_BuildLevel->SetText(Formula::StrRed(std::to_string(level), below) + "/" + std::to_string(cap));
    if (button_Return) {
        button_Return->SetInteractable(below);
        button_Return->gameObject()->SetActive(below);
    }
}

void ElementCommInfoLevelup::OnClickGo() {
    const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(buildId);
    // Leaves before `onGo`, so the callback runs only when there is a row to open a screen from.
    if (!row) return;
    if (onGo) onGo();
    UIManager::Instance().ShowFromRow(row->UIPath, "ElementCommInfoLevelup");
}

void ElementCommLevelupRank::Show(int id, int gained) {
    if (text_BuildName) text_BuildName->SetText(NameOf(CommunityBuildConfig::GetConfigByID(id)));
    if (text_BuildLevel) text_BuildLevel->SetText(std::to_string(gained));
}

void CommAreaParts::Bind(engine::Transform* parent) {
    image_InvitaIcon = ExComParts::Child<engine::Image>(parent, "Invita/Image_InvitaBG/Image_InvitaIcon");
    text_LC_521044 = ExComParts::Child<engine::Text>(parent, "Invita/Image_InvitaBG/LC_521044");
    text_Num = ExComParts::Child<engine::Text>(parent, "Invita/Image_InvitaBG/Text_Num");
}

// Without an area the previous reward stays on show.
void CommAreaParts::ShowAward(const CommunityAreaConfig* area) {
    if (!area) return;
    if (image_InvitaIcon) image_InvitaIcon->SetSprite(ItemManager::Instance().GetItemIconSpirte(area->AwardID));
    if (text_Num) text_Num->SetText("x" + std::to_string(area->AwardNum));
}

void CommAreaParts::Refill(RondixRect* list, int count) {
    if (!list) return;
    // Old cells go first and the count is set before the refill, which starts again at row 0.
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}
