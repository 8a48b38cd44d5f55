/*
 * Draws a role's card and, in a list, makes it open the role's level screen. UpdateInfo turns a
 * row into a role id, hands it to OnRefreshElement for drawing, and then sets up the tap and the
 * fragment listener. Only a role not owned listens, so that its text changes as fragments come in
 * without a redraw of the list. Cells are reused for other rows, so the old tap handler and
 * listener have to go before the new ones are added.
 */
#include "screens/roles/ElementRole.h"

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/UIAdvancedRoleLevelChild.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {

constexpr int FragShortText = 104, FragEnoughText = 178, LevelText = 106;
constexpr engine::Color NotOwnedBand{210.f / 255.f, 202.f / 255.f, 185.f / 255.f, 1.f};
constexpr const char* LocateSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";

void Tint(engine::Image* image, const std::string& html) {
    if (!image) return;
    if (auto color = ColorText::ParseHtml("#" + html)) image->SetColor(*color);
}

// Adding and removing both build the handler here from the same cell and method, so that the
// removal matches what was added.
ItemManager::ItemListener::Handler FragListener(ElementRole* cell) {
    return ItemManager::ItemListener::Bind(cell, &ElementRole::OnRefreshFrag);
}

}  // namespace

// The handler points at this cell, so it must not stay registered once the cell is gone.
ElementRole::~ElementRole() { ListenFrag(false); }

void ElementRole::FindMember() {
    engine::Transform* root = linkedTrans();
    button_Self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    recTrans_Show = Child<engine::UiRect>("_Show");
    recTrans_NoShow = Child<engine::UiRect>("_NoShow");
    image_QualityKuang = Child<engine::Image>("_Show/Image_QualityKuang");
    image_QualityW = Child<engine::Image>("_Show/Image_QualityW");
    image_QualityL = Child<engine::Image>("_Show/Image_QualityL");
    image_Profile = Child<engine::Image>("_Show/Image_Mask/Image_Profile");
    image_Type = Child<engine::Image>("_Show/Image_Type");
    text_Force = Child<engine::Text>("_Show/Text_Force");
    image_Red = Child<engine::Image>("_Show/Image_Red");
    text_Level = Child<engine::Text>("_Show/Text_Level");
    image_Online = Child<engine::Image>("_Show/Image_Online");
    image_Lock = Child<engine::Image>("_Show/Image_Lock");
}

void ElementRole::UpdateInfo(MsgArgs* args) {
    // Without this, a reused cell would gain one more handler with each draw and open the screen
    // several times on one tap.
    if (button_Self) button_Self->onClick().RemoveAllListeners();
    const int row = RowOf(args);
    if (row < 0) return;
    CharacterManager& roles = CharacterManager::Instance();
    const std::size_t owned = roles.UnlockedList.size();
    const auto r = static_cast<std::size_t>(row);
    const bool isOwned = r < owned;
    int id = -1;
    // Rows run through the owned roles and go on into the locked ones: with 1 owned role, row 1 is
    // LockedList[0]. A row past both lists keeps the id -1, which disables the button below.
    if (isOwned) id = roles.UnlockedList[r];
    else if (r - owned < roles.LockedList.size()) id = roles.LockedList[r - owned];
    if (engine::Transform* root = linkedTrans()) root->gameObject()->SetName(std::to_string(row));
    if (button_Self) button_Self->SetEnabled(id > 0);
    ListenFrag(false);
    OnRefreshElement(isOwned, id, true);
    if (button_Self) button_Self->onClick().AddListener(this, &ElementRole::OnClickSelf);
    // Has to follow OnRefreshElement, which sets the config that the fragment id is read from.
    if (!isOwned) ListenFrag(true);
}

void ElementRole::ListenFrag(bool on) {
    // At shutdown the item manager may be gone before the cell, and it must not be created again
    // just to remove a listener.
    if (!ItemManager::HasInstance()) return;
    // The fragment listened to is kept: the config row may be gone by the time the cell is.
    if (listenedFrag_ != 0) ItemManager::Instance().RemoveItemListener(listenedFrag_, FragListener(this));
    // Zero stands for "not listening", so a second call with false removes nothing.
    listenedFrag_ = 0;
    if (on && config) {
        listenedFrag_ = config->FragID;
        ItemManager::Instance().AddItemListener(listenedFrag_, FragListener(this));
    }
}

