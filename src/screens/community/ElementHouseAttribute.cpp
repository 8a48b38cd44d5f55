/*
 * Fills one cell of the fitment list from the house data. FindMember looks up the child nodes by
 * name; UpdateInfo then turns the cell's index into a HouseConfig row, and that row into the piece
 * and its buff type. One locked flag drives both looks, so the locked and unlocked nodes are
 * switched together.
 */
#include "screens/community/ElementHouseAttribute.h"

#include <string>

#include "config/BuildAttribts.h"
#include "config/HouseConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/HouseManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

namespace {

constexpr int UnlockLevelText = 105;
constexpr int NoTypeText = 51004;
constexpr int BuffTypeText = 51000;
constexpr const char* EquippedPicture = "yizhuangbei";

}  // namespace

void ElementHouseAttribute::FindMember() {
    recTrans_Icon_BG_Locked = Child<engine::UiRect>("_Icon_BG_Locked");
    recTrans_Icon_BG_Unlocked = Child<engine::UiRect>("_Icon_BG_Unlocked");
    image_Icon = Child<engine::Image>("Image_Icon");
    text_LevelDetail = Child<engine::Text>("Text_LevelDetail");
    text_UnlockDes = Child<engine::Text>("_Text_UnlockDes");
    image_UnlockState = Child<engine::Image>("_UnlockState");
    text_ItemName = Child<engine::Text>("Text_ItemName");
    recTrans_LockIcon = Child<engine::UiRect>("_LockIcon");
}

void ElementHouseAttribute::UpdateInfo(MsgArgs*) {
    const HouseManager& house = HouseManager::Instance();
    // An index outside the list, or an id with no row, leaves the cell as it was last drawn.
    if (index < 0 || index >= static_cast<int>(house.LevelToFitmentList.size())) return;
    const HouseConfig* row = HouseConfig::GetConfigByID(house.LevelToFitmentList[static_cast<std::size_t>(index)]);
    if (!row) return;
    const BuildAttribts* piece = BuildAttribts::GetConfigByID(row->UnlockAttrbID);
    const int type = HouseManager::GetBuffTypeByBuffID(row->BuffID);
    // The row's id doubles as the house level that unlocks it: row 3 is locked at house level 2
    // and open at level 3.
    const bool locked = house.GetHouseLevel() < row->ID;
    ExComParts::Show(text_UnlockDes, locked);
    if (locked && text_UnlockDes) text_UnlockDes->SetText(Formula::FormatLanguage(UnlockLevelText, row->ID));
    if (image_Icon) {
        image_Icon->SetSprite(piece ? IconSprites::Get(piece->Icon) : nullptr);
        // Only the alpha changes, so the icon keeps the tint it already has.
        engine::Color c = image_Icon->color();
        c.a = locked ? 0.5f : 1.0f;
        image_Icon->SetColor(c);
    }
    // Buff types from 1 up are offsets into the texts, so type 2 reads text 51002; anything below
    // 1 reads text 51004.
    if (text_LevelDetail) text_LevelDetail->SetText(Formula::GetLanguage(type < 1 ? NoTypeText : BuffTypeText + type));
    ExComParts::Show(image_UnlockState, !locked);
    if (!locked && image_UnlockState) IconSprites::SetByLang(image_UnlockState.get(), EquippedPicture);
    ExComParts::Show(recTrans_Icon_BG_Unlocked, !locked);
    ExComParts::Show(recTrans_Icon_BG_Locked, locked);
    ExComParts::Show(recTrans_LockIcon, locked);
    ExComParts::Show(text_ItemName, !locked);
    if (text_ItemName && piece) text_ItemName->SetText(Formula::GetLanguage(piece->FitmentName));
}