void ElementRole::OnRefreshElement(bool owned, int id, bool isListCell) {
    CharacterManager& roles = CharacterManager::Instance();
    roleID = id;
    config = roles.GetRoleConfig(id, -1);
    isUnlock = owned;
    ExComParts::Show(recTrans_NoShow, false);
    ExComParts::Show(recTrans_Show, true);
    if (!config) return;
    if (const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(config->Quality)) {
        // A quality with a frame sprite shows that sprite; one without is drawn as two bands
        // tinted in its two colours.
        const bool framed = !quality->FrameBG.empty();
        if (!framed) {
            Tint(image_QualityW.get(), quality->Color1);
            Tint(image_QualityL.get(), quality->Color2);
        } else {
            Tint(image_QualityL.get(), quality->Color1);
            if (image_QualityKuang) image_QualityKuang->SetOverrideSprite(IconSprites::Get(quality->FrameBG));
        }
        ExComParts::Show(image_QualityW, !framed);
        // A framed role that isn't owned still needs this band, because it carries the "not owned"
        // colour set further down.
        ExComParts::Show(image_QualityL, !framed || !owned);
        ExComParts::Show(image_QualityKuang, framed);
    }
    RoleScreenParts::SetIcon(image_Profile.get(), roles.GetPlayerCharacterIconPath(id, true));
    ExComParts::Show(image_Lock, !owned);
    // The flag works as "in colour": true takes the grey off, false puts it on.
    CSExtention::SetGray(image_QualityL.get(), owned);
    CSExtention::SetGray(image_Profile.get(), owned);
    if (image_Profile) image_Profile->SetColor({1, 1, 1, owned ? 1.f : 0.5f});
    if (owned) {
        if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, roles.GetLevelByRoleID(id)));
        if (text_Force) text_Force->SetText(std::to_string(roles.CountPower(id)));
    } else {
        if (text_Level) text_Level->SetText("");
        // The force label doubles as the fragment label while the role isn't owned.
        ShowFragState();
        // Comes after the quality tint above and replaces it; the other way round the quality
        // colour would win.
        if (image_QualityL) image_QualityL->SetColor(NotOwnedBand);
    }
    ExComParts::Show(image_Red, isListCell && roles.IsOneRoleRed(id));
    const bool online = roles.IsOnline(id);
    ExComParts::Show(image_Online, online);
    if (online) IconSprites::SetByLang(image_Online.get(), "YSZ");
    // The position type is appended to the sprite path, so a LocateTP of 2 gives a name ending in
    // "Imag_CharAttr2".
    RoleScreenParts::SetIcon(image_Type.get(), LocateSpritePrefix + std::to_string(config->LocateTP));
    // UpdateInfo enables the button for list cells; a role card is drawn without it, so taps are
    // turned off here.
    if (!isListCell && button_Self) button_Self->SetEnabled(false);
}

void ElementRole::ShowFragState() {
    if (!config || !text_Force) return;
    // Reaching the exact amount is enough: with 10 needed, 9 is short and 10 will do.
    const bool enough = ItemManager::Instance().Item().Item(config->FragID) >= config->UnlockFrag;
    text_Force->SetText(Formula::GetLanguage(enough ? FragEnoughText : FragShortText));
}

// The item id and change are ignored, as the count is read afresh from the item data.
void ElementRole::OnRefreshFrag(int, int) {
    if (!isUnlock) ShowFragState();
}

void ElementRole::OnClickSelf() {
    if (roleID == -1) {
        Log::Error(MissingRoleError, LogColor::red);
        return;
    }
    // Roles that can evolve have a level screen of their own; both screens take the role id as
    // argument.
    const char* screen = CharacterManager::Instance().CanSkillEvolution(roleID) ? UIAdvancedRoleLevelChild::Path
                                                                              : UIRoleLevelChild::Path;
    UIManager::Instance().ShowOrLog(screen, "ElementRole", {roleID});
}

void ElementRole::Dispose() {
    if (!isUnlock) ListenFrag(false);
}
